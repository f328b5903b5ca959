#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lumivo {

// What follows the last picture: the index page or the first picture.
enum class AfterLast : std::uint8_t { Overview = 0, FirstImage = 1 };

// Per-picture size rule.
enum class ImageSizeType : std::uint8_t { LikeHeader = 0, Unchanged = 1, Specify = 2 };

// Per-picture JPEG rule.
enum class ImageJpegType : std::uint8_t { LikeHeader = 0, OnlyCopy = 1, Specify = 2 };

// Middle part of a generated file name: the running number or the source file's bare name.
enum class NameMiddle : std::uint8_t { PosNo = 0, Original = 1 };

// The three destination names a picture carries, in this order.
enum class NameKind : std::uint8_t { Thumbnail = 0, Image = 1, ImagePage = 2 };
inline constexpr NameKind kNameKinds[] = {NameKind::Thumbnail, NameKind::Image,
                                          NameKind::ImagePage};

struct NameConvention {
  std::string Prefix;
  NameMiddle Middle = NameMiddle::PosNo;
  std::string Postfix;
  friend bool operator==(const NameConvention&, const NameConvention&) = default;
};

// A display name with the value it stands for, as offered in a drop-down list.
struct NamedValue {
  std::string name;
  int value = 0;
  friend bool operator==(const NamedValue&, const NamedValue&) = default;
};
using NamedValueList = std::vector<NamedValue>;

// The names under which the values are stored in the gallery file.
std::string_view AfterLastName(AfterLast value);
std::string_view ImgSizeTypeName(ImageSizeType value);
std::string_view ImgJpegTypeName(ImageJpegType value);
std::string_view MiddleName(NameMiddle value);

// Each trims the text and compares it with the stored names without regard to case; text that
// matches none gives the first value of the enumeration.
AfterLast AfterLastFromText(std::string_view text);
ImageSizeType ImgSizeTypeFromText(std::string_view text);
ImageJpegType ImgJpegTypeFromText(std::string_view text);
NameMiddle MiddleFromText(std::string_view text);

// Replace the list's content with the display names of the values.
void FillAfterLastNames(NamedValueList& list);
void FillMiddleNames(NamedValueList& list);

}  // namespace lumivo
