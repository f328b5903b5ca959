/*
 * Checks the table that ##THUMBS## expands to: the table and row tags each on a line of their own,
 * one cell per picture, rows split by thumbs_horz and pictures shared out by page. The fixture
 * swaps the EngineTest tags for short ones. Each test adds pictures and then calls Expand with a
 * picture or nullptr and a page number, where 0 stands for a picture page.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine_fixture.h"

namespace lumivo {
namespace {

class ThumbnailTable : public EngineTest {
 protected:
  ThumbnailTable() {
    gallery.thumbtable_starttag = "<table title=\"##GALLERYNAME##\">";
    gallery.thumbtable_endtag = "</table>";
    gallery.thumbrow_starttag = "<tr>";
    gallery.thumbrow_endtag = "</tr>";
    gallery.thumb_cell_html = "<td>##IMGINDEX##</td>";
  }
};

// With the row length EngineTest leaves, the four cells split 3 + 1. Each opening row tag sits
// indented on its own line, the closing row tag follows the last cell, and the gallery name in the
// start tag is escaped.
TEST_F(ThumbnailTable, FourPicturesInRowsOfThree) {
  AddPictures(4);
  EXPECT_EQ(Expand("##THUMBS##", nullptr, 1),
            "<table title=\"Hafen &amp; Meer\">\r\n"
            "  <tr>\r\n"
            "<td>1</td><td>2</td><td>3</td>  </tr>\r\n"
            "  <tr>\r\n"
            "<td>4</td>  </tr>\r\n"
            "</table>\r\n");
}

// With ten pictures per page, page n holds pictures 10(n-1)+1 to 10n. Page 3 gets 21 to 25, and
// page 4, past the last picture, gets only the table tags.
TEST_F(ThumbnailTable, PagesHoldTheirShareOfPictures) {
  AddPictures(25);
  gallery.thumbs_per_page = 10;
  gallery.thumbs_horz = 4;
  gallery.thumbtable_starttag = "<table>";
  gallery.thumb_cell_html = "[##IMGINDEX##/##PAGEINDEX##]";
  const struct {
    int page;
    const char* expected;
  } cases[] = {
      {1,
       "<table>\r\n  <tr>\r\n[1/1][2/1][3/1][4/1]  </tr>\r\n  <tr>\r\n[5/1][6/1][7/1][8/1]  "
       "</tr>\r\n"
       "  <tr>\r\n[9/1][10/1]  </tr>\r\n</table>\r\n"},
      {3,
       "<table>\r\n  <tr>\r\n[21/3][22/3][23/3][24/3]  </tr>\r\n  <tr>\r\n[25/3]  </tr>\r\n"
       "</table>\r\n"},
      {4, "<table>\r\n</table>\r\n"},
      // A picture page shows no thumbnails while pages hold a share each.
      {0, "<table>\r\n</table>\r\n"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Expand("##THUMBS##", nullptr, c.page), c.expected) << c.page;
}

// With thumbs_per_page as EngineTest leaves it, an index page and a picture page (page 0) both
// list every picture.
TEST_F(ThumbnailTable, OnePageHoldsAllPictures) {
  AddPictures(2);
  gallery.thumbtable_starttag = "<table>";
  const std::string all = "<table>\r\n  <tr>\r\n<td>1</td><td>2</td>  </tr>\r\n</table>\r\n";
  EXPECT_EQ(Expand("##THUMBS##", nullptr, 1), all);
  EXPECT_EQ(Expand("##THUMBS##", gallery.ImageAt(1), 0), all);
  // Without a row length every cell goes into one row.
  gallery.thumbs_horz = 0;
  EXPECT_EQ(Expand("##THUMBS##", nullptr, 1), all);
}

// The decsep given to THUMBS reaches the IMGSIZE in each cell, giving 120.6. It does not reach the
// IMGSIZE after the table, which shows 120,6.
TEST_F(ThumbnailTable, CellsExpandEveryPlaceholderForTheirPicture) {
  AddPictures(2);
  gallery.thumbtable_starttag = "<table>";
  gallery.thumb_cell_html =
      "<td><a href=\"##IMGURL##\"><img src=\"##THUMBURL##\" alt=\"##CAPTION##\"></a> "
      "##GALLERYNAME## ##IMGSIZE##</td>\r\n";
  EXPECT_EQ(
      Expand("##THUMBS decsep=\".\"## ##IMGSIZE##", gallery.ImageAt(0), 0),
      "<table>\r\n  <tr>\r\n"
      "<td><a href=\"page-0001.htm\"><img src=\"thumbs/thumbnail-0001.jpg\" alt=\"Bild 1\"></a> "
      "Hafen &amp; Meer 120.6 KB</td>\r\n"
      "<td><a href=\"page-0002.htm\"><img src=\"thumbs/thumbnail-0002.jpg\" alt=\"Bild 2\"></a> "
      "Hafen &amp; Meer 120.6 KB</td>\r\n"
      "  </tr>\r\n</table>\r\n 120,6 KB");
}

TEST_F(ThumbnailTable, ThumbsInsideTheTableGivesNothing) {
  AddPictures(3);
  gallery.thumbtable_starttag = "<table>##THUMBS##";
  gallery.thumb_cell_html = "<td>##IMGINDEX####THUMBS##</td>";
  const std::string table =
      "<table>\r\n  <tr>\r\n<td>1</td><td>2</td><td>3</td>  </tr>\r\n</table>\r\n";
  // THUMBS in the start tag and in each cell expand to nothing, leaving one plain table.
  EXPECT_EQ(Expand("##THUMBS##", nullptr, 1), table);
  // A caption that asks for the table is not expanded into one inside a cell either.
  gallery.ImageAt(0)->caption = "##THUMBS##";
  gallery.thumb_cell_html = "<td>##CAPTION##</td>";
  EXPECT_EQ(Expand("##THUMBS##", nullptr, 1),
            "<table>\r\n  <tr>\r\n<td></td><td>Bild 2</td><td>Bild 3</td>  </tr>\r\n</table>\r\n");
  // Nor in the table's text when the page scans it again; other placeholders there still count.
  gallery.thumbrow_starttag = "<tr class=\"##GALLERYNAME##\">";
  gallery.thumbtable_endtag = "</table>##THUMBS##";
  EXPECT_EQ(
      Expand("##THUMBS##", nullptr, 1),
      "<table>\r\n  <tr class=\"Hafen &amp; Meer\">\r\n<td></td><td>Bild 2</td><td>Bild 3</td>"
      "  </tr>\r\n</table>\r\n");
  gallery.thumbrow_starttag = "<tr>";
  gallery.thumbtable_endtag = "</table>";
  // The guard ends with the table: the page can hold a second one.
  gallery.thumb_cell_html = "<td>##IMGINDEX##</td>";
  EXPECT_EQ(Expand("##THUMBS####THUMBS##", nullptr, 1), table + table);
}

}  // namespace
}  // namespace lumivo
