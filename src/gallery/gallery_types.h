#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lumivo {

// What follows the last picture: the index page or the first picture.
enum class TAfterLast : std::uint8_t { overview = 0, firstimg = 1 };

// Per-picture size rule.
enum class TImgSizeType : std::uint8_t { likeheader = 0, unchanged = 1, specify = 2 };

// Per-picture JPEG rule.
enum class TImgJpegType : std::uint8_t { likeheader = 0, onlycopy = 1, specify = 2 };

// Middle part of a generated file name: the running number or the source file's bare name.
enum class TNameMiddle : std::uint8_t { posno = 0, original = 1 };

// The three destination names a picture carries, in this order.
enum TNameKind : std::uint8_t { nkThumbnail = 0, nkImage = 1, nkImagePage = 2 };
inline constexpr TNameKind kNameKinds[] = {nkThumbnail, nkImage, nkImagePage};

struct TNameConvention {
  std::string Prefix;
  TNameMiddle Middle = TNameMiddle::posno;
  std::string Postfix;
  friend bool operator==(const TNameConvention&, const TNameConvention&) = default;
};

// A display name with the value it stands for, as offered in a drop-down list.
struct TNamedValue {
  std::string name;
  int value = 0;
  friend bool operator==(const TNamedValue&, const TNamedValue&) = default;
};
using TNamedValueList = std::vector<TNamedValue>;

// The names under which the values are stored in the gallery file.
std::string_view AfterLastName(TAfterLast value);
std::string_view ImgSizeTypeName(TImgSizeType value);
std::string_view ImgJpegTypeName(TImgJpegType value);
std::string_view MiddleName(TNameMiddle value);

// Each trims the text and compares it with the stored names without regard to case; text that
// matches none gives the first value of the enumeration.
TAfterLast AfterLastFromText(std::string_view text);
TImgSizeType ImgSizeTypeFromText(std::string_view text);
TImgJpegType ImgJpegTypeFromText(std::string_view text);
TNameMiddle MiddleFromText(std::string_view text);

// Replace the list's content with the display names of the values.
void FillAfterLastNames(TNamedValueList& list);
void FillMiddleNames(TNamedValueList& list);

}  // namespace lumivo
