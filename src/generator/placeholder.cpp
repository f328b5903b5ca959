/*
 * Parses "##NAME params##" placeholders in a text. FindPlaceholder finds the next pair of markers
 * from a start offset and hands the text between them to ReadPlaceholder. ReadPlaceholder splits
 * that text into an upper-cased name and a sorted list of attributes with lower-cased names.
 * IntParam and ReadCommonParams then read typed values from those attributes, falling back to
 * defaults.
 */
#include "generator/placeholder.h"

#include <charconv>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/number_text.h"
#include "foundation/text_helpers.h"

namespace lumivo {
namespace {

constexpr std::string_view kMarker = "##";

// Every byte up to and including space counts as trimmable, so control characters go too; bytes of
// 0x80 and above are kept.
bool IsTrimmed(char c) { return static_cast<unsigned char>(c) <= ' '; }
bool IsNameEnd(char c) { return c == '\t' || c == '\n' || c == '\r' || c == ' '; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsTrimmed(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsTrimmed(text.back())) text.remove_suffix(1);
  return text;
}

// The first character (one UTF-8 sequence, or one byte when malformed) of the text.
std::string FirstCharacter(std::string_view text) {
  // A lead byte such as 0xE2 asks for three bytes, but counting stops at the first byte that is
  // not a continuation or at the end. A stray continuation byte as lead gives one byte.
  if (text.empty()) return {};
  std::size_t length = 1;
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead >= 0xC0) {
    const std::size_t wanted = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    while (length < wanted && length < text.size() &&
           (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) {
      ++length;
    }
  }
  return std::string(text.substr(0, length));
}

}  // namespace

void ReadPlaceholder(std::string_view inner, std::string& name, AttributeList& params) {
  params.Clear();
  const std::string_view trimmed = Trim(inner);
  std::size_t name_end = 0;
  while (name_end < trimmed.size() && !IsNameEnd(trimmed[name_end])) ++name_end;
  name = UpperCase(Trim(trimmed.substr(0, name_end)));
  // With no whitespace after the name, the whole text is the name and params stays empty.
  if (name_end >= trimmed.size()) return;
  // The attribute walk stops at a NUL, so it gets its own terminated copy of the parameter text.
  const std::string rest(trimmed.substr(name_end + 1));
  std::vector<std::unique_ptr<Attribute>> read;
  AttributeList::ScanAttributes(rest.c_str(), rest.c_str() + rest.size(), read);
  // Only names are lower-cased, so lookups must use lower case; values stay as written.
  for (auto& attr : read) attr->Name = LowerCase(attr->Name);
  params.AddAllSorted(std::move(read));
}

Placeholder FindPlaceholder(std::string_view text, std::size_t start) {
  Placeholder found;
  if (start >= text.size()) return found;
  found.Pos = text.find(kMarker, start);
  if (found.Pos == Placeholder::npos) return found;
  const std::size_t inner = found.Pos + kMarker.size();
  const std::size_t close = text.find(kMarker, inner);
  if (close == std::string_view::npos) return found;
  // For "a ##X## b" from start 0: Pos 2, inner text "X", close 5, Length 5 + 2 − 2 = 5. Without a
  // closing marker, Pos is set but nothing else is.
  found.Length = close + kMarker.size() - found.Pos;
  ReadPlaceholder(text.substr(inner, close - inner), found.Name, found.Params);
  return found;
}

std::int32_t IntParam(const AttributeList& params, std::string_view name, std::int32_t fallback) {
  const Attribute* attr = params.FindByName(name);
  if (!attr) return fallback;
  std::string_view text = Trim(attr->Value);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    // from_chars takes no '+', so one is stripped by hand; "+-5" is still rejected.
    if (!text.empty() && text.front() == '-') return fallback;
  }
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "12px", an empty value and any number beyond int32 all give the fallback.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return fallback;
  return value;
}

CommonParams ReadCommonParams(const AttributeList& params) {
  CommonParams common;
  common.add = IntParam(params, "add", 0);
  if (const Attribute* mul = params.FindByName("mul"))
    common.mul = TextToFloat(mul->Value, ".", 1.0);
  if (const Attribute* decsep = params.FindByName("decsep"))
    common.decsep = FirstCharacter(decsep->Value);
  return common;
}

}  // namespace lumivo
