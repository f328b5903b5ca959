/*
 * Holds the checks made before the picture preview opens, and the texts for its byte counts and
 * size ratios. Numbers use "," as the decimal mark and "." between groups of three digits.
 */
#include "app/preview_rules.h"

#include <filesystem>

#include "foundation/number_text.h"
#include "foundation/translation.h"
#include "gallery/picture.h"
#include "imaging/picture_formats.h"

namespace lumivo {

namespace {

// The error_code overload answers false for a missing or unreadable path instead of throwing.
bool IsFile(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::optional<std::string> PreviewRefusal(const Picture* picture) {
  if (picture == nullptr || picture->filename.empty() || !IsFile(picture->filename)) {
    return Tr("Preview", "Es ist keine Bilddatei angegeben oder gespeichert.");
  }
  if (!IsPictureFile(picture->filename)) {
    // The dot is added only to a non-empty extension, so a file without one is named by the
    // message prefix alone.
    const std::string extension = FileExtension(picture->filename);
    return WithArgs(Tr("Preview", "Unbekanntes oder nicht unterstütztes Bildformat: %1"),
                    {extension.empty() ? std::string() : "." + extension});
  }
  return std::nullopt;
}

std::string ByteCountText(std::int64_t bytes) {
  return WithArgs(Tr("Preview", "%1 Bytes"),
                  {GroupedFloatText(0, ",", ".", static_cast<double>(bytes))});
}

std::string SizeRatioText(std::int64_t part, std::int64_t whole) {
  // For example, a part of 123 of a whole of 1000 gives "12,3 %".
  if (whole <= 0) return "xxx %";
  return GroupedFloatText(1, ",", ".",
                          static_cast<double>(part) / static_cast<double>(whole) * 100.0) +
         " %";
}

}  // namespace lumivo
