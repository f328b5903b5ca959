/*
 * Drives HandleStartup with a StartupHost that records every request as a line of text, so each
 * case checks the exact sequence of calls and the returned StartupEnd. The command-line cases
 * cover opening a gallery file, the build switches and the quit switch. The other cases cover
 * start-up without arguments, where a profile setting, the first recent file and the welcome
 * dialog's choice decide what follows.
 */
#include "app/startup.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <stdexcept>

#include "app_fixture.h"
#include "foundation/foundation_init.h"
#include "foundation/settings_store.h"

namespace lumivo {
namespace {

// The main window reduced to a log of what the start-up asked of it.
class LoggingHost : public StartupHost {
 public:
  // Logs before it may throw, so a failing open still appears in the log. Only a successful open
  // sets the file name and the picture count that the start-up then reads.
  void OpenDocumentFile(const std::string& path) override {
    log.push_back("open " + path);
    if (fail_open) throw std::runtime_error("unreadable");
    file_name = path;
    pictures = pictures_in_file;
  }
  void OpenWithDialog() override { log.push_back("open-dialog"); }
  void SetModified(bool modified) override { log.push_back(modified ? "modified" : "unmodified"); }
  int PictureCount() const override { return pictures; }
  // The mode is logged as its number; the cases show /B as 0, /M as 1, /H as 2 and /U as 3.
  void RunBuild(BuildMode mode, bool start_browser) override {
    log.push_back("build " + std::to_string(static_cast<int>(mode)) +
                  (start_browser ? " browser" : ""));
  }
  void Close() override { log.push_back("close"); }
  bool HasFileName() const override { return !file_name.empty(); }
  std::string FirstRecentFile() const override { return recent; }
  WelcomeResult ExecuteWelcome() override {
    log.push_back("welcome");
    return welcome;
  }
  void RunWizard() override { log.push_back("wizard"); }
  void ShowError(const std::string& message) override { log.push_back("error " + message); }

  std::vector<std::string> log;
  std::string file_name;
  int pictures = 0;
  // The number of pictures the next opened file reports; PictureCount stays 0 until an open
  // succeeds.
  int pictures_in_file = 3;
  bool fail_open = false;
  std::string recent;
  WelcomeResult welcome;
};

class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // The start-up opens only an existing path, as the missing-file case shows, so each case needs
    // a real file; this host never reads its content.
    gallery_ = dir_.filePath("g.gdf").toStdString();
    test::WriteText(gallery_, "<?xml version=\"1.0\"?><lumivo/>");
  }
  TemporaryProfile profile_;
  QTemporaryDir dir_;
  std::string gallery_;
};

TEST_F(StartupTest, CommandLinesOpenBuildAndClose) {
  struct Case {
    const char* name;
    std::vector<std::string> args;  // "@" stands for the existing gallery file
    int pictures_in_file;
    StartupEnd end;
    std::vector<std::string> log;
  };
  const std::string open = "open @";
  // Only a "/Q" third argument closes, and it closes even when the second switch is unknown or
  // lower-case; with /Q second the gallery stays open. A gallery with no pictures skips the build.
  // A missing file or a folder is never opened, yet the start-up still marks the document
  // unmodified and closes.
  const Case cases[] = {
      {"full build and quit",
       {"@", "/B", "/Q"},
       3,
       StartupEnd::Closed,
       {open, "unmodified", "build 0", "close"}},
      {"complete",
       {"@", "/M", "/Q"},
       3,
       StartupEnd::Closed,
       {open, "unmodified", "build 1", "close"}},
      {"update",
       {"@", "/U", "/Q"},
       3,
       StartupEnd::Closed,
       {open, "unmodified", "build 3", "close"}},
      {"lower-case switch",
       {"@", "/b", "/Q"},
       3,
       StartupEnd::Closed,
       {open, "unmodified", "close"}},
      {"quit in position 2", {"@", "/Q"}, 3, StartupEnd::Open, {open, "unmodified"}},
      {"other word", {"@", "/Build", "/Q"}, 3, StartupEnd::Closed, {open, "unmodified", "close"}},
      {"HTML only without quit", {"@", "/H"}, 3, StartupEnd::Open, {open, "unmodified", "build 2"}},
      {"empty gallery", {"@", "/H", "/Q"}, 0, StartupEnd::Closed, {open, "unmodified", "close"}},
      {"missing file",
       {"/nowhere/x.gdf", "/B", "/Q"},
       3,
       StartupEnd::Closed,
       {"unmodified", "close"}},
      {"a folder is no gallery file",
       {"/tmp", "/B", "/Q"},
       3,
       StartupEnd::Closed,
       {"unmodified", "close"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoggingHost host;
    host.pictures_in_file = c.pictures_in_file;
    std::vector<std::string> args = c.args;
    // The placeholder "@" becomes the fixture's gallery path, both in the arguments and in the
    // expected first log line.
    if (args[0] == "@") args[0] = gallery_;
    std::vector<std::string> expected = c.log;
    if (!expected.empty() && expected[0] == open) expected[0] = "open " + gallery_;
    EXPECT_EQ(HandleStartup(args, host), c.end);
    EXPECT_EQ(host.log, expected);
  }
}

TEST_F(StartupTest, AnErrorEndsTheStartUpBeforeTheQuitSwitch) {
  LoggingHost host;
  host.fail_open = true;
  // The exception from the open is reported through ShowError and ends the start-up, so neither
  // build nor close follows and the result is Failed.
  EXPECT_EQ(HandleStartup({gallery_, "/B", "/Q"}, host), StartupEnd::Failed);
  EXPECT_EQ(host.log, (std::vector<std::string>{"open " + gallery_, "error unreadable"}));
}

TEST_F(StartupTest, WithoutAGalleryTheLastOneOrTheWelcomeChoiceFollows) {
  struct Case {
    const char* name;
    bool load_last;
    bool recent_exists;
    WelcomeResult welcome;
    std::vector<std::string> tail;
  };
  // A real recent file lets the last-gallery cases tell an existing file from a deleted one.
  const std::string recent = dir_.filePath("recent.gdf").toStdString();
  test::WriteText(recent, "x");
  // The welcome dialog's recent path "/r.gdf" is opened without any check that it exists. The last
  // gallery, when deleted, falls back to the welcome dialog instead.
  const Case cases[] = {
      {"welcome, new gallery", false, true, {WelcomeChoice::NewGallery, ""}, {"welcome"}},
      {"welcome, wizard", false, true, {WelcomeChoice::Wizard, ""}, {"welcome", "wizard"}},
      {"welcome, open dialog",
       false,
       true,
       {WelcomeChoice::OpenFile, ""},
       {"welcome", "open-dialog"}},
      {"welcome, recent file",
       false,
       true,
       {WelcomeChoice::OpenRecent, "/r.gdf"},
       {"welcome", "open /r.gdf"}},
      {"last gallery", true, true, {}, {"open " + recent}},
      {"last gallery deleted", true, false, {}, {"welcome"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case stores the setting before HandleStartup reads it.
    Profile().PutBool("General\rLoad Last Gallery\r0", c.load_last);
    LoggingHost host;
    host.recent = c.recent_exists ? recent : dir_.filePath("gone.gdf").toStdString();
    host.welcome = c.welcome;
    EXPECT_EQ(HandleStartup({}, host), StartupEnd::Open);
    // Without arguments the start-up always ends Open and first marks the document unmodified.
    std::vector<std::string> expected = {"unmodified"};
    expected.insert(expected.end(), c.tail.begin(), c.tail.end());
    EXPECT_EQ(host.log, expected);
  }
}

}  // namespace
}  // namespace lumivo
