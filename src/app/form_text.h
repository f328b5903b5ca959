#pragma once

#include <string>
#include <string_view>

namespace lumivo {

// The text without characters up to U+0020 at either end: what a form keeps of a typed value.
std::string TrimBlanks(std::string_view text);

// Multi-line text between a document and a text edit, which holds "\n" line ends: `out` gets
// `text` with "\r\n" made "\n"; answers whether there was one. WithLineEnds puts "\r\n" back when
// `crlf` is set, so that text made on Windows keeps its line ends and the pages built from it.
bool TakeCrLf(std::string_view text, std::string& out);
std::string WithLineEnds(std::string_view text, bool crlf);

}  // namespace lumivo
