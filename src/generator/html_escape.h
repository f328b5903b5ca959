#pragma once

#include <string>
#include <string_view>

// Turning picture and gallery texts into HTML for the generated pages. Markup the author typed
// into a caption or description passes through; stray "<", ">", "&" and quotes are escaped, and
// every non-ASCII character becomes an entity, so the pages are pure ASCII whatever the server
// declares. None of these functions throws or keeps state.
namespace lumivo {

// The text with, walking left to right and remembering whether the walk is inside a tag:
// "<" followed by "!", "/" or an ASCII letter kept (a tag starts); any other "<" becomes "&lt;"
// (and ends a tag); ">" is kept when it ends a tag, else "&gt;"; a double quote is kept inside a
// tag, else "&quot;"; "&" is kept when IsEntityTail of what follows it holds, else "&amp;".
// U+00A0..U+00FF become their HTML 4.01 entity names ("&auml;", "&szlig;"), every other non-ASCII
// character "&#" + decimal code point + ";" (U+201C gives "&#8220;"). A byte that is not part of
// well-formed UTF-8 is read as the Windows-1252 character of that byte. Everything else is kept.
std::string HtmlEscape(std::string_view text);

// True when an ampersand followed by `rest` starts an entity or character reference: after an
// optional "#" (and then an optional "x" or "X"), a run of ASCII letters and digits that reaches
// the end of `rest` or is followed by ";". So "auml;", "#228;", "#xE4;", ";" and "" are entity
// tails; " " and "a b" are not.
bool IsEntityTail(std::string_view rest);

// HtmlEscape, then trimmed of blanks and control characters at both ends, then every line break
// (CR LF, lone CR, lone LF) written as "<br>" (with `xhtml`: "<br />") followed by CR LF.
std::string HtmlMultiline(std::string_view text, bool xhtml);

// HtmlEscape for a text that goes between the double quotes of an attribute value: a double
// quote that HtmlEscape kept (markup inside the text) becomes "&quot;" too, so the value can
// never end the attribute early.
std::string HtmlAttributeValue(std::string_view text);

// For text that comes from a picture file rather than from the author (EXIF and IPTC values):
// every "<", ">", "&", double and single quote is escaped ("'" as "&#39;"), so nothing in a photo's
// metadata can become markup in a published page; non-ASCII characters become entities as in
// HtmlEscape.
std::string HtmlPlainText(std::string_view text);

}  // namespace lumivo
