/*
 * Tests how template fields mark the placeholders of the form "##NAME##" in their text. The
 * highlighter marks names the field can fill without an underline, and marks unknown, unclosed or
 * misplaced names with a wave underline and a tooltip. Formats reads the ranges that the
 * highlighter put on one block's layout. CharacterAt turns a text position into a point for
 * MarkToolTipAt. The tests cover marks that span lines, positions after wide characters, one-line
 * fields that refuse line breaks, and the rules each field of the templates tab applies.
 */
#include "window/template_text_edit.h"

#include <gtest/gtest.h>

#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <vector>

#include "window/templates_tab.h"
#include "window_fixture.h"

namespace lumivo {
namespace {

// A field whose paste can be called with any data.
class PastingEdit : public TemplateTextEdit {
 public:
  using TemplateTextEdit::insertFromMimeData;
  using TemplateTextEdit::TemplateTextEdit;
};

// The highlighter's formats of a block of the field.
std::vector<QTextLayout::FormatRange> Formats(const TemplateTextEdit& edit, int block) {
  // The highlighter's ranges live on each block's layout, in block-relative UTF-16 positions.
  const QList<QTextLayout::FormatRange> formats =
      edit.document()->findBlockByNumber(block).layout()->formats();
  // Copied into a std::vector so that gtest can index and compare them.
  return {formats.begin(), formats.end()};
}

bool IsUnderlined(const QTextLayout::FormatRange& range) {
  return range.format.underlineStyle() == QTextCharFormat::WaveUnderline;
}

// The centre of the character at a position of the field's text, in viewport coordinates.
QPoint CharacterAt(const TemplateTextEdit& edit, int position) {
  QTextCursor cursor(edit.document());
  cursor.setPosition(position);
  // The cursor rectangle sits at the character's left edge; moving 2 pixels right lands inside the
  // character.
  return edit.cursorRect(cursor).center() + QPoint(2, 0);
}

TEST(TemplateTextEditTest, MarksAnUnknownNameInTheCellWithItsToolTip) {
  TemplateTextEdit edit(TableField::Cell, TemplateTextEdit::Lines::Many);
  edit.resize(400, 200);
  edit.show();
  edit.setPlainText("<td>##IMAGE##\n  ##CAPTON##</td>");

  const auto first = Formats(edit, 0);
  ASSERT_EQ(first.size(), 1u);
  // "<td>" takes positions 0 to 3, and "##IMAGE##" is 9 long.
  EXPECT_EQ(first[0].start, 4);
  EXPECT_EQ(first[0].length, 9);
  EXPECT_FALSE(IsUnderlined(first[0]));
  EXPECT_TRUE(first[0].format.toolTip().isEmpty());

  const auto second = Formats(edit, 1);
  ASSERT_EQ(second.size(), 1u);
  // Two spaces come before it, and "##CAPTON##" is 10 long.
  EXPECT_EQ(second[0].start, 2);
  EXPECT_EQ(second[0].length, 10);
  EXPECT_TRUE(IsUnderlined(second[0]));
  const QString tip =
      QString::fromUtf8("Unbekannter Platzhalter \"CAPTON\": Lumivo kennt diesen Namen nicht.");
  EXPECT_EQ(second[0].format.toolTip(), tip);
  // The first line is 13 characters plus the newline, so 14 starts the second line; adding 5 falls
  // inside "##CAPTON##". Position 7 lies inside the known "##IMAGE##", which has no tooltip.
  EXPECT_EQ(edit.MarkToolTipAt(CharacterAt(edit, 14 + 5)), tip);
  EXPECT_EQ(edit.MarkToolTipAt(CharacterAt(edit, 7)), QString());
}

TEST(TemplateTextEditTest, AClosingMarkerTypedLaterMendsTheLinesBefore) {
  TemplateTextEdit edit(TableField::Cell, TemplateTextEdit::Lines::Many);
  edit.setPlainText("<td>##CAPTION\n  class=\"x\"</td>");
  ASSERT_EQ(Formats(edit, 0).size(), 1u);
  EXPECT_TRUE(IsUnderlined(Formats(edit, 0)[0]));  // the unclosed "##"
  // Only the two opening characters are marked while no closing "##" follows.
  EXPECT_EQ(Formats(edit, 0)[0].length, 2);

  QSignalSpy changes(&edit, &QPlainTextEdit::textChanged);
  QTextCursor cursor(edit.document()->findBlockByNumber(1));
  cursor.setPosition(cursor.position() + 11);
  cursor.insertText("##");  // "  class="x"##</td>"
  EXPECT_EQ(changes.count(), 1);

  const auto first = Formats(edit, 0);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].start, 4);
  EXPECT_EQ(first[0].length, 9);
  EXPECT_FALSE(IsUnderlined(first[0]));
  const auto second = Formats(edit, 1);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].start, 0);
  EXPECT_EQ(second[0].length, 13);
  EXPECT_FALSE(IsUnderlined(second[0]));
}

// Marks are placed in UTF-16 units after characters beyond the basic plane, and stay right in
// the lines before an edit further down, which finds the marks of the new text.
TEST(TemplateTextEditTest, MarksStayInPlaceAfterWideCharactersAndLaterEdits) {
  TemplateTextEdit edit(TableField::Cell, TemplateTextEdit::Lines::Many);
  edit.setPlainText(QString::fromUtf8("<td>\xF0\x9F\x93\xB7 ##IMAGE##\n\xC3\xA4 ##CAPTON##</td>"));
  ASSERT_EQ(Formats(edit, 0).size(), 1u);
  // "<td>" is 4 units, the wide character 2 and the space 1, so the mark starts at 7.
  EXPECT_EQ(Formats(edit, 0)[0].start, 7);  // the camera takes two units
  ASSERT_EQ(Formats(edit, 1).size(), 1u);
  // One unit for the first character and one for the space put the mark at 2.
  EXPECT_EQ(Formats(edit, 1)[0].start, 2);
  EXPECT_TRUE(IsUnderlined(Formats(edit, 1)[0]));

  QTextCursor cursor(edit.document());
  cursor.movePosition(QTextCursor::End);
  cursor.insertText("\n##IMGURL## ##");
  ASSERT_EQ(Formats(edit, 0).size(), 1u);
  EXPECT_EQ(Formats(edit, 0)[0].start, 7);
  const auto last = Formats(edit, 2);
  ASSERT_EQ(last.size(), 2u);
  EXPECT_EQ(last[0].start, 0);
  EXPECT_EQ(last[0].length, 10);
  EXPECT_FALSE(IsUnderlined(last[0]));
  // "##IMGURL##" is 10 units plus a space, so the lone "##" starts at 11.
  EXPECT_EQ(last[1].start, 11);
  EXPECT_TRUE(IsUnderlined(last[1]));  // unclosed
}

TEST(TemplateTextEditTest, TheOneLineTagFieldStaysOneLine) {
  PastingEdit edit(TableField::Tag, TemplateTextEdit::Lines::One);
  edit.show();
  edit.setText("<tr title=\"##IMGSRC##\">");
  const auto formats = Formats(edit, 0);
  ASSERT_EQ(formats.size(), 1u);
  EXPECT_TRUE(IsUnderlined(formats[0]));
  // A name that belongs to a picture is marked in a table tag because it yields no value there.
  EXPECT_EQ(formats[0].format.toolTip(),
            QString::fromUtf8(
                "\"IMGSRC\" gehört zu einem Bild: in den Tags der Tabelle ergibt er keinen Wert."));

  edit.moveCursor(QTextCursor::End);
  QTest::keyClick(&edit, Qt::Key_Return);
  QTest::keyClick(&edit, Qt::Key_Enter);
  // Return and Enter are both swallowed by the one-line field.
  EXPECT_EQ(edit.text(), "<tr title=\"##IMGSRC##\">");

  edit.setText("");
  QMimeData pasted;
  pasted.setText("<tr\r\nclass=\"a\"\n>");
  edit.insertFromMimeData(&pasted);
  // Each line break, "\r\n" as well as "\n", becomes one space.
  EXPECT_EQ(edit.text(), "<tr class=\"a\" >");
  EXPECT_EQ(edit.document()->blockCount(), 1);
  // The field keeps the height of its one-line size hint after the paste.
  EXPECT_EQ(edit.height(), edit.sizeHint().height());
}

TEST(TemplateTextEditTest, TheTemplatesTabMarksEachFieldForWhatItGives) {
  test::ScriptedMainWindow window;
  TemplatesTab& tab = window.TemplatesPage();
  // "CAPTON" is unknown, while "CAPTION" is valid in a cell.
  tab.CellEdit().setPlainText("<td>##CAPTON## ##CAPTION##</td>");
  tab.TableStartEdit().setText("<table title=\"##CAPTION##\">");
  tab.RowEndEdit().setText("</tr><!-- ##PAGEINDEX## -->");

  const auto cell = Formats(tab.CellEdit(), 0);
  ASSERT_EQ(cell.size(), 2u);
  EXPECT_TRUE(IsUnderlined(cell[0]));
  EXPECT_FALSE(IsUnderlined(cell[1]));
  const auto start_tag = Formats(tab.TableStartEdit(), 0);
  ASSERT_EQ(start_tag.size(), 1u);
  // The same "CAPTION" is marked in the table's start tag, where it yields no value.
  EXPECT_TRUE(IsUnderlined(start_tag[0]));
  const auto row_end = Formats(tab.RowEndEdit(), 0);
  ASSERT_EQ(row_end.size(), 1u);
  EXPECT_FALSE(IsUnderlined(row_end[0]));
}

}  // namespace
}  // namespace lumivo
