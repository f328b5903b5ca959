/*
 * Tests the main window's picture-list commands: reading a folder tree, adding files from the
 * picture dialog, removing, moving, sorting and reloading, plus the sort dialog's own layout. Most
 * galleries hold pictures whose files do not exist; only the commands that read files get real
 * ones, which WriteFolderTree writes into a temporary folder. Dialog answers come from the
 * window's answer queues and ui_'s button answers, and commands that start background work run
 * inside RunAndWaitForJob. Each gallery is loaded with the modified flag cleared, so IsModified
 * shows only the command under test.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/foundation_init.h"
#include "foundation/settings_store.h"
#include "gallery/gallery.h"
#include "imaging/jpeg_codec.h"
#include "window/gallery_document.h"
#include "window/head_data_tab.h"
#include "window/picture_grid.h"
#include "window/picture_list_model.h"
#include "window/simple_progress_dialog.h"
#include "window/sort_images_dialog.h"
#include "window_fixture.h"

namespace lumivo {
namespace {

using test::Captions;

// Presses "Abbrechen" of the small progress window as soon as it is shown, before the work
// behind it starts, so that the cancel is seen at the work's first report.
class CancelProgress : public QObject {
 public:
  // Installed on the application, the filter sees the Show event of every widget for as long as
  // this object lives.
  CancelProgress() { qApp->installEventFilter(this); }
  ~CancelProgress() override { qApp->removeEventFilter(this); }
  int cancelled = 0;

  // Only a SimpleProgressDialog is rejected, and each rejection is counted.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      if (auto* dialog = qobject_cast<SimpleProgressDialog*>(watched)) {
        dialog->reject();
        ++cancelled;
      }
    }
    // Returning false passes every event on, including the Show of the rejected dialog.
    return false;
  }
};

class PictureCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    root_ = dir_.path().toStdString() + "/";
    Profile().PutBool("General\rShow Welcome Window\r1", false);
  }

  // The window over an unsaved gallery of `count` pictures captioned "1", "2", ... whose files
  // do not exist.
  void Show(int count) {
    auto gallery = std::make_unique<Gallery>();
    for (int i = 1; i <= count; ++i) {
      Picture* picture = gallery->AddImage();
      // The files live in a folder that does not exist, so no picture here can be decoded.
      picture->filename = root_ + "nonexistent/" + std::to_string(i) + ".jpg";
      picture->caption = std::to_string(i);
    }
    window_.galleryDocument().ReplaceContent(std::move(gallery));
    window_.SetModified(false);
  }
  Gallery& List() { return window_.galleryDocument().gallery(); }
  void Trigger(MainAction action) {
    // Asserting the action is enabled first makes each triggered command also check the window's
    // enabling rules.
    ASSERT_TRUE(window_.Action(action)->isEnabled());
    window_.Action(action)->trigger();
  }

  // x.JPG, y.txt and sub/z.png in `folder`.
  void WriteFolderTree(const std::string& folder) {
    std::filesystem::create_directories(folder + "/sub");
    // Only x.JPG (with an upper-case extension) and sub/z.png are pictures. y.txt must be skipped.
    WriteJpegFile(Bitmap(40, 30, {10, 200, 30}), folder + "/x.JPG", 90);
    test::WriteText(folder + "/y.txt", "keine Bilddatei");
    ASSERT_TRUE(
        QImage(20, 10, QImage::Format_RGB32).save(QString::fromStdString(folder + "/sub/z.png")));
  }

  TemporaryProfile profile_;
  test::ScriptedUi ui_;
  QTemporaryDir dir_;
  std::string root_;
  test::ScriptedMainWindow window_;
};

TEST_F(PictureCommandsTest, AFolderTreeIsReadBehindTheSelectionAsTheFileSystemSpellsIt) {
  WriteFolderTree(root_ + "Fotos");
  Show(3);
  window_.PictureList().SelectRows({0}, 0);
  // The answer spells the folder in a different case from the folder on disk. The stored folder
  // and the file names must use the spelling on disk.
  window_.picture_folder_answers = {root_ + "fotos"};
  test::RunAndWaitForJob(window_, [&] { Trigger(MainAction::ReadDir); });
  // rfind with position 0 checks that the last dialog entry starts with "picture folder ".
  EXPECT_EQ(window_.dialog_log.back().rfind("picture folder ", 0), 0u);
  EXPECT_EQ(List().last_img_dir, root_ + "Fotos/");
  // The three pictures plus the two files found give 5 rows. They go behind selected row 0, at
  // rows 1 and 2.
  ASSERT_EQ(List().Count(), 5);
  EXPECT_EQ(List().ImageAt(1)->filename, root_ + "Fotos/sub/z.png");
  EXPECT_EQ(List().ImageAt(2)->filename, root_ + "Fotos/x.JPG");
  // The added pictures become the selection, and the grid's current row is the first of them.
  EXPECT_EQ(window_.PictureList().SelectedRows(), (std::vector<int>{1, 2}));
  EXPECT_EQ(window_.Grid().currentIndex().row(), 1);
  EXPECT_TRUE(window_.document().IsModified());
  EXPECT_TRUE(window_.isEnabled());
  // The width of 40 comes from decoding x.JPG while the folder was read.
  EXPECT_EQ(List().ImageAt(2)->original_width, 40) << "the mini-thumbnail recorded the size";

  // A nullopt answer is a cancelled folder chooser. No job starts, so the command runs without
  // waiting.
  window_.picture_folder_answers = {std::nullopt};
  Trigger(MainAction::ReadDir);
  EXPECT_EQ(List().Count(), 5) << "a cancelled folder dialog reads nothing";
}

TEST_F(PictureCommandsTest, ACancelledFolderReadAddsNothing) {
  WriteFolderTree(root_ + "Fotos");
  Show(2);
  // Every progress window is rejected as soon as it appears. A count of 1 means only the scan's
  // window opened before the read stopped.
  CancelProgress cancel;
  window_.picture_folder_answers = {root_ + "Fotos"};
  test::RunAndWaitForJob(window_, [&] { Trigger(MainAction::ReadDir); });
  EXPECT_EQ(cancel.cancelled, 1) << "only the scan ran";
  EXPECT_EQ(Captions(List()), "1 2");
  EXPECT_TRUE(window_.isEnabled());
}

TEST_F(PictureCommandsTest, PicturesFromTheDialogGoBehindTheLastSelectedRowSorted) {
  WriteFolderTree(root_ + "Fotos");
  WriteJpegFile(Bitmap(8, 8, {1, 2, 3}), root_ + "Fotos/a.jpg", 90);
  Show(10);
  // Rows 1 and 4 are selected, so the new pictures go behind row 4, at rows 5 to 7.
  window_.PictureList().SelectRows({1, 4}, 4);
  window_.picture_answers = {std::vector<std::string>{
      root_ + "Fotos/x.JPG", root_ + "Fotos/sub/z.png", root_ + "Fotos/a.jpg"}};
  // The dialog log must show this folder as the picture dialog's start.
  List().last_img_dir = root_;
  test::RunAndWaitForJob(window_, [&] { Trigger(MainAction::ImgNew); });
  EXPECT_EQ(window_.dialog_log.back(), "pictures " + root_);
  // The three added pictures show as "-" among the captions.
  EXPECT_EQ(Captions(List()), "1 2 3 4 5 - - - 6 7 8 9 10");
  // The rows hold a.jpg, sub/z.png and x.JPG in that order, not the order of the dialog's answer.
  EXPECT_EQ(List().ImageAt(5)->filename, root_ + "Fotos/a.jpg");
  EXPECT_EQ(List().ImageAt(6)->filename, root_ + "Fotos/sub/z.png");
  EXPECT_EQ(List().ImageAt(7)->filename, root_ + "Fotos/x.JPG");
  EXPECT_EQ(window_.PictureList().SelectedRows(), (std::vector<int>{5, 6, 7}));
  // The folder of the added files becomes last_img_dir, with a trailing slash.
  EXPECT_EQ(List().last_img_dir, root_ + "Fotos/");
  EXPECT_TRUE(window_.document().IsModified());
}

// Adding pictures leaves the head fields as the user typed them, stored or not.
TEST_F(PictureCommandsTest, AddingKeepsUnstoredHeadFields) {
  WriteFolderTree(root_ + "Fotos");
  Show(1);
  // The name is typed but not stored. Inserting must not reload the head tab from the gallery.
  window_.HeadTab().NameEdit().setText(QStringLiteral("Noch nicht gespeichert"));
  test::RunAndWaitForJob(
      window_, [&] { window_.PictureList().InsertPictureFiles({root_ + "Fotos/x.JPG"}, 1); });
  EXPECT_EQ(List().Count(), 2);
  EXPECT_EQ(window_.HeadTab().NameEdit().text(), "Noch nicht gespeichert");
}

TEST_F(PictureCommandsTest, RemovingAsksAndOnlyYesRemoves) {
  Show(10);
  window_.PictureList().SelectRows({8, 9}, 9);
  // Each delete takes one answer: No and Cancel both keep the list, and only Yes removes.
  ui_.answers = {ButtonCode::No, ButtonCode::Cancel, ButtonCode::Yes};
  Trigger(MainAction::ImgDelete);
  Trigger(MainAction::ImgDelete);
  EXPECT_EQ(List().Count(), 10);
  EXPECT_FALSE(window_.document().IsModified());
  Trigger(MainAction::ImgDelete);
  // All three questions name the same count of 2 selected pictures.
  EXPECT_EQ(ui_.messages, std::vector<std::string>(3, "Die 2 selektierten Bilder entfernen?"));
  EXPECT_EQ(Captions(List()), "1 2 3 4 5 6 7 8");
  // After rows 8 and 9 of 10 go, the new last row, 7, becomes the selection and the current
  // picture.
  EXPECT_EQ(window_.PictureList().SelectedRows(), std::vector<int>{7});
  EXPECT_EQ(window_.CurrentPicture(), List().ImageAt(7));
  EXPECT_TRUE(window_.document().IsModified());

  ui_.answers = {ButtonCode::Yes};
  Trigger(MainAction::ImgSelectAll);
  EXPECT_EQ(window_.PictureList().SelectedRows().size(), 8u);
  // With all eight rows selected there is no single current picture.
  EXPECT_EQ(window_.CurrentPicture(), nullptr);
  Trigger(MainAction::ImgDelete);
  EXPECT_EQ(ui_.messages.back(), "Die 8 selektierten Bilder entfernen?");
  EXPECT_EQ(List().Count(), 0);
  EXPECT_TRUE(window_.PictureList().SelectedRows().empty());
  // An empty list disables the delete command.
  EXPECT_FALSE(window_.Action(MainAction::ImgDelete)->isEnabled());
}

TEST_F(PictureCommandsTest, MovesKeepTheSelectionOnTheMovedPictures) {
  Show(6);
  window_.PictureList().SelectRows({2, 3}, 3);
  // Rows 2 and 3 (captions 3 and 4) move up as one block past caption 2: 1 3 4 2 5 6.
  Trigger(MainAction::ImgMoveUp);
  EXPECT_EQ(Captions(List()), "1 3 4 2 5 6");
  EXPECT_EQ(window_.PictureList().SelectedRows(), (std::vector<int>{1, 2}));
  EXPECT_EQ(window_.Grid().currentIndex().row(), 1);
  EXPECT_TRUE(window_.document().IsModified());

  window_.PictureList().SelectRows({1, 4}, 1);
  // Captions 3 and 5 at rows 1 and 4 go to the top in their order: 3 5 1 4 2 6. Since they already
  // head the list, top and up are disabled.
  Trigger(MainAction::ImgMoveTop);
  EXPECT_EQ(Captions(List()), "3 5 1 4 2 6");
  EXPECT_EQ(window_.PictureList().SelectedRows(), (std::vector<int>{0, 1}));
  EXPECT_FALSE(window_.Action(MainAction::ImgMoveTop)->isEnabled());
  EXPECT_FALSE(window_.Action(MainAction::ImgMoveUp)->isEnabled());

  // The same two pictures, at rows 0 and 1, move to the end: 1 4 2 6 3 5.
  Trigger(MainAction::ImgMoveBottom);
  EXPECT_EQ(Captions(List()), "1 4 2 6 3 5");
  EXPECT_EQ(window_.PictureList().SelectedRows(), (std::vector<int>{4, 5}));
  EXPECT_EQ(window_.Grid().currentIndex().row(), 5);

  window_.PictureList().SelectRows({3}, 3);
  // Caption 6 at row 3 swaps with caption 3 below it.
  Trigger(MainAction::ImgMoveDown);
  EXPECT_EQ(Captions(List()), "1 4 2 3 6 5");
  EXPECT_EQ(window_.CurrentPicture(), List().ImageAt(4)) << "the moved picture is shown";
}

TEST_F(PictureCommandsTest, SortingAsksAfterTheDialogAndKeepsTheSelectedPicture) {
  Show(4);
  // No picture in the tabs while the captions change behind them, or selecting would store
  // the shown caption back.
  window_.PictureList().SelectRows({}, -1);
  List().ImageAt(0)->caption = "b";
  List().ImageAt(1)->caption = "D";
  List().ImageAt(2)->caption = "a";
  List().ImageAt(3)->caption = "c";
  window_.PictureList().SelectRows({1}, 1);
  Picture* selected = List().ImageAt(1);
  // Four dialog answers: one cancel, then three times Caption descending. ui_ holds the answers
  // for the three runs that get as far as the question.
  window_.sort_answers = {std::nullopt, SortChoice{SortMode::Caption, false},
                          SortChoice{SortMode::Caption, false},
                          SortChoice{SortMode::Caption, false}};
  ui_.answers = {ButtonCode::No, ButtonCode::Yes, ButtonCode::Yes};
  Trigger(MainAction::SortImages);
  EXPECT_TRUE(ui_.messages.empty()) << "a cancelled dialog asks nothing";
  // The question is answered No, so the list keeps its order.
  Trigger(MainAction::SortImages);
  EXPECT_EQ(ui_.messages, std::vector<std::string>{"Bilder umsortieren?"});
  EXPECT_EQ(Captions(List()), "b D a c");
  EXPECT_FALSE(window_.document().IsModified());

  // Descending by caption ignores case here: "D c b a". The selected picture "D" moves to row 0
  // and stays selected and current.
  Trigger(MainAction::SortImages);
  EXPECT_EQ(Captions(List()), "D c b a");
  EXPECT_TRUE(window_.document().IsModified());
  EXPECT_EQ(window_.PictureList().SelectedRows(), std::vector<int>{0});
  EXPECT_EQ(window_.CurrentPicture(), selected);

  window_.SetModified(false);
  // The question is still asked and answered Yes, but the sorted list is left unmodified.
  Trigger(MainAction::SortImages);
  EXPECT_EQ(ui_.messages.size(), 3u);
  EXPECT_FALSE(window_.document().IsModified()) << "an already sorted list is not changed";
}

// Reloading decodes nothing on the user-interface thread: the grid's workers remake the
// mini-thumbnail, also of a file that could not be read before.
TEST_F(PictureCommandsTest, AReloadedPictureGetsItsMiniThumbnailFromTheGrid) {
  const std::string path = root_ + "spaeter.jpg";
  // The file exists but is no valid JPEG, so the first decode fails.
  test::WriteText(path, "noch kein JPEG");
  auto gallery = std::make_unique<Gallery>();
  gallery->SetHandleGridThumbs(true);
  gallery->AddImage()->filename = path;
  window_.galleryDocument().ReplaceContent(std::move(gallery));
  PictureListModel& model = window_.GridModel();
  // The first request only starts a worker, so no pixmap exists yet.
  EXPECT_TRUE(model.MiniThumbnail(0).isNull());
  model.WaitForMiniThumbnails();
  // processEvents delivers the worker's queued result before the checks.
  QCoreApplication::processEvents();
  // The failed picture is no longer pending, so it is not asked for again.
  EXPECT_TRUE(model.MiniThumbnail(0).isNull()) << "the broken file failed";
  EXPECT_FALSE(model.MiniThumbnailPending(0));

  WriteJpegFile(Bitmap(80, 40, {200, 20, 20}), path, 90);
  window_.PictureList().SelectRows({0}, 0);
  Trigger(MainAction::ImgReload);
  // Reload drops the picture's mini-thumbnail instead of decoding it here.
  EXPECT_FALSE(List().ImageAt(0)->MiniThumbnail);
  // The spy is made before the request below, so it catches the arrival that request causes.
  QSignalSpy arrived(&model, &PictureListModel::miniThumbnailArrived);
  // This request starts the worker that decodes the now valid file.
  EXPECT_TRUE(model.MiniThumbnail(0).isNull());
  ASSERT_TRUE(arrived.wait());
  ASSERT_TRUE(List().ImageAt(0)->MiniThumbnail);
  EXPECT_EQ(List().ImageAt(0)->original_width, 80);
  EXPECT_FALSE(model.MiniThumbnail(0).isNull());
}

TEST_F(PictureCommandsTest, ReloadingForgetsTheBuildRecordsOfTheSelectedPictures) {
  Show(3);
  // Every picture gets a build record, so the test can show that only the selected ones lose it.
  for (Picture* picture : List().Images()) picture->last_image_filename = "alt.jpg";
  window_.PictureList().SelectRows({0, 2}, 2);
  Trigger(MainAction::ImgReload);
  EXPECT_EQ(List().ImageAt(0)->last_image_filename, "");
  EXPECT_EQ(List().ImageAt(1)->last_image_filename, "alt.jpg");
  EXPECT_EQ(List().ImageAt(2)->last_image_filename, "");
  EXPECT_TRUE(window_.document().IsModified());
}

// The next widget that Tab reaches.
QWidget* NextTabStop(QWidget& widget) {
  // The walk stops back at the widget itself when nothing else takes Tab focus, so it cannot loop
  // forever.
  QWidget* next = widget.nextInFocusChain();
  while (next != &widget && (next->focusPolicy() & Qt::TabFocus) == 0) {
    next = next->nextInFocusChain();
  }
  return next;
}

// Eight sort keys, the first selected and ascending by default.
TEST(SortImagesDialogTest, EightKeysTwoDirectionsAndTheChoice) {
  SortImagesDialog dialog;
  EXPECT_EQ(dialog.windowTitle(), "Bilderliste sortieren");
  QStringList names;
  for (int i = 0; i < dialog.ModeList().count(); ++i) names << dialog.ModeList().item(i)->text();
  EXPECT_EQ(names, QStringList({"Dateiname", "Datei-Pfad und -Name", "Caption", "Breite", "Höhe",
                                "Breite : Höhe", "Höhe : Breite", "Datei-Datum"}));
  EXPECT_EQ(dialog.ModeList().currentRow(), 0);
  EXPECT_EQ(dialog.AscendingButton().text(), "A&ufsteigend");
  EXPECT_EQ(dialog.DescendingButton().text(), "A&bsteigend");
  EXPECT_EQ(dialog.OkButton().text(), "O&K");
  EXPECT_EQ(dialog.CancelButton().text(), "Abbruch");
  EXPECT_TRUE(dialog.OkButton().isDefault());
  EXPECT_EQ(dialog.Choice(), (SortChoice{SortMode::FileName, true}));
  // Tab goes from the key list to the two directions, then to OK and Cancel.
  EXPECT_EQ(NextTabStop(dialog.ModeList()), &dialog.AscendingButton());
  EXPECT_EQ(NextTabStop(dialog.AscendingButton()), &dialog.DescendingButton());
  EXPECT_EQ(NextTabStop(dialog.DescendingButton()), &dialog.OkButton());
  EXPECT_EQ(NextTabStop(dialog.OkButton()), &dialog.CancelButton());
  EXPECT_GE(dialog.width(), 284);
  // Equal minimum and maximum sizes mean the dialog cannot be resized.
  EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());

  // Row 7 is the last key, "Datei-Datum". Descending gives FileDate with ascending false.
  dialog.ModeList().setCurrentRow(7);
  dialog.DescendingButton().setChecked(true);
  EXPECT_EQ(dialog.Choice(), (SortChoice{SortMode::FileDate, false}));
  bool accepted = false;
  QObject::connect(&dialog, &QDialog::accepted, [&] { accepted = true; });
  dialog.OkButton().click();
  EXPECT_TRUE(accepted);
}

}  // namespace
}  // namespace lumivo
