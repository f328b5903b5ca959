#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Text helpers over UTF-8 strings. Widths, indexes and positions count characters (code points),
// not bytes, and are 1-based; a byte that is not part of a valid UTF-8 sequence counts as one
// character. None of these functions throws or keeps state.
namespace lumivo {

// Shorter than width: text followed by blanks up to width characters; otherwise its first width
// characters.
std::string PadRight(std::string_view text, int width);
// Shorter than width: blanks followed by text; otherwise its last width characters.
std::string PadLeft(std::string_view text, int width);
// n copies of the character (empty for n <= 0).
std::string RepeatChar(char32_t character, int n);
std::string Spaces(int n);
// The characters from the 1-based index to the end; empty when the index is beyond the end, the
// whole text for an index below 1.
std::string TailFrom(std::string_view text, int index);
// The text without every character that is not among `allowed` (order kept).
std::string KeepOnly(std::string_view text, std::string_view allowed);
// The decimal value with "0" in front until it has width characters; a longer value is not cut.
// A negative value keeps its "-" in front of the zeros.
std::string ZeroPadded(long long value, int width);
// A non-empty text not ending in "/" gets "/" appended; an empty text stays empty.
std::string WithTrailingSlash(std::string_view text);
// 1-based character position of the first occurrence of `sought` at or after character position
// `start` (below 1 counts as 1); 0 when there is none or `sought` is empty.
int PosFrom(std::string_view sought, std::string_view text, int start);

int PickInt(bool condition, int when_false, int when_true);
std::string PickText(bool condition, std::string_view when_false, std::string_view when_true);
int IntMax(int a, int b);
int IntMin(int a, int b);

// Fields of a text split at every occurrence of the separator (which may be longer than one
// character; an empty separator leaves the text as one field).
// The n-th (1-based) field; empty when the text has fewer than n fields or n < 1.
std::string FieldAt(std::string_view text, std::string_view separator, int n);
// 0 for the empty text; otherwise 1 + the number of occurrences of the separator.
int FieldCount(std::string_view text, std::string_view separator);
// FieldAt as an integer (optional sign and decimal digits, blanks around allowed); 0 when it is
// not a decimal number that fits 32 bits.
int IntFieldAt(std::string_view text, std::string_view separator, int n);
// second alone when first is empty; otherwise first + separator + second.
std::string JoinWithSeparator(std::string_view first, std::string_view separator,
                              std::string_view second);

// Removes the control characters 0..31 except TAB, LF and CR and replaces & < > " ' by their
// entities (&amp; &lt; &gt; &quot; &apos;); everything else stays.
std::string EscapeMarkup(std::string_view text);

// Case-insensitive comparison of names, keys and paths by Unicode case folding ("Ä" equals "ä").
bool SameText(std::string_view a, std::string_view b);

// Unicode upper and lower case of the text ("ä" gives "Ä"), as QString maps it: a byte that is
// not part of valid UTF-8 becomes U+FFFD. ASCII text is mapped without a detour through QString.
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);

// Number of characters in the text.
int CharCount(std::string_view text);

}  // namespace lumivo
