/*
 * Tests how the main window handles its start-up. Start replaces "@" with the sample gallery's
 * path, hands the arguments to the window, shows it and waits for startupHandled. Each test then
 * checks the results: whether a build ran (Built() looks for web_'s index.html), whether the
 * window is still visible or enabled, the document's file name and modified flag, and the messages
 * recorded on the way. Message answers are queued before the step that asks for them. DialogAnswer
 * and progressShown handlers act on dialogs from inside the loop that the window runs.
 */
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "foundation/foundation_init.h"
#include "foundation/settings_store.h"
#include "foundation/version.h"
#include "gallery/gallery.h"
#include "support/damaged_gallery_files.h"
#include "support/sample_gallery.h"
#include "window/build_runner.h"
#include "window/gallery_document.h"
#include "window/progress_bar.h"
#include "window/progress_dialog.h"
#include "window/welcome_dialog.h"
#include "window_fixture.h"

namespace lumivo {
namespace {

using test::ScriptedMainWindow;

// The window started with arguments, as the program starts it: shown, and the start-up event
// handled once it has been shown.
class StartupWindowTest : public test::BuildableGalleryTest {
 protected:
  void SetUp() override {
    BuildableGalleryTest::SetUp();
    // The base SetUp's ASSERT only leaves that function, so this check keeps the profile from
    // being touched when the temporary folder is unusable.
    if (HasFatalFailure()) return;
    // The welcome window is off for every test, so a start-up without arguments does not wait on a
    // dialog; the welcome tests turn it back on before Start.
    Profile().PutBool("General\rShow Welcome Window\r1", false);
  }

  // Shows the window with `args` ("@" is the sample gallery) and waits for the start-up.
  void Start(ScriptedMainWindow& window, std::vector<std::string> args) {
    // Only an exact "@" is replaced; every other argument, switches included, is passed on
    // unchanged.
    for (std::string& arg : args) {
      if (arg == "@") arg = gallery_file_;
    }
    window.SetStartupArguments(args);
    // The spy is connected before show(), so a startupHandled emitted during show() is still
    // counted.
    QSignalSpy handled(&window, &DocumentWindow::startupHandled);
    window.show();
    // wait() runs the event loop until the signal arrives or QSignalSpy's timeout passes; a
    // timeout ends the test at once.
    ASSERT_TRUE(handled.wait());
  }

  TemporaryProfile profile_;
  test::ScriptedUi ui_;
};

// Per the table, only an upper-case "/B" in the second place builds, and a third-place "/Q" ends
// the program even when nothing was built. "/Q" in the second place, by contrast, leaves the
// window open.
TEST_F(StartupWindowTest, CommandLines) {
  const struct {
    const char* name;
    std::vector<std::string> args;
    bool built;
    bool open_afterwards;
    bool gallery_opened;
  } cases[] = {
      {"lower-case switch: no build, ends at once", {"@", "/b", "/Q"}, false, false, true},
      {"/Q in position 2: no build, stays open", {"@", "/Q"}, false, true, true},
      {"another word: no build, ends", {"@", "bauen", "/Q"}, false, false, true},
      {"no such file: nothing opened or built, ends",
       {"fehlt.gdf", "/B", "/Q"},
       false,
       false,
       false},
      {"a gallery alone stays open", {"@"}, false, true, true},
  };
  // Each case gets a fresh window and closes it. Because no case builds, index.html never appears
  // and cannot leak into the next case's Built().
  for (const auto& c : cases) {
    ScriptedMainWindow window;
    Start(window, c.args);
    EXPECT_EQ(Built(), c.built) << c.name;
    EXPECT_EQ(window.isVisible(), c.open_afterwards) << c.name;
    // For the missing file the name stays different from the sample path, which is what
    // gallery_opened false expects.
    EXPECT_EQ(window.document().FileName() == gallery_file_, c.gallery_opened) << c.name;
    EXPECT_FALSE(window.document().IsModified()) << c.name;
    // Even the missing file produces no message.
    EXPECT_TRUE(ui_.messages.empty()) << c.name;
    window.close();
  }
}

// "lumivo G.gdf /B /Q" on a damaged file shows the reader's reason, builds nothing and keeps
// neither pictures nor the file's name, so that "Speichern" cannot write over the file; opening
// it from the menu over another gallery does the same.
TEST_F(StartupWindowTest, DamagedGalleryFilesAreNeitherTakenNorBuilt) {
  // The damaged variants are derived from a file that already holds mini-thumbnails, so damage to
  // those parts can be produced too.
  test::AddMiniThumbnails(gallery_file_);
  const std::string intact = test::ReadAll(gallery_file_);
  const std::string damaged_file = root_ + "beschaedigt.gdf";
  // Only cases whose outcome is Damaged are used; the other read outcomes are skipped.
  for (const test::GalleryFileCase& c : test::GalleryFileCases()) {
    if (c.outcome != test::ReadOutcome::Damaged) continue;
    SCOPED_TRACE(c.name);
    const std::string bytes = c.make(intact);
    test::WriteAll(damaged_file, bytes);
    std::string reason;
    // The expected text is taken from the loader itself: it is whatever DamagedGalleryError
    // carries for these bytes.
    try {
      Gallery().LoadFromFile(damaged_file);
    } catch (const DamagedGalleryError& e) {
      reason = e.what();
    }
    // A case marked Damaged must make the loader throw; otherwise there is no reason to compare
    // against.
    ASSERT_FALSE(reason.empty());

    // Cleared so that each window's comparison sees only its own message.
    ui_.messages.clear();
    ScriptedMainWindow started;
    Start(started, {damaged_file, "/B", "/Q"});
    EXPECT_FALSE(Built());
    EXPECT_EQ(ui_.messages, std::vector<std::string>{reason});
    EXPECT_TRUE(started.isVisible()) << "the start-up ends at the error, before /Q";
    // An empty file name is what makes Save ask for a name instead of writing over the damaged
    // file.
    EXPECT_EQ(started.document().FileName(), "");
    EXPECT_EQ(started.PictureCount(), 0);
    // save_answers is empty, so Next returns nullopt and the save dialog counts as cancelled.
    started.SaveAction()->trigger();  // asks for a new name; cancelled
    started.close();

    ui_.messages.clear();
    ScriptedMainWindow opened;
    Start(opened, {"@"});
    // The sample gallery's three pictures are loaded first, so the later count of 0 proves that
    // the old gallery was dropped too.
    ASSERT_EQ(opened.PictureCount(), 3);
    // ChooseOpenFile takes this path from the queue instead of showing a dialog.
    opened.open_answers = {damaged_file};
    opened.OpenAction()->trigger();
    EXPECT_EQ(ui_.messages, std::vector<std::string>{reason});
    EXPECT_EQ(opened.document().FileName(), "");
    EXPECT_EQ(opened.PictureCount(), 0);
    EXPECT_EQ(opened.galleryDocument().gallery().gallery_name, "");
    opened.SaveAction()->trigger();
    // rfind(..., 0) == 0 checks that the last logged dialog was a save dialog.
    EXPECT_EQ(opened.dialog_log.back().rfind("save ", 0), 0u) << "a new name is asked for";
    opened.close();
    // The cancelled saves must leave both files byte for byte as they were.
    EXPECT_EQ(test::ReadAll(damaged_file), bytes);
    EXPECT_EQ(test::ReadAll(gallery_file_), intact);
  }
}

TEST_F(StartupWindowTest, BuildAndQuitShowsProgressAndAsksToSaveTheNewRecords) {
  ScriptedMainWindow window;
  std::vector<BuildEvent> events;
  std::vector<QString> actions;
  ProgressDialog* shown = nullptr;
  // Runs when the progress dialog appears. At that moment the dialog must be visible and the main
  // window disabled for the build.
  QObject::connect(&window.buildRunner(), &BuildRunner::progressShown, [&](ProgressDialog* dialog) {
    shown = dialog;
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(window.isEnabled());
  });
  // With window as context, this connection is dropped if the window goes away first.
  QObject::connect(&window.buildRunner(), &BuildRunner::eventReported, &window,
                   [&](const BuildEvent& event, const QImage&) {
                     events.push_back(event);
                     if (shown) actions.push_back(shown->ActionText());
                   });
  // Yes to the save question writes the build records into gallery_file_, which is reloaded below.
  ui_.answers = {ButtonCode::Yes};
  Start(window, {"@", "/B", "/Q"});

  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(Built());
  EXPECT_FALSE(window.isVisible());
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0], "Änderungen speichern?");
  Gallery saved;
  // A fresh Gallery reads the file back, so the check sees what was written to disk.
  ASSERT_TRUE(saved.LoadFromFile(gallery_file_));
  EXPECT_GT(saved.ImageAt(0)->last_image_width, 0);  // the build records were saved

  // In order: metadata of all three pictures first, the index page before the picture pages.
  ASSERT_GE(events.size(), 3u);
  // Events 0, 1 and 2 read the metadata of pictures 0, 1 and 2 in turn.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(events[static_cast<std::size_t>(i)].step, BuildStep::ReadMetadata);
    EXPECT_EQ(events[static_cast<std::size_t>(i)].picture, i);
  }
  // The index page comes first, so the last event is the page of the last picture, index 2.
  EXPECT_EQ(events.back().step, BuildStep::WritePage);
  EXPECT_EQ(events.back().picture, 2);
}

TEST_F(StartupWindowTest, TheProgressWindowShowsEachReport) {
  ScriptedMainWindow window;
  struct Seen {
    QString action;
    QString file;
    int percent;
  };
  std::vector<Seen> seen;
  ProgressDialog* dialog = nullptr;
  QObject::connect(&window.buildRunner(), &BuildRunner::progressShown, [&](ProgressDialog* shown) {
    dialog = shown;
    // At the moment it is shown, the dialog carries its general caption; the per-step text comes
    // only with the reports.
    EXPECT_EQ(shown->ActionText(), "Galerie wird erzeugt");
    // Queued after the dialog's own connection, so it sees the shown event.
    QObject::connect(
        &window.buildRunner(), &BuildRunner::eventReported, shown,
        [&seen, shown](const BuildEvent&, const QImage&) {
          // The values are read when the queued call runs, after the dialog has taken in the same
          // report. shown is the context, so nothing is recorded once the dialog is destroyed.
          seen.push_back({shown->ActionText(), shown->FileText(), shown->Bar().Progress()});
        },
        Qt::QueuedConnection);
  });
  // Without "/Q" the window stays open after the build, so its state can be checked.
  Start(window, {"@", "/B"});
  ASSERT_NE(dialog, nullptr);
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front().action, "Lese Metadaten");
  // The first report is the first metadata step, still at 0 percent.
  EXPECT_EQ(seen.front().percent, 0);
  const auto writing =
      std::find_if(seen.begin(), seen.end(), [](const Seen& s) { return s.action == "Erzeuge"; });
  ASSERT_NE(writing, seen.end());
  EXPECT_TRUE(writing->file.endsWith(".jpg") || writing->file.endsWith(".html"));
  // With integer division, 10 * 2 / 3 is 6, so 90 + 6 gives 96.
  EXPECT_EQ(seen.back().percent, 96);  // the page of picture 3 of 3: 90 + 10 * 2 / 3
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(window.isEnabled());
  // The build records mark the document modified, so close() asks to save; the queued No discards
  // them.
  EXPECT_TRUE(window.document().IsModified());
  ui_.answers = {ButtonCode::No};
  window.close();
}

TEST_F(StartupWindowTest, CancelStopsTheBuildAtItsNextReport) {
  ScriptedMainWindow window;
  QObject::connect(&window.buildRunner(), &BuildRunner::progressShown, [](ProgressDialog* dialog) {
    // The click comes as soon as the dialog is shown, so the build stops at its first report. No
    // thumbnail, picture or page is written.
    QTest::mouseClick(&dialog->CancelButton(), Qt::LeftButton);
  });
  Start(window, {"@", "/B", "/Q"});
  EXPECT_TRUE(std::filesystem::is_empty(web_ + "thumbs"));
  EXPECT_TRUE(std::filesystem::is_empty(web_ + "bilder"));
  EXPECT_FALSE(Built());  // no page was written
  // The cancelled build still lets "/Q" end the program.
  EXPECT_FALSE(window.isVisible());
}

TEST_F(StartupWindowTest, EscapeInTheProgressWindowCancelsToo) {
  ScriptedMainWindow window;
  QObject::connect(&window.buildRunner(), &BuildRunner::progressShown,
                   [](ProgressDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
  // Without "/Q" the window stays open after the escape.
  Start(window, {"@", "/B"});
  EXPECT_FALSE(Built());
  EXPECT_TRUE(window.isVisible());
  window.close();
}

TEST_F(StartupWindowTest, QuitWithChangesAndCancelKeepsTheProgramRunning) {
  ScriptedMainWindow window;
  // Cancel answers the save question that "/Q" asks after the build.
  ui_.answers = {ButtonCode::Cancel};
  Start(window, {"@", "/B", "/Q"});
  EXPECT_TRUE(Built());
  EXPECT_EQ(ui_.messages, std::vector<std::string>{"Änderungen speichern?"});
  // Cancel keeps the window open with its changes; the later No lets close() go ahead without
  // saving.
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(window.document().IsModified());
  ui_.answers = {ButtonCode::No};
  window.close();
}

TEST_F(StartupWindowTest, AFailingBuildIsShownAndTheProgramStaysOpen) {
  // The index page cannot be written where a folder of its name stands.
  std::filesystem::create_directories(web_ + "index.html");
  ScriptedMainWindow window;
  Start(window, {"@", "/B", "/Q"});
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.icons[0], MessageIcon::Error);
  // The error keeps "/Q" from ending the program, and the window is enabled again.
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(window.isEnabled());
  ui_.answers = {ButtonCode::No};
  window.close();
}

// "/B /Q" over a gallery with a missing photo: the build goes on while the window repaints, its
// errors are summed up once, the records are offered for saving, and the program ends.
TEST_F(StartupWindowTest, BuildAndQuitWithErrorsSumsThemUpThenEnds) {
  Gallery gallery;
  ASSERT_TRUE(gallery.LoadFromFile(gallery_file_));
  // The first picture's source file is removed, so the build reports an error for it.
  std::filesystem::remove(gallery.ImageAt(0)->filename);
  ScriptedMainWindow window;
  ui_.answers = {ButtonCode::No};
  Start(window, {"@", "/B", "/Q"});
  // The first message is the warning that sums up the errors, with the list in its details. The
  // second is the save question.
  ASSERT_EQ(ui_.messages.size(), 2u);
  EXPECT_EQ(ui_.icons[0], MessageIcon::Warning);
  EXPECT_FALSE(ui_.details[0].empty());
  EXPECT_EQ(ui_.messages[1], "Änderungen speichern?");
  // OpenIndexInBrowser counts its calls, so 0 means no browser was started after the failed build.
  EXPECT_EQ(window.browser_openings, 0);
  EXPECT_FALSE(window.isVisible());
}

// A gallery file named on the command line that cannot be read: its error, no half gallery, no
// build, and the window stays open.
TEST_F(StartupWindowTest, AnUnreadableGalleryFileOnTheCommandLineIsReported) {
  // The file is overwritten with bytes the loader cannot read.
  test::WriteAll(gallery_file_, "Zufall\x01\x02");
  ScriptedMainWindow window;
  Start(window, {"@", "/B", "/Q"});
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.icons[0], MessageIcon::Error);
  EXPECT_FALSE(Built());
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.document().FileName(), "");
  // Nothing is kept from the failed read, not even part of a gallery.
  EXPECT_EQ(window.galleryDocument().gallery().Count(), 0);
  window.close();
}

// The window repaints and takes events while a build runs: the event loop is the window's own.
TEST_F(StartupWindowTest, TheWindowStaysResponsiveDuringABuild) {
  // Starting the browser after the build is turned off, so the build ends without that step.
  Profile().PutBool("General\rStart Browser After Generator\r1", false);
  ScriptedMainWindow window;
  Start(window, {"@"});
  QSignalSpy finished(&window, &MainWindow::buildFinished);
  bool running_after_trigger = false;
  int timer_ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { ++timer_ticks; });
  // A zero-interval timer ticks on each pass of the event loop, so ticks can only come from a loop
  // running.
  timer.start(0);
  window.BuildAction(BuildMode::Full)->trigger();
  // A disabled window right after the trigger shows that the build is still running.
  running_after_trigger = !window.isEnabled();
  EXPECT_EQ(timer_ticks, 0);  // the command returned without running the event loop itself
  ASSERT_TRUE(finished.wait());
  EXPECT_TRUE(running_after_trigger);
  // Ticks during finished.wait() show that the build's reports came through the normal event loop.
  EXPECT_GT(timer_ticks, 0);
  EXPECT_TRUE(Built());
  ui_.answers = {ButtonCode::No};
  window.close();
}

TEST_F(StartupWindowTest, WithoutArgumentsTheWelcomeDialogOffersANewGallery) {
  Profile().PutBool("General\rShow Welcome Window\r1", true);
  ScriptedMainWindow window;
  // Clicks "new gallery" from inside the welcome dialog's own event loop.
  test::DialogAnswer<WelcomeDialog> answer(
      [](WelcomeDialog& dialog) { dialog.NewGalleryButton().click(); });
  Start(window, {});
  EXPECT_TRUE(answer.answered());
  EXPECT_EQ(window.document().FileName(), "");
  EXPECT_FALSE(window.document().IsModified());
  // A new gallery without a name shows only the program name and version.
  EXPECT_EQ(window.windowTitle(), "Lumivo " LUMIVO_VERSION);
  window.close();
}

TEST_F(StartupWindowTest, TheWelcomeDialogOpensARecentFile) {
  Profile().PutBool("General\rShow Welcome Window\r1", true);
  // The recent-files list holds the sample gallery, which the dialog shows in its file list.
  Profile().PutList("Most Recently Used Files", {gallery_file_}, true, true);
  ScriptedMainWindow window;
  test::DialogAnswer<WelcomeDialog> answer([](WelcomeDialog& dialog) {
    dialog.FileList().setCurrentRow(1);
    dialog.OpenFileButton().click();
  });
  Start(window, {});
  EXPECT_EQ(window.document().FileName(), gallery_file_);
  EXPECT_EQ(window.galleryDocument().gallery().Count(), 3);
  window.close();
}

TEST_F(StartupWindowTest, LoadLastGalleryOpensItOrFallsBackToTheWelcomeDialog) {
  // With this setting the start-up opens the newest recent file directly, without the welcome
  // dialog.
  Profile().PutBool("General\rLoad Last Gallery\r0", true);
  Profile().PutList("Most Recently Used Files", {gallery_file_}, true, true);
  {
    ScriptedMainWindow window;
    Start(window, {});
    EXPECT_EQ(window.document().FileName(), gallery_file_);
    window.close();
  }
  // Once the file is gone, loading the last gallery fails and the welcome dialog is shown instead.
  std::filesystem::remove(gallery_file_);
  Profile().PutBool("General\rShow Welcome Window\r1", true);
  ScriptedMainWindow window;
  test::DialogAnswer<WelcomeDialog> answer(
      [](WelcomeDialog& dialog) { dialog.NewGalleryButton().click(); });
  Start(window, {});
  EXPECT_TRUE(answer.answered());
  EXPECT_EQ(window.document().FileName(), "");
  window.close();
}

TEST_F(StartupWindowTest, TheBuildCommandOfTheMenu) {
  Profile().PutBool("General\rStart Browser After Generator\r1", false);
  ScriptedMainWindow window;
  Start(window, {"@"});
  QSignalSpy finished(&window, &MainWindow::buildFinished);
  // The menu's full build runs the same builder without start arguments.
  window.BuildAction(BuildMode::Full)->trigger();
  ASSERT_TRUE(finished.wait());
  EXPECT_EQ(finished.count(), 1);
  EXPECT_TRUE(Built());
  EXPECT_TRUE(window.document().IsModified());
  // F9 is bound to the Complete build mode, not to Full.
  EXPECT_EQ(window.BuildAction(BuildMode::Complete)->shortcut(), QKeySequence(Qt::Key_F9));
  ui_.answers = {ButtonCode::No};
  window.close();
}

}  // namespace
}  // namespace lumivo
