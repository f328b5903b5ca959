/*
 * Checks UTF-8 decoding, validation and encoding, the Windows-1252 mapping, and the XML blank
 * helpers. Decoding replaces each ill-formed part with a given text, and validation must agree
 * with it: text is valid exactly when decoding leaves it unchanged. The long-run tests move the
 * byte in question through every place of an eight-byte word so the word-at-a-time scan is
 * covered.
 */
#include "foundation/utf8.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/windows1252.h"
#include "foundation/xml_text.h"

namespace lumivo {
namespace {

struct DecodeCase {
  std::string in;
  std::string out;
};

// A broken sequence becomes one replacement and does not swallow the byte that ends it, but
// overlong forms, surrogates, values above U+10FFFF and five-byte forms get one replacement for
// each byte.
TEST(Utf8, DecodeReplacesEachMaximalIllFormedSubpart) {
  const DecodeCase cases[] = {
      {"plain ASCII", "plain ASCII"},
      {"\xC3\xA9", "\xC3\xA9"},
      {"\xE2\x82\xAC", "\xE2\x82\xAC"},
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
      {"a\x80"
       "b",
       "a?b"},            // stray continuation byte
      {"\xC3(", "?("},    // the next byte is not swallowed
      {"\xE2\x82", "?"},  // cut short at the end
      {"\xE2\x82<", "?<"},
      {"\xC0\xAF", "??"},                 // overlong
      {"\xED\xA0\x80", "???"},            // surrogate
      {"\xF4\x90\x80\x80", "????"},       // above U+10FFFF
      {"\xF8\x88\x80\x80\x80", "?????"},  // five-byte form
      {"\xFF", "?"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DecodeUtf8(c.in, "?"), c.out) << c.in;
    EXPECT_EQ(IsValidUtf8(c.in), c.in == c.out) << c.in;
  }
}

// Long ASCII runs are passed in words of eight bytes; a byte that needs a look falls at every
// place of a word.
TEST(Utf8, EveryPlaceInALongAsciiRun) {
  // With 0 to 19 ASCII bytes before it, the odd byte falls at every one of the eight places of a
  // word at least twice.
  for (std::size_t before = 0; before < 20; ++before) {
    const std::string head(before, 'a');
    const std::string tail(21 - before, 'b');
    EXPECT_EQ(DecodeUtf8(head + "\x80" + tail, "?"), head + "?" + tail) << before;
    EXPECT_FALSE(IsValidUtf8(head + "\xC3(" + tail)) << before;
    const std::string valid = head + "\xE2\x82\xAC" + tail;
    EXPECT_EQ(DecodeUtf8(valid, "?"), valid) << before;
    EXPECT_TRUE(IsValidUtf8(valid)) << before;
  }
}

// An invalid byte is replaced by a valid two-byte sequence, so the result always passes
// validation.
TEST(Utf8, EncodeIsAValidationThatKeepsValidText) {
  const std::string valid =
      "Gr\xC3\xBC\xC3\x9F"
      "e \xE2\x82\xAC \xF0\x9F\x93\xB7";
  EXPECT_EQ(EncodeUtf8(valid), valid);
  EXPECT_EQ(EncodeUtf8("caf\xE9"), "caf\xC2\xBF");
  EXPECT_TRUE(IsValidUtf8(EncodeUtf8("\xC3\xC3\xC3\x80\xFE")));
}

// Surrogates and values above U+10FFFF are refused and append nothing, so the output holds only
// U+10FFFF.
TEST(Utf8, AppendRefusesNonScalarValues) {
  std::string out;
  EXPECT_TRUE(AppendUtf8(out, 0x10FFFF));
  EXPECT_FALSE(AppendUtf8(out, 0xD800));
  EXPECT_FALSE(AppendUtf8(out, 0x110000));
  EXPECT_EQ(out, "\xF4\x8F\xBF\xBF");
}

// Even the positions Windows-1252 leaves unassigned, such as 0x81, map to the code point of the
// same number, so every byte makes a round trip.
TEST(Windows1252, EveryByteHasACharacterThatMapsBack) {
  for (int b = 0; b < 256; ++b) {
    const char32_t cp = Windows1252ToUnicode(static_cast<unsigned char>(b));
    EXPECT_EQ(UnicodeToWindows1252(cp), b) << b;
    const std::string utf8 = Windows1252ToUtf8(std::string(1, char(b)));
    EXPECT_TRUE(IsValidUtf8(utf8)) << b;
  }
  EXPECT_EQ(Windows1252ToUnicode(0x80), U'\u20AC');
  EXPECT_EQ(Windows1252ToUnicode(0x9F), U'\u0178');
  EXPECT_EQ(Windows1252ToUnicode(0x81), char32_t{0x81});
  EXPECT_EQ(Windows1252ToUtf8("\x80\xE9"), "\xE2\x82\xAC\xC3\xA9");
  // A character outside Windows-1252 gives -1.
  EXPECT_EQ(UnicodeToWindows1252(0x263A), -1);
}

// Expected results of the four blank helpers for one input.
struct SpaceCase {
  const char* in;
  const char* trimmed;
  const char* folded;
  const char* packed_fold;
  const char* packed_spaces;
};

// XML blanks are space, tab, CR and LF. Folding without packing turns each into a space, with
// packing it turns a run into one space, and PackSpaces touches only spaces, trimming them and
// joining their runs.
TEST(XmlText, WhiteSpaceHelpers) {
  const SpaceCase cases[] = {
      {"", "", "", "", ""},
      {"  a  b  ", "a  b", "  a  b  ", " a b ", "a b"},
      {"\t\r\na\r\n b\t", "a\r\n b", "   a   b ", " a b ", "\t\r\na\r\n b\t"},
      {"x", "x", "x", "x", "x"},
      {" \t ", "", "   ", " ", "\t"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TrimXmlSpace(c.in), c.trimmed) << c.in;
    EXPECT_EQ(FoldWhitespace(c.in, false), c.folded) << c.in;
    EXPECT_EQ(FoldWhitespace(c.in, true), c.packed_fold) << c.in;
    EXPECT_EQ(PackSpaces(c.in), c.packed_spaces) << c.in;
  }
}

// Long runs without blanks are passed in words of eight bytes; blanks, and control characters
// that are no blanks, fall at every place of a word.
TEST(XmlText, FoldingAtEveryPlaceInALongRun) {
  // Control characters other than the four blanks must be kept as they are.
  for (std::size_t before = 0; before < 20; ++before) {
    const std::string head(before, 'a');
    const std::string tail(21 - before, 'b');
    EXPECT_EQ(FoldWhitespace(head + "\t\r\n " + tail, true), head + " " + tail) << before;
    EXPECT_EQ(FoldWhitespace(head + "\t\r\n " + tail, false), head + "    " + tail) << before;
    const std::string controls = head + "\x01\x1F!" + tail;
    EXPECT_EQ(FoldWhitespace(controls, true), controls) << before;
  }
}

}  // namespace
}  // namespace lumivo
