/*
 * Checks the text helpers between gallery strings and form edits. TrimBlanks strips blanks at both
 * ends. TakeCrLf turns CRLF into LF and reports whether it found any, and WithLineEnds puts CRLF
 * back when told to. CopyTableHtml copies only the thumbnail table's tags and cell HTML, and
 * reports whether anything changed.
 */
#include "app/form_text.h"

#include <gtest/gtest.h>

#include "app/table_html_copy.h"
#include "gallery/gallery.h"

namespace lumivo {
namespace {

TEST(FormTextTest, TrimmingRemovesBlanksUpToTheSpaceOnly) {
  EXPECT_EQ(TrimBlanks(" \t\r\n a  b \n "), "a  b");
  EXPECT_EQ(TrimBlanks("  ä\xc2\xa0"), "ä\xc2\xa0");  // a no-break space is not a blank
  EXPECT_EQ(TrimBlanks(" \t "), "");
  EXPECT_EQ(TrimBlanks(""), "");
}

TEST(FormTextTest, LineEndsGoToTheEditAndComeBackAsTheyWere) {
  for (const std::string ends : {"\n", "\r\n"}) {
    std::string shown;
    // True only for the CRLF text. The shown text is LF-only either way.
    EXPECT_EQ(TakeCrLf("eins" + ends + "zwei" + ends, shown), ends == "\r\n");
    EXPECT_EQ(shown, "eins\nzwei\n");
    // The appended "drei" has no line end, so none is added after it.
    EXPECT_EQ(WithLineEnds(shown + "drei", ends == "\r\n"), "eins" + ends + "zwei" + ends + "drei");
  }
  std::string shown;
  EXPECT_FALSE(TakeCrLf("a\rb\r", shown));  // a lone CR is text
  EXPECT_EQ(shown, "a\rb\r");
}

TEST(FormTextTest, LineEndsBetweenDocumentAndTextEdit) {
  struct Case {
    std::string stored;
    std::string shown;
    bool crlf;
  };
  const Case cases[] = {
      {"", "", false},
      {"eins", "eins", false},
      {"\r\neins\r\nzwei\r\n", "\neins\nzwei\n", true},
      {"a\rb\r", "a\rb\r", false},  // a lone CR is text
      {"a\r\r\nb", "a\r\nb", true},
      {"a\n\r\nb", "a\n\nb", true},
  };
  for (const Case& c : cases) {
    std::string shown;
    EXPECT_EQ(TakeCrLf(c.stored, shown), c.crlf) << c.stored;
    EXPECT_EQ(shown, c.shown) << c.stored;
  }
  EXPECT_EQ(WithLineEnds("\neins\nzwei\n", true), "\r\neins\r\nzwei\r\n");
  EXPECT_EQ(WithLineEnds("\neins\n", false), "\neins\n");
  // Text without a line end is unchanged even when CRLF is asked for.
  EXPECT_EQ(WithLineEnds("eins", true), "eins");
}

TEST(TableHtmlCopyTest, TakesTheTableHtmlAndNothingElse) {
  Gallery from;
  from.thumbtable_starttag = "<table id=\"a\">";
  from.thumbtable_endtag = "</table>";
  from.thumbrow_starttag = "<tr>";
  from.thumbrow_endtag = "</tr>";
  from.thumb_cell_html = "<td>\r\n##THUMBNAIL##</td>";
  from.html_template_index = "/a/index.htm";
  from.xhtml = true;
  Gallery to;
  // The target starts with default values, so this copy changes it and returns true.
  EXPECT_TRUE(CopyTableHtml(from, to));
  EXPECT_EQ(to.thumbtable_starttag, from.thumbtable_starttag);
  EXPECT_EQ(to.thumbrow_endtag, "</tr>");
  EXPECT_EQ(to.thumb_cell_html, from.thumb_cell_html);
  // The index template and the xhtml flag are not table HTML, so they keep the target's values.
  EXPECT_EQ(to.html_template_index, "");
  EXPECT_FALSE(to.xhtml);
  EXPECT_FALSE(CopyTableHtml(from, to));  // the same again changes nothing
}

}  // namespace
}  // namespace lumivo
