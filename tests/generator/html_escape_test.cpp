/*
 * Pins down the HTML escaping helpers with tables of input and expected output. HtmlEscape escapes
 * stray characters, leaves tags, comments and references as written, writes non-ASCII characters
 * as references, and gives the same text when run twice. IsEntityTail decides whether the text
 * after an ampersand may still be a reference. HtmlMultiline trims the text and joins its lines
 * with break tags. HtmlAttributeValue and HtmlPlainText escape more.
 */
#include "generator/html_escape.h"

#include <gtest/gtest.h>

#include <string>

namespace lumivo {
namespace {

struct EscapeCase {
  const char* input;
  const char* expected;
};

// A "<" or ">" that forms no tag ("x <", "<1", "< b>") is escaped, while "&" stays only when
// IsEntityTail accepts what follows: "&;" and a lone "&" stay, but "& x" and "&a b" do not.
TEST(HtmlEscape, EscapesStrayCharactersAndKeepsMarkup) {
  const EscapeCase cases[] = {
      {"Tom & Jerry <3", "Tom &amp; Jerry &lt;3"},
      {"<b>fett</b>", "<b>fett</b>"},
      {"Gr\xC3\xB6\xC3\x9F"
       "e",
       "Gr&ouml;&szlig;e"},
      {"\xE2\x80\x9CHafen\xE2\x80\x9D", "&#8220;Hafen&#8221;"},
      {"a > b", "a &gt; b"},
      {"\"zitiert\"", "&quot;zitiert&quot;"},
      {"<a href=\"x.htm\">x</a>", "<a href=\"x.htm\">x</a>"},
      {"<!-- c -->", "<!-- c -->"},
      {"x <", "x &lt;"},
      {"<1", "&lt;1"},
      {"< b>", "&lt; b&gt;"},
      {"&auml; &#228; &#xE4; &; &", "&auml; &#228; &#xE4; &; &"},
      {"& x", "&amp; x"},
      {"&a b", "&amp;a b"},
      {"\xC2\xA0\xC3\xBF\xC3\x84", "&nbsp;&yuml;&Auml;"},
      {"\xE2\x82\xAC 5", "&#8364; 5"},
      {"\xF0\x9F\x93\xB7", "&#128247;"},
      // Bytes that are not UTF-8 count as Windows-1252 characters.
      {"\x93Hi\x94 \xE4", "&#8220;Hi&#8221; &auml;"},
      {"\x81", "&#129;"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(HtmlEscape(c.input), c.expected) << c.input;
}

TEST(HtmlEscape, QuotesInsideATagStayAndOutsideAreEscaped) {
  EXPECT_EQ(HtmlEscape("<i class=\"x\">\"y\"</i>"), "<i class=\"x\">&quot;y&quot;</i>");
  // A "<" that starts no tag ends one.
  EXPECT_EQ(HtmlEscape("<i class=\"x\" < \"y\">"), "<i class=\"x\" &lt; &quot;y&quot;&gt;");
}

// Once the output is all ASCII and every "&" left starts a reference, a second pass has nothing to
// change; the byte samples check that this holds even for input that is not UTF-8.
TEST(HtmlEscape, OutputIsAsciiAndEscapingEscapedTextChangesNothing) {
  const std::string samples[] = {"Tom & Jerry <3 \xE2\x80\x9Cok\xE2\x80\x9D",
                                 "Gr\xC3\xB6\xC3\x9F"
                                 "e",
                                 "a < b > c \" d", "\xFF\xFE\x80 bytes"};
  for (const std::string& s : samples) {
    const std::string once = HtmlEscape(s);
    for (const char c : once) EXPECT_LT(static_cast<unsigned char>(c), 0x80) << s;
    EXPECT_EQ(HtmlEscape(once), once) << s;
  }
}

// An empty or cut-off tail ("", "#", "#x", "amp") counts as a reference, so text that ends right
// after "&" is kept.
TEST(IsEntityTail, MatchesReferencesOnly) {
  const struct {
    const char* rest;
    bool expected;
  } cases[] = {
      {"auml;", true}, {"#228;", true},  {"#xE4;", true},      {"#XE4;", true}, {";", true},
      {"", true},      {"#", true},      {"#x", true},         {"amp", true},   {" ", false},
      {"a b", false},  {"#12a-", false}, {"\xC3\xA4;", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsEntityTail(c.rest), c.expected) << c.rest;
}

TEST(HtmlMultiline, TurnsEveryLineBreakIntoABreakTag) {
  const struct {
    const char* input;
    bool xhtml;
    const char* expected;
  } cases[] = {
      {"a\r\nb", false, "a<br>\r\nb"},
      {"a\r\nb", true, "a<br />\r\nb"},
      {"a\nb\rc\r\n\r\nd", false, "a<br>\r\nb<br>\r\nc<br>\r\n<br>\r\nd"},
      {"  \r\n a & b \r\n\t", false, "a &amp; b"},
      {"\n\n", true, ""},
      {"Gr\xC3\xB6\xC3\x9F"
       "e\nx",
       true, "Gr&ouml;&szlig;e<br />\r\nx"},
  };
  for (const auto& c : cases) EXPECT_EQ(HtmlMultiline(c.input, c.xhtml), c.expected) << c.input;
}

TEST(HtmlAttributeValue, NeverLeavesADoubleQuote) {
  EXPECT_EQ(HtmlAttributeValue("<b class=\"x\">Tom & \"Jerry\"</b>"),
            "<b class=&quot;x&quot;>Tom &amp; &quot;Jerry&quot;</b>");
}

// Existing references are escaped again ("&amp;" becomes "&amp;amp;"), because the input is taken
// as literal text, not HTML.
TEST(HtmlPlainText, NothingBecomesMarkup) {
  EXPECT_EQ(HtmlPlainText("<Digimax i50 MP3, Samsung #1 MP3>"),
            "&lt;Digimax i50 MP3, Samsung #1 MP3&gt;");
  EXPECT_EQ(HtmlPlainText("a&amp;b \"c\" Gr\xC3\xB6\xC3\x9F"
                          "e"),
            "a&amp;amp;b &quot;c&quot; Gr&ouml;&szlig;e");
}

}  // namespace
}  // namespace lumivo
