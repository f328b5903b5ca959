/*
 * Converts the gallery's option enumerations to and from the names stored in the gallery file, and
 * fills drop-down lists with translated display names. Each name table is indexed by the
 * enumeration's numeric value, so the order of its entries must follow the enum declaration.
 */
#include "gallery/gallery_types.h"

#include <array>

#include "foundation/text_helpers.h"
#include "foundation/translation.h"
#include "gallery/gallery_text.h"

namespace lumivo {

namespace {

constexpr std::array<std::string_view, 2> kAfterLastNames = {"overview", "firstimg"};
constexpr std::array<std::string_view, 3> kImgSizeTypeNames = {"likeheader", "unchanged",
                                                               "specify"};
constexpr std::array<std::string_view, 3> kImgJpegTypeNames = {"likeheader", "onlycopy", "specify"};
constexpr std::array<std::string_view, 2> kMiddleNames = {"posno", "original"};

// Returns 0, the first enumerator, when nothing matches, so unknown or empty text falls back to
// the first value instead of failing.
template <std::size_t N>
int IndexOfName(const std::array<std::string_view, N>& names, std::string_view text) {
  const std::string_view trimmed = gallery_text::Trim(text);
  for (std::size_t i = 0; i < N; ++i) {
    if (SameText(trimmed, names[i])) return static_cast<int>(i);
  }
  return 0;
}

}  // namespace

std::string_view AfterLastName(AfterLast value) {
  // at() throws std::out_of_range for a value cast from outside the enumeration instead of reading
  // past the table.
  return kAfterLastNames.at(static_cast<std::size_t>(value));
}
std::string_view ImgSizeTypeName(ImageSizeType value) {
  return kImgSizeTypeNames.at(static_cast<std::size_t>(value));
}
std::string_view ImgJpegTypeName(ImageJpegType value) {
  return kImgJpegTypeNames.at(static_cast<std::size_t>(value));
}
std::string_view MiddleName(NameMiddle value) {
  return kMiddleNames.at(static_cast<std::size_t>(value));
}

AfterLast AfterLastFromText(std::string_view text) {
  return static_cast<AfterLast>(IndexOfName(kAfterLastNames, text));
}
ImageSizeType ImgSizeTypeFromText(std::string_view text) {
  return static_cast<ImageSizeType>(IndexOfName(kImgSizeTypeNames, text));
}
ImageJpegType ImgJpegTypeFromText(std::string_view text) {
  return static_cast<ImageJpegType>(IndexOfName(kImgJpegTypeNames, text));
}
NameMiddle MiddleFromText(std::string_view text) {
  return static_cast<NameMiddle>(IndexOfName(kMiddleNames, text));
}

void FillAfterLastNames(NamedValueList& list) {
  // The numbers are the AfterLast values, so a chosen list entry can be cast straight back to the
  // enumeration.
  list = {{Tr("Gallery", "Zur Übersicht"), 0}, {Tr("Gallery", "Zum ersten Bild"), 1}};
}

void FillMiddleNames(NamedValueList& list) {
  // Values 0 and 1 are NameMiddle::PosNo and NameMiddle::Original.
  list = {{Tr("Gallery", "Lfd. Nr."), 0}, {Tr("Gallery", "Original-Name"), 1}};
}

}  // namespace lumivo
