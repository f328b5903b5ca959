/*
 * Tests the main window's handling of gallery documents: the caption and the modified mark, the
 * save question before close, new or open, the recent-files list and its persistence, errors while
 * opening, saving over a file another window changed, and dropped files. It also tests the window
 * placement helpers. ScriptedUi records the text, caption and icon of each message box and answers
 * them from ui_.answers. The window's open_answers and save_answers supply file dialog results,
 * dialog_log records each file dialog as "open <folder>" or "save ...", and an empty answer queue
 * means the dialog was cancelled. Gallery files are written to a temporary folder and read back to
 * check what was actually saved.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include "foundation/file_helpers.h"
#include "foundation/foundation_init.h"
#include "foundation/settings_store.h"
#include "foundation/version.h"
#include "gallery/gallery.h"
#include "support/sample_gallery.h"
#include "window/gallery_document.h"
#include "window/head_data_tab.h"
#include "window/window_placement.h"
#include "window_fixture.h"

namespace lumivo {
namespace {

using test::ScriptedMainWindow;

// The fixture provides the temporary folder and helpers to write and read gallery files there.
class DocumentWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // root_ ends in "/"; tests that expect a folder path without the slash use root_.substr(0,
    // root_.size() - 1).
    root_ = dir_.path().toStdString() + "/";
  }

  // A gallery file named `name` in the temporary folder, holding a gallery of that name.
  std::string GalleryFile(const std::string& name) {
    // Saves an otherwise empty gallery whose only content is its name, so SavedName can tell
    // versions apart.
    Gallery gallery;
    gallery.gallery_name = name;
    const std::string path = root_ + name + ".gdf";
    gallery.SaveToFile(path);
    return path;
  }

  // The user types a new gallery name; the edit marks the document modified.
  static void Edit(ScriptedMainWindow& window, const std::string& name) {
    // The assertion after setText makes every Edit call also check that typing sets the modified
    // flag.
    window.HeadTab().NameEdit().setText(QString::fromStdString(name));
    EXPECT_TRUE(window.document().IsModified());
  }

  static std::string SavedName(const std::string& path) {
    // Fails the test when the file does not load as a gallery, and returns its stored name.
    Gallery gallery;
    EXPECT_TRUE(gallery.LoadFromFile(path));
    return gallery.gallery_name;
  }

  TemporaryProfile profile_;
  test::ScriptedUi ui_;
  QTemporaryDir dir_;
  std::string root_;
};

// The caption is "Lumivo <version>" when untitled, gets " - <path>" once a file is open, and gets
// " *" while the document is modified.
TEST_F(DocumentWindowTest, CaptionShowsTheFileAndTheModifiedMark) {
  ScriptedMainWindow window;
  EXPECT_EQ(window.windowTitle(), "Lumivo " LUMIVO_VERSION);
  const std::string path = GalleryFile("Urlaub");
  window.OpenDocumentFile(path);
  EXPECT_EQ(window.windowTitle(), QString::fromStdString("Lumivo " LUMIVO_VERSION " - " + path));
  EXPECT_EQ(window.HeadTab().NameEdit().text(), "Urlaub");
  EXPECT_EQ(window.PictureCount(), 0);
  window.SetModified(true);
  EXPECT_EQ(window.windowTitle(),
            QString::fromStdString("Lumivo " LUMIVO_VERSION " - " + path + " *"));

  window.SetUpdating(true);  // filling controls does not change the flag
  window.SetModified(false);
  EXPECT_TRUE(window.document().IsModified());
  window.SetUpdating(false);
  // Outside updating mode, clearing the flag takes effect and the mark disappears.
  window.SetModified(false);
  EXPECT_EQ(window.windowTitle(), QString::fromStdString("Lumivo " LUMIVO_VERSION " - " + path));
}

// Yes saves the edited name before closing, No closes and discards it, and Cancel keeps the window
// open. In every case exactly one question box appears.
TEST_F(DocumentWindowTest, TheSaveQuestionOnClose) {
  const struct {
    ButtonCode answer;
    bool closes;
    const char* saved_name;
  } cases[] = {
      {ButtonCode::Yes, true, "Neu"},
      {ButtonCode::No, true, "Alt"},
      {ButtonCode::Cancel, false, "Alt"},
  };
  for (const auto& c : cases) {
    const std::string path = GalleryFile("Alt");
    ScriptedMainWindow window;
    window.OpenDocumentFile(path);
    Edit(window, "Neu");
    // Drops any messages from opening, so only the close question is counted.
    ui_.messages.clear();
    ui_.answers = {c.answer};
    EXPECT_EQ(window.close(), c.closes);
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0], "Änderungen speichern?");
    EXPECT_EQ(ui_.captions[0], "Bestätigung");
    EXPECT_EQ(ui_.icons[0], MessageIcon::Question);
    EXPECT_EQ(SavedName(path), c.saved_name);
  }
}

TEST_F(DocumentWindowTest, AnUnmodifiedDocumentClosesWithoutAQuestion) {
  ScriptedMainWindow window;
  window.OpenDocumentFile(GalleryFile("Alt"));
  EXPECT_TRUE(window.close());
  EXPECT_TRUE(ui_.messages.empty());
}

// An untitled document has no file to write to, so saving goes through the save dialog. Cancelling
// it leaves the document modified.
TEST_F(DocumentWindowTest, CancellingTheSaveDialogKeepsTheChanges) {
  ScriptedMainWindow window;
  Edit(window, "Neu");
  window.SaveFile();  // untitled: the save dialog, cancelled
  ASSERT_EQ(window.dialog_log.size(), 1u);
  EXPECT_TRUE(window.windowTitle().endsWith(" *"));

  // Closing asks again; "Ja" with the save dialog cancelled once more keeps the window open.
  ui_.answers = {ButtonCode::Yes};
  EXPECT_FALSE(window.close());
  EXPECT_EQ(ui_.messages.size(), 1u);
  EXPECT_TRUE(window.document().IsModified());

  // Now a name is given: the file is written and the window closes.
  const std::string path = root_ + "neu.gdf";
  window.save_answers = {path};
  ui_.answers = {ButtonCode::Yes};
  EXPECT_TRUE(window.close());
  EXPECT_EQ(SavedName(path), "Neu");
  EXPECT_EQ(window.RecentFiles().front(), path);
}

// A document that already has a file is saved in place, with no dialog and no question.
TEST_F(DocumentWindowTest, SaveWritesTheFileAndClearsTheMark) {
  ScriptedMainWindow window;
  const std::string path = GalleryFile("Alt");
  window.OpenDocumentFile(path);
  Edit(window, "Neu");
  window.SaveAction()->trigger();
  EXPECT_EQ(SavedName(path), "Neu");
  EXPECT_EQ(window.windowTitle(), QString::fromStdString("Lumivo " LUMIVO_VERSION " - " + path));
  EXPECT_TRUE(window.dialog_log.empty());
  EXPECT_EQ(window.SaveAction()->shortcut(), QKeySequence("Ctrl+S"));
}

// Six files are opened and five are kept, newest first, so g1 is dropped. The count is also
// written to the settings. Reopening g4 moves it to the front without adding a second entry.
TEST_F(DocumentWindowTest, RecentFilesKeepFiveWithoutDuplicates) {
  ScriptedMainWindow window;
  std::vector<std::string> paths;
  for (int i = 1; i <= 6; ++i) {
    paths.push_back(GalleryFile("g" + std::to_string(i)));
    window.OpenDocumentFile(paths.back());
  }
  ASSERT_EQ(window.RecentFiles().size(), 5u);
  EXPECT_EQ(window.RecentFiles().front(), paths[5]);
  EXPECT_EQ(std::count(window.RecentFiles().begin(), window.RecentFiles().end(), paths[0]), 0);
  EXPECT_EQ(Profile().ReadInteger("Most Recently Used Files", "Count", 0), 5);

  window.OpenDocumentFile(paths[3]);
  EXPECT_EQ(window.RecentFiles().front(), paths[3]);
  EXPECT_EQ(std::count(window.RecentFiles().begin(), window.RecentFiles().end(), paths[3]), 1);
  EXPECT_EQ(window.RecentFiles().size(), 5u);

  // Menu entries read "&<n>  <path>", giving each entry a numeric accelerator.
  EXPECT_EQ(window.RecentFileAction(0)->text(), QString::fromStdString("&1  " + paths[3]));
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(window.RecentFileAction(i)->isVisible());
  EXPECT_TRUE(window.RecentSeparator()->isVisible());

  ScriptedMainWindow next_session;  // the list comes back from the settings
  EXPECT_EQ(next_session.RecentFiles(), window.RecentFiles());
}

// A fresh window with an empty list shows no recent entries and no separator; one opened file
// shows one entry and the separator.
TEST_F(DocumentWindowTest, UnusedRecentItemsAndTheSeparatorAreHidden) {
  ScriptedMainWindow window;
  window.RefreshRecentMenu();
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(window.RecentFileAction(i)->isVisible());
  EXPECT_FALSE(window.RecentSeparator()->isVisible());
  window.OpenDocumentFile(GalleryFile("eins"));
  EXPECT_TRUE(window.RecentFileAction(0)->isVisible());
  EXPECT_FALSE(window.RecentFileAction(1)->isVisible());
  EXPECT_TRUE(window.RecentSeparator()->isVisible());
}

// kept was opened last, so it is entry 0 and the deleted file is entry 1. Choosing the deleted
// file shows an information box and then an open dialog in that file's folder, which is cancelled.
// The document, the caption and the list entry all stay as they were.
TEST_F(DocumentWindowTest, ADeletedRecentFileIsReportedAndTheOpenDialogFollows) {
  ScriptedMainWindow window;
  const std::string gone = GalleryFile("weg");
  const std::string kept = GalleryFile("da");
  window.OpenDocumentFile(gone);
  window.OpenDocumentFile(kept);
  ASSERT_TRUE(QFile::remove(QString::fromStdString(gone)));
  const QString caption = window.windowTitle();

  window.RecentFileAction(1)->trigger();
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0], "Die Datei \"" + gone + "\" kann nicht gefunden werden.");
  EXPECT_EQ(ui_.icons[0], MessageIcon::Information);
  ASSERT_EQ(window.dialog_log.size(), 1u);  // the open dialog, cancelled
  EXPECT_EQ(window.dialog_log[0], "open " + root_.substr(0, root_.size() - 1));
  EXPECT_EQ(window.document().FileName(), kept);
  EXPECT_EQ(window.windowTitle(), caption);
  EXPECT_EQ(window.RecentFiles()[1], gone);
}

// With unsaved edits, the not-found box comes first and then the save question, each shown once.
// No answers the question, and the open dialog that follows is cancelled.
TEST_F(DocumentWindowTest, ADeletedRecentFileAsksAboutTheChangesOnce) {
  ScriptedMainWindow window;
  const std::string gone = GalleryFile("weg");
  window.OpenDocumentFile(gone);
  ASSERT_TRUE(QFile::remove(QString::fromStdString(gone)));
  Edit(window, "geändert");
  ui_.answers = {ButtonCode::No};
  window.RecentFileAction(0)->trigger();
  EXPECT_EQ(ui_.messages,
            (std::vector<std::string>{"Die Datei \"" + gone + "\" kann nicht gefunden werden.",
                                      "Änderungen speichern?"}));
  EXPECT_EQ(window.dialog_log.size(), 1u);  // the open dialog, cancelled
}

// The path is given in other letter case and with a ".." step. The stored file name and the recent
// entry use the spelling found on disk.
TEST_F(DocumentWindowTest, OpeningSpellsThePathAsTheFileSystemDoes) {
  std::filesystem::create_directories(root_ + "Galerien");
  Gallery gallery;
  gallery.SaveToFile(root_ + "Galerien/Urlaub.gdf");
  ScriptedMainWindow window;
  window.OpenDocumentFile(root_ + "galerien/../galerien/urlaub.gdf");
  EXPECT_EQ(window.document().FileName(), root_ + "Galerien/Urlaub.gdf");
  EXPECT_EQ(window.RecentFiles().front(), root_ + "Galerien/Urlaub.gdf");
}

// A file that is not a gallery makes OpenDocumentFile throw. The edited document is left behind as
// an empty, untitled, unmodified gallery that does not enter the recent list.
TEST_F(DocumentWindowTest, AFileThatIsNoGalleryLeavesAnUntitledDocument) {
  const std::string path = root_ + "notiz.txt";
  test::WriteAll(path, "kein XML");
  ScriptedMainWindow window;
  Edit(window, "vorher");
  EXPECT_THROW(window.OpenDocumentFile(path), std::runtime_error);
  EXPECT_EQ(window.document().FileName(), "");
  EXPECT_FALSE(window.document().IsModified());
  EXPECT_EQ(window.galleryDocument().gallery().gallery_name, "");
  // Not a gallery: not offered again among the recent files.
  EXPECT_EQ(std::count(window.RecentFiles().begin(), window.RecentFiles().end(), path), 0);
  EXPECT_EQ(window.windowTitle(), "Lumivo " LUMIVO_VERSION);
}

// "Öffnen" of a file that is no readable gallery: one error box, and nothing of the file is
// taken, neither a part of its content nor its name (a later save cannot replace it).
TEST_F(DocumentWindowTest, AFileThatCannotBeReadIsReportedAndNothingOfItIsKept) {
  // Opening a readable gallery first means each failed open must also drop that earlier file name.
  const std::string earlier = GalleryFile("Vorher");
  struct Case {
    const char* name;
    std::string path;
    std::function<void()> make;
  };
  const Case cases[] = {
      {"random bytes", root_ + "zufall.gdf",
       [&] { test::WriteAll(root_ + "zufall.gdf", std::string("\x93\x07\0\xfe", 4)); }},
      {"a text file", root_ + "notiz.gdf", [&] { test::WriteAll(root_ + "notiz.gdf", "Text\n"); }},
      {"a damaged picture", root_ + "bild.gdf",
       [&] {
         test::WriteAll(root_ + "bild.gdf",
                        "<?xml version=\"1.0\"?><lumivo><head><gallery-name>Halb</gallery-name>"
                        "</head><data><image><filename>/a.jpg</filename></image></data><binary>"
                        "<mini-thumbnail index=\"0\">AAAA</mini-thumbnail></binary></lumivo>");
       }},
      {"a folder", root_ + "ordner.gdf",
       [&] { std::filesystem::create_directory(root_ + "ordner.gdf"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.make();
    // Keeps the original bytes so the test can show a later save never writes over them; a folder
    // has no bytes to compare.
    const std::string bytes = std::filesystem::is_regular_file(c.path) ? test::ReadAll(c.path) : "";
    ScriptedMainWindow window;
    window.OpenDocumentFile(earlier);
    ui_.messages.clear();
    ui_.icons.clear();
    window.open_answers = {c.path};
    // Open takes its path from open_answers, so this opens c.path through the menu action.
    window.OpenAction()->trigger();
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.icons[0], MessageIcon::Error);
    EXPECT_EQ(window.document().FileName(), "");
    EXPECT_FALSE(window.document().IsModified());
    EXPECT_EQ(window.galleryDocument().gallery().Count(), 0);
    EXPECT_EQ(window.galleryDocument().gallery().gallery_name, "");
    EXPECT_FALSE(window.windowTitle().contains(QString::fromStdString(c.path)));
    // A save now asks for a name instead of writing over the file.
    Edit(window, "Neu");
    window.SaveAction()->trigger();
    // The most recent dialog_log entry begins with "save ", so the untitled document asks for a
    // name.
    EXPECT_EQ(window.dialog_log.back().rfind("save ", 0), 0u);
    if (!bytes.empty()) {
      EXPECT_EQ(test::ReadAll(c.path), bytes);
    }
    // Clears the mark so this case's edit is not carried into the window's teardown.
    window.SetModified(false);
  }
}

// Two windows on one gallery file: the second save does not silently drop the first one's.
TEST_F(DocumentWindowTest, ASaveOverAFileChangedOnDiskAsksFirst) {
  const struct {
    const char* name;
    ButtonCode answer;  // Ja: overwrite, Nein: another name, Abbrechen: nothing
    const char* saved_name;
    bool aside_written;
    bool modified_after;
  } cases[] = {
      {"overwrite", ButtonCode::Yes, "Zweites", false, false},
      {"another name", ButtonCode::No, "Erstes", true, false},
      {"cancel", ButtonCode::Cancel, "Erstes", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = GalleryFile("Alt");
    const std::string aside = root_ + "anders.gdf";
    // Removes the aside file left by an earlier case, so exists() reflects only this case.
    std::filesystem::remove(aside);
    ScriptedMainWindow first;
    ScriptedMainWindow second;
    first.OpenDocumentFile(path);
    second.OpenDocumentFile(path);
    Edit(first, "Erstes");
    first.SaveAction()->trigger();
    ui_.messages.clear();
    ASSERT_EQ(SavedName(path), "Erstes");

    Edit(second, "Zweites");
    second.save_answers = {aside};
    ui_.answers = {c.answer};
    second.SaveAction()->trigger();
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.icons[0], MessageIcon::Warning);
    EXPECT_EQ(SavedName(path), c.saved_name);
    EXPECT_EQ(std::filesystem::exists(aside), c.aside_written);
    if (c.aside_written) {
      EXPECT_EQ(SavedName(aside), "Zweites");
      EXPECT_EQ(second.document().FileName(), aside);
    }
    EXPECT_EQ(second.document().IsModified(), c.modified_after);

    // The first window's file is no longer what it wrote, unless it was kept.
    ui_.messages.clear();
    // The first window warns only when the file no longer holds what it wrote, which is every case
    // except Erstes. Cancel answers that warning.
    ui_.answers = {ButtonCode::Cancel};
    Edit(first, "Erstes wieder");
    first.SaveAction()->trigger();
    EXPECT_EQ(ui_.messages.size(), c.saved_name == std::string("Erstes") ? 0u : 1u);
    first.SetModified(false);
    second.SetModified(false);
  }
}

// Saving twice in one window, or after another program only read the file, asks nothing.
TEST_F(DocumentWindowTest, ASaveOverItsOwnFileAsksNothing) {
  const std::string path = GalleryFile("Alt");
  ScriptedMainWindow window;
  window.OpenDocumentFile(path);
  for (const char* name : {"Eins", "Zwei"}) {
    Edit(window, name);
    window.SaveAction()->trigger();
    EXPECT_EQ(SavedName(path), name);
  }
  EXPECT_TRUE(ui_.messages.empty());
}

// With no recent files, the open dialog starts in the home folder. After a file in root_ has been
// opened, the dialog starts in that file's folder; this second dialog has no answer queued, so it
// is cancelled.
TEST_F(DocumentWindowTest, TheOpenDialogStartsInTheFolderOfTheMostRecentFile) {
  ScriptedMainWindow window;
  window.OpenWithDialog();
  const std::string home = HomeFolder();
  EXPECT_EQ(window.dialog_log.back(), "open " + home);
  const std::string path = GalleryFile("eins");
  window.open_answers = {path};
  window.OpenAction()->trigger();
  EXPECT_EQ(window.document().FileName(), path);
  window.OpenAction()->trigger();
  EXPECT_EQ(window.dialog_log.back(), "open " + root_.substr(0, root_.size() - 1));
}

// Cancel on the save question keeps the document and the typed name. No discards them and leaves
// an empty, untitled gallery.
TEST_F(DocumentWindowTest, NewAsksFirstAndGivesAnUntitledDocument) {
  ScriptedMainWindow window;
  window.OpenDocumentFile(GalleryFile("Alt"));
  Edit(window, "Neu");
  ui_.answers = {ButtonCode::Cancel};
  window.NewAction()->trigger();
  EXPECT_EQ(window.HeadTab().NameEdit().text(), "Neu");  // the edit keeps what was typed
  ui_.answers = {ButtonCode::No};
  window.NewAction()->trigger();
  EXPECT_EQ(window.galleryDocument().gallery().gallery_name, "");
  EXPECT_EQ(window.HeadTab().NameEdit().text(), "");
  EXPECT_EQ(window.windowTitle(), "Lumivo " LUMIVO_VERSION);
}

// The welcome window is switched off so that startup finishes without a dialog. The test waits for
// startupHandled before sending the drag events. The first dropped path is a gallery, so it opens
// as a gallery and the missing b.jpg is not added.
TEST_F(DocumentWindowTest, ADroppedFileThatIsNoPictureOpensAsAGallery) {
  Profile().PutBool("General\rShow Welcome Window\r1", false);
  ScriptedMainWindow window;
  window.SetStartupArguments({});
  QSignalSpy started(&window, &DocumentWindow::startupHandled);
  window.show();  // a shown window takes drops
  ASSERT_TRUE(started.wait());
  const std::string path = GalleryFile("Sommer");
  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(path)),
                QUrl::fromLocalFile(QString::fromStdString(root_ + "b.jpg"))});
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&window, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QSignalSpy replaced(&window.galleryDocument(), &GalleryDocument::galleryReplaced);
  QApplication::sendEvent(&window, &drop);
  EXPECT_TRUE(drop.isAccepted());
  // The test waits for galleryReplaced before checking the opened file name.
  ASSERT_TRUE(replaced.wait());
  EXPECT_EQ(window.document().FileName(), path);
  EXPECT_EQ(window.galleryDocument().gallery().Count(), 0);
}

// c.jpg, A.jpg and b.JPG are written in that order. They come out as A, b, c, so the sort ignores
// letter case, and the text file is skipped. Adding pictures marks the document modified but
// leaves the gallery name empty.
TEST_F(DocumentWindowTest, DroppedPicturesAreAddedSortedAndOtherFilesSkipped) {
  std::filesystem::create_directories(root_ + "fotos");
  const std::vector<std::string> names = {"c.jpg", "A.jpg", "b.JPG"};
  for (std::size_t i = 0; i < names.size(); ++i) {
    WriteJpegFile(test::SamplePicture(40, 30, static_cast<int>(i)), root_ + "fotos/" + names[i],
                  90);
  }
  test::WriteAll(root_ + "fotos/liesmich.txt", "text");
  ScriptedMainWindow window;
  test::RunAndWaitForJob(window, [&] {
    window.HandleDroppedFiles({root_ + "fotos/c.jpg", root_ + "fotos/liesmich.txt",
                               root_ + "fotos/A.jpg", root_ + "fotos/b.JPG"});
  });
  const Gallery& gallery = window.galleryDocument().gallery();
  ASSERT_EQ(gallery.Count(), 3);
  EXPECT_EQ(gallery.ImageAt(0)->filename, root_ + "fotos/A.jpg");
  EXPECT_EQ(gallery.ImageAt(1)->filename, root_ + "fotos/b.JPG");
  EXPECT_EQ(gallery.ImageAt(2)->filename, root_ + "fotos/c.jpg");
  EXPECT_TRUE(window.document().IsModified());
  EXPECT_EQ(window.HeadTab().NameEdit().text(), "");
  EXPECT_EQ(window.PictureCount(), 3);

  // A text file first: it is tried as a gallery file, which it is not, and the pictures are
  // ignored.
  ui_.answers = {ButtonCode::No};
  EXPECT_THROW(window.HandleDroppedFiles({root_ + "fotos/liesmich.txt", root_ + "fotos/A.jpg"}),
               std::runtime_error);
  EXPECT_EQ(window.galleryDocument().gallery().Count(), 0);
  EXPECT_EQ(window.document().FileName(), "");
}

// Pictures in a subfolder come before the folder's own files: unten/z.jpg is listed before y.jpg.
TEST_F(DocumentWindowTest, ADroppedFolderAddsItsPicturesWithItsSubfolders) {
  std::filesystem::create_directories(root_ + "fotos/unten");
  WriteJpegFile(test::SamplePicture(40, 30, 1), root_ + "fotos/unten/z.jpg", 90);
  WriteJpegFile(test::SamplePicture(40, 30, 2), root_ + "fotos/y.jpg", 90);
  ScriptedMainWindow window;
  test::RunAndWaitForJob(window, [&] { window.HandleDroppedFiles({root_ + "fotos"}); });
  const Gallery& gallery = window.galleryDocument().gallery();
  ASSERT_EQ(gallery.Count(), 2);
  EXPECT_EQ(gallery.ImageAt(0)->filename, root_ + "fotos/unten/z.jpg");
  EXPECT_EQ(gallery.ImageAt(1)->filename, root_ + "fotos/y.jpg");
}

// Screens sit side by side: 0–1280 and 1280–2304. The window at x 1100, width 600, covers 180 px
// of the first screen and 420 px of the second, so it moves to x 1280 on the second. A top edge
// above the screen is moved down to 0. A window larger than its screen takes that screen's whole
// rectangle. A window off every screen keeps its size and moves to the first screen's origin.
TEST(WindowPlacementTest, FitOnScreens) {
  const QList<QRect> screens = {QRect(0, 0, 1280, 800), QRect(1280, 0, 1024, 768)};
  const struct {
    const char* name;
    QRect wanted;
    QRect placed;
  } cases[] = {
      {"fits", QRect(100, 50, 600, 400), QRect(100, 50, 600, 400)},
      {"on the second screen", QRect(1400, 100, 600, 400), QRect(1400, 100, 600, 400)},
      {"across both: the one it covers most", QRect(1100, 100, 600, 400),
       QRect(1280, 100, 600, 400)},
      {"title bar above the screen", QRect(100, -30, 600, 400), QRect(100, 0, 600, 400)},
      {"larger than its screen", QRect(1300, 10, 2000, 2000), QRect(1280, 0, 1024, 768)},
      {"off every screen", QRect(5000, 3000, 600, 400), QRect(0, 0, 600, 400)},
  };
  for (const auto& c : cases) EXPECT_EQ(FitOnScreens(c.wanted, screens), c.placed) << c.name;
}

// The placement is stored as "x,y,w,h,0" under the section and key separated by "\r". Restoring it
// sets the same geometry on another widget.
TEST(WindowPlacementTest, APlacementComesBackInTheNextSession) {
  TemporaryProfile profile;
  QWidget first;
  first.setGeometry(40, 30, 500, 400);
  SaveWindowPlacement(first, "Forms\rMain");
  EXPECT_EQ(Profile().ReadString("Forms", "Main", ""), "40,30,500,400,0");
  QWidget next;
  next.setGeometry(0, 0, 200, 100);
  RestoreWindowPlacement(next, "Forms\rMain");
  EXPECT_EQ(next.geometry(), QRect(40, 30, 500, 400));
}

}  // namespace
}  // namespace lumivo
