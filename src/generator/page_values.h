#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumivo {

class BuildRun;
struct CommonParams;
struct Placeholder;

// The value of a gallery or page placeholder on index page `page_no` (0 on a picture page);
// nullopt when the name is none of them. THUMBS is the engine's own (TemplateEngine).
// Whether `name` (upper case) is a gallery or page placeholder.
bool IsPageName(std::string_view name);

std::optional<std::string> PageValue(BuildRun& run, const Placeholder& placeholder,
                                     const CommonParams& common, int page_no);

}  // namespace lumivo
