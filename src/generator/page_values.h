#pragma once

#include <optional>
#include <string>

namespace lumivo {

class BuildRun;
class TemplateEngine;
struct CommonParams;
struct Placeholder;

// The value of a gallery or page placeholder on index page `page_no` (0 on a picture page);
// nullopt when the name is none of them. THUMBS asks `engine` for the thumbnail table.
std::optional<std::string> PageValue(TemplateEngine& engine, BuildRun& run,
                                     const Placeholder& placeholder, const CommonParams& common,
                                     int page_no);

}  // namespace lumivo
