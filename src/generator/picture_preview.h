#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "generator/picture_writer.h"
#include "imaging/bitmap.h"
#include "imaging/imaging_options.h"
#include "imaging/source_picture.h"

namespace lumivo {

class Gallery;
class Picture;

// The picture preview shows what a build writes for one picture, made in memory by the build's
// own code (PreparePictureFiles) so that the two cannot drift apart: the gallery picture in the
// build's size box (the picture's own size settings and keepimagesize included), the thumbnail,
// and the source picture they are made from.

// The job a build makes for `picture` of `gallery` with `imaging`, asking for both the thumbnail
// and the gallery picture, except that the gallery picture is encoded with `quality` and
// sharpened when reduced and `sharpen` is set. A picture whose JPEG setting is "only copy"
// keeps it: its quality is not a choice. The gallery picture is named as the picture's
// destination name says, so that a source that already is that file is recognised as the build
// recognises it. Reads only the two documents; call it where they live, run the job anywhere.
PictureJob MakePreviewJob(const Gallery& gallery, const Picture& picture,
                          const ImagingOptions& imaging, int quality, bool sharpen);

// One file of the preview: its bytes and what a browser shows of them.
struct PreviewFile {
  // Exactly the bytes the build writes: a new JPEG, or the source file itself when the build
  // copies the source (or leaves the source as the gallery picture).
  std::vector<std::uint8_t> bytes;
  // The bytes decoded, in sRGB as a browser shows them: a copied source is converted through
  // its colour profile like the source picture.
  Bitmap pixels;
  // The build copies (or keeps) the source file instead of writing a new JPEG.
  bool copies_source = false;
};

// The gallery picture of `job` (MakePreviewJob). `source` is working memory, reused from one
// call to the next. Throws ImagingError when the source is missing or cannot be read, or the
// picture cannot be made.
PreviewFile PreviewImage(const PictureJob& job, SourcePicture& source);

// The thumbnail of `job`, as the build makes it: the gallery's thumbnail box, quality and
// sharpening. Same errors as PreviewImage.
PreviewFile PreviewThumbnail(const PictureJob& job, SourcePicture& source);

// The whole source picture of `job`, unturned, in sRGB when job.colour_management is set (as
// the copies are made). Same errors as PreviewImage.
Bitmap PreviewSource(const PictureJob& job, SourcePicture& source);

}  // namespace lumivo
