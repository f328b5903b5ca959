#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/geometry.h"
#include "gallery/file_fingerprint.h"
#include "generator/build_event.h"
#include "generator/picture_build_record.h"
#include "generator/source_files.h"
#include "imaging/imaging_options.h"
#include "imaging/source_picture.h"

namespace lumivo {

class Gallery;
class Picture;

// Everything the thumbnail and the gallery picture of one picture entry are made from, copied
// out of the gallery and the picture, so that making them touches no document.
struct PictureJob {
  std::string source;  // the source picture file
  int rotate = 0;      // degrees counter-clockwise

  bool make_thumbnail = false;
  std::string thumb_name;  // as announced and recorded
  std::string thumb_path;  // ThumbsDir + thumb_name
  Size thumb_box;          // 0 on a side means no limit
  int thumb_quality = 0;
  bool sharpen_thumbnail = false;
  std::string thumb_refusal;  // why thumb_path may not be written (SourceFiles); empty: it may

  bool make_image = false;
  std::string image_name;
  std::string image_path;  // ImagesDir + image_name
  Size image_box;
  int image_quality = 0;  // -1: copy the source where it can be copied
  bool sharpen_image = false;
  bool only_copy = false;     // the gallery's jpeg-onlycopy
  std::string image_refusal;  // why image_path may not be written (SourceFiles); empty: it may

  bool shrink_on_load = true;     // see ImagingOptions
  bool colour_management = true;  // see ImagingOptions
  bool optimize_jpeg = true;      // see ImagingOptions
};

// The size box of the gallery picture: nothing (0 x 0) for `unchanged`, or `likeheader` with
// keepimagesize; the gallery's img-max-width/height for `likeheader`; the picture's own for
// `specify`.
Size ImageBox(const Gallery& gallery, const Picture& picture);
// The JPEG quality of the gallery picture: the gallery's for `likeheader`, -1 for `onlycopy`,
// the picture's own for `specify`.
int ImageQuality(const Gallery& gallery, const Picture& picture);
// thumbs-jpeg-quality, or jpeg-quality when that is -1.
int ThumbnailQuality(const Gallery& gallery);

// The job for `picture` of `gallery` with the build names and needs-build flags of `record`,
// refusing the destinations that `sources` refuses.
PictureJob MakePictureJob(const Gallery& gallery, const Picture& picture,
                          const PictureBuildRecord& record, const SourceFiles& sources);
// The same job with no destination refused: for work that writes no file.
PictureJob MakePictureJob(const Gallery& gallery, const Picture& picture,
                          const PictureBuildRecord& record);

// The job's decoding and encoding choices set from `options`.
void ApplyImagingOptions(PictureJob& job, const ImagingOptions& options);

// Whether the gallery picture is a copy of the source file rather than a new JPEG: only for a
// ".jpg" source (any letter case) that is not turned, and then when the gallery copies only, or
// the box is 0 x 0 with quality 100, or the quality is -1, or the box has both sides and the
// picture (width x height, as loaded and turned) fits it.
bool CopiesSource(const PictureJob& job, int width, int height);

// The size of the encoded gallery picture made beside the job's thumbnail from a source of
// `original` size (turned), or 0 x 0 when the gallery picture is a copy or the source itself.
// With shrink_on_load that size decides how finely a JPEG is decoded for the thumbnail, and the
// thumbnail is scaled from that picture when it is large enough (RenderPictureCopies); without,
// the thumbnail does not depend on it.
Size ThumbnailBasis(const PictureJob& job, Size original);

// Outcome of one thumbnail: its size, or the error's message when it could not be made.
struct ThumbnailResult {
  int width = 0;
  int height = 0;
  std::string error;
};

// Outcome of one gallery picture: the records of the file now at image_path, or the error's
// message when it could not be made.
struct ImageResult {
  std::string file_name;  // last-image-filename
  int width = 0;
  int height = 0;
  std::int64_t file_size = 0;
  std::string error;
};

// Outcome of WritePictureFiles for one picture.
struct PictureResult {
  // The source could not be loaded (missing, unreadable, damaged); nothing else was done.
  bool read_failed = false;
  std::string read_error;  // why, when read_failed
  int original_width = 0;  // the loaded, turned picture
  int original_height = 0;
  std::optional<ThumbnailResult> thumbnail;  // set when a thumbnail was attempted
  std::optional<ImageResult> image;          // set when a gallery picture was attempted
  // The announce callback asked to stop; what it announced was not written.
  bool stopped = false;
  // Why the source's colour profile was not used; its pixels were taken as stored.
  std::string colour_problem;
  // The source file as it was read (no settings digest); unset when it could not be looked at.
  FileFingerprint source;
};

// One encoded JPEG waiting to be written, or why it could not be made.
struct EncodedPicture {
  std::vector<std::uint8_t> jpeg;
  int width = 0;
  int height = 0;
  std::string error;
};

// What becomes of the gallery picture.
enum class ImageAction : std::uint8_t {
  kNone,     // not asked for
  kKeep,     // the source file itself is the gallery picture: left alone
  kRefuse,   // image_path may not be written (image_refusal)
  kCopy,     // CopiesSource: the source file is copied
  kEncoded,  // the encoded picture is written
};

// The thumbnail and gallery picture of one job made in memory, nothing written yet. Making
// them is the costly part of a build and touches no file but the source, so it can run on any
// thread; writing them (CommitPictureFiles) is quick and happens in list order.
struct PreparedPicture {
  bool read_failed = false;
  std::string read_error;
  int original_width = 0;
  int original_height = 0;
  std::optional<EncodedPicture> thumbnail;  // set when make_thumbnail and not refused
  ImageAction image_action = ImageAction::kNone;
  std::optional<EncodedPicture> image;  // set for ImageAction::kEncoded
  std::string colour_problem;           // see SourcePicture::colour_problem
  FileFingerprint source;               // see PictureResult::source
};

// One copy of a source picture as pixels, or why it could not be made.
struct RenderedCopy {
  Bitmap pixels;
  std::string error;
};

// The thumbnail and gallery picture of one job as pixels, before encoding.
struct RenderedCopies {
  Size original;  // the source picture, turned
  ImageAction image_action = ImageAction::kNone;
  std::optional<RenderedCopy> image;      // set for ImageAction::kEncoded
  std::optional<RenderedCopy> thumbnail;  // set when make_thumbnail and not refused
  std::string colour_problem;             // see SourcePicture::colour_problem
};

// Loads the job's source picture into `source` (whose memory is reused) and makes the thumbnail
// and the gallery picture the job asks for, each scaled into its box and sharpened when reduced
// and asked for. With job.shrink_on_load a big JPEG is decoded only as finely as twice the
// largest copy needs, and the thumbnail is scaled from the unsharpened gallery picture when
// that is at least twice its size. The thumbnail comes out the same whether or not the gallery
// picture is made in the same call. Throws ImagingError when the source is missing or cannot be
// read; an error making one copy is kept in that copy.
RenderedCopies RenderPictureCopies(const PictureJob& job, SourcePicture& source);

// RenderPictureCopies with both copies encoded as JPEG. Never throws: a source that cannot be
// read gives read_failed.
PreparedPicture PreparePictureFiles(const PictureJob& job, SourcePicture& source);

// Called before the thumbnail (BuildStep::WriteThumbnail) and before the gallery picture
// (BuildStep::WriteImage) are written, with the file name; returns false to stop before that file.
using AnnounceFile = std::function<bool(BuildStep step, const std::string& file_name)>;

// Writes what PreparePictureFiles made, as the job asks: first the thumbnail, then the gallery
// picture, each announced first. Never throws for a file problem: the result says what happened.
// Writes only job.thumb_path and job.image_path, each through a temporary file renamed over it,
// never a file that SourceFiles refused.
PictureResult CommitPictureFiles(const PictureJob& job, const PreparedPicture& prepared,
                                 const AnnounceFile& announce);

// PreparePictureFiles and CommitPictureFiles in one go, on the calling thread.
PictureResult WritePictureFiles(const PictureJob& job, const AnnounceFile& announce);

}  // namespace lumivo
