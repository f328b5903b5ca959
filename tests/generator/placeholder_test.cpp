/*
 * Tests the reading of ##NAME param="value"## placeholders and of their parameters. Each table row
 * runs FindPlaceholder and checks position, length, name and parameter list, or hands the parsed
 * list on to ReadCommonParams or MakeLink. ScaledSize is checked on its own for its rounding and
 * its 64-bit sums.
 */
#include "generator/placeholder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "generator/link_builder.h"
#include "generator/template_engine.h"

namespace lumivo {
namespace {

// Names come out upper-cased with the whitespace around them dropped, and parameter names come out
// lower-cased. Values keep entities and backslashes as written. A stray > or a name starting with
// a digit drops the rest of the list. An opening ## without a closing one gives Length 0, and a
// text with no ## at all gives npos.
TEST(FindPlaceholder, ReadsNameAndParameters) {
  const struct {
    const char* text;
    std::size_t pos;
    std::size_t length;
    const char* name;
    const char* params;  // name=value pairs in list order, separated by "|"
  } cases[] = {
      {"##CAPTION##", 0, 11, "CAPTION", ""},
      {"x ##caption## y", 2, 11, "CAPTION", ""},
      {"## CAPTION ##", 0, 13, "CAPTION", ""},
      {"##\tCaPtIoN\r\n##", 0, 14, "CAPTION", ""},
      {"##IMGWIDTH mul=\"0.5\" add='10'##", 0, 31, "IMGWIDTH", "add=10|mul=0.5"},
      {"##NEXTLINK Text=\"weiter\" CLASS=\"nav\"##", 0, 38, "NEXTLINK", "class=nav|text=weiter"},
      {"##X a=\"1\" a=\"2\"##", 0, 17, "X", "a=2|a=1"},
      {"##X a=\"&amp; \\\"\"##", 0, 18, "X", "a=&amp; \\"},
      {"##X a=\"1\" > b=\"2\"##", 0, 19, "X", "a=1"},
      {"##X a=\"1\" 9=\"2\"##", 0, 17, "X", "a=1"},
      {"###X##", 0, 6, "#X", ""},
      {"####", 0, 4, "", ""},
      {"a ## b", 2, 0, "", ""},
      {"no markers", std::string::npos, 0, "", ""},
  };
  for (const auto& c : cases) {
    const Placeholder found = FindPlaceholder(c.text, 0);
    EXPECT_EQ(found.Pos, c.pos) << c.text;
    EXPECT_EQ(found.Length, c.length) << c.text;
    EXPECT_EQ(found.Name, c.name) << c.text;
    std::string params;
    // Joins the list in its own order, so the rows fix that order too: add before mul, and the
    // later of two equal names first.
    for (const auto& p : found.Params)
      params += (params.empty() ? "" : "|") + p->Name + "=" + p->Value;
    EXPECT_EQ(params, c.params) << c.text;
  }
}

TEST(FindPlaceholder, StartsAtTheGivenPosition) {
  const std::string text = "##A## ##B## ##C";
  EXPECT_EQ(FindPlaceholder(text, 1).Pos, 3u);  // the closing marker of A opens the next one
  EXPECT_EQ(FindPlaceholder(text, 5).Name, "B");
  const Placeholder open = FindPlaceholder(text, 7);
  EXPECT_EQ(open.Pos, 9u);
  EXPECT_EQ(open.Length, 5u);  // "## ##"
  // Only "#C" follows position 13, so no complete placeholder is found.
  EXPECT_EQ(FindPlaceholder(text, 13).Length, 0u);
  EXPECT_EQ(FindPlaceholder(text, 99).Pos, Placeholder::npos);
}

// Values that cannot be parsed keep the defaults, add 0 and mul 1.0. For add these are a fraction,
// a doubled sign or 2147483648; for mul they are a comma, an empty text or nan. Spaces and a
// leading + are accepted. decsep keeps only its first character, which is two UTF-8 bytes in the
// last row.
TEST(CommonParams, ReadAddMulAndDecsep) {
  const struct {
    const char* params;
    std::int32_t add;
    double mul;
    const char* decsep;
  } cases[] = {
      {"", 0, 1.0, ""},
      {"add=\"-2\" mul=\"0.5\" decsep=\",\"", -2, 0.5, ","},
      {"add=\" +7 \" mul=\"1e1\"", 7, 10.0, ""},
      {"add=\"1.5\" mul=\"0,5\" decsep=\"\"", 0, 1.0, ""},
      {"add=\"x\" mul=\"\" decsep=\"::\"", 0, 1.0, ":"},
      {"add=\"2147483648\" mul=\"nan\"", 0, 1.0, ""},
      {"add=\"+-3\" decsep=\"\xC2\xB7x\"", 0, 1.0, "\xC2\xB7"},
  };
  for (const auto& c : cases) {
    const Placeholder found = FindPlaceholder(std::string("##X ") + c.params + "##", 0);
    const CommonParams common = ReadCommonParams(found.Params);
    EXPECT_EQ(common.add, c.add) << c.params;
    EXPECT_EQ(common.mul, c.mul) << c.params;
    EXPECT_EQ(common.decsep, c.decsep) << c.params;
  }
}

// Halves go to the even neighbour: 187.5 gives 188, 62.5 gives 62 and -3.5 gives -4. The sum runs
// in 64 bits, so kMax + kMax does not wrap. A product beyond the int64 range is clamped to
// ±9200000000000000000 before add joins it.
TEST(ScaledSize, RoundsHalfToEvenAndSumsIn64Bits) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  const struct {
    std::int64_t value;
    double mul;
    std::int32_t add;
    std::int64_t expected;
  } cases[] = {
      {375, 0.5, 0, 188},
      {125, 0.5, 0, 62},
      {700, 1.0, -2, 698},
      {700, 0.5, 10, 360},
      {3, 0.5, 0, 2},
      {5, 0.5, 0, 2},
      {-5, 0.5, 0, -2},
      {-7, 0.5, 0, -4},
      {100, 0.333, 0, 33},
      {kMax, 1.0, 2147483647, 2 * kMax},
      {kMax, 4.0, 0, 4 * kMax},
      {1, 1e300, 5, 9200000000000000005},
      {1, -1e300, -5, -9200000000000000005},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScaledSize(c.value, c.mul, c.add), c.expected) << c.value << " x " << c.mul;
  }
}

// text becomes the element's content unescaped, and none is dropped. Other names, and text or
// class behind an a- prefix, become attributes after href in list order. pre and post wrap the
// element. A bare & turns into &amp; while existing entities stay, and of two rel values the one
// later in the text wins.
TEST(MakeLink, BuildsTheElementInParameterOrder) {
  const struct {
    const char* params;
    const char* expected;
  } cases[] = {
      {"text=\"weiter\" class=\"nav\" none=\"&nbsp;\"",
       "<a href=\"page-0002.htm\" class=\"nav\">weiter</a>"},
      {"a-class=\"x\" text=\"weiter\"", "<a href=\"page-0002.htm\" class=\"x\">weiter</a>"},
      {"a-text=\"x\" text=\"<b>weiter</b>\"",
       "<a href=\"page-0002.htm\" text=\"x\"><b>weiter</b></a>"},
      {"pre=\"[\" post=\"]\" title=\"Tom & Jerry\" add=\"1\"",
       "[<a href=\"page-0002.htm\" add=\"1\" title=\"Tom &amp; Jerry\"></a>]"},
      {"title=\"<i class=&quot;a&quot;>\" rel=\"a\" rel=\"b\"",
       "<a href=\"page-0002.htm\" rel=\"b\" title=\"<i class=&quot;a&quot;>\"></a>"},
      {"", "<a href=\"page-0002.htm\"></a>"},
  };
  for (const auto& c : cases) {
    const Placeholder found = FindPlaceholder(std::string("##NEXTLINK ") + c.params + "##", 0);
    EXPECT_EQ(MakeLink("page-0002.htm", found.Params), c.expected) << c.params;
  }
}

}  // namespace
}  // namespace lumivo
