/*
 * Builds the thumbnail and gallery picture of one picture entry in two phases. MakePictureJob
 * copies the gallery's and picture's settings and the build record into a PictureJob.
 * PreparePictureFiles loads the source, renders both copies through RenderPictureCopies and
 * encodes them as JPEG in memory, turning any failure to read the source into read_failed.
 * CommitPictureFiles then writes the thumbnail first and the gallery picture second, asking the
 * announce callback before each. ChooseImageAction decides whether the gallery picture is kept,
 * refused, copied or encoded; rendering asks it again with make_image forced on, so that a
 * thumbnail comes out the same whether or not the picture is built in that run.
 */
#include "generator/picture_writer.h"

#include <exception>
#include <filesystem>
#include <string_view>

#include "foundation/content_hash.h"
#include "foundation/file_helpers.h"
#include "foundation/file_replace.h"
#include "foundation/translation.h"
#include "gallery/gallery.h"
#include "generator/source_check.h"
#include "imaging/imaging_error.h"
#include "imaging/jpeg_codec.h"
#include "imaging/render.h"
#include "imaging/resample.h"
#include "imaging/sharpen.h"

namespace lumivo {
namespace {

// Only the part after the last '/' is looked at, so a dot in a folder name does not count. The
// extension must be exactly four characters: "a.JPG" passes, while "a.jpeg" and "a.jpg.png" do
// not.
bool HasJpgExtension(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return false;
  const std::string_view ext = name.substr(dot);
  if (ext.size() != 4) return false;
  // Lower-cases ASCII letters only; every other byte is compared as it is.
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return lower(ext[1]) == 'j' && lower(ext[2]) == 'p' && lower(ext[3]) == 'g';
}

// Both names reach the same file (same path, a link, another spelling of the folders). Names
// that merely differ in letter case are different files on this platform.
bool IsSameFile(const std::string& a, const std::string& b) {
  // The error_code overload gives false instead of throwing when a name cannot be resolved, for
  // example when the destination does not exist yet.
  std::error_code error;
  return std::filesystem::equivalent(a, b, error);
}

// With no '/', the whole path is the file name.
std::string FileNamePart(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

Size ImageBox(const Gallery& gallery, const Picture& picture) {
  switch (picture.img_size_type) {
    case ImageSizeType::LikeHeader:
      if (gallery.keepimagesize) return {};
      return {gallery.img_max_width, gallery.img_max_height};
    case ImageSizeType::Unchanged:
      return {};
    case ImageSizeType::Specify:
      return {picture.img_size_maxwidth, picture.img_size_maxheight};
  }
  // Reached only by a value outside the three listed cases: no box, meaning no limit.
  return {};
}

int ImageQuality(const Gallery& gallery, const Picture& picture) {
  switch (picture.img_jpeg_type) {
    case ImageJpegType::LikeHeader:
      return gallery.jpeg_quality;
    case ImageJpegType::OnlyCopy:
      // -1 tells CopiesSource to copy, and PreparePictureFiles to encode at 100 where no copy is
      // possible.
      return -1;
    case ImageJpegType::Specify:
      return picture.img_jpeg_quality;
  }
  return gallery.jpeg_quality;
}

int ThumbnailQuality(const Gallery& gallery) {
  // For example, thumbs_jpeg_quality -1 with jpeg_quality 85 gives 85.
  return gallery.thumbs_jpeg_quality == -1 ? gallery.jpeg_quality : gallery.thumbs_jpeg_quality;
}

PictureJob MakePictureJob(const Gallery& gallery, const Picture& picture,
                          const PictureBuildRecord& record, const SourceFiles& sources) {
  PictureJob job = MakePictureJob(gallery, picture, record);
  // The refusals are the only fields this overload adds; the other overload leaves them empty.
  job.thumb_refusal = sources.Refusal(job.thumb_path);
  job.image_refusal = sources.Refusal(job.image_path);
  return job;
}

PictureJob MakePictureJob(const Gallery& gallery, const Picture& picture,
                          const PictureBuildRecord& record) {
  PictureJob job;
  job.source = picture.filename;
  job.rotate = picture.rotate;
  job.make_thumbnail = record.thumb_needs_build;
  job.thumb_name = record.thumb_name;
  job.thumb_path = gallery.ThumbsDir() + record.thumb_name;
  job.thumb_box = {gallery.thumb_width, gallery.thumb_height};
  job.thumb_quality = ThumbnailQuality(gallery);
  job.sharpen_thumbnail = gallery.sharpen_thumbnails;
  job.make_image = record.image_needs_build;
  job.image_name = record.image_name;
  job.image_path = gallery.ImagesDir() + record.image_name;
  job.image_box = ImageBox(gallery, picture);
  job.image_quality = ImageQuality(gallery, picture);
  job.sharpen_image = gallery.sharpen_images;
  job.only_copy = gallery.jpeg_onlycopy;
  return job;
}

// Call this after MakePictureJob, which leaves these three at their defaults of true.
void ApplyImagingOptions(PictureJob& job, const ImagingOptions& options) {
  job.shrink_on_load = options.shrink_on_load;
  job.colour_management = options.colour_management;
  job.optimize_jpeg = options.optimize_jpeg;
}

bool CopiesSource(const PictureJob& job, int width, int height) {
  // A copy keeps the file's pixels as stored; a turned picture would appear unturned.
  if (!HasJpgExtension(job.source) || job.rotate > 0) return false;
  const int w = job.image_box.width;
  const int h = job.image_box.height;
  const int q = job.image_quality;
  // Example: with an 800 x 600 box and quality 85, a 640 x 480 source is copied but a 1024 x 768
  // one is encoded. A 0 x 0 box at quality 90 gives an encoded JPEG at the source's size.
  return job.only_copy || (w == 0 && h == 0 && q == 100) || q == -1 ||
         (w > 0 && h > 0 && width <= w && height <= h);
}

namespace {

// Any difference counts as a reduction; an equal size means the pixels were not scaled, so
// Finished leaves them unsharpened.
bool Reduces(Size target, Size original) { return target != original; }

EncodedPicture FailedPicture(std::string error) {
  EncodedPicture failed;
  failed.error = std::move(error);
  return failed;
}

EncodedPicture Encode(const RenderedCopy& copy, int quality, JpegTables tables) {
  // A copy that already failed passes its error on unencoded. An encoding exception is caught
  // here, so a problem with one copy never aborts the other.
  if (!copy.error.empty()) return FailedPicture(copy.error);
  EncodedPicture encoded;
  try {
    encoded.jpeg = EncodeJpeg(copy.pixels, quality, tables);
    encoded.width = copy.pixels.width();
    encoded.height = copy.pixels.height();
  } catch (const std::exception& error) {
    return FailedPicture(error.what());
  }
  return encoded;
}

// The order matters. A source that is its own destination is kept before refusal is checked, since
// nothing is written in that case. Refusal is checked before copy and encode, so a refused path is
// never written.
ImageAction ChooseImageAction(const PictureJob& job, Size original) {
  if (!job.make_image) return ImageAction::kNone;
  if (IsSameFile(job.source, job.image_path)) return ImageAction::kKeep;
  if (!job.image_refusal.empty()) return ImageAction::kRefuse;
  if (CopiesSource(job, original.width, original.height)) return ImageAction::kCopy;
  return ImageAction::kEncoded;
}

// `plain` sharpened when it is a reduction and sharpening is asked for.
RenderedCopy Finished(Bitmap plain, bool reduced, bool sharpen) {
  RenderedCopy copy;
  // Sharpening runs only on a reduction that asked for it.
  copy.pixels = reduced && sharpen ? Sharpen(plain, 5, 4) : std::move(plain);
  return copy;
}

RenderedCopy FailedCopy(const std::exception& error) {
  RenderedCopy copy;
  copy.error = error.what();
  return copy;
}

}  // namespace

// make_image is forced on so the answer does not depend on whether this run makes the gallery
// picture. A refused, copied or kept picture gives 0 x 0.
Size ThumbnailBasis(const PictureJob& job, Size original) {
  PictureJob with_image = job;
  with_image.make_image = true;
  if (ChooseImageAction(with_image, original) != ImageAction::kEncoded) return {};
  return ScaledSize(original.width, original.height, job.image_box.width, job.image_box.height);
}

RenderedCopies RenderPictureCopies(const PictureJob& job, SourcePicture& source) {
  if (!source.Open(job.source, job.rotate, job.colour_management)) {
    // A source that cannot be opened is the one case that throws; PreparePictureFiles turns it
    // into read_failed.
    throw ImagingError(WithArgs(Tr("Build", "Bilddatei \"%1\" nicht gefunden"), {job.source}));
  }
  RenderedCopies copies;
  copies.colour_problem = source.colour_problem();
  const Size original = copies.original = source.original();
  PictureJob with_image = job;
  with_image.make_image = true;
  // What becomes of the gallery picture when it is made: the thumbnail is made the same way
  // whether or not the picture is made in the same run, so that a build that redoes only a
  // missing thumbnail writes the bytes a full build writes.
  const bool image_encoded = ChooseImageAction(with_image, original) == ImageAction::kEncoded;
  // The real action honours job.make_image, unlike image_encoded above.
  copies.image_action = ChooseImageAction(job, original);
  const bool make_image = copies.image_action == ImageAction::kEncoded;
  // A refused thumbnail is never rendered, so copies.thumbnail stays unset.
  const bool make_thumbnail = job.make_thumbnail && job.thumb_refusal.empty();
  const Size image_size =
      ScaledSize(original.width, original.height, job.image_box.width, job.image_box.height);
  const Size thumb_size =
      ScaledSize(original.width, original.height, job.thumb_box.width, job.thumb_box.height);
  // A reduced gallery picture at least twice the thumbnail's size holds all the detail the
  // thumbnail can show, and scaling it costs a fraction of scaling the source.
  const bool thumb_from_image =
      job.shrink_on_load && image_encoded && make_thumbnail && Reduces(image_size, original) &&
      image_size.width >= 2 * thumb_size.width && image_size.height >= 2 * thumb_size.height;
  // Suppose image_size is 1600 x 1200 and thumb_size is 200 x 150 from a larger source. Then 1600
  // ≥ 400 and 1200 ≥ 300, so the thumbnail is scaled from the gallery picture and only 1600 x 1200
  // goes to Decode.
  std::vector<Size> targets;
  // The picture's size is listed even when only the thumbnail is made, so Decode picks the same
  // resolution as in a full build.
  if (make_image || (make_thumbnail && image_encoded)) targets.push_back(image_size);
  if (make_thumbnail && !thumb_from_image) targets.push_back(thumb_size);
  source.Decode(targets, job.shrink_on_load);

  // Kept unsharpened for the thumbnail only when that is made from it.
  std::optional<Bitmap> plain_image;
  if (make_image || thumb_from_image) {
    try {
      Bitmap plain = source.Scaled(image_size);
      // Copied before the move into Finished, because the thumbnail must come from the unsharpened
      // pixels.
      if (thumb_from_image) plain_image = plain;
      if (make_image) {
        copies.image = Finished(std::move(plain), Reduces(image_size, original), job.sharpen_image);
      }
    } catch (const std::exception& error) {
      if (make_image) copies.image = FailedCopy(error);
      // After a failure the thumbnail falls back to scaling the source instead.
      plain_image.reset();
    }
  }
  if (make_thumbnail) {
    try {
      Bitmap plain_thumb = plain_image
                               ? ResampleLanczos3(*plain_image, thumb_size.width, thumb_size.height)
                               : source.Scaled(thumb_size);
      // The reduction is measured against the source, not against the gallery picture the
      // thumbnail may be scaled from.
      copies.thumbnail =
          Finished(std::move(plain_thumb), Reduces(thumb_size, original), job.sharpen_thumbnail);
    } catch (const std::exception& error) {
      copies.thumbnail = FailedCopy(error);
    }
  }
  return copies;
}

namespace {

ThumbnailResult WriteThumbnail(const PictureJob& job, const PreparedPicture& prepared) {
  ThumbnailResult result;
  if (!job.thumb_refusal.empty()) {
    result.error = job.thumb_refusal;
    return result;
  }
  // Safe only because CommitPictureFiles calls this with make_thumbnail set and no read failure.
  // In that case PreparePictureFiles always sets thumbnail unless it was refused, and a refusal
  // returned above.
  const EncodedPicture& thumb = *prepared.thumbnail;
  if (!thumb.error.empty()) {
    result.error = thumb.error;
    return result;
  }
  try {
    ReplaceFile(thumb.jpeg, job.thumb_path);
    result.width = thumb.width;
    result.height = thumb.height;
  } catch (const std::exception& error) {
    result.error = error.what();
  }
  return result;
}

ImageResult WritePicture(const PictureJob& job, const PreparedPicture& prepared) {
  ImageResult result;
  try {
    switch (prepared.image_action) {
      case ImageAction::kNone:
        return result;
      case ImageAction::kKeep:
        // The kept file's name is taken as the file system spells it, and its size is the source's
        // own.
        result.file_name = FileNamePart(TrueCasePath(job.image_path));
        result.width = prepared.original_width;
        result.height = prepared.original_height;
        break;
      case ImageAction::kRefuse:
        result.error = job.image_refusal;
        return result;
      case ImageAction::kCopy:
        ReplaceFileByCopy(job.source, job.image_path);
        result.file_name = job.image_name;
        result.width = prepared.original_width;
        result.height = prepared.original_height;
        break;
      case ImageAction::kEncoded:
        if (!prepared.image->error.empty()) {
          result.error = prepared.image->error;
          return result;
        }
        ReplaceFile(prepared.image->jpeg, job.image_path);
        result.file_name = job.image_name;
        result.width = prepared.image->width;
        result.height = prepared.image->height;
        break;
    }
    // kNone and kRefuse returned earlier. Every other case reports the size of the file now at
    // image_path.
    result.file_size = FileSize64(job.image_path);
  } catch (const std::exception& error) {
    // Any failure, including the size lookup, discards the fields set so far, leaving only the
    // error.
    result = ImageResult();
    result.error = error.what();
  }
  return result;
}

}  // namespace

PreparedPicture PreparePictureFiles(const PictureJob& job, SourcePicture& source) {
  PreparedPicture prepared;
  // Looked at before reading: a file replaced meanwhile shows a newer time than recorded.
  const std::optional<SourceStamp> stamp = ReadSourceStamp(job.source);
  try {
    const RenderedCopies copies = RenderPictureCopies(job, source);
    if (stamp) {
      prepared.source.source_size = stamp->size;
      prepared.source.source_time = stamp->time;
      // The hash is taken only when the stamp could be read; otherwise the fingerprint stays
      // unset.
      prepared.source.source_hash = ContentHash(source.bytes());
    }
    prepared.original_width = copies.original.width;
    prepared.original_height = copies.original.height;
    prepared.image_action = copies.image_action;
    prepared.colour_problem = copies.colour_problem;
    const JpegTables tables = job.optimize_jpeg ? JpegTables::kOptimized : JpegTables::kStandard;
    if (copies.image) {
      prepared.image =
          Encode(*copies.image, job.image_quality == -1 ? 100 : job.image_quality, tables);
    }
    if (copies.thumbnail) prepared.thumbnail = Encode(*copies.thumbnail, job.thumb_quality, tables);
  } catch (const std::exception& error) {
    // Rendering raises for the source only (each copy keeps its own error): a picture that
    // cannot be read.
    prepared = PreparedPicture();
    prepared.read_failed = true;
    prepared.read_error = error.what();
  }
  return prepared;
}

PictureResult CommitPictureFiles(const PictureJob& job, const PreparedPicture& prepared,
                                 const AnnounceFile& announce) {
  PictureResult result;
  if (prepared.read_failed) {
    result.read_failed = true;
    result.read_error = prepared.read_error;
    return result;
  }
  result.original_width = prepared.original_width;
  result.original_height = prepared.original_height;
  result.colour_problem = prepared.colour_problem;
  result.source = prepared.source;
  auto go_on = [&](BuildStep step, const std::string& file_name) {
    // With no callback, every file is written.
    return !announce || announce(step, file_name);
  };
  if (job.make_thumbnail) {
    if (!go_on(BuildStep::WriteThumbnail, job.thumb_name)) {
      result.stopped = true;
      // Stopping before the thumbnail means the gallery picture is not attempted, and result.image
      // stays unset.
      return result;
    }
    result.thumbnail = WriteThumbnail(job, prepared);
  }
  if (job.make_image) {
    if (!go_on(BuildStep::WriteImage, job.image_name)) {
      result.stopped = true;
      return result;
    }
    result.image = WritePicture(job, prepared);
  }
  return result;
}

PictureResult WritePictureFiles(const PictureJob& job, const AnnounceFile& announce) {
  // A fresh SourcePicture for each call; PreparePictureFiles can reuse one across calls.
  SourcePicture source;
  return CommitPictureFiles(job, PreparePictureFiles(job, source), announce);
}

}  // namespace lumivo
