/*
 * Tests how the build run expands gallery-wide and index-page placeholders in template text. The
 * fixture gives 25 pictures at 10 per page on three index pages. Each case calls Expand with a
 * template, an optional picture and an index page number, then compares the result. Paging is
 * checked page by page against that layout. Other tests change the per-page count or the page
 * naming settings, or use an empty gallery built without the fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine_fixture.h"
#include "foundation/version.h"
#include "metadata/datetime_pattern.h"

namespace lumivo {
namespace {

class PagePlaceholders : public EngineTest {
 protected:
  // 25 pictures at 10 per page fill pages 1-10, 11-20 and 21-25, so a PageCount of 3 matches that
  // layout.
  PagePlaceholders() {
    AddPictures(25);
    gallery.thumbs_per_page = 10;
    maker.PageCount = 3;
  }
};

TEST_F(PagePlaceholders, GalleryPlaceholders) {
  // Leading and trailing spaces and the final line break are dropped, and the inner CR LF becomes
  // a break tag followed by CR LF.
  gallery.gallery_description = " Fotos vom Hafen\r\nund vom Meer \r\n";
  gallery.calling_page = "../index.html?a=1&b=<2>";
  maker.StartTime = *DateTimeValueOf(2024, 3, 15, 14, 3, 9);
  // CALLINGPAGE goes in without escaping, IMGCOUNT ignores add, and an empty format falls back to
  // the default date format.
  const ExpandCase cases[] = {
      {"##GALLERYNAME##", "Hafen &amp; Meer"},
      {"##galleryname##", "Hafen &amp; Meer"},
      {"##GALLERYDESCRIPTION##", "Fotos vom Hafen<br>\r\nund vom Meer"},
      {"##LVVERSION##", "Lumivo " LUMIVO_VERSION},
      {"##CALLINGPAGE##", "../index.html?a=1&b=<2>"},
      {"##CREATIONDATE##", "15.03.2024 14:03:09"},
      {"##CREATIONDATE format=\"\"##", "15.03.2024 14:03:09"},
      {"##CREATIONDATE format=\"d. mmmm yyyy\"##", "15. M&auml;rz 2024"},
      {"##IMGCOUNT##", "25"},
      {"##IMGCOUNT add=\"1\"##", "25"},
      {"##JPEGQUALITY##", "80"},
      {"##IMAGEBORDER##", "0"},
      {"##THUMBBORDER##", "1"},
      {"##FIRST##", "page-0001.htm"},
      {"##LAST##", "page-0025.htm"},
      {"##PAGECOUNT##", "3"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Expand(c.text, nullptr, 1), c.expected) << c.text;
    // On a picture page the gallery placeholders give the same.
    EXPECT_EQ(Expand(c.text, gallery.ImageAt(4), 0), c.expected) << c.text;
  }
}

// Page 1 is index.htm and later pages are index-000N.htm. The plain next and previous names wrap
// around: page 1's previous is page 3 and page 3's next is index.htm. The LINK forms give their
// none text at those ends instead. On page 3 the first picture is (3 - 1) * 10 + 1 = 21, and the
// last is capped at 25.
TEST_F(PagePlaceholders, PagingOf25PicturesTenPerPage) {
  const struct {
    int page;
    const char* text;
    const char* expected;
  } cases[] = {
      {1, "##PAGEINDEX##", "1"},
      {1, "##PAGEINDEX add=\"-1\"##", "0"},
      {1, "##PAGEFIRST##", "index.htm"},
      {1, "##PAGELAST##", "index-0003.htm"},
      {1, "##PAGENEXT##", "index-0002.htm"},
      {1, "##PAGEPREV##", "index-0003.htm"},
      {1, "##PAGENEXTLINK text=\"&gt;\"##", "<a href=\"index-0002.htm\">&gt;</a>"},
      {1, "##PAGEPREVLINK none=\"-\"##", "-"},
      {1, "##PAGEFIRSTLINK none=\"-\"##", "-"},
      {1, "##PAGELASTLINK none=\"-\"##", "<a href=\"index-0003.htm\"></a>"},
      {1, "##PAGEFIRSTIMGINDEX##", "1"},
      {1, "##PAGELASTIMGINDEX##", "10"},
      {1, "##PAGELASTIMGINDEX add=\"-1\"##", "9"},
      {2, "##PAGEINDEX##", "2"},
      {2, "##PAGENEXT##", "index-0003.htm"},
      {2, "##PAGEPREV##", "index.htm"},
      {2, "##PAGEPREVLINK##", "<a href=\"index.htm\"></a>"},
      {2, "##PAGEFIRSTLINK class=\"f\"##", "<a href=\"index.htm\" class=\"f\"></a>"},
      {2, "##PAGEFIRSTIMGINDEX##", "11"},
      {2, "##PAGELASTIMGINDEX##", "20"},
      {3, "##PAGEFIRSTIMGINDEX##", "21"},
      {3, "##PAGEFIRSTIMGINDEX add=\"100\"##", "121"},
      {3, "##PAGELASTIMGINDEX##", "25"},
      {3, "##PAGENEXT##", "index.htm"},
      {3, "##PAGEPREV##", "index-0002.htm"},
      {3, "##PAGENEXTLINK none=\"Ende\"##", "Ende"},
      {3, "##PAGEPREVLINK text=\"zur&uuml;ck\"##", "<a href=\"index-0002.htm\">zur&uuml;ck</a>"},
      {3, "##PAGELASTLINK none=\"-\"##", "-"},
      {0, "##PAGEINDEX##", "0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Expand(c.text, nullptr, c.page), c.expected) << "page " << c.page << " " << c.text;
  }
}

TEST_F(PagePlaceholders, AllPicturesOnOnePage) {
  // A per-page count of zero or below puts all 25 pictures on page 1. Next and previous both lead
  // to that page, and without a none text every link is empty.
  for (const int per_page : {0, -3}) {
    gallery.thumbs_per_page = per_page;
    maker.PageCount = 1;
    EXPECT_EQ(Expand("##PAGEFIRSTIMGINDEX##-##PAGELASTIMGINDEX##", nullptr, 1), "1-25") << per_page;
    EXPECT_EQ(Expand("##PAGENEXT## ##PAGEPREV##", nullptr, 1), "index.htm index.htm");
    EXPECT_EQ(
        Expand("##PAGENEXTLINK##|##PAGEPREVLINK##|##PAGEFIRSTLINK##|##PAGELASTLINK##", nullptr, 1),
        "|||");
  }
}

TEST_F(PagePlaceholders, IndexPageNamesFollowTheNamingConvention) {
  gallery.nc_indexpages.Prefix = "Seite ";
  gallery.nc_leadingzeros = false;
  // Without leading zeros page 2 is the prefix plus 2. The name is lower-cased and its space is
  // percent-encoded.
  EXPECT_EQ(Expand("##PAGENEXT##", nullptr, 1), "seite%202.htm");
  gallery.nc_alllowercase = false;
  EXPECT_EQ(Expand("##PAGELAST##", nullptr, 1), "Seite%203.htm");
}

// With no pictures, FIRST and LAST fall back to the index file name, the counts give 0 and THUMBS
// gives an empty table.
TEST(EmptyGallery, FirstAndLastLeadToTheIndexPage) {
  TemporaryProfile profile;
  Gallery gallery;
  gallery.dest_index_filename = "start.htm";
  BuildRun maker(gallery);
  std::string text = "##FIRST## ##LAST## [##IMGCOUNT##] ##PAGELASTIMGINDEX## ##THUMBS##";
  maker.ExpandTemplate(text, nullptr, 1);
  EXPECT_EQ(text, "start.htm start.htm [0] 0 <table>\r\n</table>\r\n");
}

}  // namespace
}  // namespace lumivo
