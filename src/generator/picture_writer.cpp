#include "generator/picture_writer.h"

#include <sys/stat.h>

#include <exception>
#include <filesystem>
#include <string_view>

#include "foundation/file_helpers.h"
#include "gallery/gallery.h"
#include "imaging/file_copy.h"
#include "imaging/jpeg_codec.h"
#include "imaging/picture_decoder.h"
#include "imaging/render.h"

namespace lumivo {
namespace {

bool HasJpgExtension(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return false;
  const std::string_view ext = name.substr(dot);
  if (ext.size() != 4) return false;
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return lower(ext[1]) == 'j' && lower(ext[2]) == 'p' && lower(ext[3]) == 'g';
}

// Both names reach the same file (same path, a link, another spelling of the folders). Names
// that merely differ in letter case are different files on this platform.
bool IsSameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  return std::filesystem::equivalent(a, b, error);
}

std::string FileNamePart(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

TSourceFiles::TSourceFiles(const TGallery& gallery) {
  struct stat info {};
  for (const TImageNode* picture : gallery.Images()) {
    if (::stat(picture->filename.c_str(), &info) == 0) ids_.emplace(info.st_dev, info.st_ino);
  }
}

bool TSourceFiles::Contains(const std::string& path) const {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && ids_.contains({info.st_dev, info.st_ino});
}

std::string TSourceFiles::Refusal(const std::string& path) {
  return "Datei \"" + path + "\" ist ein Quellbild der Galerie und wird nicht überschrieben";
}

Size ImageBox(const TGallery& gallery, const TImageNode& picture) {
  switch (picture.img_size_type) {
    case TImgSizeType::likeheader:
      if (gallery.keepimagesize) return {};
      return {gallery.img_max_width, gallery.img_max_height};
    case TImgSizeType::unchanged:
      return {};
    case TImgSizeType::specify:
      return {picture.img_size_maxwidth, picture.img_size_maxheight};
  }
  return {};
}

int ImageQuality(const TGallery& gallery, const TImageNode& picture) {
  switch (picture.img_jpeg_type) {
    case TImgJpegType::likeheader:
      return gallery.jpeg_quality;
    case TImgJpegType::onlycopy:
      return -1;
    case TImgJpegType::specify:
      return picture.img_jpeg_quality;
  }
  return gallery.jpeg_quality;
}

int ThumbnailQuality(const TGallery& gallery) {
  return gallery.thumbs_jpeg_quality == -1 ? gallery.jpeg_quality : gallery.thumbs_jpeg_quality;
}

TPictureJob MakePictureJob(const TGallery& gallery, const TImageNode& picture,
                           const TSourceFiles& sources) {
  TPictureJob job;
  job.source = picture.filename;
  job.rotate = picture.rotate;
  job.make_thumbnail = picture.ThumbNeedsBuild;
  job.thumb_name = picture.BuildThumbName;
  job.thumb_path = gallery.ThumbsDir() + picture.BuildThumbName;
  job.thumb_box = {gallery.thumb_width, gallery.thumb_height};
  job.thumb_quality = ThumbnailQuality(gallery);
  job.sharpen_thumbnail = gallery.sharpen_thumbnails;
  job.thumb_is_source = sources.Contains(job.thumb_path);
  job.make_image = picture.ImgNeedsBuild;
  job.image_name = picture.BuildImgName;
  job.image_path = gallery.ImagesDir() + picture.BuildImgName;
  job.image_box = ImageBox(gallery, picture);
  job.image_quality = ImageQuality(gallery, picture);
  job.sharpen_image = gallery.sharpen_images;
  job.only_copy = gallery.jpeg_onlycopy;
  job.image_is_source = sources.Contains(job.image_path);
  return job;
}

bool CopiesSource(const TPictureJob& job, int width, int height) {
  // A copy keeps the file's pixels as stored; a turned picture would appear unturned.
  if (!HasJpgExtension(job.source) || job.rotate > 0) return false;
  const int w = job.image_box.width;
  const int h = job.image_box.height;
  const int q = job.image_quality;
  return job.only_copy || (w == 0 && h == 0 && q == 100) || q == -1 ||
         (w > 0 && h > 0 && width <= w && height <= h);
}

TThumbnailResult WriteThumbnail(const TPictureJob& job, const Bitmap& bitmap) {
  TThumbnailResult result;
  if (job.thumb_is_source) {
    result.error = TSourceFiles::Refusal(job.thumb_path);
    return result;
  }
  try {
    const Bitmap thumb =
        RenderScaled(bitmap, job.sharpen_thumbnail, job.thumb_box.height, job.thumb_box.width);
    WriteJpegFile(thumb, job.thumb_path, job.thumb_quality);
    result.width = thumb.width();
    result.height = thumb.height();
  } catch (const std::exception& error) {
    result.error = error.what();
  }
  return result;
}

TImageResult WritePicture(const TPictureJob& job, const Bitmap& bitmap) {
  TImageResult result;
  try {
    if (IsSameFile(job.source, job.image_path)) {
      result.file_name = FileNamePart(TrueCasePath(job.image_path));
      result.width = bitmap.width();
      result.height = bitmap.height();
    } else if (job.image_is_source) {
      result.error = TSourceFiles::Refusal(job.image_path);
      return result;
    } else if (CopiesSource(job, bitmap.width(), bitmap.height())) {
      CopyFileOver(job.source, job.image_path);
      result.file_name = job.image_name;
      result.width = bitmap.width();
      result.height = bitmap.height();
    } else {
      const Bitmap scaled =
          RenderScaled(bitmap, job.sharpen_image, job.image_box.height, job.image_box.width);
      WriteJpegFile(scaled, job.image_path, job.image_quality == -1 ? 100 : job.image_quality);
      result.file_name = job.image_name;
      result.width = scaled.width();
      result.height = scaled.height();
    }
    result.file_size = FileSize64(job.image_path);
  } catch (const std::exception& error) {
    result = TImageResult();
    result.error = error.what();
  }
  return result;
}

TPictureResult WritePictureFiles(const TPictureJob& job, const TAnnounceFile& announce) {
  TPictureResult result;
  std::optional<Bitmap> bitmap;
  try {
    bitmap = LoadPicture(job.source, job.rotate);
  } catch (const std::exception&) {
    bitmap.reset();
  }
  if (!bitmap) {
    result.read_failed = true;
    return result;
  }
  result.original_width = bitmap->width();
  result.original_height = bitmap->height();
  auto go_on = [&](const std::string& file_name) { return !announce || announce(file_name); };
  if (job.make_thumbnail) {
    if (!go_on(job.thumb_name)) {
      result.stopped = true;
      return result;
    }
    result.thumbnail = WriteThumbnail(job, *bitmap);
  }
  if (job.make_image) {
    if (!go_on(job.image_name)) {
      result.stopped = true;
      return result;
    }
    result.image = WritePicture(job, *bitmap);
  }
  return result;
}

}  // namespace lumivo
