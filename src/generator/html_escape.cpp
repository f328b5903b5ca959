/*
 * Turns gallery and picture texts into ASCII-only HTML. HtmlEscape walks the text once and keeps
 * one flag, whether the walk is inside a tag. Bytes of 0x80 and above go through DecodeSequence;
 * when that fails, the byte is read as Windows-1252. AppendEntity then writes a named or numeric
 * reference. HtmlMultiline, HtmlAttributeValue and HtmlPlainText all call HtmlEscape and
 * post-process or pre-process its input or output. HtmlPlainText escapes the ASCII specials before
 * HtmlEscape runs, and HtmlEscape keeps those references because each "&" is followed by a valid
 * entity tail.
 */
#include "generator/html_escape.h"

#include <cstddef>
#include <cstdint>

#include "foundation/windows1252.h"

namespace lumivo {
namespace {

// HTML 4.01 names of U+00A0..U+00FF, in code point order.
constexpr const char* kLatin1Entities[96] = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",
    "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn",
    "sup2",   "sup3",   "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",
    "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde",
    "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave",
    "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde",
    "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",
    "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",   "eth",
    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave",
    "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml",
};

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsAsciiAlnum(char c) { return IsAsciiLetter(c) || (c >= '0' && c <= '9'); }

// Decodes the well-formed UTF-8 sequence starting at text[i] (a byte of 0x80 or above). Returns
// its length, or 0 when the bytes there are not a well-formed sequence.
std::size_t DecodeSequence(std::string_view text, std::size_t i, char32_t& code_point) {
  // The cast to unsigned char makes the range tests below work whether plain char is signed or
  // not.
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  std::size_t length;
  char32_t value;
  char32_t minimum;
  // Lead bytes 0x80..0xC1 and 0xF5..0xFF are rejected here: continuation bytes, the two lead bytes
  // that could only give overlong forms, and leads beyond U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) {
    // Example: "ä" is C3 A4, so value starts at 0x03 and becomes (0x03 << 6) | 0x24 = 0xE4.
    length = 2, value = lead & 0x1F, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, value = lead & 0x0F, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, value = lead & 0x07, minimum = 0x10000;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text returns 0 before any byte past the end is read.
  if (text.size() - i < length) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const unsigned char b = byte(i + k);
    if ((b & 0xC0) != 0x80) return 0;
    value = (value << 6) | (b & 0x3F);
  }
  // Rejects overlong forms (E0 80 80 decodes to 0, below 0x800), values above U+10FFFF, and UTF-16
  // surrogates (ED A0 80 gives 0xD800).
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  code_point = value;
  return length;
}

void AppendEntity(std::string& out, char32_t code_point) {
  out += '&';
  // The table holds exactly the 96 code points 0xA0..0xFF. U+00E4 gives index 0x44 = 68, which is
  // "auml". Anything outside that range becomes numeric, for example U+20AC becomes "&#8364;".
  if (code_point >= 0xA0 && code_point <= 0xFF) {
    out += kLatin1Entities[code_point - 0xA0];
  } else {
    out += '#';
    out += std::to_string(static_cast<std::uint32_t>(code_point));
  }
  out += ';';
}

}  // namespace

bool IsEntityTail(std::string_view rest) {
  std::size_t i = 0;
  if (!rest.empty() && rest[0] == '#') {
    i = 1;
    if (rest.size() > 1 && (rest[1] == 'x' || rest[1] == 'X')) i = 2;
  }
  while (i < rest.size() && IsAsciiAlnum(rest[i])) ++i;
  // A "&" that ends the text is therefore kept as is. "AT&T" also stays unchanged, because the run
  // "T" reaches the end of the text.
  return i >= rest.size() || rest[i] == ';';
}

std::string HtmlEscape(std::string_view text) {
  std::string out;
  // The extra eighth is only a growth guess for the entities; the string still grows as needed.
  out.reserve(text.size() + text.size() / 8);
  // The flag carries over from one character to the next. Only "<" sets or clears it, and a
  // closing ">" also clears it.
  bool inside_tag = false;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    const auto byte = static_cast<unsigned char>(c);
    // Non-ASCII input never reaches the switch, so the output holds only ASCII bytes.
    if (byte >= 0x80) {
      char32_t code_point;
      std::size_t length = DecodeSequence(text, i, code_point);
      if (length == 0) {
        // The invalid byte is consumed alone and the walk resyncs on the next byte. A lone 0xE4
        // (Windows-1252 "ä") becomes "&auml;".
        code_point = Windows1252ToUnicode(byte);
        length = 1;
      }
      AppendEntity(out, code_point);
      i += length;
      continue;
    }
    switch (c) {
      case '<':
        // A "<" at the very end of the text, or one followed by a blank ("a < b"), becomes "&lt;".
        // "<b>" and "</p>" start a tag.
        if (i + 1 < text.size() &&
            (text[i + 1] == '!' || text[i + 1] == '/' || IsAsciiLetter(text[i + 1]))) {
          out += c;
          inside_tag = true;
        } else {
          out += "&lt;";
          // Clearing the flag here means a later ">" is escaped unless a real tag start comes
          // first.
          inside_tag = false;
        }
        break;
      case '>':
        if (inside_tag) {
          out += c;
          inside_tag = false;
        } else {
          out += "&gt;";
        }
        break;
      case '"':
        // Quotes inside a tag are kept so attribute values of markup typed by the author stay
        // intact.
        out += inside_tag ? "\"" : "&quot;";
        break;
      case '&':
        // When "&" is the last byte, substr(i + 1) is the empty view. Example: "Tom & Jerry" gives
        // the rest " Jerry", which does not qualify, so the output is "&amp;".
        out += IsEntityTail(text.substr(i + 1)) ? "&" : "&amp;";
        break;
      default:
        out += c;
    }
    ++i;
  }
  return out;
}

std::string HtmlMultiline(std::string_view text, bool xhtml) {
  // Trimming happens after escaping. All non-ASCII is then entities, so "<= ' '" only matches
  // ASCII blanks and control bytes.
  const std::string escaped = HtmlEscape(text);
  std::size_t begin = 0;
  std::size_t end = escaped.size();
  while (begin < end && static_cast<unsigned char>(escaped[begin]) <= ' ') ++begin;
  while (end > begin && static_cast<unsigned char>(escaped[end - 1]) <= ' ') --end;
  const std::string_view line_end = xhtml ? "<br />\r\n" : "<br>\r\n";
  std::string out;
  out.reserve(end - begin + (end - begin) / 4);
  for (std::size_t i = begin; i < end; ++i) {
    const char c = escaped[i];
    if (c == '\r') {
      // CR LF gives one break, not two. After the trim the range never ends in CR or LF. Example:
      // "a\r\nb\n\nc" becomes "a<br>\r\nb<br>\r\n<br>\r\nc".
      if (i + 1 < end && escaped[i + 1] == '\n') ++i;
      out += line_end;
    } else if (c == '\n') {
      out += line_end;
    } else {
      out += c;
    }
  }
  return out;
}

std::string HtmlAttributeValue(std::string_view text) {
  const std::string escaped = HtmlEscape(text);
  std::string out;
  out.reserve(escaped.size());
  // After HtmlEscape the only double quotes left are those kept inside tags. "&quot;" itself holds
  // no quote, so nothing is escaped twice.
  for (const char c : escaped) {
    if (c == '"') {
      out += "&quot;";
    } else {
      out += c;
    }
  }
  return out;
}

std::string HtmlPlainText(std::string_view text) {
  std::string marked;
  marked.reserve(text.size());
  // Each ASCII special is replaced one character at a time. No "<" survives, so HtmlEscape never
  // enters a tag, and no raw double quote reaches it.
  for (const char c : text) {
    switch (c) {
      case '&':
        marked += "&amp;";
        break;
      case '<':
        marked += "&lt;";
        break;
      case '>':
        marked += "&gt;";
        break;
      case '"':
        marked += "&quot;";
        break;
      case '\'':
        marked += "&#39;";
        break;
      default:
        marked += c;
    }
  }
  // What is left for HtmlEscape is the non-ASCII part; the references just made are kept by it.
  return HtmlEscape(marked);
}

}  // namespace lumivo
