/*
 * Converts form text between the stored form and a text edit. TrimBlanks strips control characters
 * and spaces at both ends. TakeCrLf turns "\r\n" into "\n" and reports whether it met one, and
 * WithLineEnds restores "\r\n" from that flag.
 */
#include "app/form_text.h"

namespace lumivo {

std::string TrimBlanks(std::string_view text) {
  // Compared as unsigned char, so UTF-8 bytes above 0x7F are never taken for blanks.
  const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && blank(text[begin])) ++begin;
  while (end > begin && blank(text[end - 1])) --end;
  return std::string(text.substr(begin, end - begin));
}

bool TakeCrLf(std::string_view text, std::string& out) {
  out.clear();
  out.reserve(text.size());
  // Copied between line ends, not character by character: a description may be megabytes long.
  bool found = false;
  std::size_t from = 0;
  for (std::size_t cr = text.find("\r\n"); cr != std::string_view::npos;
       cr = text.find("\r\n", from)) {
    out.append(text.substr(from, cr - from));
    // Example: "a\r\nb" appends "a", then resumes at the LF, giving "a\nb".
    from = cr + 1;  // past the CR; the LF stays
    found = true;
  }
  out.append(text.substr(from));
  return found;
}

std::string WithLineEnds(std::string_view text, bool crlf) {
  // With the flag set, every "\n" becomes "\r\n", including any that stood alone in the original
  // text.
  if (!crlf) return std::string(text);
  std::string out;
  out.reserve(text.size());
  std::size_t from = 0;
  for (std::size_t lf = text.find('\n'); lf != std::string_view::npos; lf = text.find('\n', from)) {
    out.append(text.substr(from, lf - from));
    out += "\r\n";
    from = lf + 1;
  }
  out.append(text.substr(from));
  return out;
}

}  // namespace lumivo
