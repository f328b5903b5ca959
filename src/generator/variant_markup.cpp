/*
 * Builds srcset values and <source> elements for one generated JPEG from the files of its
 * variants. Srcset builds the value for one format from its 1x and 2x variant names. A variant is
 * offered only when the gallery's variant list wants it and its file is on disk. JpegSrcset uses
 * Srcset for the JPEG itself, and SourceElements uses it for AVIF and then WebP, leaving out a
 * format whose value is empty.
 */
#include "generator/variant_markup.h"

#include <filesystem>
#include <vector>

#include "gallery/gallery.h"
#include "generator/picture_variants.h"

namespace lumivo {

namespace {

// Errors such as a missing folder are caught in `error` and count as an absent file.
bool Exists(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

bool Wanted(const std::vector<PictureVariant>& wanted, PictureVariant variant) {
  for (const PictureVariant& w : wanted) {
    if (w == variant) return true;
  }
  return false;
}

// "url" or "url 1x, url@2x 2x" for `format`; empty when its 1x file is neither the JPEG nor an
// existing wanted variant.
std::string Srcset(const Gallery& gallery, const std::vector<PictureVariant>& wanted,
                   WebFormat format, const std::string& folder, const std::string& url_prefix,
                   const std::string& file_name) {
  const PictureVariant one{format, false};
  const std::string one_name = VariantName(file_name, one);
  // The JPEG's 1x file is taken as present with no check; any other format needs its 1x file
  // wanted and on disk.
  if (format != WebFormat::kJpeg && (!Wanted(wanted, one) || !Exists(folder + one_name))) {
    return {};
  }
  std::string srcset = gallery.MakeUrl(url_prefix, one_name, '\0');
  const PictureVariant two{format, true};
  const std::string two_name = VariantName(file_name, two);
  // The 2x entry is only ever added after a 1x URL, never on its own.
  if (Wanted(wanted, two) && Exists(folder + two_name)) {
    srcset += " 1x, " + gallery.MakeUrl(url_prefix, two_name, '\0') + " 2x";
  }
  return srcset;
}

}  // namespace

std::string JpegSrcset(const Gallery& gallery, const std::string& folder,
                       const std::string& url_prefix, const std::string& file_name) {
  if (file_name.empty()) return {};
  return Srcset(gallery, GalleryVariants(gallery), WebFormat::kJpeg, folder, url_prefix, file_name);
}

std::string SourceElements(const Gallery& gallery, const std::string& folder,
                           const std::string& url_prefix, const std::string& file_name) {
  if (file_name.empty()) return {};
  // Read once and shared by both formats.
  const std::vector<PictureVariant> wanted = GalleryVariants(gallery);
  std::string elements;
  for (WebFormat format : {WebFormat::kAvif, WebFormat::kWebp}) {
    const std::string srcset = Srcset(gallery, wanted, format, folder, url_prefix, file_name);
    if (srcset.empty()) continue;
    elements += "<source type=\"";
    elements += WebFormatMimeType(format);
    elements += "\" srcset=\"" + srcset + "\"" + (gallery.xhtml ? " />" : ">");
  }
  return elements;
}

}  // namespace lumivo
