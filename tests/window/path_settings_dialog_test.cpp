/*
 * Tests the path settings dialog on its own and through the main window's "&Pfade ..." command.
 * ScriptedPathDialog replaces the folder chooser with a queue of answers and records each
 * chooser's start folder and prompt and each folder it would open on the desktop, so fallbacks can
 * be checked without a real file dialog. The fixture makes a temporary tree in which only
 * web/thumbs exists. The command fixture seeds the gallery's path fields, copies them into the
 * window's controls and clears the modified flag, so every check sees only what the dialog did.
 */
#include "window/path_settings_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <filesystem>

#include "foundation/file_helpers.h"
#include "foundation/foundation_init.h"
#include "gallery/gallery.h"
#include "window/gallery_document.h"
#include "window/head_data_tab.h"
#include "window_fixture.h"

namespace lumivo {
namespace {

// The dialog with its folder dialog answered from a queue (nullopt: cancelled), logging where
// each chooser started and with which prompt, and the folders it would explore.
class ScriptedPathDialog : public PathSettingsDialog {
 public:
  using PathSettingsDialog::PathSettingsDialog;
  // Each chooser call takes the front answer. An empty queue answers like a cancel, so a test that
  // queues nothing sees every chooser cancelled.
  std::deque<std::optional<std::string>> folder_answers;
  // One "start | prompt" entry per chooser call, cancelled calls included.
  std::vector<std::string> chooser_log;
  // The paths handed to OpenWithDesktop, in call order; nothing is opened for real.
  std::vector<std::string> explored;

 protected:
  std::optional<std::string> ChooseFolderIn(const std::string& start,
                                            const std::string& prompt) override {
    // The call is logged before the queue is consulted, which lets the fallback test see the start
    // folders of cancelled choices too.
    chooser_log.push_back(start + " | " + prompt);
    if (folder_answers.empty()) return std::nullopt;
    // The answer is copied out before pop_front destroys the front element.
    std::optional<std::string> answer = folder_answers.front();
    folder_answers.pop_front();
    return answer;
  }
  void OpenWithDesktop(const std::string& path) override { explored.push_back(path); }
};

class PathSettingsDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // root_ ends with a slash so tests can append relative paths directly. web/thumbs is the only
    // folder created; the chooser and explore checks rely on every other path being absent.
    root_ = dir_.path().toStdString() + "/";
    std::filesystem::create_directories(root_ + "web/thumbs");
  }

  // Members are built in declaration order, so profile_ and ui_ exist before the directory and
  // anything a test creates.
  TemporaryProfile profile_;
  test::ScriptedUi ui_;
  QTemporaryDir dir_;
  std::string root_;
};

// True when every control's enabled state equals `enabled`. An empty list also gives true.
bool AllEnabled(const QList<QWidget*>& controls, bool enabled) {
  return std::all_of(controls.begin(), controls.end(),
                     [enabled](const QWidget* control) { return control->isEnabled() == enabled; });
}

TEST_F(PathSettingsDialogTest, OpensWithThePlacesAndEnablesTheOwnFoldersFields) {
  // The images follow the thumbnails, so their folder is empty. Form() must hand this form back
  // unchanged.
  const PathForm form{"/web/", ThumbsPlace::Own, "/web/t/", "t/", ImagesPlace::LikeThumbs, "",
                      "b/"};
  ScriptedPathDialog dialog(form);
  EXPECT_EQ(dialog.windowTitle(), "Pfade");
  EXPECT_EQ(dialog.Form(), form);
  EXPECT_TRUE(dialog.ThumbsOwnRadio().isChecked());
  EXPECT_TRUE(dialog.ImagesLikeThumbsRadio().isChecked());
  EXPECT_EQ(dialog.ImagesDestDirEdit().text(), "");
  // The count is checked because AllEnabled is true for an empty list, which would let the enable
  // checks below pass without checking anything.
  EXPECT_EQ(dialog.ThumbsControls().size(), 8);
  EXPECT_TRUE(AllEnabled(dialog.ThumbsControls(), true));
  EXPECT_TRUE(AllEnabled(dialog.ImagesControls(), false));
  EXPECT_TRUE(dialog.OkButton().isDefault());
  EXPECT_EQ(dialog.CancelButton().text(), "Abbruch");
  // A freshly opened dialog reports no change. The first user action below turns PathsChanged
  // true.
  EXPECT_FALSE(dialog.PathsChanged());

  // Thumbnails "like HTML" disables all eight own-folder controls and counts as a change.
  dialog.ThumbsLikeHtmlRadio().click();
  EXPECT_TRUE(AllEnabled(dialog.ThumbsControls(), false));
  EXPECT_TRUE(dialog.PathsChanged());
  // The images controls are enabled only for the images' own place: LikeHtml disables them just as
  // LikeThumbs does.
  dialog.ImagesOwnRadio().click();
  EXPECT_TRUE(AllEnabled(dialog.ImagesControls(), true));
  dialog.ImagesLikeHtmlRadio().click();
  EXPECT_TRUE(AllEnabled(dialog.ImagesControls(), false));
}

TEST_F(PathSettingsDialogTest, EachEditAndEachOptionClickMarksAChange) {
  const PathForm form{"/web/", ThumbsPlace::Own, "/t/", "t/", ImagesPlace::LikeHtml, "", ""};
  // Each edit runs on a fresh dialog, so no edit can hide another's failure. The index printed
  // with a failure names the edit.
  const std::vector<std::function<void(PathSettingsDialog&)>> edits = {
      [](PathSettingsDialog& d) { QTest::keyClicks(&d.DestDirEdit(), "x"); },
      [](PathSettingsDialog& d) { QTest::keyClicks(&d.ThumbsPathEdit(), "x"); },
      [](PathSettingsDialog& d) { d.ImagesPathEdit().setText("x"); },
      [](PathSettingsDialog& d) { d.ThumbsOwnRadio().click(); },  // already selected
      [](PathSettingsDialog& d) { d.ImagesLikeThumbsRadio().click(); },
  };
  for (std::size_t i = 0; i < edits.size(); ++i) {
    ScriptedPathDialog dialog(form);
    edits[i](dialog);
    EXPECT_TRUE(dialog.PathsChanged()) << i;
  }
}

TEST_F(PathSettingsDialogTest, OkChecksWarnFocusTheFieldAndKeepTheDialogOpen) {
  // Both places are Own and all four own fields are empty, so OK fails four times in a fixed
  // order: thumbnails folder, thumbnails URL, images folder, images URL.
  ScriptedPathDialog dialog({"/web/", ThumbsPlace::Own, "", "", ImagesPlace::Own, "", ""});
  dialog.show();
  // Each step fills the field the previous step warned about and presses OK again. It expects
  // exactly one warning and the focus on the next empty field.
  const struct {
    QLineEdit* fill;  // filled before the next press of OK
    const char* message;
    QLineEdit* focus;
  } steps[] = {
      {nullptr, "Bitte geben Sie das Ziel-Verzeichnis für die Thumbnails an.",
       &dialog.ThumbsDestDirEdit()},
      {&dialog.ThumbsDestDirEdit(), "Bitte geben Sie den URL-Pfad für die Thumbnails an.",
       &dialog.ThumbsPathEdit()},
      {&dialog.ThumbsPathEdit(), "Bitte geben Sie das Ziel-Verzeichnis für die Bilder an.",
       &dialog.ImagesDestDirEdit()},
      {&dialog.ImagesDestDirEdit(), "Bitte geben Sie den URL-Pfad für die Bilder an.",
       &dialog.ImagesPathEdit()},
  };
  for (const auto& step : steps) {
    // "gibt-es-nicht" names a folder that does not exist. Passing this check shows that only empty
    // fields are refused.
    if (step.fill != nullptr) step.fill->setText("gibt-es-nicht");
    // Clearing the log on every step makes the expectation see only this press's warning.
    ui_.messages.clear();
    // Focusing OK first proves that the dialog moved the focus to the field, not that the focus
    // merely stayed there.
    dialog.OkButton().setFocus();
    QTest::mouseClick(&dialog.OkButton(), Qt::LeftButton);
    ASSERT_EQ(ui_.messages, std::vector<std::string>{step.message});
    EXPECT_EQ(ui_.icons.back(), MessageIcon::Warning);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.focusWidget(), step.focus);
  }
  // Folders that do not exist are not refused.
  dialog.ImagesPathEdit().setText("b");
  ui_.messages.clear();
  // Confirm() is the check OK runs. With all four fields filled it accepts and hides the dialog
  // without a message.
  dialog.Confirm();
  EXPECT_TRUE(ui_.messages.empty());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_FALSE(dialog.isVisible());
}

TEST_F(PathSettingsDialogTest, FolderChoosersStartWithFallbacksAndPrompts) {
  const std::string web = root_ + "web/";
  const std::string missing = root_ + "fehlt/";
  // The HTML and thumbnails folders point to a missing folder. The images folder is the existing
  // web/thumbs, written without a trailing slash.
  ScriptedPathDialog dialog(
      {missing, ThumbsPlace::Own, missing, "t/", ImagesPlace::Own, web + "thumbs", "b/"});
  const std::string html_prompt = "Bitte wählen Sie das Ziel-Verzeichnis aus:";
  const std::string thumbs_prompt =
      "Bitte wählen Sie das Ziel-Verzeichnis für die Thumbnail-Dateien aus:";
  const std::string images_prompt =
      "Bitte wählen Sie das Ziel-Verzeichnis für die Bild-Dateien aus:";

  // Nothing exists: the home folder; a cancelled choice changes nothing.
  dialog.FolderButton(PathFolder::Html).click();
  dialog.FolderButton(PathFolder::Thumbs).click();
  // Both choosers were cancelled by the empty queue and left the fields as they were.
  EXPECT_FALSE(dialog.PathsChanged());
  // The HTML folder exists: the thumbnails' chooser falls back to it; confirmed folders get
  // the slash and mark a change.
  dialog.folder_answers = {web, web + "t"};
  // The HTML field still holds the missing folder, so this chooser also starts at home. Its answer
  // is web, which then exists in the field.
  dialog.FolderButton(PathFolder::Html).click();
  EXPECT_EQ(dialog.DestDirEdit().text().toStdString(), web);
  EXPECT_TRUE(dialog.PathsChanged());
  // The thumbnails folder is missing, so its chooser falls back to the HTML folder just set. The
  // answer web + "t" comes back with a slash appended.
  dialog.FolderButton(PathFolder::Thumbs).click();
  EXPECT_EQ(dialog.ThumbsDestDirEdit().text().toStdString(), web + "t/");
  // The images folder exists and is used as it stands, without a slash. The queue is empty, so
  // this choice is cancelled.
  dialog.FolderButton(PathFolder::Images).click();
  EXPECT_EQ(dialog.chooser_log,
            (std::vector<std::string>{
                HomeFolder() + " | " + html_prompt, HomeFolder() + " | " + thumbs_prompt,
                HomeFolder() + " | " + html_prompt, web + " | " + thumbs_prompt,
                web + "thumbs | " + images_prompt}));

  // Explore opens only an existing folder.
  dialog.ExploreButton(PathFolder::Html).click();
  // Explore on the HTML folder opens web, and the images folder opens web/thumbs.
  dialog.ExploreButton(PathFolder::Thumbs).click();  // web/t/ does not exist
  dialog.ExploreButton(PathFolder::Images).click();
  dialog.DestDirEdit().clear();
  // An empty HTML field opens nothing, which leaves two explored paths.
  dialog.ExploreButton(PathFolder::Html).click();
  EXPECT_EQ(dialog.explored, (std::vector<std::string>{web, web + "thumbs"}));
}

class PathSettingsCommandTest : public PathSettingsDialogTest {
 protected:
  void SetUp() override {
    PathSettingsDialogTest::SetUp();
    Gallery& gallery = window_.galleryDocument().gallery();
    gallery.dest_dir = "/web/";
    gallery.thumbs_dest_dir = "/web/t/";
    gallery.thumbs_url_prefix = "t/";
    // ":=thumbs" is the stored form that the dialog reads as "images like thumbnails", as the
    // command tests check.
    gallery.img_dest_dir = ":=thumbs";
    gallery.img_url_prefix = "img";
    window_.GalleryToControls();
    // The modified flag is cleared after filling the controls, so IsModified reflects only the
    // dialog's outcome.
    window_.SetModified(false);
  }

  // Runs "&Pfade ..." with `act` answering the dialog.
  void Run(const std::function<void(PathSettingsDialog&)>& act) {
    // The answer is prepared before the command runs. answered() proves that the dialog was
    // reached and `act` ran.
    test::DialogAnswer<PathSettingsDialog> answer(act);
    window_.Action(MainAction::PathSettings)->trigger();
    ASSERT_TRUE(answer.answered());
  }

  const Gallery& gallery() { return window_.galleryDocument().gallery(); }

  test::ScriptedMainWindow window_;
};

TEST_F(PathSettingsCommandTest, ConfirmingUntouchedChangesNothing) {
  Run([](PathSettingsDialog& dialog) {
    EXPECT_TRUE(dialog.ImagesLikeThumbsRadio().isChecked());
    EXPECT_EQ(dialog.ImagesDestDirEdit().text(), "");
    dialog.OkButton().click();
  });
  // The document stays unmodified although confirming rewrites img_dest_dir from ":=thumbs" to
  // ":=THUMBS".
  EXPECT_FALSE(window_.document().IsModified());
  EXPECT_EQ(gallery().img_dest_dir, ":=THUMBS");
  EXPECT_EQ(gallery().img_url_prefix, "img");
}

TEST_F(PathSettingsCommandTest, CancellingLeavesTheFieldsAlone) {
  Run([](PathSettingsDialog& dialog) {
    dialog.ThumbsLikeHtmlRadio().click();
    dialog.DestDirEdit().setText("/anders/");
    dialog.CancelButton().click();
  });
  // Cancel discards both the place switch and the typed destination.
  EXPECT_FALSE(window_.document().IsModified());
  EXPECT_EQ(gallery().dest_dir, "/web/");
  EXPECT_EQ(gallery().thumbs_dest_dir, "/web/t/");
  EXPECT_EQ(gallery().img_dest_dir, ":=thumbs");
}

TEST_F(PathSettingsCommandTest, AConfirmedChangeReachesTheControlsAndMarksTheDocument) {
  // The destination typed into the head-data tab is what the dialog starts with.
  window_.HeadTab().DestDirEdit().setText("/getippt/");
  window_.SetModified(false);
  Run([](PathSettingsDialog& dialog) {
    EXPECT_EQ(dialog.DestDirEdit().text(), "/getippt/");
    dialog.ThumbsLikeHtmlRadio().click();
    dialog.ThumbsPathEdit().setText("thumbs");
    // The surrounding spaces are trimmed to "/neu/". "thumbs" gains a slash and becomes "thumbs/",
    // and "like HTML" empties thumbs_dest_dir.
    dialog.DestDirEdit().setText(" /neu/ ");
    dialog.OkButton().click();
  });
  EXPECT_TRUE(window_.document().IsModified());
  EXPECT_EQ(gallery().dest_dir, "/neu/");
  EXPECT_EQ(gallery().thumbs_dest_dir, "");
  EXPECT_EQ(gallery().thumbs_url_prefix, "thumbs/");
  EXPECT_EQ(gallery().img_dest_dir, ":=THUMBS");
  EXPECT_EQ(gallery().img_url_prefix, "img");
  // The confirmed destination is written back to the head tab's edit as well.
  EXPECT_EQ(window_.HeadTab().DestDirEdit().text(), "/neu/");
}

}  // namespace
}  // namespace lumivo
