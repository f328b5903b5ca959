// A text field that keeps a paragraph of megabytes without laying it out.

#include "window/long_text_edit.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <string>

#include "foundation/settings_store.h"
#include "gallery/gallery.h"
#include "window/bounded_paragraph_layout.h"
#include "window/gallery_document.h"
#include "window/head_data_tab.h"
#include "window/qt_text.h"
#include "window_fixture.h"

namespace lumivo {
namespace {

// A paragraph of words, one character longer than a paragraph that is laid out.
QString LongParagraph() {
  // The loop stops at the first length above kMaxLaidOutParagraph, so the text ends past the limit
  // by less than one "Hafen Wald " step.
  QString text;
  text.reserve(BoundedParagraphLayout::kMaxLaidOutParagraph + 8);
  while (text.size() <= BoundedParagraphLayout::kMaxLaidOutParagraph) text += "Hafen Wald ";
  return text;
}

// Does to the field what a user might: focus, click, keys, a repaint.
void UseField(LongTextEdit& edit) {
  // The A key types "a" into an editable field; test 828 looks for it to tell editable fields from
  // read-only ones.
  edit.setFocus();
  QTest::mouseClick(edit.viewport(), Qt::LeftButton, {}, QPoint(10, 10));
  for (const Qt::Key key : {Qt::Key_Down, Qt::Key_End, Qt::Key_PageDown, Qt::Key_A}) {
    QTest::keyClick(&edit, key);
  }
  edit.ensureCursorVisible();
  edit.viewport()->repaint();
  QApplication::processEvents();
}

// Each case runs the same user actions. A field holding any paragraph over the limit becomes
// read-only, shows its note, and keeps the text unchanged. Plain lines remain editable and gain
// the typed "a" at the end.
TEST(LongTextEditTest, AParagraphTooLongIsKeptWholeButNeitherLaidOutNorEditable) {
  const QString paragraph = LongParagraph();
  struct Case {
    const char* name;
    QString text;
    bool hidden;
  };
  const Case cases[] = {
      {"lines", "eins\nzwei\n\ndrei", false},
      {"one long paragraph", paragraph, true},
      {"a long paragraph between lines", "vorher\n" + paragraph + "\nnachher", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LongTextEdit edit;
    edit.resize(400, 300);
    edit.show();
    edit.setPlainText(c.text);
    UseField(edit);

    EXPECT_EQ(edit.HoldsHiddenParagraph(), c.hidden);
    EXPECT_EQ(edit.isReadOnly(), c.hidden);
    EXPECT_EQ(edit.Note().isVisible(), c.hidden);
    EXPECT_EQ(edit.toPlainText(), c.hidden ? c.text : c.text + "a");
    QAbstractTextDocumentLayout* layout = edit.document()->documentLayout();
    for (QTextBlock block = edit.document()->firstBlock(); block.isValid(); block = block.next()) {
      layout->blockBoundingRect(block);  // lays a paragraph out that is to be laid out
      // block.length() counts the block's closing separator too. A block over the limit gets no
      // lines and is invisible, while every other block is laid out and shown.
      const bool too_long = block.length() > BoundedParagraphLayout::kMaxLaidOutParagraph;
      EXPECT_EQ(block.layout()->lineCount() == 0, too_long) << block.blockNumber();
      EXPECT_EQ(block.isVisible(), !too_long) << block.blockNumber();
    }
  }
}

// After a long paragraph forces read-only, short text brings back the read-only state the field
// had before, whether true or false, and hides the note.
TEST(LongTextEditTest, ReplacedByShortTextTheFieldIsAsBefore) {
  for (const bool read_only : {false, true}) {
    SCOPED_TRACE(read_only);
    LongTextEdit edit;
    edit.setReadOnly(read_only);
    edit.show();
    edit.setPlainText(LongParagraph());
    EXPECT_TRUE(edit.isReadOnly());
    edit.setPlainText("kurz");
    EXPECT_FALSE(edit.HoldsHiddenParagraph());
    EXPECT_EQ(edit.isReadOnly(), read_only);
    EXPECT_FALSE(edit.Note().isVisible());
    EXPECT_TRUE(edit.document()->firstBlock().isVisible());
  }
}

// The gallery's description on the head-data tab: a paragraph of megabytes is not laid out, and
// the gallery keeps it unchanged.
TEST(LongTextEditTest, TheHeadDataTabKeepsALongDescriptionWithoutLayingItOut) {
  // The welcome window is switched off so startup shows no dialog.
  Profile().PutBool("General\rShow Welcome Window\r1", false);
  test::ScriptedMainWindow window;
  window.SetStartupArguments({});
  window.resize(800, 600);
  window.show();
  // The description holds a short first line and then the long paragraph, so the paragraph is the
  // last block.
  const std::string description = "Einleitung\n" + LongParagraph().toStdString();
  window.galleryDocument().gallery().gallery_description = description;
  HeadDataTab& tab = window.HeadTab();
  tab.Show();
  QApplication::processEvents();
  QPlainTextEdit& edit = tab.DescriptionEdit();
  const QTextBlock paragraph = edit.document()->lastBlock();
  // Asking for the block's bounding rectangle would lay it out if it were allowed. A line count of
  // 0 shows it was not laid out.
  edit.document()->documentLayout()->blockBoundingRect(paragraph);
  EXPECT_EQ(paragraph.layout()->lineCount(), 0);
  EXPECT_EQ(ToStdString(edit.toPlainText()), description);
  EXPECT_EQ(window.galleryDocument().gallery().gallery_description, description);
  // Filling the tab from the gallery does not mark the document modified, and the gallery keeps
  // the long text byte for byte.
  EXPECT_FALSE(window.document().IsModified());
}

}  // namespace
}  // namespace lumivo
