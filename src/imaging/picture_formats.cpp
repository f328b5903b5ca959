/*
 * Holds the fixed tables of registered picture families and extensions, and derives from them the
 * extension test and the picture dialog's filter entries. Both tables are function-local statics
 * built on first call and returned by reference, so the references stay valid for the program's
 * run. The two tables are kept separately: an extension added to a family alone reaches neither
 * IsPictureFile nor "All images". FileExtension takes the text after the last dot of the last path
 * component, and IsPictureFile lowercases it and searches the flat list.
 */
#include "imaging/picture_formats.h"

#include <algorithm>

namespace lumivo {

namespace {

std::string AsciiLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    // Only ASCII letters change; other bytes, including those of multi-byte characters, pass
    // through as they are.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::string JoinPatterns(const std::vector<std::string>& patterns) {
  std::string out;
  for (const std::string& p : patterns) {
    if (!out.empty()) out += "; ";
    out += p;
  }
  return out;
}

PictureFilter MakeFilter(const std::string& description,
                         const std::vector<std::string>& extensions) {
  PictureFilter filter;
  // For example {"ico"} with "Windows icons" gives pattern "*.ico" and text "Windows icons
  // (*.ico)".
  for (const std::string& e : extensions) filter.patterns.push_back("*." + e);
  filter.text = description + " (" + JoinPatterns(filter.patterns) + ")";
  return filter;
}

}  // namespace

const std::vector<PictureFamily>& PictureFamilies() {
  static const std::vector<PictureFamily> families = {
      {"Windows bitmaps", {"bmp", "rle", "dib"}},
      {"Windows icons", {"ico"}},
      {"Windows metafiles", {"wmf", "emf"}},
      {"JPG images", {"jfif", "jpg", "jpe", "jpeg"}},
      {"Tagged image file format images", {"tiff", "tif", "fax"}},
      {"Encapsulated Postscript images", {"eps"}},
      {"Photoshop images", {"psd", "pdd"}},
      {"Kodak Photo-CD images", {"pcd"}},
      {"Paintshop Pro images", {"psp"}},
      {"Portable network graphic images", {"png"}},
      {"HEIF images", {"heic", "heif"}},
      {"AVIF images", {"avif"}},
      {"WebP images", {"webp"}},
  };
  return families;
}

const std::vector<std::string>& PictureExtensions() {
  static const std::vector<std::string> extensions = {
      "bmp", "ico", "wmf", "emf", "jfif", "jpg", "jpe", "jpeg", "rle",  "dib",  "tiff", "tif",
      "fax", "eps", "psd", "pdd", "pcd",  "psp", "png", "heic", "heif", "avif", "webp"};
  return extensions;
}

std::string FileExtension(std::string_view path) {
  // Only '/' separates components, so the dot search never reaches a directory name:
  // "dir.v2/readme" gives "".
  const std::size_t slash = path.find_last_of('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.find_last_of('.');
  if (dot == std::string_view::npos) return {};
  // A name ending in a dot gives "", and ".png" gives "png".
  return std::string(name.substr(dot + 1));
}

bool IsPictureFile(std::string_view path) {
  const std::string extension = AsciiLower(FileExtension(path));
  if (extension.empty()) return false;
  const std::vector<std::string>& all = PictureExtensions();
  return std::find(all.begin(), all.end(), extension) != all.end();
}

std::vector<PictureFilter> PictureDialogFilters() {
  std::vector<PictureFilter> filters{MakeFilter("All images", PictureExtensions())};
  std::vector<const PictureFamily*> sorted;
  for (const PictureFamily& f : PictureFamilies()) sorted.push_back(&f);
  // Sorting pointers leaves the static table in registration order; the comparison is byte-wise,
  // and the descriptions are all distinct, so the order is fixed.
  std::sort(sorted.begin(), sorted.end(), [](const PictureFamily* a, const PictureFamily* b) {
    return a->description < b->description;
  });
  for (const PictureFamily* f : sorted)
    filters.push_back(MakeFilter(f->description, f->extensions));
  return filters;
}

}  // namespace lumivo
