/*
 * Checks the character-based text helpers on UTF-8 strings: padding, tails, search positions,
 * fields, picks, markup escaping, case folding and counting. Positions and widths count
 * characters, not bytes, and an invalid byte counts as one character of its own, so the cases mix
 * ASCII, umlauts and stray bytes to show that no multi-byte character is ever split.
 */
#include "foundation/text_helpers.h"

#include <gtest/gtest.h>

namespace lumivo {
namespace {

// PadRight keeps the head and PadLeft the tail of a longer text; a width of zero or less gives an
// empty text.
TEST(TextHelpers, PaddingCountsCharacters) {
  struct Case {
    const char* text;
    int width;
    const char* right;
    const char* left;
  };
  const Case cases[] = {
      {"12345", 3, "123", "345"},
      {"ab", 4, "ab  ", "  ab"},
      {"ab", 2, "ab", "ab"},
      {"", 2, "  ", "  "},
      {"abc", 0, "", ""},
      {"abc", -1, "", ""},
      {"äöü€", 3, "äöü", "öü€"},
      {"Größe", 6, "Größe ", " Größe"},
      {"\xff\xfe", 1, "\xff", "\xfe"},  // stray bytes count one each and are never split further
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PadRight(c.text, c.width), c.right) << c.text << " " << c.width;
    EXPECT_EQ(PadLeft(c.text, c.width), c.left) << c.text << " " << c.width;
  }
}

// TailFrom takes a 1-based character position: in "Überblick", 2 is the b after the Ü, and a
// position past the last character gives an empty text while 0 gives the whole text.
TEST(TextHelpers, RepeatSpacesTail) {
  EXPECT_EQ(RepeatChar(U'-', 3), "---");
  EXPECT_EQ(RepeatChar(U'ä', 2), "ää");
  EXPECT_EQ(RepeatChar(U'-', 0), "");
  EXPECT_EQ(RepeatChar(U'-', -4), "");
  EXPECT_EQ(Spaces(2), "  ");
  EXPECT_EQ(Spaces(-1), "");
  EXPECT_EQ(TailFrom("Bildergalerie", 7), "galerie");
  EXPECT_EQ(TailFrom("Überblick", 2), "berblick");
  EXPECT_EQ(TailFrom("abc", 4), "");
  EXPECT_EQ(TailFrom("abc", 99), "");
  EXPECT_EQ(TailFrom("abc", 0), "abc");
}

// The allowed characters are compared as whole characters, so umlauts work.
TEST(TextHelpers, KeepOnly) {
  EXPECT_EQ(KeepOnly("a1b2c3", "0123456789"), "123");
  EXPECT_EQ(KeepOnly("Bär-Öl", "äÖ"), "äÖ");
  EXPECT_EQ(KeepOnly("abc", ""), "");
}

// The minus sign counts toward the width, so -5 padded to 3 gives "-05"; an empty path gains no
// slash.
TEST(TextHelpers, ZeroPaddedAndSlash) {
  EXPECT_EQ(ZeroPadded(7, 3), "007");
  EXPECT_EQ(ZeroPadded(12345, 3), "12345");
  EXPECT_EQ(ZeroPadded(0, 2), "00");
  EXPECT_EQ(ZeroPadded(-5, 3), "-05");
  EXPECT_EQ(WithTrailingSlash("bilder"), "bilder/");
  EXPECT_EQ(WithTrailingSlash("bilder/"), "bilder/");
  EXPECT_EQ(WithTrailingSlash(""), "");
}

// Positions are 1-based characters and 0 means not found; a start below 1 searches from the
// beginning, and an empty pattern is never found.
TEST(TextHelpers, PosFromCountsCharacters) {
  struct Case {
    const char* sought;
    const char* text;
    int start;
    int expected;
  };
  const Case cases[] = {
      {"##", "a##b##", 1, 2}, {"##", "a##b##", 3, 5}, {"##", "a##b##", 6, 0},
      {"x", "abc", 1, 0},     {"", "abc", 1, 0},      {"c", "abc", -3, 3},
      {"b", "äöb", 1, 3},     {"b", "äöb", 3, 3},     {"\xb6", "ö", 1, 0},  // no half characters
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PosFrom(c.sought, c.text, c.start), c.expected) << c.sought << " in " << c.text;
  }
  // PosFrom and TailFrom agree on positions.
  const std::string text = "Grüße##Ende";
  // "Grüße" is five characters, so "##" is at 6, and 6 + 2 = 8 is where "Ende" starts.
  EXPECT_EQ(TailFrom(text, PosFrom("##", text, 1) + 2), "Ende");
}

// The third argument is chosen when the condition is true, the second when it is false.
TEST(TextHelpers, Picks) {
  EXPECT_EQ(PickInt(true, 1, 2), 2);
  EXPECT_EQ(PickInt(false, 1, 2), 1);
  EXPECT_EQ(PickText(true, "no", "yes"), "yes");
  EXPECT_EQ(PickText(false, "no", "yes"), "no");
  EXPECT_EQ(IntMax(-1, 3), 3);
  EXPECT_EQ(IntMin(-1, 3), -1);
}

// An empty text has no fields, but a lone separator gives two empty ones; an empty separator
// leaves the whole text as one field.
TEST(TextHelpers, Fields) {
  struct Case {
    const char* text;
    const char* separator;
    int count;
    const char* second;
  };
  const Case cases[] = {
      {"", ",", 0, ""},     {"a", ",", 1, ""},         {"a,,b", ",", 3, ""},
      {"a,b", ",", 2, "b"}, {"a::b::c", "::", 3, "b"}, {"a:b", "::", 1, ""},
      {",", ",", 2, ""},    {"a\rb\rc", "\r", 3, "b"}, {"abc", "", 1, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FieldCount(c.text, c.separator), c.count) << c.text;
    EXPECT_EQ(FieldAt(c.text, c.separator, 2), c.second) << c.text;
    // Joining the fields again gives the text back.
    std::string joined;
    // Fields are 1-based, so the loop runs from 1 to the count.
    for (int i = 1; i <= c.count; ++i) {
      joined += (i > 1 ? c.separator : "") + FieldAt(c.text, c.separator, i);
    }
    EXPECT_EQ(joined, c.text);
  }
  // An index of 0 or past the last field gives an empty text.
  EXPECT_EQ(FieldAt("a,b", ",", 3), "");
  EXPECT_EQ(FieldAt("a,b", ",", 0), "");
  EXPECT_EQ(FieldAt("a,b", ",", 1), "a");
}

// The field may carry blanks and one sign; anything else, hex, or a number too big for an int
// gives 0.
TEST(TextHelpers, IntFieldAt) {
  EXPECT_EQ(IntFieldAt("100,50,2000", ",", 3), 2000);
  EXPECT_EQ(IntFieldAt("1, -7 ,x", ",", 2), -7);
  EXPECT_EQ(IntFieldAt("1,+7", ",", 2), 7);
  EXPECT_EQ(IntFieldAt("1,x", ",", 2), 0);
  EXPECT_EQ(IntFieldAt("1,7x", ",", 2), 0);
  EXPECT_EQ(IntFieldAt("1,0x10", ",", 2), 0);
  EXPECT_EQ(IntFieldAt("1,99999999999", ",", 2), 0);
  EXPECT_EQ(IntFieldAt("1", ",", 2), 0);
  EXPECT_EQ(IntFieldAt("1,+-3", ",", 2), 0);
}

// The separator is added only when the first part is not empty, even when the second part is.
TEST(TextHelpers, JoinWithSeparator) {
  EXPECT_EQ(JoinWithSeparator("", ", ", "b"), "b");
  EXPECT_EQ(JoinWithSeparator("a", ", ", "b"), "a, b");
  EXPECT_EQ(JoinWithSeparator("a", ", ", ""), "a, ");
}

// The length is given because the second text holds a NUL. Control characters other than tab, CR
// and LF are dropped, DEL is kept, and the five markup characters become entities.
TEST(TextHelpers, EscapeMarkup) {
  EXPECT_EQ(EscapeMarkup(std::string("\t\x01<a&b>\r\n\x1f\"x'ä\x7f", 16)),
            "\t&lt;a&amp;b&gt;\r\n&quot;x&apos;ä\x7f");
  EXPECT_EQ(EscapeMarkup(std::string("a\0b", 3)), "ab");
}

// The last case shows that an invalid byte still matches itself while the rest is compared without
// case.
TEST(TextHelpers, SameTextIsUnicodeAware) {
  EXPECT_TRUE(SameText("Bilder", "BILDER"));
  EXPECT_TRUE(SameText("Änderung", "äNDERUNG"));
  EXPECT_TRUE(SameText("ÉTÉ", "été"));
  EXPECT_FALSE(SameText("Bild", "Bilder"));
  EXPECT_FALSE(SameText("a", "ä"));
  EXPECT_FALSE(SameText("\xff", "\xfe"));  // invalid bytes are not all alike
  EXPECT_TRUE(
      SameText("\xff"
               "A",
               "\xff"
               "a"));
}

// ß becomes SS in upper case, and an invalid byte becomes the replacement character U+FFFD.
TEST(TextHelpers, UpperAndLowerCase) {
  struct Case {
    const char* text;
    const char* upper;
    const char* lower;
  };
  const Case cases[] = {
      {"", "", ""},
      {"imgCaption 09_x", "IMGCAPTION 09_X", "imgcaption 09_x"},
      {"Straße am Öhr", "STRASSE AM ÖHR", "straße am öhr"},
      {"ÉTÉ", "ÉTÉ", "été"},
      {"a\xff", "A\xEF\xBF\xBD", "a\xEF\xBF\xBD"},  // no UTF-8: the replacement character
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UpperCase(c.text), c.upper) << c.text;
    EXPECT_EQ(LowerCase(c.text), c.lower) << c.text;
  }
}

// An invalid byte or sequence counts one per byte; the emoji is one character of four bytes.
TEST(TextHelpers, CharCount) {
  EXPECT_EQ(CharCount(""), 0);
  EXPECT_EQ(CharCount("äb€😀"), 4);
  EXPECT_EQ(CharCount("\xe2\x82"), 2);  // truncated sequence: each byte on its own
  EXPECT_EQ(CharCount("\xc0\xaf"), 2);  // overlong form is no character
}

}  // namespace
}  // namespace lumivo
