/*
 * Tests the folder chooser, the picture file dialog with its preview, the welcome dialog and the
 * about dialog by driving each one through its public accessors. Message boxes go to
 * test::ScriptedUi, which records each text in messages. Dialogs opened by an Execute function are
 * handled by a test::DialogAnswer callback, which receives the live dialog. Folder tests work in a
 * fresh temporary tree. ScriptedFolderDialog replaces the interactive name prompt with a queue, so
 * MakeFolder's retry loop can be traced step by step.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <deque>
#include <filesystem>

#include "foundation/foundation_init.h"
#include "foundation/settings_store.h"
#include "foundation/version.h"
#include "imaging/jpeg_codec.h"
#include "window/about_dialog.h"
#include "window/folder_dialog.h"
#include "window/hyperlink_label.h"
#include "window/picture_file_dialog.h"
#include "window/picture_file_preview.h"
#include "window/welcome_dialog.h"
#include "window_fixture.h"

namespace lumivo {
namespace {

// The folder dialog with its name prompt answered from a queue (nullopt: cancelled), logging
// the names it was offered.
class ScriptedFolderDialog : public FolderDialog {
 public:
  using FolderDialog::FolderDialog;
  // Answers for successive AskFolderName calls, taken from the front. A nullopt entry, or an empty
  // queue, answers as if the prompt were cancelled.
  std::deque<std::optional<QString>> names;
  // The text each prompt was prefilled with, in call order, so tests can see which refused name
  // was offered again.
  std::vector<QString> offered;

 protected:
  // Logs the prefill before checking the queue, so a prompt that answers as cancelled is still
  // counted in offered.
  std::optional<QString> AskFolderName(const QString& typed) override {
    offered.push_back(typed);
    if (names.empty()) return std::nullopt;
    std::optional<QString> name = names.front();
    names.pop_front();
    return name;
  }
};

// Each test gets its own temporary root containing fotos/urlaub.
class FolderDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // canonicalPath resolves symbolic links in the temporary path, so string comparisons with
    // SelectedFolder do not depend on how the temporary folder is reached.
    root_ = QDir(dir_.path()).canonicalPath().toStdString();
    std::filesystem::create_directories(root_ + "/fotos/urlaub");
  }
  TemporaryProfile profile_;
  // Collects the text of every message box the dialogs raise, in order.
  test::ScriptedUi ui_;
  QTemporaryDir dir_;
  std::string root_;
};

// Warning texts compared exactly with ui_.messages; any wording change in the dialog must be made
// here too.
const char kNotAFolder[] =
    "Der ausgewählte Eintrag ist kein Ordner. Bitte wählen Sie einen Ordner aus.";
const char kCannotCreate[] =
    "Der neue Ordner kann nicht angelegt werden. Bitte prüfen Sie, ob Sie einen korrekten Namen "
    "angegeben haben.";

// The second constructor argument shows or hides the new-folder button (false hides it); a nullopt
// prompt falls back to the default prompt text.
TEST_F(FolderDialogTest, StartsAtTheGivenFolderWithTheGivenPrompt) {
  FolderDialog dialog(root_ + "/fotos", false, std::string("Einzulesendes Verzeichnis:"));
  EXPECT_EQ(dialog.windowTitle(), "Ordner auswählen");
  EXPECT_EQ(dialog.SelectedFolder(), root_ + "/fotos");
  EXPECT_EQ(dialog.PromptLabel().text(), "Einzulesendes Verzeichnis:");
  EXPECT_TRUE(dialog.MakeFolderButton().isHidden());
  EXPECT_EQ(dialog.UpButton().toolTip(), "Aufwärts");

  FolderDialog plain(root_, true, std::nullopt);
  EXPECT_EQ(plain.PromptLabel().text(), "Bitte wählen Sie den Ordner aus:");
  EXPECT_FALSE(plain.MakeFolderButton().isHidden());
}

// Queue trace: "a/b" is refused, "urlaub" already exists, ".." is refused, and "Neu" is created.
// The first prompt starts empty and each later prompt is prefilled with the name just refused, so
// three warnings come before success.
TEST_F(FolderDialogTest, NewFolderNamesTheFileSystemRefusesAreAskedForAgain) {
  ScriptedFolderDialog dialog(root_ + "/fotos", true, std::nullopt);
  dialog.names = {QString("a/b"), QString("urlaub"), QString(".."), QString("Neu")};
  dialog.MakeFolder();
  // Each refused name is warned about and offered again.
  EXPECT_EQ(dialog.offered, (std::vector<QString>{"", "a/b", "urlaub", ".."}));
  EXPECT_EQ(ui_.messages, (std::vector<std::string>{kCannotCreate, kCannotCreate, kCannotCreate}));
  EXPECT_TRUE(std::filesystem::is_directory(root_ + "/fotos/Neu"));
  EXPECT_EQ(dialog.SelectedFolder(), root_ + "/fotos/Neu");
}

// One refusal and then a cancel: a single warning, the selection unchanged, and fotos still holds
// only urlaub, so the directory count is 1.
TEST_F(FolderDialogTest, CancellingTheNamePromptCreatesNothing) {
  ScriptedFolderDialog dialog(root_ + "/fotos", true, std::nullopt);
  dialog.names = {QString("x/y"), std::nullopt};
  dialog.MakeFolder();
  EXPECT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(dialog.SelectedFolder(), root_ + "/fotos");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root_ + "/fotos"),
                          std::filesystem::directory_iterator()),
            1);
}

// The selected folder is deleted after construction. Confirming then rejects the dialog, and
// MakeFolder warns with its own text without ever asking for a name.
TEST_F(FolderDialogTest, AFolderThatWentAwayIsNoFolder) {
  ScriptedFolderDialog dialog(root_ + "/fotos/urlaub", true, std::nullopt);
  std::filesystem::remove(root_ + "/fotos/urlaub");
  dialog.ConfirmSelection();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  dialog.MakeFolder();
  ASSERT_EQ(ui_.messages.size(), 2u);
  EXPECT_EQ(ui_.messages[0], kNotAFolder);
  EXPECT_EQ(ui_.messages[1],
            "Der ausgewählte Eintrag ist kein Ordner. Bitte wählen Sie den Ordner aus, in dem "
            "der neue Ordner angelegt werden soll.");
  EXPECT_TRUE(dialog.offered.empty());
}

// Up moves from urlaub to fotos, and F5 keeps that selection. At the file system root Up is
// disabled because there is no parent, and it is enabled again one level down.
TEST_F(FolderDialogTest, UpRefreshAndOk) {
  FolderDialog dialog(root_ + "/fotos/urlaub", true, std::nullopt);
  dialog.UpButton().click();
  EXPECT_EQ(dialog.SelectedFolder(), root_ + "/fotos");
  QTest::keyClick(&dialog.FolderTree(), Qt::Key_F5);
  EXPECT_EQ(dialog.SelectedFolder(), root_ + "/fotos");
  dialog.SelectFolder("/");
  EXPECT_FALSE(dialog.UpButton().isEnabled());
  dialog.SelectFolder(QString::fromStdString(root_));
  EXPECT_TRUE(dialog.UpButton().isEnabled());
  dialog.ConfirmSelection();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(ui_.messages.empty());
}

// Eighty folders, ordner100 to ordner179, are created and the dialog starts at the last one. The
// tree fills its rows over time, so in_view is polled for up to ten seconds.
TEST_F(FolderDialogTest, TheSelectionIsScrolledIntoViewAlsoAfterF5) {
  // The last of many folders: far below the tree's first rows.
  for (int i = 0; i < 80; ++i) {
    std::filesystem::create_directories(root_ + "/viele/ordner" + std::to_string(100 + i));
  }
  const std::string start = root_ + "/viele/ordner179";
  FolderDialog dialog(start, false, std::nullopt);
  dialog.resize(500, 300);
  dialog.show();
  QTreeView& tree = dialog.FolderTree();
  const auto in_view = [&] {
    const QModelIndex current = tree.currentIndex();
    const QModelIndex parent = current.parent();
    // Only once the folder's siblings are all read can they no longer push it away.
    return current.isValid() && tree.model()->rowCount(parent) == 80 &&
           tree.viewport()->rect().contains(tree.visualRect(current));
  };
  // Passes only once the selection is valid, all 80 siblings are loaded, and its row lies inside
  // the viewport.
  EXPECT_TRUE(QTest::qWaitFor(in_view, 10000));
  EXPECT_EQ(dialog.SelectedFolder(), start);
  // Scrolling away first makes the second check prove that F5 itself brings the selection back
  // into view.
  tree.scrollToTop();
  QTest::keyClick(&tree, Qt::Key_F5);
  EXPECT_TRUE(QTest::qWaitFor(in_view, 10000)) << "after F5";
  EXPECT_EQ(dialog.SelectedFolder(), start);
  // Closes the shown dialog so it does not outlive the test.
  dialog.reject();
}

// ExecuteFolderDialog writes the chosen folder into its reference argument and returns true only
// when the dialog is accepted. A rejected dialog returns false and leaves the string as it was.
TEST_F(FolderDialogTest, ExecuteGivesTheChosenFolder) {
  std::string folder = root_ + "/fotos";
  test::DialogAnswer<FolderDialog> answer([&](FolderDialog& dialog) {
    dialog.SelectFolder(QString::fromStdString(root_ + "/fotos/urlaub"));
    dialog.ConfirmSelection();
  });
  EXPECT_TRUE(ExecuteFolderDialog(nullptr, folder, false));
  EXPECT_EQ(folder, root_ + "/fotos/urlaub");

  test::DialogAnswer<FolderDialog> cancel([](FolderDialog& dialog) { dialog.reject(); });
  EXPECT_FALSE(ExecuteFolderDialog(nullptr, folder, false));
  EXPECT_EQ(folder, root_ + "/fotos/urlaub");
}

// bild.jpg is a real 640 x 480 JPEG; kaputt.jpg holds text, so decoding it fails. The callback
// runs inside the dialog's own loop, checks the preview for a picture, a failure and a folder,
// then rejects.
TEST(PictureFileDialogTest, ThePreviewBesideTheListShowsThePointedAtPictureRoomForTheColumns) {
  TemporaryProfile profile;
  test::ScriptedUi ui;
  const std::string folder = profile.Folder() + "/";
  WriteJpegFile(test::SamplePicture(640, 480, 1), folder + "bild.jpg", 90);
  test::WriteText(folder + "kaputt.jpg", "Hallo");
  QSize size;
  QString shown_size;
  bool picture_shown = false;
  QString failure;
  test::DialogAnswer<QFileDialog> answer([&](QFileDialog& dialog) {
    size = dialog.size();
    // The preview is found as a child of the dialog, so it must have been parented to the dialog.
    auto* preview = dialog.findChild<PictureFilePreview*>();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    QSignalSpy shown(preview, &PictureFilePreview::shown);
    // Emitting currentChanged directly stands for the user pointing at a file in the list.
    emit dialog.currentChanged(QString::fromStdString(folder + "bild.jpg"));
    // Decoded off the GUI thread: nothing is there before the event loop runs.
    EXPECT_TRUE(preview->ImageLabel().pixmap().isNull());
    // Waits for the preview's shown signal, which comes after the off-thread decode finishes.
    ASSERT_TRUE(shown.wait());
    picture_shown = !preview->ImageLabel().pixmap().isNull();
    // The scaled pixmap fits within PictureFilePreview::kBox.
    EXPECT_LE(preview->ImageLabel().pixmap().width(), PictureFilePreview::kBox);
    shown_size = preview->SizeLabel().text();
    emit dialog.currentChanged(QString::fromStdString(folder + "kaputt.jpg"));
    ASSERT_TRUE(shown.wait());
    EXPECT_TRUE(preview->ImageLabel().pixmap().isNull());
    failure = preview->SizeLabel().text();
    // Pointing at the folder clears the size label at once, without waiting for any signal.
    emit dialog.currentChanged(QString::fromStdString(folder));
    EXPECT_TRUE(preview->SizeLabel().text().isEmpty());
    dialog.reject();
  });
  // The callback rejects, so the Execute function returns false.
  EXPECT_FALSE(ExecutePictureFileDialog(nullptr, folder));
  ASSERT_TRUE(answer.answered());
  // The dialog is opened larger than 624 x 412, leaving room for the list columns beside the
  // preview.
  EXPECT_GT(size.width(), 624);
  EXPECT_GT(size.height(), 412);
  EXPECT_TRUE(picture_shown);
  EXPECT_EQ(shown_size, "640 x 480");
  EXPECT_EQ(failure, "Keine Vorschau: die Datei kann nicht gelesen werden.");
  EXPECT_TRUE(ui.messages.empty()) << "the preview shows no message boxes";
}

// The list holds one open-dialog entry at row 0, followed by the recent files in order, so row 1
// is recent[0] and row 2 is recent[1]. The result's path is the text of the current row whatever
// button ends the dialog: Escape on row 1 gives NewGallery with recent[0], while Open gives
// OpenFile on row 0 and OpenRecent on a file row.
TEST(WelcomeDialogTest, ChoicesAndPaths) {
  const std::vector<std::string> recent = {"/home/anna/Galerien/Urlaub.gdf",
                                           "/home/anna/Galerien/Hochzeit.gdf"};
  const struct {
    const char* name;
    int row;
    const char* button;  // "wizard", "new", "open", "escape"
    WelcomeChoice choice;
    std::string path;
  } cases[] = {
      {"wizard", 0, "wizard", WelcomeChoice::Wizard, "< Datei öffnen... >"},
      {"new gallery", 0, "new", WelcomeChoice::NewGallery, "< Datei öffnen... >"},
      {"escape", 1, "escape", WelcomeChoice::NewGallery, recent[0]},
      {"open with the dialog", 0, "open", WelcomeChoice::OpenFile, "< Datei öffnen... >"},
      {"open a recent file", 2, "open", WelcomeChoice::OpenRecent, recent[1]},
  };
  for (const auto& c : cases) {
    WelcomeDialog dialog(recent);
    EXPECT_EQ(dialog.windowTitle(), "Willkommen bei Lumivo");
    ASSERT_EQ(dialog.FileList().count(), 3);
    EXPECT_EQ(dialog.FileList().currentRow(), 0);
    dialog.FileList().setCurrentRow(c.row);
    const std::string button = c.button;
    if (button == "wizard") dialog.WizardButton().click();
    if (button == "new") dialog.NewGalleryButton().click();
    if (button == "open") dialog.OpenFileButton().click();
    if (button == "escape") QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.Result().choice, c.choice) << c.name;
    EXPECT_EQ(dialog.Result().path, c.path) << c.name;
  }
}

// With no recent files, the open-dialog entry is the only row.
TEST(WelcomeDialogTest, AnEmptyListOffersOnlyTheOpenDialog) {
  WelcomeDialog dialog({});
  ASSERT_EQ(dialog.FileList().count(), 1);
  EXPECT_EQ(dialog.FileList().item(0)->text(), "< Datei öffnen... >");
  dialog.OpenFileButton().click();
  EXPECT_EQ(dialog.Result().choice, WelcomeChoice::OpenFile);
}

// The setting key joins its parts with "\r". With the window switched off, ExecuteWelcome returns
// NewGallery and an empty path.
TEST(WelcomeDialogTest, SwitchedOffItAnswersANewGalleryWithoutShowing) {
  TemporaryProfile profile;
  Profile().PutBool("General\rShow Welcome Window\r1", false);
  const WelcomeResult result = ExecuteWelcome(nullptr);
  EXPECT_EQ(result.choice, WelcomeChoice::NewGallery);
  EXPECT_EQ(result.path, "");
}

// Ticking the box writes false to the same setting, while the wizard choice is still returned.
TEST(WelcomeDialogTest, DontShowAgainStillCarriesOutTheChoice) {
  TemporaryProfile profile;
  test::DialogAnswer<WelcomeDialog> answer([](WelcomeDialog& dialog) {
    dialog.DontShowAgainBox().setChecked(true);
    dialog.WizardButton().click();
  });
  EXPECT_EQ(ExecuteWelcome(nullptr).choice, WelcomeChoice::Wizard);
  EXPECT_FALSE(Profile().GetBool("General\rShow Welcome Window\r1"));
}

// Checks the version text, the library links in their fixed order, that each link's tooltip equals
// its URL, and that a label shows the runtime Qt version.
TEST(AboutDialogTest, VersionAndTheLinkedLibraries) {
  AboutDialog dialog;
  EXPECT_EQ(dialog.VersionText(), "Version " LUMIVO_VERSION);
  std::vector<QString> names;
  for (const HyperlinkLabel* link : dialog.Links()) {
    names.push_back(link->text());
    EXPECT_TRUE(link->Url().startsWith("http")) << link->text().toStdString();
    EXPECT_EQ(link->toolTip(), link->Url());
  }
  EXPECT_EQ(names, (std::vector<QString>{"Qt", "libjpeg-turbo", "libpng", "LibTIFF", "Exiv2",
                                         "ImageMagick"}));
  // Each library's version stands beside it, as the library reports it.
  const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
  const bool has_qt_version = std::any_of(labels.begin(), labels.end(), [](const QLabel* label) {
    // qVersion gives the Qt version loaded at run time, not the one compiled against.
    return label->text() == QString::fromLatin1(qVersion());
  });
  EXPECT_TRUE(has_qt_version);
}

}  // namespace
}  // namespace lumivo
