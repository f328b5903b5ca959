/*
 * Tests the new-gallery wizard and the main window commands that open it. ScriptedWizard replaces
 * the wizard's folder, picture and picture-folder choosers with queued answers and logs the folder
 * each one started in, while message boxes are answered and recorded through test::ScriptedUi. The
 * fixture gives each test a temporary profile, a temporary root with web/ and fotos/ folders, and
 * helpers for fresh galleries and small JPEG files. The tests walk through each page's checks, the
 * picture list, folder scans and the returned Gallery, and then the path from the welcome dialog
 * through the wizard to a built gallery opened in the browser.
 */
#include "window/wizard_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <filesystem>
#include <fstream>

#include "foundation/file_helpers.h"
#include "foundation/foundation_init.h"
#include "foundation/settings_store.h"
#include "gallery/gallery.h"
#include "imaging/jpeg_codec.h"
#include "window/gallery_document.h"
#include "window/head_data_tab.h"
#include "window/int_edit.h"
#include "window/picture_file_dialog.h"
#include "window/progress_job.h"
#include "window/welcome_dialog.h"
#include "window_fixture.h"

namespace lumivo {
namespace {

// The wizard with its folder and picture dialogs answered from queues (nullopt: cancelled) and
// a log of the folders they started in.
class ScriptedWizard : public WizardDialog {
 public:
  using WizardDialog::WizardDialog;
  // Answers for ChooseFolder, used front first; a cancelled dialog is nullopt.
  std::deque<std::optional<std::string>> folder_answers;
  // File lists for ChoosePictureFiles, used front first.
  std::deque<std::optional<std::vector<std::string>>> picture_answers;
  // Folders for ChoosePictureFolder, used front first.
  std::deque<std::optional<std::string>> picture_folder_answers;
  // One entry per chooser call, in call order: its kind and the folder it started in, such as
  // "pictures " followed by the folder.
  std::vector<std::string> dialog_log;

 protected:
  // The call is logged before the answer is taken, so cancelled and unscripted calls appear in the
  // log as well.
  std::optional<std::string> ChooseFolder(const std::string& folder) override {
    dialog_log.push_back("folder " + folder);
    return Pop(folder_answers);
  }
  std::optional<std::vector<std::string>> ChoosePictureFiles(const std::string& folder) override {
    dialog_log.push_back("pictures " + folder);
    return Pop(picture_answers);
  }
  std::optional<std::string> ChoosePictureFolder(const std::string& folder) override {
    dialog_log.push_back("picture folder " + folder);
    return Pop(picture_folder_answers);
  }

 private:
  template <typename T>
  static std::optional<T> Pop(std::deque<std::optional<T>>& answers) {
    // An empty queue answers like a cancelled dialog, so a call the test did not script adds
    // nothing.
    if (answers.empty()) return std::nullopt;
    // Copied out before pop_front, which would destroy the front element.
    std::optional<T> answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

// The wizard's warning texts, compared in full, so any change to their wording must be made here
// too.
const char kNoThumbsHorz[] =
    "Bitte geben Sie an, wieviele Thumbnails sich in der Übersichtstabelle jeweils nebeneinander "
    "befinden sollen.";
const char kNoThumbsPerPage[] =
    "Bitte geben Sie an, wieviele Thumbnails sich auf jeder Index-Seite befinden sollen.";
const char kNoMultiple[] =
    "Die Anzahl \"Thumbnails pro Seite\" muss ein Vielfaches der \"Anzahl horizontal\" sein.";
const char kNoDestDir[] =
    "Bitte geben Sie ein Ziel-Verzeichnis an. In dieses werden alle HTML- und JPEG-Dateien der "
    "Galerie geschrieben.";
// A question with Yes, No and Cancel, whose answers the page test handles one by one.
const char kNoPictures[] =
    "Sie haben keine Bild-Dateien ausgewählt. Möchten Sie das jetzt machen (Ja) oder später "
    "nachholen (Nein)?";

class WizardDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // root_ ends in a slash, so every path below is built by appending to it.
    root_ = dir_.path().toStdString() + "/";
    std::filesystem::create_directories(root_ + "web");
    std::filesystem::create_directories(root_ + "fotos");
  }

  // A fresh gallery with the settings' defaults, as the program starts the wizard.
  static std::unique_ptr<Gallery> NewGallery() {
    // Defaults are read from the current Profile() each time, so a test can compare with a second
    // gallery read the same way.
    return std::make_unique<Gallery>(ReadGalleryDefaults(Profile()));
  }

  // Writes small JPEG files into fotos/ and answers their paths.
  std::vector<std::string> WritePictures(const std::vector<std::string>& names) {
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < names.size(); ++i) {
      paths.push_back(root_ + "fotos/" + names[i]);
      // The index i is passed to SamplePicture, so each file gets its own number; every picture is
      // 32 by 24 at quality 90.
      WriteJpegFile(test::SamplePicture(32, 24, static_cast<int>(i)), paths.back(), 90);
    }
    return paths;
  }

  // Members are built in this order and destroyed in reverse, so the temporary profile outlives
  // the scripted UI and the temporary folder.
  TemporaryProfile profile_;
  test::ScriptedUi ui_;
  QTemporaryDir dir_;
  std::string root_;
};

TEST_F(WizardDialogTest, StartsOnTheWelcomePageWithTheSettingsDefaults) {
  ScriptedWizard wizard(NewGallery());
  EXPECT_EQ(wizard.windowTitle(), "Assistent für die Erstellung einer neuen Galerie");
  EXPECT_EQ(wizard.CurrentPage(), WizardPage::Welcome);
  EXPECT_EQ(wizard.StepLabel().text(), "");
  EXPECT_FALSE(wizard.BackButton().isEnabled());
  EXPECT_EQ(wizard.NextButton().text(), "&Weiter >");
  EXPECT_TRUE(wizard.NextButton().isDefault());
  EXPECT_EQ(wizard.CancelButton().text(), "Abbrechen");
  // 3 per row and 0 per page propose 12 per page; one index page; per page disabled.
  EXPECT_EQ(wizard.ThumbsHorzEdit().AsInteger(), 3);
  EXPECT_EQ(wizard.ThumbsPerPageEdit().AsInteger(), 12);
  EXPECT_TRUE(wizard.NoPagesRadio().isChecked());
  EXPECT_FALSE(wizard.ThumbsPerPageEdit().isEnabled());
  EXPECT_FALSE(wizard.ThumbsPerPageLabel().isEnabled());
  // Switching to paged index pages enables both the per-page field and its label.
  wizard.PagedIndexRadio().click();
  EXPECT_TRUE(wizard.ThumbsPerPageEdit().isEnabled());
  EXPECT_TRUE(wizard.ThumbsPerPageLabel().isEnabled());
  // The image-size fields are compared with a gallery read separately from the same defaults, not
  // with fixed numbers.
  const Gallery defaults(ReadGalleryDefaults(Profile()));
  EXPECT_EQ(wizard.MaxWidthEdit().AsInteger(), defaults.img_max_width);
  EXPECT_EQ(wizard.MaxHeightEdit().AsInteger(), defaults.img_max_height);
  EXPECT_EQ(wizard.BorderSpin().value(), defaults.img_border);
  EXPECT_EQ(wizard.BorderSpin().maximum(), 100);
  EXPECT_EQ(wizard.BorderSpin().toolTip(), "BORDER-Attribut für IMG-Tag");
  EXPECT_EQ(wizard.DestDirButton().text(), "&Verzeichnis auswählen...");
}

TEST_F(WizardDialogTest, EveryPageCheckWarnsFocusesItsFieldAndStays) {
  ScriptedWizard wizard(NewGallery());
  wizard.show();
  const std::vector<std::string> steps = {"", "1 / 5", "2 / 5", "3 / 5", "4 / 5", "5 / 5", ""};
  // The first step goes through a real mouse click on the button; every later step calls Next()
  // directly.
  QTest::mouseClick(&wizard.NextButton(), Qt::LeftButton);
  EXPECT_EQ(wizard.CurrentPage(), WizardPage::GalleryName);
  EXPECT_EQ(wizard.StepLabel().text(), "1 / 5");
  EXPECT_TRUE(wizard.BackButton().isEnabled());
  EXPECT_EQ(wizard.focusWidget(), &wizard.NameEdit());
  wizard.Next();
  ASSERT_EQ(wizard.CurrentPage(), WizardPage::Thumbnails);
  EXPECT_EQ(wizard.focusWidget(), &wizard.ThumbsHorzEdit());

  // Each case fills the three thumbnail fields and presses Next; the case without a message passes
  // and leaves the page, so it must stay last.
  const struct {
    const char* horz;
    bool paged;
    const char* per_page;
    const char* message;  // nullptr: the page is left
    QWidget* focus;
  } thumbnail_cases[] = {
      {"", false, "12", kNoThumbsHorz, &wizard.ThumbsHorzEdit()},
      {"3", true, "", kNoThumbsPerPage, &wizard.ThumbsPerPageEdit()},
      {"3", true, "10", kNoMultiple, &wizard.ThumbsPerPageEdit()},
      {"3", true, "12", nullptr, nullptr},
  };
  for (const auto& c : thumbnail_cases) {
    SCOPED_TRACE(std::string(c.horz) + "/" + c.per_page);
    // Cleared per case, so each case sees only its own warning.
    ui_.messages.clear();
    wizard.ThumbsHorzEdit().setText(c.horz);
    (c.paged ? wizard.PagedIndexRadio() : wizard.NoPagesRadio()).click();
    wizard.ThumbsPerPageEdit().setText(c.per_page);
    // Focus is moved away before Next, so the focus check proves that the wizard itself focused
    // the failing field.
    wizard.NextButton().setFocus();
    wizard.Next();
    if (c.message == nullptr) {
      EXPECT_TRUE(ui_.messages.empty());
      EXPECT_EQ(wizard.CurrentPage(), WizardPage::ImageSize);
      continue;
    }
    ASSERT_EQ(ui_.messages, std::vector<std::string>{c.message});
    EXPECT_EQ(ui_.icons.back(), MessageIcon::Warning);
    EXPECT_EQ(wizard.CurrentPage(), WizardPage::Thumbnails);
    EXPECT_EQ(wizard.focusWidget(), c.focus);
  }
  // Leaving the thumbnail page reaches the image-size page, step 3 of 5.
  EXPECT_EQ(wizard.StepLabel().text(), "3 / 5");
  EXPECT_EQ(wizard.focusWidget(), &wizard.MaxWidthEdit());
  wizard.Next();
  ASSERT_EQ(wizard.CurrentPage(), WizardPage::DestDir);
  EXPECT_EQ(wizard.focusWidget(), &wizard.DestDirEdit());

  // A folder under the root that does not exist; the warning quotes it exactly as typed, trailing
  // slash included.
  const std::string missing = root_ + "gibt-es-nicht/";
  const struct {
    std::string text;
    std::string message;
  } dest_cases[] = {
      {"", kNoDestDir},
      {missing, "Das angegebene Verzeichnis \"" + missing +
                    "\" existiert nicht. Bitte geben Sie ein vorhandenes Ziel-Verzeichnis an. In "
                    "dieses werden alle HTML- und JPEG-Dateien der Galerie geschrieben."},
  };
  for (const auto& c : dest_cases) {
    ui_.messages.clear();
    wizard.DestDirEdit().setText(QString::fromStdString(c.text));
    wizard.NextButton().setFocus();
    wizard.Next();
    ASSERT_EQ(ui_.messages, std::vector<std::string>{c.message});
    EXPECT_EQ(wizard.CurrentPage(), WizardPage::DestDir);
    EXPECT_EQ(wizard.focusWidget(), &wizard.DestDirEdit());
  }
  // The wizard never creates the folder.
  EXPECT_FALSE(std::filesystem::exists(missing));

  // The chooser starts in the home folder while the field names no folder, and appends
  // the slash.
  wizard.folder_answers = {std::nullopt, root_ + "web"};
  // The first answer is a cancel, which leaves the typed path unchanged.
  wizard.DestDirButton().click();
  EXPECT_EQ(wizard.DestDirEdit().text().toStdString(), missing);
  wizard.DestDirButton().click();
  EXPECT_EQ(wizard.DestDirEdit().text().toStdString(), root_ + "web/");
  // Both calls start in the home folder: the second one too, since the field still names a folder
  // that does not exist.
  EXPECT_EQ(wizard.dialog_log,
            (std::vector<std::string>{"folder " + HomeFolder(), "folder " + HomeFolder()}));
  ui_.messages.clear();
  wizard.Next();
  EXPECT_TRUE(ui_.messages.empty());
  ASSERT_EQ(wizard.CurrentPage(), WizardPage::Images);

  // An empty list: Yes and Cancel stay and focus the list; No moves on.
  for (ButtonCode answer : {ButtonCode::Yes, ButtonCode::Cancel}) {
    ui_.messages.clear();
    // One queued answer per message box; a Yes or Cancel keeps the wizard on the Images page.
    ui_.answers = {answer};
    wizard.NextButton().setFocus();
    wizard.Next();
    ASSERT_EQ(ui_.messages, std::vector<std::string>{kNoPictures});
    EXPECT_EQ(wizard.CurrentPage(), WizardPage::Images);
    EXPECT_EQ(wizard.focusWidget(), &wizard.PictureList());
  }
  // No accepts an empty list and reaches the GoodBye page, where Next becomes the finish button.
  ui_.answers = {ButtonCode::No};
  wizard.Next();
  ASSERT_EQ(wizard.CurrentPage(), WizardPage::GoodBye);
  EXPECT_EQ(wizard.StepLabel().text(), "");
  EXPECT_EQ(wizard.NextButton().text(), "&Fertigstellen");
  // Going back from GoodBye restores the Next label and shows the step number again.
  wizard.Back();
  EXPECT_EQ(wizard.CurrentPage(), WizardPage::Images);
  EXPECT_EQ(wizard.NextButton().text(), "&Weiter >");
  EXPECT_EQ(wizard.StepLabel().text(), "5 / 5");
}

TEST_F(WizardDialogTest, ThePictureListAddsSortedAsksBeforeRemovingAndMoves) {
  // Written out of order and in mixed case; the list shows A, b, c, so the sorting ignores case.
  const std::vector<std::string> paths = WritePictures({"c.jpg", "A.jpg", "b.JPG"});
  ScriptedWizard wizard(NewGallery());
  EXPECT_FALSE(wizard.RemoveButton().isEnabled());
  EXPECT_FALSE(wizard.UpButton().isEnabled());
  EXPECT_FALSE(wizard.DownButton().isEnabled());

  // The first click is cancelled and adds nothing, while the second adds all three files.
  wizard.picture_answers = {std::nullopt, paths};
  wizard.AddButton().click();
  EXPECT_EQ(wizard.PictureList().count(), 0);
  wizard.AddButton().click();
  ASSERT_EQ(wizard.PictureList().count(), 3);
  EXPECT_EQ(wizard.PictureList().item(0)->text().toStdString(), root_ + "fotos/A.jpg");
  EXPECT_EQ(wizard.PictureList().item(1)->text().toStdString(), root_ + "fotos/b.JPG");
  EXPECT_EQ(wizard.PictureList().item(2)->text().toStdString(), root_ + "fotos/c.jpg");
  EXPECT_EQ(wizard.PictureList().textElideMode(), Qt::ElideMiddle);
  // After adding, the first row is current, so Up is disabled and Remove and Down are enabled.
  EXPECT_EQ(wizard.PictureList().currentRow(), 0);
  EXPECT_TRUE(wizard.RemoveButton().isEnabled());
  EXPECT_FALSE(wizard.UpButton().isEnabled());
  EXPECT_TRUE(wizard.DownButton().isEnabled());
  // The second dialog starts in the folder of the first chosen file.
  wizard.picture_answers = {std::nullopt};
  wizard.AddButton().click();
  EXPECT_EQ(wizard.dialog_log.back(), "pictures " + root_ + "fotos/");

  // A click in the list selects; the selection index stays where the line was moved from.
  QListWidget& list = wizard.PictureList();
  // Row 2 is the last row, so Down is disabled there.
  list.setCurrentRow(2);
  EXPECT_FALSE(wizard.DownButton().isEnabled());
  // Up swaps rows 1 and 2, so the list reads A, c, b while the current row stays 2, now on b.JPG.
  wizard.UpButton().click();
  EXPECT_EQ(list.item(1)->text().toStdString(), root_ + "fotos/c.jpg");
  EXPECT_EQ(list.currentRow(), 2);
  wizard.DownButton().click();  // nothing below the last line
  EXPECT_EQ(list.item(2)->text().toStdString(), root_ + "fotos/b.JPG");

  // No keeps the line; the second click, answered Yes, removes row 2 (b.JPG), and the current row
  // moves to 1, the new last row.
  ui_.answers = {ButtonCode::No};
  wizard.RemoveButton().click();
  EXPECT_EQ(list.count(), 3);
  EXPECT_EQ(ui_.messages.back(), "Soll das selektierte Bild wieder aus der Liste entfernt werden?");
  ui_.answers = {ButtonCode::Yes};
  wizard.RemoveButton().click();
  ASSERT_EQ(list.count(), 2);
  EXPECT_EQ(list.currentRow(), 1);
  // PictureFiles returns the remaining paths in list order.
  EXPECT_EQ(wizard.PictureFiles(),
            (std::vector<std::string>{root_ + "fotos/A.jpg", root_ + "fotos/c.jpg"}));
}

TEST_F(WizardDialogTest, AWholeFolderWithItsSubfoldersIsAddedAsVerzeichnisEinlesenReadsIt) {
  WritePictures({"b.jpg", "a.jpg"});
  std::filesystem::create_directories(root_ + "fotos/unter");
  WriteJpegFile(test::SamplePicture(8, 6, 3), root_ + "fotos/unter/c.jpg", 90);
  // Not a picture, so the scan leaves it out.
  test::WriteText(root_ + "fotos/notiz.txt", "keine Bilddatei");
  ScriptedWizard wizard(NewGallery());
  // The first click is cancelled; the second scans fotos and its subfolder.
  wizard.picture_folder_answers = {std::nullopt, root_ + "fotos"};
  wizard.AddFolderButton().click();
  EXPECT_EQ(wizard.PictureList().count(), 0);
  // The job is looked up and spied on before the second click, so its finished signal cannot be
  // missed.
  auto* job = wizard.findChild<ProgressJob*>();
  ASSERT_NE(job, nullptr);
  QSignalSpy ended(job, &ProgressJob::finished);
  wizard.AddFolderButton().click();
  ASSERT_TRUE(ended.wait());
  // Sorted paths: the files in fotos first, then unter/c.jpg from the subfolder.
  EXPECT_EQ(wizard.PictureFiles(),
            (std::vector<std::string>{root_ + "fotos/a.jpg", root_ + "fotos/b.jpg",
                                      root_ + "fotos/unter/c.jpg"}));
  EXPECT_EQ(wizard.PictureList().currentRow(), 0);
  // The folder is remembered for the next dialog.
  wizard.picture_answers = {std::nullopt};
  wizard.AddButton().click();
  EXPECT_EQ(wizard.dialog_log.back(), "pictures " + root_ + "fotos/");
  // The scan shows no message boxes.
  EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(WizardDialogTest, TheLastPageNamesTheRealBuildCommand) {
  ScriptedWizard wizard(NewGallery());
  bool names_build = false;
  for (const QLabel* label : wizard.findChildren<QLabel*>()) {
    // No label may mention a "Start" command, and at least one must name "Galerie erzeugen".
    EXPECT_FALSE(label->text().contains("\"Start\"")) << label->text().toStdString();
    names_build = names_build || label->text().contains("\"Galerie erzeugen\"");
  }
  EXPECT_TRUE(names_build);
}

// Pages through the whole wizard with the given answers and finishes it.
void FinishWizard(WizardDialog& wizard, const std::string& dest, bool paged) {
  // Leaves the welcome page; keyClicks types the name key by key, as a user would.
  wizard.Next();
  QTest::keyClicks(&wizard.NameEdit(), "Sommer am See");
  // The newline here becomes "\r\n" in the returned gallery, while the markup stays as typed.
  wizard.DescriptionEdit().setPlainText("Zeile 1\nZeile <b>2</b>");
  wizard.Next();
  wizard.ThumbsHorzEdit().setText("4");
  (paged ? wizard.PagedIndexRadio() : wizard.NoPagesRadio()).click();
  // 8 is a multiple of 4, so the check passes; without paged index pages the gallery gets 0 per
  // page.
  wizard.ThumbsPerPageEdit().setText("8");
  wizard.Next();
  // Empty size fields give a width and height of 0 with keepimagesize set.
  wizard.MaxWidthEdit().setText("");
  wizard.MaxHeightEdit().setText("");
  wizard.BorderSpin().setValue(2);
  wizard.Next();
  wizard.DestDirEdit().setText(QString::fromStdString(dest));
  // Leaves the destination page, then the Images page and finishes on GoodBye; with an empty list
  // the Images page first asks its question, so callers without pictures queue an answer.
  wizard.Next();
  wizard.Next();
  wizard.Next();
}

TEST_F(WizardDialogTest, TheGalleryItReturnsHoldsTheAnswersAndTheExampleTemplates) {
  const std::vector<std::string> paths = WritePictures({"b.jpg", "a.jpg"});
  for (bool paged : {false, true}) {
    SCOPED_TRACE(paged);
    ScriptedWizard wizard(NewGallery());
    // Added as b, a; the wizard keeps them sorted as a, b.
    wizard.picture_answers = {paths};
    wizard.AddButton().click();
    EXPECT_EQ(wizard.TakeGallery(), nullptr);  // not before acceptance
    FinishWizard(wizard, root_ + "web/", paged);
    ASSERT_EQ(wizard.result(), QDialog::Accepted);
    EXPECT_EQ(wizard.PictureFiles(),
              (std::vector<std::string>{root_ + "fotos/a.jpg", root_ + "fotos/b.jpg"}));
    // Only after acceptance does TakeGallery hand over the gallery it owns.
    const std::unique_ptr<Gallery> gallery = wizard.TakeGallery();
    ASSERT_NE(gallery, nullptr);
    const Gallery defaults(ReadGalleryDefaults(Profile()));
    EXPECT_EQ(gallery->gallery_name, "Sommer am See");
    EXPECT_EQ(gallery->gallery_description, "Zeile 1\r\nZeile <b>2</b>");
    EXPECT_EQ(gallery->thumbs_horz, 4);
    // Per page is 8 only with paged index pages, otherwise 0, and the index template is chosen the
    // same way.
    EXPECT_EQ(gallery->thumbs_per_page, paged ? 8 : 0);
    EXPECT_EQ(gallery->html_template_index,
              FindInProgramTree(paged ? "template_index_pages.htm" : "template_index.htm"));
    EXPECT_EQ(gallery->html_template_page, FindInProgramTree("template_image.htm"));
    EXPECT_FALSE(gallery->html_template_index.empty());
    EXPECT_FALSE(gallery->html_template_page.empty());
    EXPECT_TRUE(gallery->keepimagesize);
    EXPECT_EQ(gallery->img_max_width, 0);
    EXPECT_EQ(gallery->img_max_height, 0);
    // The one border value sets both the thumbnail and the image border to 2.
    EXPECT_EQ(gallery->thumb_border, 2);
    EXPECT_EQ(gallery->img_border, 2);
    EXPECT_EQ(gallery->dest_dir, root_ + "web/");
    EXPECT_TRUE(gallery->sharpen_thumbnails);
    // The chosen pictures are not in the gallery itself; they remain available through
    // PictureFiles.
    EXPECT_EQ(gallery->Count(), 0);
    // Every field the wizard does not ask for keeps its default.
    EXPECT_EQ(gallery->jpeg_quality, defaults.jpeg_quality);
    EXPECT_EQ(gallery->thumb_width, defaults.thumb_width);
    EXPECT_EQ(gallery->dest_index_filename, defaults.dest_index_filename);
  }
}

TEST_F(WizardDialogTest, ThePictureDialogOffersTheRegisteredFormats) {
  const QStringList filters = PictureNameFilters();
  ASSERT_FALSE(filters.isEmpty());
  // The filter texts stay English even though German translations are installed.
  EXPECT_TRUE(filters.front().startsWith("All images (*.bmp *.ico *.wmf"));
  EXPECT_TRUE(filters.contains("JPG images (*.jfif *.jpg *.jpe *.jpeg)"));
}

class WizardCommandTest : public WizardDialogTest {};

TEST_F(WizardCommandTest, TheNewGalleryReplacesTheDocumentAndItsPicturesAreAdded) {
  const std::vector<std::string> paths = WritePictures({"b.jpg", "a.jpg"});
  test::ScriptedMainWindow window;
  // A named, saved and unmodified document, so the command asks no save question before the
  // wizard.
  window.galleryDocument().gallery().gallery_name = "alt";
  window.SetFileName(root_ + "alt.gdf");
  window.SetModified(false);
  ASSERT_TRUE(window.Action(MainAction::GalleryWizard)->isEnabled());
  // Runs when the window opens its WizardDialog and checks that the window is its parent.
  test::DialogAnswer<WizardDialog> answer([&](WizardDialog& wizard) {
    EXPECT_EQ(wizard.parentWidget(), &window);
    FinishWizard(wizard, root_ + "web/", false);
  });
  ui_.answers = {ButtonCode::No};  // finish without pictures in the wizard
  window.Action(MainAction::GalleryWizard)->trigger();
  ASSERT_TRUE(answer.answered());
  const Gallery& gallery = window.galleryDocument().gallery();
  EXPECT_EQ(gallery.gallery_name, "Sommer am See");
  EXPECT_EQ(window.HeadTab().NameEdit().text(), "Sommer am See");
  // The new gallery has no file name and counts as modified, so it is a new unsaved document.
  EXPECT_EQ(window.document().FileName(), "");
  EXPECT_TRUE(window.document().IsModified());
  EXPECT_EQ(window.Pages().currentWidget(), &window.PicturesPage());
  // No pictures were chosen, so none are added.
  EXPECT_EQ(gallery.Count(), 0);
}

// The "Done when" path: the welcome dialog's first choice, the wizard with the real picture
// dialog, a build of the new gallery and the browser, without leaving the window.
TEST_F(WizardCommandTest, FromTheWelcomeDialogThroughTheWizardToABuiltAndBrowsedGallery) {
  WritePictures({"b.jpg", "a.jpg", "c.jpg"});
  // Turns the welcome dialog on, so showing the window opens it.
  Profile().PutBool("General\rShow Welcome Window\r1", true);
  test::ScriptedMainWindow window;
  test::DialogAnswer<WelcomeDialog> welcome(
      [](WelcomeDialog& dialog) { dialog.WizardButton().click(); });
  bool files_answered = false;
  test::DialogAnswer<WizardDialog> answer([&](WizardDialog& wizard) {
    // The window opens a plain WizardDialog, so Add shows the real QFileDialog, caught here from
    // inside the wizard's answer.
    test::DialogAnswer<QFileDialog> files([&](QFileDialog& dialog) {
      EXPECT_EQ(dialog.windowTitle(), "Bilder hinzufügen");
      EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFiles);
      EXPECT_EQ(dialog.nameFilters(), PictureNameFilters());
      EXPECT_EQ(dialog.defaultSuffix(), "jpg");
      dialog.setDirectory(QString::fromStdString(root_ + "fotos"));
      // Qt's own dialog names its file-name field "fileNameEdit"; several quoted names select
      // several files at once.
      auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(name, nullptr);
      name->setText(QStringLiteral("\"b.jpg\" \"a.jpg\" \"c.jpg\""));
      // QFileDialog::accept is protected; QDialog's reaches it.
      static_cast<QDialog&>(dialog).accept();
    });
    wizard.AddButton().click();
    files_answered = files.answered();
    // Moving the last line up gives the order a, c, b.
    wizard.PictureList().setCurrentRow(2);
    wizard.UpButton().click();  // c.jpg before b.jpg
    FinishWizard(wizard, root_ + "web/", false);
  });
  // Both spies are connected before show(), so signals sent during startup are not missed.
  QSignalSpy handled(&window, &DocumentWindow::startupHandled);
  QSignalSpy added(&window.PictureList(), &PictureListPanel::jobEnded);
  window.show();
  ASSERT_TRUE(handled.wait());
  ASSERT_TRUE(welcome.answered());
  ASSERT_TRUE(answer.answered());
  EXPECT_TRUE(files_answered);
  // The add job may already have ended before the wait; then the spy already holds the signal and
  // no wait is needed.
  if (added.isEmpty()) {
    ASSERT_TRUE(added.wait());
  }
  const Gallery& gallery = window.galleryDocument().gallery();
  ASSERT_EQ(gallery.Count(), 3);
  EXPECT_EQ(gallery.ImageAt(0)->filename, root_ + "fotos/a.jpg");
  EXPECT_EQ(gallery.ImageAt(1)->filename, root_ + "fotos/c.jpg");
  EXPECT_EQ(gallery.ImageAt(2)->filename, root_ + "fotos/b.jpg");
  EXPECT_EQ(window.Pages().currentWidget(), &window.PicturesPage());
  EXPECT_TRUE(window.document().IsModified());

  ui_.answers = {ButtonCode::Yes, ButtonCode::Yes, ButtonCode::Yes};  // create missing folders
  QSignalSpy finished(&window, &MainWindow::buildFinished);
  window.Action(MainAction::Start)->trigger();
  ASSERT_TRUE(finished.wait());
  // The built index page must contain the gallery name typed in the wizard.
  std::ifstream index(root_ + "web/index.htm");
  const std::string html((std::istreambuf_iterator<char>(index)), {});
  EXPECT_NE(html.find("Sommer am See"), std::string::npos);
  EXPECT_EQ(window.browser_openings, 1);
  // No answers the save question for the modified document on closing.
  ui_.answers = {ButtonCode::No};
  window.close();
}

TEST_F(WizardCommandTest, TheSaveQuestionComesFirst) {
  test::ScriptedMainWindow window;
  window.SetModified(true);
  // Never runs: the Cancel below stops the command before the wizard opens.
  test::DialogAnswer<WizardDialog> answer([](WizardDialog& wizard) { wizard.reject(); });
  ui_.answers = {ButtonCode::Cancel};
  window.RunWizard();
  EXPECT_EQ(ui_.messages, std::vector<std::string>{"Änderungen speichern?"});
  EXPECT_FALSE(answer.answered());
  // A cancelled save question leaves the document unchanged and still modified.
  EXPECT_TRUE(window.document().IsModified());
}

}  // namespace
}  // namespace lumivo
