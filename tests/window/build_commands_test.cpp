/*
 * Drives the build commands through the shown main window with the sample gallery open, as a user
 * reaches them. The tests cover each refusal of an incomplete document, a full build that reads
 * the controls and opens the browser, an HTML-only run, updates, builds with missing files, a
 * cancelled build, and browsing before any build. ScriptedUi records the message texts, icons and
 * details the window shows and supplies the answers to its questions. browser_openings counts
 * browser launches, and the tests compare these records after each command.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/build_checks.h"
#include "app/build_checks_text.h"
#include "foundation/foundation_init.h"
#include "foundation/settings_store.h"
#include "gallery/gallery.h"
#include "support/sample_gallery.h"
#include "window/app_texts.h"
#include "window/build_runner.h"
#include "window/gallery_document.h"
#include "window/head_data_tab.h"
#include "window/int_edit.h"
#include "window/jpeg_quality_frame.h"
#include "window/progress_dialog.h"
#include "window_fixture.h"

namespace lumivo {
namespace {

using test::ScriptedMainWindow;

// The build commands as a user reaches them: the sample gallery open in the shown window.
class BuildCommandsTest : public test::BuildableGalleryTest {
 protected:
  // Startup must be handled before the gallery is opened. The window must then be active, or
  // QApplication::focusWidget cannot report the control a refusal focused.
  void SetUp() override {
    BuildableGalleryTest::SetUp();
    if (HasFatalFailure()) return;
    window_.SetStartupArguments({});
    // This is stored as false before show, so startup runs with the welcome window setting off.
    Profile().PutBool("General\rShow Welcome Window\r1", false);
    QSignalSpy handled(&window_, &DocumentWindow::startupHandled);
    window_.show();
    ASSERT_TRUE(handled.wait());
    window_.OpenDocumentFile(gallery_file_);
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  }

  void TearDown() override {
    // Closing may ask about the document, which the tests leave modified; answering No lets close
    // finish without saving.
    ui_.answers = {ButtonCode::No};
    window_.close();
  }

  TemporaryProfile profile_;
  test::ScriptedUi ui_;
  ScriptedMainWindow window_;
};

TEST_F(BuildCommandsTest, EachRefusalSelectsTheTabAndFocusesTheControlOfItsField) {
  HeadDataTab& head = window_.HeadTab();
  TemplatesTab& templates = window_.TemplatesPage();
  QLineEdit& index_template = templates.TemplateEdit(TemplateKind::Index);
  QLineEdit& page_template = templates.TemplateEdit(TemplateKind::Image);
  struct Case {
    const char* name;
    std::function<void()> edit;
    BuildRefusal refusal;
    QWidget* tab;
    QWidget* control;
  };
  // Each case spoils one field and triggers Start. The build must refuse with exactly that field's
  // warning, switch to the tab holding the field and put the focus in its control.
  const Case cases[] = {
      {"no index template", [&] { index_template.clear(); }, BuildRefusal::NoIndexTemplate,
       &templates, &index_template},
      {"no page template", [&] { page_template.setText("  "); }, BuildRefusal::NoPageTemplate,
       &templates, &page_template},
      {"neither template exists",
       [&] {
         // Both paths are missing, yet the expected focus is only the index template's edit.
         index_template.setText("/fehlt/index.htm");
         page_template.setText("/fehlt/bild.htm");
       },
       BuildRefusal::TemplatesNotFound, &templates, &index_template},
      {"no destination", [&] { head.DestDirEdit().clear(); }, BuildRefusal::NoDestDir, &head,
       &head.DestDirEdit()},
      {"no index page", [&] { head.IndexEdit().clear(); }, BuildRefusal::NoDestIndex, &head,
       &head.IndexEdit()},
      {"empty thumbnails across", [&] { head.ThumbsHorzEdit().clear(); },
       BuildRefusal::BadThumbsHorz, &head, &head.ThumbsHorzEdit()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Reopening the file restores every field the previous case spoiled, so each case sees only
    // its own edit.
    window_.OpenDocumentFile(gallery_file_);
    // The tests start on a different page from both expected tabs, so the currentWidget check
    // proves the refusal switched tabs.
    window_.Pages().setCurrentIndex(1);  // "&Bilder"
    c.edit();
    // This is cleared after the edit, so only messages from Start count; there must be exactly
    // one, the refusal text.
    ui_.messages.clear();
    QSignalSpy finished(&window_, &MainWindow::buildFinished);
    window_.Action(MainAction::Start)->trigger();
    // A refusal emits buildFinished before trigger returns, so a count works without waiting.
    ASSERT_EQ(finished.count(), 1);
    ASSERT_EQ(ui_.messages, std::vector<std::string>{BuildRefusalText(c.refusal)});
    EXPECT_EQ(ui_.icons.back(), MessageIcon::Warning);
    EXPECT_EQ(window_.Pages().currentWidget(), c.tab);
    EXPECT_EQ(QApplication::focusWidget(), c.control);
    EXPECT_TRUE(window_.isEnabled());
  }
  // None of the six refusals may leave a built gallery behind.
  EXPECT_FALSE(Built());
  EXPECT_EQ(window_.browser_openings, 0);
}

// Build uses the name typed but not saved, disables the window while the progress dialog is up and
// opens the browser once. StartHtmlOnly with the browser setting off opens none. Update redoes a
// picture only after one of its settings changes.
TEST_F(BuildCommandsTest, ABuildCommandBuildsWithTheControlsValuesAndOpensTheBrowser) {
  window_.HeadTab().NameEdit().setText("Aus dem Fenster");
  bool disabled_during_build = false;
  // progressShown arrives while the build runs, so the flag records whether the window was
  // disabled at that moment.
  QObject::connect(&window_.buildRunner(), &BuildRunner::progressShown, &window_,
                   [&](ProgressDialog*) { disabled_during_build = !window_.isEnabled(); });
  QSignalSpy finished(&window_, &MainWindow::buildFinished);
  window_.Action(MainAction::Build)->trigger();
  ASSERT_TRUE(finished.wait());
  EXPECT_TRUE(disabled_during_build);
  EXPECT_TRUE(window_.isEnabled());
  ASSERT_TRUE(Built());
  std::ifstream page(web_ + "index.html");
  const std::string html((std::istreambuf_iterator<char>(page)), {});
  EXPECT_NE(html.find("Aus dem Fenster"), std::string::npos);
  EXPECT_EQ(window_.browser_openings, 1);
  // The name edit left the document modified, and building does not clear that.
  EXPECT_TRUE(window_.document().IsModified());

  // With this setting false, the HTML-only run must not open the browser, so the count stays at 1.
  Profile().PutBool("General\rStart Browser After Generator\r1", false);
  window_.Action(MainAction::StartHtmlOnly)->trigger();
  ASSERT_TRUE(finished.wait());
  EXPECT_EQ(window_.browser_openings, 1);
  EXPECT_TRUE(ui_.messages.empty());

  // The update redoes a picture whose settings changed since the build, and nothing else.
  const auto picture_time = [this] {
    return std::filesystem::last_write_time(
        web_ + "bilder/" + window_.galleryDocument().gallery().ImageAt(0)->last_image_filename);
  };
  const auto before = picture_time();
  window_.Action(MainAction::Update)->trigger();
  ASSERT_TRUE(finished.wait());
  // An update with no changes leaves the first picture's file untouched.
  EXPECT_EQ(picture_time(), before);
  // Lowering the JPEG quality by 10 makes the first picture outdated, so the next update rewrites
  // it.
  window_.HeadTab().ImageQuality().SetQuality(window_.HeadTab().ImageQuality().Quality() - 10);
  window_.Action(MainAction::Update)->trigger();
  ASSERT_TRUE(finished.wait());
  EXPECT_NE(picture_time(), before);
  EXPECT_TRUE(ui_.messages.empty());
}

// A build that could not make everything ends with one summary of what failed (every failure in
// its details), and the browser does not show the broken gallery.
TEST_F(BuildCommandsTest, ABuildWithErrorsEndsWithOneSummaryAndNoBrowser) {
  struct Case {
    const char* name;
    std::function<void()> spoil;
    std::size_t failures;
  };
  // Failures counts lines in the summary's details. The second photo gone gives 1, the whole fotos
  // folder gone gives 3 (one per sample picture), and a missing page template gives 1.
  const Case cases[] = {
      {"a photo deleted while the gallery is open",
       [&] { std::filesystem::remove(window_.galleryDocument().gallery().ImageAt(1)->filename); },
       1},
      {"all photos missing", [&] { std::filesystem::remove_all(root_ + "fotos"); }, 3},
      {"the page template missing",
       [&] {
         window_.TemplatesPage()
             .TemplateEdit(TemplateKind::Image)
             .setText(QString::fromStdString(root_ + "fehlt.htm"));
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The gallery is written anew for each case, because earlier cases deleted photos or changed
    // the template.
    test::WriteBuildableGallery(root_, web_, gallery_file_);
    window_.OpenDocumentFile(gallery_file_);
    // The spoiling comes after opening, so the open document still names the removed files.
    c.spoil();
    ui_.messages.clear();
    ui_.icons.clear();
    ui_.details.clear();
    // The counter is reset because the previous case's build may have opened the browser.
    window_.browser_openings = 0;
    QSignalSpy finished(&window_, &MainWindow::buildFinished);
    window_.Action(MainAction::Build)->trigger();
    ASSERT_TRUE(finished.wait());
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.icons[0], MessageIcon::Warning);
    // Details are split at line ends, so each failure must fill exactly one line.
    const QStringList details = QString::fromStdString(ui_.details[0]).split('\n');
    EXPECT_EQ(static_cast<std::size_t>(details.size()), c.failures);
    EXPECT_EQ(window_.browser_openings, 0);
    EXPECT_TRUE(window_.isEnabled());
    EXPECT_TRUE(Built());  // the index page is there, with what could be made
  }
}

// Escape is pressed on the progress dialog as soon as it appears, which cancels Start. Nothing is
// built, no browser opens and the window is enabled again.
TEST_F(BuildCommandsTest, ACancelledBuildOpensNoBrowser) {
  QObject::connect(&window_.buildRunner(), &BuildRunner::progressShown, &window_,
                   [](ProgressDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
  QSignalSpy finished(&window_, &MainWindow::buildFinished);
  window_.Action(MainAction::Start)->trigger();
  ASSERT_TRUE(finished.wait());
  EXPECT_FALSE(Built());
  EXPECT_EQ(window_.browser_openings, 0);
  EXPECT_TRUE(window_.isEnabled());
}

// The first browse runs with no index file and reports only a message. After index.html is
// written, F4 opens the browser, and the earlier message stays the only one.
TEST_F(BuildCommandsTest, BrowsingBeforeAnyBuildNamesTheJoinedPath) {
  // What the destination field shows is what the gallery holds: browsing looks there.
  window_.HeadTab().DestDirEdit().setText("/anderswo/");
  window_.Action(MainAction::BrowseGallery)->trigger();
  // The missing path is the destination field joined with the index name, not the built location.
  EXPECT_EQ(ui_.messages,
            std::vector<std::string>{"Die Datei \"/anderswo/index.html\" existiert nicht."});
  EXPECT_EQ(window_.browser_openings, 0);

  window_.HeadTab().DestDirEdit().setText(QString::fromStdString(web_));

  test::WriteText(web_ + "index.html", "<html></html>");
  QTest::keyClick(&window_, Qt::Key_F4);
  EXPECT_EQ(window_.browser_openings, 1);
  EXPECT_EQ(ui_.messages.size(), 1u);
}

}  // namespace
}  // namespace lumivo
