/*
 * Tests three custom controls on their own. ProgressBar is checked for its defaults, clamping, the
 * pixel layout of bar, end lines and percentage text, and its throttled repainting. IntEdit is
 * checked for its key filter and its empty-on-zero and negative settings, and HyperlinkLabel for
 * its look, tool tip and click signal. PaintCounter counts paint events through an event filter,
 * and Painted grabs the bar as RGB32 so that pixel colours compare exactly.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include "window/hyperlink_label.h"
#include "window/int_edit.h"
#include "window/progress_bar.h"

namespace lumivo {
namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
  int paints = 0;
  // Returning false lets the paint still reach the widget; the filter only counts.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// grab renders the widget even when it is not shown.
QImage Painted(ProgressBar& bar) {
  return bar.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(ProgressBarTest, StartsAsDescribed) {
  ProgressBar bar;
  EXPECT_EQ(bar.Min(), 0);
  EXPECT_EQ(bar.Max(), 100);
  EXPECT_EQ(bar.Progress(), 0);
  EXPECT_EQ(bar.Alignment(), ProgressBar::TextAlign::Right);
  EXPECT_EQ(bar.ForeColor(), QColor(Qt::blue));
  EXPECT_EQ(bar.UpdateMsec(), 100);
  EXPECT_EQ(bar.size(), QSize(101, 21));
  EXPECT_EQ(bar.palette().color(QPalette::WindowText), QColor(Qt::white));
}

TEST(ProgressBarTest, ProgressStaysWithinTheRange) {
  ProgressBar bar;
  const struct {
    int value;
    int stored;
  } cases[] = {{150, 100}, {-5, 0}, {42, 42}, {100, 100}, {0, 0}};
  for (const auto& c : cases) {
    bar.SetProgress(c.value);
    EXPECT_EQ(bar.Progress(), c.stored) << c.value;
  }
}

TEST(ProgressBarTest, AtZeroNoBarAndNoText) {
  ProgressBar bar;
  // At width 301, columns 2 to 297 and rows 2 to 17 must all be button face at zero, with no bar
  // and no percentage text.
  bar.resize(301, 21);
  const QImage image = Painted(bar);
  const QColor face = bar.palette().color(QPalette::Button);
  for (int x = 2; x < 298; ++x) {
    for (int y = 2; y < 18; ++y) ASSERT_EQ(image.pixelColor(x, y), face) << x << "," << y;
  }
}

TEST(ProgressBarTest, FullBarHasNoLightEndLine) {
  ProgressBar bar;
  bar.resize(301, 21);
  bar.SetTextAlign(ProgressBar::TextAlign::None);
  bar.SetProgress(100);
  // A full bar is 299 wide, two less than the widget's 301.
  EXPECT_EQ(bar.FilledWidth(), 299);
  const QImage image = Painted(bar);
  // The bar fills up to its own shadow at column p; p - 2 is blue, not the light end line.
  EXPECT_EQ(image.pixelColor(297, 10), QColor(Qt::blue));
  EXPECT_EQ(image.pixelColor(298, 10), QColor(Qt::blue));

  bar.SetProgress(50);
  const QImage half = Painted(bar);
  const int p = bar.FilledWidth();
  // At 50, column p-2 holds the light end line and p-1 the button-face shadow.
  EXPECT_EQ(half.pixelColor(p - 2, 10), bar.palette().color(QPalette::Light));
  EXPECT_EQ(half.pixelColor(p - 1, 10), bar.palette().color(QPalette::Button));
}

TEST(ProgressBarTest, TextEndsOneBlankAndThreePixelsBeforeTheBarsEnd) {
  ProgressBar bar;
  bar.resize(301, 21);
  bar.SetProgress(50);
  // 50 percent of 299 gives 149 once rounded down.
  EXPECT_EQ(bar.FilledWidth(), 149);
  EXPECT_EQ(bar.PercentText(), QStringLiteral("50 %"));
  const QImage image = Painted(bar);
  const int blank = bar.fontMetrics().horizontalAdvance(QLatin1Char(' '));
  // The text is white on the blue bar: find its rightmost column.
  // Scan the bar's interior, left of its end lines at p - 2 and p - 1.
  int rightmost = -1;
  for (int x = 2; x < 149 - 2; ++x) {
    for (int y = 2; y < 18; ++y) {
      if (image.pixelColor(x, y).red() > 128) rightmost = std::max(rightmost, x);
    }
  }
  ASSERT_GE(rightmost, 0) << "no text drawn";
  const int box_end = 149 - 3 - blank;  // the first column right of the text's box
  // The last lit column lies within three pixels left of the box end, allowing blank pixels inside
  // the last glyph.
  EXPECT_LT(rightmost, box_end);
  EXPECT_GE(rightmost, box_end - 3);
}

TEST(ProgressBarTest, FastUpdatesRepaintAtOnceOnlyOncePerInterval) {
  ProgressBar bar;
  // An interval of a day puts every update after the first inside the same interval.
  bar.SetUpdateMsec(24 * 60 * 60 * 1000);
  bar.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
  QCoreApplication::processEvents();
  PaintCounter counter(bar);
  bar.SetProgress(10);  // the first paint was a day ago at the latest: at once
  const int after_first = counter.paints;
  for (int value = 11; value < 60; ++value) bar.SetProgress(value);
  EXPECT_EQ(counter.paints, after_first);  // only marked for repainting
  QCoreApplication::processEvents();
  EXPECT_EQ(counter.paints, after_first + 1);  // the event loop paints the last value once
}

TEST(ProgressBarTest, ChangingMinMaxAlignOrColourRepaintsAtOnce) {
  ProgressBar bar;
  bar.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
  QCoreApplication::processEvents();
  PaintCounter counter(bar);
  bar.SetMax(200);
  bar.SetMin(10);
  bar.SetTextAlign(ProgressBar::TextAlign::Left);
  bar.SetForeColor(Qt::red);
  // Each of the four setters repaints before returning; setting the same colour again repaints
  // nothing.
  EXPECT_EQ(counter.paints, 4);
  bar.SetForeColor(Qt::red);
  EXPECT_EQ(counter.paints, 4);
}

TEST(IntEditTest, KeyFilter) {
  const struct {
    const char* name;
    QString start;
    int caret;
    QString typed;
    QString result;
  } cases[] = {
      {"digits pass, letters do not", "", 0, "12a3", "123"},
      {"minus after a digit does nothing", "5", 1, "-", "5"},
      {"minus at the start", "5", 0, "-", "-5"},
      {"a second minus at the start", "-5", 0, "-", "-5"},
      {"blank and point", "", 0, " 1.2", "12"},
  };
  for (const auto& c : cases) {
    IntEdit edit;
    edit.setText(c.start);
    edit.setCursorPosition(c.caret);
    // keyClicks sends real key events through the filter, unlike setText.
    QTest::keyClicks(&edit, c.typed);
    EXPECT_EQ(edit.text(), c.result) << c.name;
  }
}

TEST(IntEditTest, BackspaceAndAMinusReplacingASelection) {
  IntEdit edit;
  QTest::keyClicks(&edit, "123");
  QTest::keyClick(&edit, Qt::Key_Backspace);
  EXPECT_EQ(edit.text(), "12");
  edit.setText("-12");
  edit.setSelection(0, 1);  // the minus selected: typing one puts it back
  QTest::keyClicks(&edit, "-");
  EXPECT_EQ(edit.text(), "-12");
}

// A zero, or a negative number while negatives are off, shows as an empty field. The length limit
// is 8 characters.
TEST(IntEditTest, ValueAndEmptyField) {
  IntEdit edit;
  EXPECT_TRUE(edit.EmptyOnZero());
  EXPECT_FALSE(edit.NegativeAllowed());
  EXPECT_EQ(edit.maxLength(), 8);
  edit.SetAsInteger(0);
  EXPECT_EQ(edit.text(), "");
  EXPECT_EQ(edit.AsInteger(), 0);
  edit.SetAsInteger(-4);
  EXPECT_EQ(edit.text(), "");
  edit.SetAsInteger(250);
  EXPECT_EQ(edit.AsInteger(), 250);

  // Turning EmptyOnZero back on shows the current zero as empty at once.
  edit.SetEmptyOnZero(false);
  edit.SetAsInteger(0);
  EXPECT_EQ(edit.text(), "0");
  edit.SetEmptyOnZero(true);
  EXPECT_EQ(edit.text(), "");

  edit.SetNegativeAllowed(true);
  edit.SetAsInteger(-7);
  EXPECT_EQ(edit.text(), "-7");
  // Turning negatives off empties a field that showed -7.
  edit.SetNegativeAllowed(false);
  EXPECT_EQ(edit.text(), "");

  edit.setText("12x");  // pasted text is not filtered
  // Text that does not parse as a whole number reads as 0.
  EXPECT_EQ(edit.AsInteger(), 0);
}

// The tool tip follows each SetUrl only while SetUrl set it; a tool tip set by hand stays.
TEST(HyperlinkLabelTest, HintFollowsTheAddressUnlessItIsItsOwn) {
  HyperlinkLabel label;
  EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(Qt::blue));
  EXPECT_TRUE(label.font().underline());
  EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);

  label.SetUrl("https://exiv2.org");
  EXPECT_EQ(label.toolTip(), "https://exiv2.org");
  label.SetUrl("https://exiv2.org/doc");
  EXPECT_EQ(label.toolTip(), "https://exiv2.org/doc");

  HyperlinkLabel own;
  own.setToolTip("Die Homepage");
  own.SetUrl("https://www.qt.io");
  EXPECT_EQ(own.toolTip(), "Die Homepage");
  EXPECT_EQ(own.Url(), "https://www.qt.io");
}

TEST(HyperlinkLabelTest, AClickReportsTheAddress) {
  HyperlinkLabel label("Qt", "https://www.qt.io");
  label.resize(40, 20);
  QSignalSpy clicked(&label, &HyperlinkLabel::clicked);
  // A click at the label's centre emits clicked once, with the address as its only argument.
  QTest::mouseClick(&label, Qt::LeftButton);
  ASSERT_EQ(clicked.count(), 1);
  EXPECT_EQ(clicked.front().front().toString(), "https://www.qt.io");
}

}  // namespace
}  // namespace lumivo
