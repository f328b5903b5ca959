/*
 * Tests the picture grid, its model and cell delegate, the footer below it and the main window's
 * use of them. GalleryOf builds pictures whose files do not exist, so no mini-thumbnail can be
 * made, while ShowRealPictures writes JPEGs of different sizes for the model's worker threads to
 * decode. The tests check that the model follows every gallery change, that only painting requests
 * mini-thumbnails and stale results are dropped, and how keys, drag and drop, the context menu and
 * the mini-thumbnail switch behave. They also check the column widths that are read from and
 * written back to the settings profile.
 */
#include "window/picture_grid.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QUrl>
#include <QVBoxLayout>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "foundation/foundation_init.h"
#include "foundation/settings_store.h"
#include "gallery/gallery.h"
#include "gallery/picture.h"
#include "imaging/jpeg_codec.h"
#include "imaging/mini_thumbnail.h"
#include "support/sample_gallery.h"
#include "window/gallery_document.h"
#include "window/picture_cell_delegate.h"
#include "window/picture_list_footer.h"
#include "window/picture_list_model.h"
#include "window_fixture.h"

namespace lumivo {
namespace {

using test::ScriptedMainWindow;

// Pictures named "p0" ... whose files do not exist, so that no mini-thumbnail is made.
std::unique_ptr<Gallery> GalleryOf(int count) {
  // The captions p0, p1, ... let each test read the order of the list directly.
  auto gallery = std::make_unique<Gallery>();
  for (int i = 0; i < count; ++i) {
    Picture* picture = gallery->AddImage();
    picture->filename = "/nonexistent/p" + std::to_string(i) + ".jpg";
    picture->caption = "p" + std::to_string(i);
  }
  return gallery;
}

// The captions of the list, in order, as the model shows them.
std::vector<std::string> ModelCaptions(const PictureListModel& model) {
  // The Caption column's display data, row by row. Comparing it with ListCaptions shows that the
  // model mirrors the gallery.
  std::vector<std::string> captions;
  for (int row = 0; row < model.rowCount(); ++row) {
    captions.push_back(
        model.data(model.index(row, PictureListModel::Caption)).toString().toStdString());
  }
  return captions;
}

// Read straight from the gallery, with the model left out.
std::vector<std::string> ListCaptions(const Gallery& gallery) {
  std::vector<std::string> captions;
  for (const Picture* picture : gallery.Images()) captions.push_back(picture->caption);
  return captions;
}

class PictureGridTest : public ::testing::Test {
 protected:
  void SetUp() override { Profile().PutBool("General\rShow Welcome Window\r1", false); }

  // The window over a gallery of `count` pictures.
  void Show(int count) {
    // Unlike ShowRealPictures, this leaves the modified flag as ReplaceContent left it.
    window_.galleryDocument().ReplaceContent(GalleryOf(count));
    window_.Pages().setCurrentWidget(&window_.PicturesPage());
  }
  Gallery& List() { return window_.galleryDocument().gallery(); }
  PictureListModel& Model() { return window_.GridModel(); }

  // A gallery of `count` real JPEG files of different sizes in the temporary folder, without
  // mini-thumbnails.
  void ShowRealPictures(int count) {
    auto gallery = std::make_unique<Gallery>();
    for (int i = 0; i < count; ++i) {
      const std::string path = dir_.path().toStdString() + "/f" + std::to_string(i) + ".jpg";
      // The picture in row i is 120 + 10·i pixels wide and 90 high, for example 140 × 90 for f2.
      WriteJpegFile(test::SamplePicture(120 + 10 * i, 90, i), path, 90);
      Picture* picture = gallery->AddImage();
      picture->filename = path;
      picture->caption = "f" + std::to_string(i);
    }
    window_.galleryDocument().ReplaceContent(std::move(gallery));
    window_.Pages().setCurrentWidget(&window_.PicturesPage());
    // The flag is cleared so that the mini-thumbnail switch tests can see whether the switch marks
    // the document.
    window_.SetModified(false);
  }

  // The window shown with the picture list in front, its start-up done (which begins a new
  // gallery).
  void ShowPicturesTab() {
    // No start-up arguments. Waiting for startupHandled lets the new gallery it begins be created
    // before a test replaces it.
    window_.SetStartupArguments({});
    QSignalSpy handled(&window_, &DocumentWindow::startupHandled);
    window_.show();
    ASSERT_TRUE(handled.wait());
    window_.Pages().setCurrentWidget(&window_.PicturesPage());
    // A window that is not exposed is not painted, so repaint() would request no mini-thumbnails.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  }

  QCheckBox& ThumbsBox() {
    return *window_.PictureList().findChild<QCheckBox*>(QStringLiteral("HandleGridThumbs"));
  }

  // Counts the pictures that hold a mini-thumbnail.
  int MiniThumbnailCount() {
    int count = 0;
    for (const Picture* picture : List().Images()) count += picture->MiniThumbnail ? 1 : 0;
    return count;
  }

  TemporaryProfile profile_;
  test::ScriptedUi ui_;
  QTemporaryDir dir_;
  ScriptedMainWindow window_;
};

TEST_F(PictureGridTest, TheModelMirrorsTheListThroughEveryChange) {
  Show(10);
  // With Fatal, the tester checks every notification the model sends during the gallery changes
  // below and aborts the test on an inconsistent one.
  QAbstractItemModelTester tester(&Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  ASSERT_EQ(ModelCaptions(Model()), ListCaptions(List()));

  // The picture is made for this gallery and handed over by unique_ptr at row 3.
  auto inserted = std::make_unique<Picture>(&List());
  inserted->caption = "new";
  List().Insert(3, std::move(inserted));
  EXPECT_EQ(ModelCaptions(Model()), ListCaptions(List()));

  // Removes the first and the last row.
  List().Delete(List().ImageAt(0));
  List().Delete(List().ImageAt(List().Count() - 1));
  EXPECT_EQ(ModelCaptions(Model()), ListCaptions(List()));

  // A block of two and a single picture to the top: two block moves in Qt's convention.
  EXPECT_TRUE(List().MoveToTop({List().ImageAt(4), List().ImageAt(5), List().ImageAt(7)}));
  EXPECT_EQ(ModelCaptions(Model()), ListCaptions(List()));
  EXPECT_TRUE(List().MoveToBottom({List().ImageAt(0), List().ImageAt(1)}));
  EXPECT_TRUE(List().MoveDown(List().ImageAt(2)));
  EXPECT_TRUE(List().MoveUp(List().ImageAt(6)));
  EXPECT_EQ(ModelCaptions(Model()), ListCaptions(List()));

  // Sorting by caption, descending, reorders all rows at once.
  EXPECT_TRUE(List().SortImages(SortMode::Caption, false));
  EXPECT_EQ(ModelCaptions(Model()), ListCaptions(List()));

  // After Clear the model has no rows, and a new gallery fills it again.
  List().Clear();
  EXPECT_EQ(Model().rowCount(), 0);
  Show(4);
  EXPECT_EQ(ModelCaptions(Model()), ListCaptions(List()));
}

TEST_F(PictureGridTest, TheCellsShowCaptionAndFileWithImageId) {
  Show(2);
  List().ImageAt(1)->image_id = "id-7";
  List().ImageAt(1)->caption = "Tom & Jerry";
  // The fields are changed directly, so NotifyChanged is what tells the model that row 1 changed.
  List().NotifyChanged(1);
  EXPECT_EQ(Model().data(Model().index(1, PictureListModel::Caption)).toString(), "Tom & Jerry");
  // The Ident cell shows the file name without its folder, then the image id on a second line.
  EXPECT_EQ(Model().data(Model().index(1, PictureListModel::Ident)).toString(), "p1.jpg\nid-7");
  EXPECT_EQ(Model().headerData(3, Qt::Horizontal).toString(), "Ident");
  // The cell may show only part of a long name; its tool tip has all of it.
  EXPECT_EQ(Model().data(Model().index(1, PictureListModel::Ident), Qt::ToolTipRole).toString(),
            "/nonexistent/p1.jpg\nid-7");
}

// Long names are cut with "…" where they no longer fit, never broken inside a word, and never
// more lines than the cell holds.
TEST(PictureCellTest, TextIsCutToTheCell) {
  const QFontMetrics metrics(QApplication::font());
  // The width of "Sonnenuntergang" in the font in use, so the longest word just fits on one line
  // whatever the font.
  const int width = metrics.horizontalAdvance(QStringLiteral("Sonnenuntergang"));
  const QString ellipsis(QChar(0x2026));
  struct Case {
    const char* text;
    int max_lines;
    Qt::TextElideMode mode;
    int lines;
    const char* first_line;  // "" when the line is cut
  };
  // The four cases: text that fits on one line, two lines split at the newline, a long file name
  // cut in the middle, and a sentence wrapped at words and cut after two lines.
  const Case cases[] = {
      {"Am Meer", 3, Qt::ElideRight, 1, "Am Meer"},
      {"Am Meer\nid-3", 3, Qt::ElideMiddle, 2, "Am Meer"},
      {"IMG_20240501_Sonnenuntergang_am_Strand.jpg\nid-3", 3, Qt::ElideMiddle, 2, ""},
      {"Sonnenuntergang am Strand von Sankt Peter-Ording im Mai", 2, Qt::ElideRight, 2,
       "Sonnenuntergang"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const QStringList lines =
        ElidedTextLines(QString::fromUtf8(c.text), metrics, width, c.max_lines, c.mode);
    ASSERT_EQ(lines.size(), c.lines);
    for (const QString& line : lines)
      EXPECT_LE(metrics.horizontalAdvance(line), width) << line.toStdString();
    // An empty first_line marks the cut file name, which is checked by its ends instead.
    if (*c.first_line != '\0') {
      EXPECT_EQ(lines.front(), QString::fromUtf8(c.first_line));
    } else {
      // A file name keeps its start and its extension.
      EXPECT_TRUE(lines.front().startsWith(QStringLiteral("IMG")));
      EXPECT_TRUE(lines.front().endsWith(QStringLiteral(".jpg")));
      EXPECT_TRUE(lines.front().contains(ellipsis));
    }
  }
  // The sentence case again, to check that its last line ends with the ellipsis.
  const QStringList cut =
      ElidedTextLines(QString::fromUtf8(cases[3].text), metrics, width, 2, Qt::ElideRight);
  EXPECT_TRUE(cut.back().endsWith(ellipsis)) << cut.back().toStdString();
}

TEST_F(PictureGridTest, SelectingRowsPicksTheCurrentPictureOnlyForOneRow) {
  Show(6);
  QSignalSpy changes(window_.Grid().selectionModel(), &QItemSelectionModel::selectionChanged);
  // Selecting three rows emits one selectionChanged. With several rows there is no current
  // picture, although row 4 is the grid's current row.
  window_.PictureList().SelectRows({1, 2, 4}, 4);
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(window_.PictureList().SelectedRows(), (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(window_.Grid().currentIndex().row(), 4);
  EXPECT_EQ(window_.CurrentPicture(), nullptr);
  EXPECT_EQ(window_.PictureList().Selection().selected_rows, (std::vector<int>{1, 2, 4}));
  // picture_count is the size of the whole list, not of the selection.
  EXPECT_EQ(window_.PictureList().Selection().picture_count, 6);

  window_.PictureList().SelectRows({3}, 3);
  EXPECT_EQ(window_.CurrentPicture(), List().ImageAt(3));
  // aboutToReorganise drops the current picture, and currentPictureChanged takes it again from the
  // single selected row.
  emit window_.PictureList().aboutToReorganise();
  EXPECT_EQ(window_.CurrentPicture(), nullptr);
  emit window_.PictureList().currentPictureChanged();
  EXPECT_EQ(window_.CurrentPicture(), List().ImageAt(3));

  // The removed current picture is forgotten at once.
  List().Delete(List().ImageAt(3));
  EXPECT_EQ(window_.CurrentPicture(), nullptr);

  // The selection follows moved rows, and the enabling rules with it.
  window_.PictureList().SelectRows({1}, 1);
  ASSERT_TRUE(List().MoveUp(List().ImageAt(1)));
  EXPECT_EQ(window_.PictureList().SelectedRows(), std::vector<int>{0});
  EXPECT_EQ(window_.PictureList().Selection().selected_rows, std::vector<int>{0});

  // An empty row list with current row -1 clears both the selection and the current picture.
  window_.PictureList().SelectRows({}, -1);
  EXPECT_TRUE(window_.PictureList().SelectedRows().empty());
  EXPECT_EQ(window_.CurrentPicture(), nullptr);
}

TEST_F(PictureGridTest, MiniThumbnailsOfVisibleRowsArriveFromWorkerThreads) {
  ShowPicturesTab();
  ShowRealPictures(4);
  QSignalSpy arrived(&Model(), &PictureListModel::miniThumbnailArrived);
  // Painting only asks: the rows show their empty cells while the workers decode.
  window_.Grid().viewport()->repaint();
  EXPECT_EQ(MiniThumbnailCount(), 0);
  for (int row = 0; row < 4; ++row) {
    EXPECT_TRUE(Model().MiniThumbnailPending(row)) << row;
    EXPECT_TRUE(Model().MiniThumbnail(row).isNull()) << row;
  }
  while (arrived.count() < 4) ASSERT_TRUE(arrived.wait());
  ASSERT_EQ(MiniThumbnailCount(), 4);

  // The same result as making the mini-thumbnail in the picture itself.
  Picture reference(&List());
  reference.filename = List().ImageAt(2)->filename;
  // A reference made synchronously from the same file. Its sizes and bytes must equal what the
  // worker produced.
  reference.MakeMiniThumbnail({});
  const Picture& made = *List().ImageAt(2);
  EXPECT_EQ(made.original_width, reference.original_width);
  EXPECT_EQ(made.original_height, reference.original_height);
  ASSERT_EQ(made.MiniThumbnail->size_bytes(), reference.MiniThumbnail->size_bytes());
  EXPECT_EQ(std::memcmp(made.MiniThumbnail->data(), reference.MiniThumbnail->data(),
                        made.MiniThumbnail->size_bytes()),
            0);
  // The model's pixmap has the stored mini-thumbnail's size.
  const QPixmap pixmap = Model().MiniThumbnail(2);
  EXPECT_EQ(pixmap.width(), made.MiniThumbnail->width());
  EXPECT_EQ(pixmap.height(), made.MiniThumbnail->height());
}

TEST_F(PictureGridTest, LateResultsOfRemovedOrChangedPicturesAreDropped) {
  ShowPicturesTab();
  ShowRealPictures(4);
  window_.Grid().viewport()->repaint();
  // While the workers decode: two pictures go, one gets another file.
  List().Delete(List().ImageAt(0));
  List().Delete(List().ImageAt(0));
  List().ImageAt(1)->filename = dir_.path().toStdString() + "/missing.jpg";
  // Waiting for the workers, then processing events, delivers every late result before the checks.
  Model().WaitForMiniThumbnails();
  QCoreApplication::processEvents();
  EXPECT_EQ(List().Count(), 2);
  // The old third picture, now row 0, keeps its result. The old fourth, now row 1 with another
  // file, gets none.
  EXPECT_NE(List().ImageAt(0)->MiniThumbnail, nullptr);
  EXPECT_EQ(List().ImageAt(1)->MiniThumbnail, nullptr);

  // A picture that cannot be read is not asked for again on every repaint.
  test::WriteAll(dir_.path().toStdString() + "/broken.jpg", "no picture");
  List().ImageAt(1)->filename = dir_.path().toStdString() + "/broken.jpg";
  // NotifyChanged lets the model see the new file, so the next request decodes it.
  List().NotifyChanged(1);
  EXPECT_TRUE(Model().MiniThumbnail(1).isNull());
  Model().WaitForMiniThumbnails();
  QCoreApplication::processEvents();
  EXPECT_TRUE(Model().MiniThumbnail(1).isNull());
  // After the failure row 1 is not pending, so later repaints do not ask for it again.
  EXPECT_FALSE(Model().MiniThumbnailPending(1));
  EXPECT_EQ(List().ImageAt(1)->MiniThumbnail, nullptr);
}

TEST_F(PictureGridTest, NoMiniThumbnailIsMadeWhilePaused) {
  ShowPicturesTab();
  ShowRealPictures(2);
  // While paused, painting queues no request.
  Model().PauseMiniThumbnails();
  window_.Grid().viewport()->repaint();
  EXPECT_FALSE(Model().MiniThumbnailPending(0));
  Model().ResumeMiniThumbnails();
  window_.Grid().viewport()->repaint();
  // After resuming, painting requests the row, but the result may already have arrived, hence
  // either condition.
  EXPECT_TRUE(Model().MiniThumbnailPending(0) || List().ImageAt(0)->MiniThumbnail);
}

TEST_F(PictureGridTest, KeysInTheGridRunTheirCommandsAndTypedCharactersGoOn) {
  ShowPicturesTab();
  Show(3);
  PictureGrid& grid = window_.Grid();
  struct Case {
    MainAction action;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  const Case cases[] = {{MainAction::ImgMoveUp, Qt::Key_Up, Qt::ControlModifier},
                        {MainAction::ImgMoveDown, Qt::Key_Down, Qt::ControlModifier},
                        {MainAction::ImgNew, Qt::Key_Insert, Qt::NoModifier},
                        {MainAction::ImgDelete, Qt::Key_Delete, Qt::NoModifier}};
  for (const Case& test_case : cases) {
    QAction* action = window_.Action(test_case.action);
    // Each action is enabled by hand, so the check shows only that the key reaches it, whatever
    // the enabling rules.
    action->setEnabled(true);
    QSignalSpy triggered(action, &QAction::triggered);
    QTest::keyClick(&grid, test_case.key, test_case.modifiers);
    EXPECT_EQ(triggered.count(), 1) << action->objectName().toStdString();
  }

  // Ordinary characters are passed on through characterTyped. Space is not reported, so only "B"
  // and "ä" arrive.
  QSignalSpy typed(&grid, &PictureGrid::characterTyped);
  QTest::keyClick(&grid, 'B');
  QTest::keyClick(&grid, Qt::Key_Space);
  // The event is built by hand so that it carries the text "ä" with its key code.
  QKeyEvent umlaut(QEvent::KeyPress, Qt::Key_Adiaeresis, Qt::NoModifier, QStringLiteral("ä"));
  QCoreApplication::sendEvent(&grid, &umlaut);
  ASSERT_EQ(typed.count(), 2);
  EXPECT_EQ(typed[0][0].toString(), "B");
  EXPECT_EQ(typed[1][0].toString(), QStringLiteral("ä"));

  QAction* preview = window_.Action(MainAction::ImgPreview);
  preview->setEnabled(true);
  QSignalSpy previewed(preview, &QAction::triggered);
  const QRect cell = grid.visualRect(Model().index(1, PictureListModel::Caption));
  // A double-click on a cell runs the preview command.
  QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_EQ(previewed.count(), 1);
}

TEST_F(PictureGridTest, CtrlUpAndDownOutsideTheGridStepTheSingleSelection) {
  // The edit is a child of the picture area, so the area owns it and the keys typed in it are
  // handled there.
  auto* edit = new QLineEdit(&window_.PictureArea());
  ShowPicturesTab();
  Show(3);
  window_.PictureList().SelectRows({1}, 1);
  // Ctrl+Down steps a single selection from row 1 to row 2 and makes it the current picture.
  QTest::keyClick(edit, Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(window_.PictureList().SelectedRows(), std::vector<int>{2});
  EXPECT_EQ(window_.CurrentPicture(), List().ImageAt(2));
  // At the last row nothing moves, and the key does nothing else.
  QTest::keyClick(edit, Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(window_.PictureList().SelectedRows(), std::vector<int>{2});
  QTest::keyClick(edit, Qt::Key_Up, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(window_.PictureList().SelectedRows(), std::vector<int>{0});
  EXPECT_EQ(window_.Grid().currentIndex().row(), 0);
  // With several rows selected the keys do not step.
  window_.PictureList().SelectRows({0, 1}, 1);
  QTest::keyClick(edit, Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(window_.PictureList().SelectedRows(), (std::vector<int>{0, 1}));
}

TEST_F(PictureGridTest, DraggedRowsMoveAsTheMoveCommandsMoveThem) {
  struct Case {
    std::vector<int> selected;
    int drop_row;
    std::vector<std::string> order;
    std::vector<int> selected_after;
  };
  // drop_row is the gap the rows go before, from 0 to 6. For example, {0, 1} dropped at 4 land
  // before p4: p2 p3 p0 p1 p4 p5. A drop inside the selected block, as in the last case, changes
  // nothing.
  const Case cases[] = {
      {{1, 4}, 0, {"p1", "p4", "p0", "p2", "p3", "p5"}, {0, 1}},
      {{0, 1}, 4, {"p2", "p3", "p0", "p1", "p4", "p5"}, {2, 3}},
      {{2}, 6, {"p0", "p1", "p3", "p4", "p5", "p2"}, {5}},
      {{2, 3}, 3, {"p0", "p1", "p2", "p3", "p4", "p5"}, {2, 3}},
  };
  for (const Case& test_case : cases) {
    Show(6);
    window_.SetModified(false);
    window_.PictureList().SelectRows(test_case.selected, test_case.selected.front());
    window_.PictureList().MoveSelectedTo(test_case.drop_row);
    EXPECT_EQ(ListCaptions(List()), test_case.order) << test_case.drop_row;
    EXPECT_EQ(window_.PictureList().SelectedRows(), test_case.selected_after) << test_case.drop_row;
    // The document is marked only when the order differs from a fresh list of six.
    EXPECT_EQ(window_.galleryDocument().IsModified(),
              test_case.order != ListCaptions(*GalleryOf(6)));
  }
}

TEST_F(PictureGridTest, FilesDroppedOntoTheGridAreAdded) {
  ShowPicturesTab();
  ShowRealPictures(2);
  const std::string added = dir_.path().toStdString() + "/added.jpg";
  WriteJpegFile(test::SamplePicture(40, 30, 9), added, 90);
  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(added)),
                QUrl::fromLocalFile(dir_.path() + "/notes.txt")});
  PictureGrid& grid = window_.Grid();
  // A point 2 pixels above the viewport's bottom lies below both rows, so the drop appends at row
  // 2.
  const QPoint below_rows(10, grid.viewport()->height() - 2);
  EXPECT_EQ(grid.DropRow(below_rows), 2);
  QDragEnterEvent enter(below_rows, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(grid.viewport(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(below_rows, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QSignalSpy dropped(&grid, &PictureGrid::filesDropped);
  // Adding files runs as a job, so the drop is sent inside RunAndWaitForJob.
  test::RunAndWaitForJob(window_, [&] { QCoreApplication::sendEvent(grid.viewport(), &drop); });
  EXPECT_EQ(dropped.count(), 1);
  // notes.txt is ignored, and only added.jpg joins the list.
  ASSERT_EQ(List().Count(), 3);
  EXPECT_EQ(List().ImageAt(2)->filename, added);
  EXPECT_EQ(Model().rowCount(), 3);
}

// The indicator is a line across the whole grid between the two rows a drop falls between.
TEST_F(PictureGridTest, ALineBetweenTheRowsShowsWhereDraggedPicturesGo) {
  ShowPicturesTab();
  Show(4);
  PictureGrid& grid = window_.Grid();
  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile(dir_.path() + "/a.jpg")});
  const QRect second = grid.visualRect(Model().index(1, PictureListModel::Caption));
  // 4 pixels above the bottom of row 1 is its lower half, so the drop goes before row 2.
  const QPoint lower_half(second.center().x(), second.bottom() - 4);
  QDragEnterEvent enter(lower_half, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(grid.viewport(), &enter);
  QDragMoveEvent move(lower_half, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(grid.viewport(), &move);
  ASSERT_EQ(grid.DropIndicatorRow(), 2);
  const int y = grid.DropLineY();
  // The line lies at the top of row 2 in viewport coordinates.
  EXPECT_EQ(y, grid.rowViewportPosition(2));

  const QImage shot = grid.viewport()->grab().toImage();
  // The line is drawn in the palette's active text colour, which every column must show at row y.
  const QColor line = grid.palette().color(QPalette::Active, QPalette::Text);
  for (int column = 0; column < PictureListModel::ColumnCount; ++column) {
    const QRect cell = grid.visualRect(Model().index(2, column));
    EXPECT_EQ(shot.pixelColor(cell.center().x(), y).rgb(), line.rgb()) << column;
    // Inside the rows nothing is boxed.
    EXPECT_NE(shot.pixelColor(cell.left() + 1, cell.center().y()).rgb(), line.rgb()) << column;
  }

  QDragLeaveEvent leave;
  QCoreApplication::sendEvent(grid.viewport(), &leave);
  // Leaving the grid removes the indicator, and both queries return -1.
  EXPECT_EQ(grid.DropIndicatorRow(), -1);
  EXPECT_EQ(grid.DropLineY(), -1);
}

// With 10,000 pictures every number is whole, and Home and End select the first and last
// picture (with Ctrl too), so that the editor shows it.
TEST_F(PictureGridTest, TheListOfTenThousandPicturesShowsAndReachesEveryPosition) {
  ShowPicturesTab();
  Show(10000);
  PictureGrid& grid = window_.Grid();
  // The position column must be wide enough for the number 10000 plus the mark.
  EXPECT_GE(grid.columnWidth(PictureListModel::Pos),
            PictureCellDelegate::PosWidth(grid.fontMetrics(), 10000));
  EXPECT_GT(PictureCellDelegate::PosWidth(grid.fontMetrics(), 10000),
            grid.fontMetrics().horizontalAdvance(QStringLiteral("10000")) +
                PictureCellDelegate::kMarkSize);
  // "Caption" gave the room, so that "Ident" stays where it was.
  EXPECT_EQ(grid.horizontalHeader()->length(), 33 + 68 + 130 + 104);
  // Row 5 is selected and the grid focused so the keys below act on it.
  window_.PictureList().SelectRows({5}, 5);
  grid.setFocus();
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int row;
  };
  const Case cases[] = {{Qt::Key_End, Qt::NoModifier, 9999},
                        {Qt::Key_Home, Qt::NoModifier, 0},
                        {Qt::Key_End, Qt::ControlModifier, 9999},
                        {Qt::Key_Home, Qt::ControlModifier, 0}};
  for (const Case& c : cases) {
    QTest::keyClick(&grid, c.key, c.modifiers);
    EXPECT_EQ(window_.PictureList().SelectedRows(), std::vector<int>{c.row}) << c.key;
    EXPECT_EQ(window_.CurrentPicture(), List().ImageAt(c.row)) << c.key;
    // The reached row must also be scrolled into view, with its caption cell's centre inside the
    // viewport.
    EXPECT_TRUE(grid.viewport()->rect().contains(
        grid.visualRect(Model().index(c.row, PictureListModel::Caption)).center()))
        << c.key;
  }
  // Shift extends the selection to the end.
  QTest::keyClick(&grid, Qt::Key_End);
  QTest::keyClick(&grid, Qt::Key_Up);
  QTest::keyClick(&grid, Qt::Key_Up);
  // End reaches 9999, two Ups reach 9997, and Shift+End selects 9997 to 9999.
  QTest::keyClick(&grid, Qt::Key_End, Qt::ShiftModifier);
  EXPECT_EQ(window_.PictureList().SelectedRows(), (std::vector<int>{9997, 9998, 9999}));
}

TEST_F(PictureGridTest, SwitchingTheMiniThumbnailsOffAsksFirst) {
  ShowPicturesTab();
  ShowRealPictures(3);
  // All three mini-thumbnails are made synchronously, so the count shows which answer discards
  // them.
  for (Picture* picture : List().Images()) picture->MakeMiniThumbnail({});
  ASSERT_TRUE(ThumbsBox().isChecked());

  // No keeps everything: the box stays checked, the three thumbnails stay and the document stays
  // unmodified.
  ui_.answers = {ButtonCode::No};
  ThumbsBox().click();
  EXPECT_TRUE(ThumbsBox().isChecked());
  EXPECT_EQ(MiniThumbnailCount(), 3);
  EXPECT_TRUE(List().handle_gridthumbs);
  EXPECT_FALSE(window_.galleryDocument().IsModified());
  EXPECT_FALSE(window_.Grid().isColumnHidden(PictureListModel::Thumb));
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0],
            "Dies wird die Anzeige der Thumbnails in der Bilderliste abschalten und alle bisher "
            "erzeugten Thumbnails verwerfen. (Es hat keine Auswirkungen auf die erstellten "
            "Übersichts-Seiten.)\r\n\r\nMöchten Sie fortfahren?");

  // Yes discards all thumbnails, hides the Thumb column and marks the document.
  ui_.answers = {ButtonCode::Yes};
  ThumbsBox().click();
  EXPECT_FALSE(ThumbsBox().isChecked());
  EXPECT_EQ(MiniThumbnailCount(), 0);
  EXPECT_FALSE(List().handle_gridthumbs);
  EXPECT_TRUE(window_.galleryDocument().IsModified());
  EXPECT_TRUE(window_.Grid().isColumnHidden(PictureListModel::Thumb));
  // Painting asks for nothing while the thumbnails are off.
  window_.Grid().viewport()->repaint();
  EXPECT_FALSE(Model().MiniThumbnailPending(0));
}

TEST_F(PictureGridTest, SwitchingTheMiniThumbnailsOnAsksTwice) {
  ShowPicturesTab();
  ShowRealPictures(3);
  List().SetHandleGridThumbs(false);
  // The switch is turned off in the gallery and then copied to the controls, so the box and the
  // column start off.
  window_.GalleryToControls();
  ASSERT_FALSE(ThumbsBox().isChecked());
  ASSERT_TRUE(window_.Grid().isColumnHidden(PictureListModel::Thumb));

  // Cancel on the first question changes nothing.
  ui_.answers = {ButtonCode::Cancel};
  ThumbsBox().click();
  EXPECT_FALSE(ThumbsBox().isChecked());
  EXPECT_FALSE(List().handle_gridthumbs);
  EXPECT_FALSE(window_.galleryDocument().IsModified());
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0],
            "Dies wird die Anzeige der Thumbnails in der Bilderliste wieder aktivieren. "
            "\r\n\r\nMöchten Sie fortfahren?");

  // Yes, then No: the rows make theirs as they are painted.
  ui_.answers = {ButtonCode::Yes, ButtonCode::No};
  ThumbsBox().click();
  EXPECT_TRUE(ThumbsBox().isChecked());
  EXPECT_TRUE(List().handle_gridthumbs);
  EXPECT_TRUE(window_.galleryDocument().IsModified());
  EXPECT_FALSE(window_.Grid().isColumnHidden(PictureListModel::Thumb));
  // The two new answers give three questions in all. The last asks whether to remake all
  // thumbnails, and No leaves them to be made as rows are painted.
  ASSERT_EQ(ui_.messages.size(), 3u);
  EXPECT_EQ(ui_.messages[2],
            "Möchten Sie die Thumbnails für alle Bilder wieder neu erstellen lassen?");
  EXPECT_EQ(MiniThumbnailCount(), 0);
  window_.Grid().viewport()->repaint();
  EXPECT_TRUE(Model().MiniThumbnailPending(0));

  // Off again, then on with Yes twice: all are made at once, and the selection stays.
  window_.PictureList().SelectRows({1}, 1);
  // Three Yes answers: one for switching off, then two for switching on and making all at once.
  // The second click starts that job.
  ui_.answers = {ButtonCode::Yes, ButtonCode::Yes, ButtonCode::Yes};
  ThumbsBox().click();
  test::RunAndWaitForJob(window_, [&] { ThumbsBox().click(); });
  EXPECT_TRUE(List().handle_gridthumbs);
  EXPECT_EQ(MiniThumbnailCount(), 3);
  EXPECT_EQ(window_.PictureList().SelectedRows(), std::vector<int>{1});
  // The selected picture stays selected and current after all thumbnails are made.
  EXPECT_EQ(window_.CurrentPicture(), List().ImageAt(1));
}

TEST_F(PictureGridTest, TheCountsAndColumnWidthsOfTheList) {
  auto* count_label = window_.PictureList().findChild<QLabel*>(QStringLiteral("PictureCount"));
  auto* selected_label = window_.PictureList().findChild<QLabel*>(QStringLiteral("SelectedCount"));
  Show(5);
  window_.PictureList().SelectRows({1, 3}, 3);
  EXPECT_EQ(count_label->text(), "5");
  EXPECT_EQ(selected_label->text(), "2");
  // The count label is right-aligned.
  EXPECT_EQ(count_label->alignment() & Qt::AlignRight, Qt::AlignRight);

  PictureGrid& grid = window_.Grid();
  // The default widths of the four columns, in the order Pos, Thumb, Caption, Ident.
  EXPECT_EQ(grid.ColumnWidthsText(), "33,68,130,104");
  EXPECT_EQ(grid.verticalHeader()->defaultSectionSize(), 64);
  // The unreadable "x" and the missing fourth width both become 0.
  grid.SetColumnWidths("40,70,x");
  EXPECT_EQ(grid.ColumnWidthsText(), "40,70,0,0");
  grid.SetThumbColumnVisible(false);
  // Hiding the Thumb column keeps its width of 70 in the text, and showing it again restores that
  // width.
  EXPECT_EQ(grid.ColumnWidthsText(), "40,70,0,0");
  grid.SetThumbColumnVisible(true);
  EXPECT_EQ(grid.columnWidth(PictureListModel::Thumb), 70);
}

TEST_F(PictureGridTest, TheContextMenuHoldsTheListCommands) {
  // The context menu is found by its object name.
  auto* menu = window_.Grid().findChild<QMenu*>(QStringLiteral("GridMenu"));
  ASSERT_NE(menu, nullptr);
  std::vector<std::string> entries;
  for (const QAction* action : menu->actions()) {
    // Separators are listed as "-".
    entries.push_back(action->isSeparator() ? "-" : action->text().toStdString());
  }
  EXPECT_EQ(entries, (std::vector<std::string>{"&Neu", "&Entfernen", "-", "Nach &oben schieben",
                                               "Nach &unten schieben", "-", "&Vorschau",
                                               "Bild aktualisieren", "Alle aktualisieren"}));
  QAction* refresh = window_.Action(MainAction::RefreshGrid);
  refresh->setEnabled(true);
  QSignalSpy refreshed(refresh, &QAction::triggered);
  // The last entry, "Alle aktualisieren", triggers RefreshGrid.
  menu->actions().back()->trigger();
  EXPECT_EQ(refreshed.count(), 1);
}

TEST(PictureListFooterTest, TheCheckBoxIsNeverCutOff) {
  PictureListFooter footer;
  // Before any gallery is shown, both counts read "----".
  EXPECT_EQ(footer.PictureCountText(), "----");
  EXPECT_EQ(footer.SelectedCountText(), "----");
  footer.show();
  const int wide = footer.sizeHint().width() + 50;
  // Two widths: comfortably wide, and just 8 pixels wider than the check box needs.
  for (const int width : {wide, footer.ThumbsBox().sizeHint().width() + 8}) {
    footer.resize(width, PictureListFooter::kHeight);
    EXPECT_EQ(footer.height(), footer.HeightFor(width)) << width;
    const QRect box = footer.ThumbsBox().geometry();
    const QRect count = footer.findChild<QLabel*>(QStringLiteral("SelectedCount"))->geometry();
    EXPECT_LE(box.right(), width) << width;
    EXPECT_GE(box.width(), footer.ThumbsBox().sizeHint().width()) << width;
    // The box must lie right of the selected count or below it, with 6 pixels of slack.
    EXPECT_TRUE(box.left() > count.right() || box.top() >= count.bottom() - 6) << width;
  }
  EXPECT_EQ(footer.HeightFor(wide), PictureListFooter::kHeight);
  // 100 pixels narrower, the footer needs more than its single height.
  EXPECT_GT(footer.HeightFor(wide - 100), PictureListFooter::kHeight);
}

TEST_F(PictureGridTest, TheColumnWidthsAreKeptInTheSettings) {
  // Widths stored before the window exists must be the ones the new window shows.
  Profile().PutText("Sizes\rGrid.ColWidths", "30,60,150,90");
  {
    ScriptedMainWindow window;
    window.SetStartupArguments({});
    QSignalSpy handled(&window, &DocumentWindow::startupHandled);
    window.show();
    ASSERT_TRUE(handled.wait());
    EXPECT_EQ(window.Grid().ColumnWidthsText(), "30,60,150,90");
    window.Grid().setColumnWidth(PictureListModel::Caption, 170);
    // Closing the window, which is also destroyed when the block ends, must write the changed
    // Caption width back to the profile before the check below reads it.
    window.close();
  }
  EXPECT_EQ(Profile().GetText("Sizes\rGrid.ColWidths\r"), "30,60,170,90");
}

}  // namespace
}  // namespace lumivo
