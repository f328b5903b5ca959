#include <gtest/gtest.h>

#include <string>

#include "engine_fixture.h"

namespace lumivo {
namespace {

class ExpansionLoop : public EngineTest {
 protected:
  ExpansionLoop() { AddPictures(3); }
};

TEST_F(ExpansionLoop, TextWithoutPlaceholdersStaysAsItIs) {
  const char* texts[] = {"",
                         "#",
                         "# #",
                         "<b>Gr\xC3\xB6\xC3\x9F"
                         "e</b> & <3",
                         "a ## b",
                         "a ##CAPTION",
                         "##",
                         "x#"};
  for (const char* text : texts) {
    EXPECT_EQ(Expand(text, gallery.ImageAt(0), 0), text);
    EXPECT_EQ(Expand(text, nullptr, 1), text);
  }
}

TEST_F(ExpansionLoop, ReplacesPlaceholdersAndLeavesAnUnclosedRest) {
  const ExpandCase cases[] = {
      {"<h1>##CAPTION##</h1>", "<h1>Bild 1</h1>"},
      {"##CAPTION####IMGCOUNT##", "Bild 13"},
      {"##UNBEKANNT##|##CAPTION##", "|Bild 1"},
      {"a ##CAPTION## b ##IMGCOUNT c", "a Bild 1 b ##IMGCOUNT c"},
      {"a ##CAPTION## b ##IMGCOUNT## ##", "a Bild 1 b 3 ##"},
      {"#####CAPTION##", "#CAPTION##"},  // "####" is an empty placeholder
      {"###CAPTION##", ""},              // a placeholder named "#CAPTION"
      {"####", ""},
      {"## ##", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Expand(c.text, gallery.ImageAt(0), 0), c.expected) << c.text;
}

TEST_F(ExpansionLoop, PlaceholdersInsideValuesAreExpandedInTurn) {
  gallery.gallery_name = "##IMGCOUNT## Bilder";
  gallery.ImageAt(0)->caption = "##GALLERYNAME## (##IMGINDEX##)";
  EXPECT_EQ(Expand("##CAPTION##", gallery.ImageAt(0), 0), "3 Bilder (1)");
  // A marker may be made of the last "#" of a value and the text after it, or the text before.
  gallery.ImageAt(0)->caption = "#";
  EXPECT_EQ(Expand("##CAPTION###IMGCOUNT##", gallery.ImageAt(0), 0), "3");
  gallery.ImageAt(0)->caption = "x#";
  EXPECT_EQ(Expand("##CAPTION## ##IMGCOUNT##", gallery.ImageAt(0), 0), "x# 3");
  EXPECT_EQ(Expand("##CAPTION####IMGCOUNT##", gallery.ImageAt(0), 0), "x");  // "###IMGCOUNT##"
}

TEST_F(ExpansionLoop, SelfReferenceEndsAtTheDepthBound) {
  Picture* picture = gallery.ImageAt(0);
  picture->caption = "##CAPTION##";
  EXPECT_EQ(Expand("<p>##CAPTION##</p>", picture, 0), "<p>##CAPTION##</p>");
  picture->caption = "x##CAPTION##";
  EXPECT_EQ(Expand("##CAPTION##", picture, 0),
            std::string(BuildRun::kMaxValueDepth, 'x') + "##CAPTION##");
  // Two references double the text on each level: bounded by the depth.
  picture->caption = "##CAPTION####CAPTION##";
  const std::string doubled = Expand("##CAPTION##|##IMGCOUNT##", picture, 0);
  EXPECT_EQ(doubled.size(), (std::size_t(1) << BuildRun::kMaxValueDepth) * 11 + 2);
  EXPECT_TRUE(doubled.ends_with("##CAPTION##|3"));
}

TEST_F(ExpansionLoop, ReplacementBudgetStopsRunawayGrowth) {
  // Each description holds many references to itself: every level multiplies the text, so only
  // the replacement budget of the page ends it.
  EXPECT_EQ(maker.MaxReplacementBytes, BuildRun::kMaxReplacementBytes);
  maker.MaxReplacementBytes = std::size_t(1) << 20;
  std::string description;
  while (description.size() < (std::size_t(1) << 16)) description += "##DESCRIPTION##";
  Picture* picture = gallery.ImageAt(0);
  picture->description = description;
  const std::string page = Expand("<p>##DESCRIPTION##</p>##IMGCOUNT##", picture, 0);
  EXPECT_LE(page.size(), maker.MaxReplacementBytes + 64);
  EXPECT_GT(page.size(), maker.MaxReplacementBytes - description.size());
  EXPECT_TRUE(page.starts_with("<p>##DESCRIPTION##"));
  EXPECT_TRUE(page.ends_with("</p>##IMGCOUNT##"));
  // The next page starts with a fresh budget.
  EXPECT_EQ(Expand("##IMGCOUNT##", picture, 0), "3");
}

}  // namespace
}  // namespace lumivo
