#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The evaluation side of BuildRun::ExpandTemplate: what one placeholder is worth. Used inside the
// generator only; templates reach it through BuildRun::ExpandTemplate.
namespace lumivo {

class Picture;
class BuildRun;
struct CommonParams;
struct Placeholder;

class TemplateEngine {
 public:
  // The value of one placeholder: a gallery or page placeholder when the name is one, else a
  // picture placeholder or metadata name when a picture is given, else the empty text. The
  // placeholder's `decsep` is the decimal separator while the value is made.
  static std::string Value(BuildRun& run, const Placeholder& placeholder, Picture* picture,
                           int page_no);

  // The gallery and page placeholders; nullopt when the name is none of them.
  static std::optional<std::string> PageValue(BuildRun& run, const Placeholder& placeholder,
                                              const CommonParams& common, int page_no);

  // The picture placeholders; any other name is looked up in the picture's metadata.
  static std::string PictureValue(BuildRun& run, const Placeholder& placeholder,
                                  const CommonParams& common, Picture& picture);

  // The thumbnail table of index page `page_no`: the expanded start tag, the rows of expanded
  // cells (row tags on lines of their own, indented by two blanks) and the end tag, each line
  // ending in CR LF. Empty while a table is already being made, so THUMBS inside the start tag or
  // a cell cannot recurse.
  static std::string ThumbnailTable(BuildRun& run, int page_no);
};

// round(value × mul) + add with ties to even (187.5 gives 188, 62.5 gives 62), summed in 64 bits.
// A product beyond ±9.2e18 is held at that bound.
std::int64_t ScaledSize(std::int64_t value, double mul, std::int32_t add);

}  // namespace lumivo
