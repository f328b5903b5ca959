#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "foundation/geometry.h"
#include "imaging/bitmap.h"

namespace lumivo {

class TGallery;
class TImageNode;

// The gallery's existing source files by identity (device and inode), so that no generated
// file replaces one of them, however its path is spelled.
class TSourceFiles {
 public:
  explicit TSourceFiles(const TGallery& gallery);
  // Whether `path` exists and is one of the source files.
  bool Contains(const std::string& path) const;
  // The error message for a generated file that would replace the source file `path`.
  static std::string Refusal(const std::string& path);

 private:
  std::set<std::pair<std::uint64_t, std::uint64_t>> ids_;
};

// Everything the thumbnail and the gallery picture of one picture entry are made from, copied
// out of the gallery and the picture, so that making them touches no document.
struct TPictureJob {
  std::string source;  // the source picture file
  int rotate = 0;      // degrees counter-clockwise

  bool make_thumbnail = false;
  std::string thumb_name;  // as announced and recorded
  std::string thumb_path;  // ThumbsDir + thumb_name
  Size thumb_box;          // 0 on a side means no limit
  int thumb_quality = 0;
  bool sharpen_thumbnail = false;
  bool thumb_is_source = false;  // thumb_path is a source file: refused

  bool make_image = false;
  std::string image_name;
  std::string image_path;  // ImagesDir + image_name
  Size image_box;
  int image_quality = 0;  // -1: copy the source where it can be copied
  bool sharpen_image = false;
  bool only_copy = false;        // the gallery's jpeg-onlycopy
  bool image_is_source = false;  // image_path is a source file (this picture's or another's)
};

// The size box of the gallery picture: nothing (0 x 0) for `unchanged`, or `likeheader` with
// keepimagesize; the gallery's img-max-width/height for `likeheader`; the picture's own for
// `specify`.
Size ImageBox(const TGallery& gallery, const TImageNode& picture);
// The JPEG quality of the gallery picture: the gallery's for `likeheader`, -1 for `onlycopy`,
// the picture's own for `specify`.
int ImageQuality(const TGallery& gallery, const TImageNode& picture);
// thumbs-jpeg-quality, or jpeg-quality when that is -1.
int ThumbnailQuality(const TGallery& gallery);

// The job for `picture` of `gallery` with its build names and needs-build flags.
TPictureJob MakePictureJob(const TGallery& gallery, const TImageNode& picture,
                           const TSourceFiles& sources);

// Whether the gallery picture is a copy of the source file rather than a new JPEG: only for a
// ".jpg" source (any letter case) that is not turned, and then when the gallery copies only, or
// the box is 0 x 0 with quality 100, or the quality is -1, or the box has both sides and the
// picture (width x height, as loaded and turned) fits it.
bool CopiesSource(const TPictureJob& job, int width, int height);

// Outcome of one thumbnail: its size, or the error's message when it could not be made.
struct TThumbnailResult {
  int width = 0;
  int height = 0;
  std::string error;
};

// Outcome of one gallery picture: the records of the file now at image_path, or the error's
// message when it could not be made.
struct TImageResult {
  std::string file_name;  // last-image-filename
  int width = 0;
  int height = 0;
  std::int64_t file_size = 0;
  std::string error;
};

// Outcome of WritePictureFiles for one picture.
struct TPictureResult {
  // The source could not be loaded (missing, unreadable, damaged); nothing else was done.
  bool read_failed = false;
  int original_width = 0;  // the loaded, turned picture
  int original_height = 0;
  std::optional<TThumbnailResult> thumbnail;  // set when a thumbnail was attempted
  std::optional<TImageResult> image;          // set when a gallery picture was attempted
  // The announce callback asked to stop; what it announced was not written.
  bool stopped = false;
};

// Called with the file name before the thumbnail and before the gallery picture are written;
// returns false to stop before that file.
using TAnnounceFile = std::function<bool(const std::string& file_name)>;

// Loads the source picture (turned by job.rotate) and writes, as the job asks, first the
// thumbnail, then the gallery picture, each announced first. Never throws for a file or
// picture problem: the result says what happened. Writes only job.thumb_path and
// job.image_path, never the source.
TPictureResult WritePictureFiles(const TPictureJob& job, const TAnnounceFile& announce);

// The thumbnail of the loaded picture `bitmap`: scaled into thumb_box (sharpened when reduced
// and asked for), encoded at thumb_quality, written over thumb_path; refused when that is a
// source file.
TThumbnailResult WriteThumbnail(const TPictureJob& job, const Bitmap& bitmap);

// The gallery picture of the loaded picture `bitmap` at image_path: left alone when it is the
// source file itself (the records then describe it), refused when it is another picture's
// source file, a copy of the source when CopiesSource, otherwise scaled into image_box
// (sharpened when reduced and asked for) and encoded at image_quality (-1 counts as 100).
TImageResult WritePicture(const TPictureJob& job, const Bitmap& bitmap);

}  // namespace lumivo
