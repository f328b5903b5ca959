/*
 * Plans and makes the extra copies of thumbnails and gallery pictures: other web formats and
 * double-size versions next to each JPEG. GalleryVariants turns the gallery's settings into the
 * wanted variants. MakeVariantJob then fills a VariantJob for one picture, and VariantsToWrite
 * keeps only the variants that are missing or older than their JPEG, or all of them when full is
 * set. PrepareVariants opens the source once, decodes it for every target size, scales each size
 * once and encodes it in each format. Errors are recorded per file, and a failure to read turns
 * the whole job into read_failed.
 */
#include "generator/picture_variants.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include "foundation/translation.h"
#include "gallery/gallery.h"
#include "generator/picture_writer.h"
#include "imaging/heif_codec.h"
#include "imaging/imaging_error.h"
#include "imaging/jpeg_codec.h"
#include "imaging/sharpen.h"
#include "imaging/webp_codec.h"

namespace lumivo {

namespace {

namespace fs = std::filesystem;

// The AV1 encoder's speed: 6, its default, reaches the JPEG's quality at about half its bytes;
// speed 8 takes a third of the time but needs some 15 % more bytes for the same quality
// (bench/tools/web_formats.cpp).
constexpr int kAvifSpeed = 6;
// libwebp's effort: 4, its default; 6 saves 2-5 % of the bytes for twice the time.
constexpr int kWebpMethod = 4;

std::string_view Extension(WebFormat format) {
  switch (format) {
    case WebFormat::kJpeg:
      return ".jpg";
    case WebFormat::kAvif:
      return ".avif";
    case WebFormat::kWebp:
      return ".webp";
  }
  return {};
}

bool Exists(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

// If the variant's time cannot be read, it counts as older and is rewritten. If the reference's
// time cannot be read, it counts as not older.
bool OlderThan(const std::string& path, const std::string& reference) {
  std::error_code error;
  const fs::file_time_type time = fs::last_write_time(path, error);
  if (error) return true;
  const fs::file_time_type reference_time = fs::last_write_time(reference, error);
  return !error && time < reference_time;
}

// Keeps the trailing slash, so folder plus a name forms a path. A path with no slash gives an
// empty string.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// An empty jpeg_name means no file has been written yet. The variant list then stays empty, so
// nothing is made from a jpeg_path that would be only the folder.
VariantCopy MakeCopy(const std::string& jpeg_path, const std::string& jpeg_name, Size one,
                     Size original, bool sharpen, int quality,
                     const std::vector<PictureVariant>& wanted, bool full) {
  VariantCopy copy;
  copy.jpeg_path = jpeg_path;
  copy.one = one;
  copy.sharpen = sharpen;
  copy.jpeg_quality = quality;
  if (!jpeg_name.empty()) copy.variants = VariantsToWrite(wanted, jpeg_path, one, original, full);
  return copy;
}

}  // namespace

// The formats are found by substring in the normalised setting. The order is AVIF then WebP at
// single size, then, with hidpi, JPEG@2x followed by the same extras at double size. For example,
// "webp,avif" with hidpi gives avif, webp, jpeg@2x, avif@2x, webp@2x.
std::vector<PictureVariant> GalleryVariants(const Gallery& gallery) {
  const std::string formats = NormalizedWebFormats(gallery.web_formats);
  std::vector<WebFormat> extra;
  if (formats.find("avif") != std::string::npos) extra.push_back(WebFormat::kAvif);
  if (formats.find("webp") != std::string::npos) extra.push_back(WebFormat::kWebp);
  std::vector<PictureVariant> variants;
  for (WebFormat format : extra) variants.push_back({format, false});
  if (gallery.hidpi) {
    variants.push_back({WebFormat::kJpeg, true});
    for (WebFormat format : extra) variants.push_back({format, true});
  }
  return variants;
}

std::string VariantName(std::string_view file_name, PictureVariant variant) {
  // The default variant, single-size JPEG, is the JPEG file itself.
  if (variant == PictureVariant{}) return std::string(file_name);
  const std::size_t slash = file_name.rfind('/');
  const std::size_t dot = file_name.rfind('.');
  const bool has_extension =
      dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
  const std::string_view stem = has_extension ? file_name.substr(0, dot) : file_name;
  const std::string_view extension = variant.format == WebFormat::kJpeg && has_extension
                                         ? file_name.substr(dot)
                                         : Extension(variant.format);
  return std::string(stem) + (variant.double_size ? "@2x" : "") + std::string(extension);
}

std::string_view WebFormatMimeType(WebFormat format) {
  switch (format) {
    case WebFormat::kJpeg:
      return "image/jpeg";
    case WebFormat::kAvif:
      return "image/avif";
    case WebFormat::kWebp:
      return "image/webp";
  }
  return {};
}

// The offsets apply after clamping the JPEG quality. For example, 85 gives AVIF 70 and WebP 87,
// and 10 gives AVIF 1 because of the lower clamp.
int VariantQuality(WebFormat format, int jpeg_quality) {
  const int q = ClampJpegQuality(jpeg_quality);
  switch (format) {
    case WebFormat::kJpeg:
      return q;
    case WebFormat::kAvif:
      return std::clamp(q - 15, 1, 100);
    case WebFormat::kWebp:
      return std::clamp(q + 2, 1, 100);
  }
  return q;
}

std::vector<std::uint8_t> EncodeVariant(const Bitmap& pixels, WebFormat format, int jpeg_quality,
                                        bool optimize_jpeg) {
  const int quality = VariantQuality(format, jpeg_quality);
  switch (format) {
    case WebFormat::kJpeg:
      return EncodeJpeg(pixels, quality,
                        optimize_jpeg ? JpegTables::kOptimized : JpegTables::kStandard);
    case WebFormat::kAvif: {
      HeifEncoding encoding;
      encoding.quality = quality;
      encoding.speed = kAvifSpeed;
      return EncodeHeif(pixels, encoding);
    }
    case WebFormat::kWebp: {
      WebpEncoding encoding;
      encoding.quality = quality;
      encoding.method = kWebpMethod;
      return EncodeWebp(pixels, encoding);
    }
  }
  return {};
}

// Never enlarges the source. For example, 800x600 from a 1600x1200 original gives 1600x1200, but
// from a 1500x1200 original it gives the empty Size. An empty single size also gives the empty
// Size.
Size DoubleSize(Size one, Size original) {
  const Size two{2 * one.width, 2 * one.height};
  if (one.width <= 0 || one.height <= 0 || two.width > original.width ||
      two.height > original.height) {
    return {};
  }
  return two;
}

// Nothing is chosen when the single size is unknown or the JPEG itself is not there. Double-size
// variants are skipped when the original is too small for them.
std::vector<PictureVariant> VariantsToWrite(const std::vector<PictureVariant>& wanted,
                                            const std::string& jpeg_path, Size one, Size original,
                                            bool full) {
  std::vector<PictureVariant> chosen;
  if (one.width <= 0 || one.height <= 0 || !Exists(jpeg_path)) return chosen;
  const bool two_possible = DoubleSize(one, original) != Size{};
  const std::string folder = FolderOf(jpeg_path);
  const std::string name = NameOf(jpeg_path);
  for (const PictureVariant& variant : wanted) {
    if (variant.double_size && !two_possible) continue;
    const std::string path = folder + VariantName(name, variant);
    if (full || !Exists(path) || OlderThan(path, jpeg_path)) chosen.push_back(variant);
  }
  return chosen;
}

VariantJob MakeVariantJob(const Gallery& gallery, const Picture& picture, int index,
                          const std::vector<PictureVariant>& wanted, bool full) {
  VariantJob job;
  job.index = index;
  job.source = picture.filename;
  job.rotate = picture.rotate;
  const Size original{picture.original_width, picture.original_height};
  job.thumbnail =
      MakeCopy(gallery.ThumbsDir() + picture.last_thumb_filename, picture.last_thumb_filename,
               {picture.last_thumb_width, picture.last_thumb_height}, original,
               gallery.sharpen_thumbnails, ThumbnailQuality(gallery), wanted, full);
  // An ImageQuality of -1 falls back to the gallery's JPEG quality.
  const int image_quality = ImageQuality(gallery, picture);
  job.image = MakeCopy(
      gallery.ImagesDir() + picture.last_image_filename, picture.last_image_filename,
      {picture.last_image_width, picture.last_image_height}, original, gallery.sharpen_images,
      image_quality == -1 ? gallery.jpeg_quality : image_quality, wanted, full);
  return job;
}

PreparedVariants PrepareVariants(const VariantJob& job, SourcePicture& source) {
  PreparedVariants prepared;
  try {
    // A source that cannot be opened throws into the outer catch, so the whole job becomes
    // read_failed.
    if (!source.Open(job.source, job.rotate, job.colour_management)) {
      throw ImagingError(WithArgs(Tr("Build", "Bilddatei \"%1\" nicht gefunden"), {job.source}));
    }
    const Size original = source.original();
    // Collects every distinct size needed by both files, each only once, and hands them to Decode
    // before any call to Scaled.
    std::vector<Size> targets;
    for (const VariantCopy* copy : {&job.thumbnail, &job.image}) {
      for (const PictureVariant& variant : copy->variants) {
        const Size size = variant.double_size ? DoubleSize(copy->one, original) : copy->one;
        if (size != Size{} && std::find(targets.begin(), targets.end(), size) == targets.end()) {
          targets.push_back(size);
        }
      }
    }
    source.Decode(targets, job.shrink_on_load);
    for (const VariantCopy* copy : {&job.thumbnail, &job.image}) {
      // Each size is scaled once for all its formats.
      Size scaled_size{};
      Bitmap scaled;
      for (const PictureVariant& variant : copy->variants) {
        EncodedVariant file;
        // The file is marked as a thumbnail by comparing pointers with the job's thumbnail copy.
        file.thumbnail = copy == &job.thumbnail;
        file.name = VariantName(NameOf(copy->jpeg_path), variant);
        file.path = FolderOf(copy->jpeg_path) + file.name;
        try {
          const Size size = variant.double_size ? DoubleSize(copy->one, original) : copy->one;
          // A double size that DoubleSize rejected, or a single size larger than the source,
          // becomes an error for this one file and does not fail the read.
          if (size == Size{} || size.width > original.width || size.height > original.height) {
            throw ImagingError(WithArgs(Tr("Build", "Bilddatei \"%1\" ist zu klein für \"%2\""),
                                        {job.source, file.name}));
          }
          // Only consecutive variants of the same size reuse the scaled bitmap. With
          // GalleryVariants' order, this means one scaling for single size and one for double
          // size.
          if (size != scaled_size) {
            scaled = source.Scaled(size);
            // Sharpening applies only when the size differs from the original.
            if (copy->sharpen && size != original) scaled = Sharpen(scaled, 5, 4);
            scaled_size = size;
          }
          file.bytes = EncodeVariant(scaled, variant.format, copy->jpeg_quality, job.optimize_jpeg);
        } catch (const std::exception& error) {
          file.error = error.what();
        }
        prepared.files.push_back(std::move(file));
      }
    }
  } catch (const std::exception& error) {
    // A failure outside the per-file work discards every file already encoded, so only the error
    // is returned.
    prepared = PreparedVariants();
    prepared.read_failed = true;
    prepared.read_error = error.what();
  }
  return prepared;
}

}  // namespace lumivo
