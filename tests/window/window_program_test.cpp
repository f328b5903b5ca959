/*
 * Starts the built window program as a child process with a controlled environment and checks its
 * exit kind, exit code, standard output and error text. RunProgram clears every display and locale
 * variable, sets only what the case asks for, points LUMIVO_INI at a file in a temporary folder
 * and waits for the process. The tests cover --version and --help with and without a platform, the
 * one-line message when no display is named, the language of help and that message, and a start
 * with an explicit offscreen platform. Three of the four tests also check that the settings file
 * was never created.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <string>

#include "foundation/version.h"

namespace lumivo {
namespace {

// Results of one run; RunProgram fills every field from the finished process, so the defaults only
// describe a value that was never filled.
struct ProgramRun {
  QProcess::ExitStatus exit = QProcess::CrashExit;
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the real window program. `platform` is what the environment names as display: "" for
// none at all (no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM), otherwise a Qt platform.
// `lang` is the locale in LANG (LANGUAGE, LC_ALL and LC_MESSAGES removed), empty for none.
ProgramRun RunProgram(const QStringList& arguments, const QString& platform, const QString& ini,
                      const QString& lang = {}) {
  // Starting from the caller's environment keeps everything else it holds, while the loop removes
  // each variable that could name a display or pick a language, so the session running the tests
  // cannot leak into the child.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL",
                           "LC_MESSAGES", "LANG"}) {
    env.remove(name);
  }
  // An empty lang leaves LANG unset as well, so the program sees no locale at all.
  if (!lang.isEmpty()) env.insert("LANG", lang);
  if (!platform.isEmpty()) env.insert("QT_QPA_PLATFORM", platform);
  // Set on every run, so each test can check afterwards whether the program wrote its settings
  // file.
  env.insert("LUMIVO_INI", ini);
  QProcess process;
  process.setProcessEnvironment(env);
  process.start(LUMIVO_WINDOW, arguments);
  // With standard input closed, a program that reads from it gets end of file instead of waiting.
  process.closeWriteChannel();
  // A timeout after 120 seconds fails the test, but the results are still read and returned.
  EXPECT_TRUE(process.waitForFinished(120000));
  return {process.exitStatus(), process.exitCode(), process.readAllStandardOutput().toStdString(),
          process.readAllStandardError().toStdString()};
}

// Without a newline, find returns npos and substr keeps the whole text; for example "a\nb" gives
// "a" and "a" gives "a".
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

TEST(WindowProgramTest, VersionAndHelpNeedNoDisplay) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString ini = dir.filePath("lumivo.ini");
  // Adjacent string literals are joined, so LUMIVO_VERSION must expand to a string literal.
  const std::string version_line = "Lumivo " LUMIVO_VERSION;
  const std::string help_line = version_line + " - Fotogalerien für das Web";
  struct Case {
    QStringList arguments;
    QString platform;
    std::string first_line;
  };
  // Each of --version and --help runs once with no platform and once offscreen, which shows that
  // neither needs a display.
  const Case cases[] = {
      {{"--version"}, "", version_line},
      {{"--version"}, "offscreen", version_line},
      {{"--help"}, "", help_line},
      {{"--help"}, "offscreen", help_line},
  };
  for (const Case& c : cases) {
    const std::string label =
        c.arguments.join(' ').toStdString() + " on \"" + c.platform.toStdString() + "\"";
    const ProgramRun run = RunProgram(c.arguments, c.platform, ini);
    EXPECT_EQ(run.exit, QProcess::NormalExit) << label;
    EXPECT_EQ(run.status, 0) << label;
    EXPECT_EQ(FirstLine(run.out), c.first_line) << label;
    EXPECT_EQ(run.err, "") << label;
  }
  // Help runs once more so its text can be searched for the gallery file, each slash option and
  // --version.
  const std::string help = RunProgram({"--help"}, "", ini).out;
  for (const char* word : {"GALERIE.gdf", "/B", "/M", "/H", "/Q", "--version"}) {
    EXPECT_NE(help.find(word), std::string::npos) << word;
  }
  // Checked once, after all runs, so no run of either option may have created the file.
  EXPECT_FALSE(QFile::exists(ini)) << "--help and --version touch no settings";
}

TEST(WindowProgramTest, WithoutADisplayItSaysSoInOneLineInsteadOfAborting) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString ini = dir.filePath("lumivo.ini");
  // Once with no arguments, once with a gallery path plus /B /Q: both must stop at the missing
  // display.
  for (const QStringList& arguments :
       {QStringList{}, QStringList{dir.filePath("galerie.gdf"), "/B", "/Q"}}) {
    const ProgramRun run = RunProgram(arguments, "", ini);
    const std::string label = arguments.join(' ').toStdString();
    EXPECT_EQ(run.exit, QProcess::NormalExit) << label;
    EXPECT_EQ(run.status, 1) << label;
    EXPECT_EQ(run.out, "") << label;
    // Asserted first, because on an empty err the next line's size() - 1 would wrap around.
    ASSERT_FALSE(run.err.empty()) << label;
    // The only newline is the last character, so the message is exactly one line.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << label << ": " << run.err;
    EXPECT_NE(run.err.find("X11 oder Wayland"), std::string::npos) << run.err;
  }
  EXPECT_FALSE(QFile::exists(ini));
}

TEST(WindowProgramTest, HelpAndTheDisplayMessageSpeakTheUsersLanguage) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString ini = dir.filePath("lumivo.ini");
  for (const QString lang : {"", "C", "de_DE.UTF-8", "en_US.UTF-8", "fr_FR.UTF-8"}) {
    SCOPED_TRACE(lang.toStdString());
    // "en" and "fr" expect English texts; no locale, "C" and German expect German ones.
    const bool english = lang.startsWith("en") || lang.startsWith("fr");
    const ProgramRun help = RunProgram({"--help"}, "", ini, lang);
    EXPECT_NE(help.out.find(english ? "Usage:" : "Aufruf:"), std::string::npos) << help.out;
    EXPECT_NE(FirstLine(help.out).find(english ? "photo galleries" : "Fotogalerien"),
              std::string::npos);
    const ProgramRun no_display = RunProgram({}, "", ini, lang);
    EXPECT_NE(no_display.err.find(english ? "needs a graphical display" : "X11 oder Wayland"),
              std::string::npos)
        << no_display.err;
  }
  EXPECT_FALSE(QFile::exists(ini));
}

// A platform named explicitly is Qt's business: the tests' offscreen platform starts the window.
// A gallery that does not exist with "/B /Q" opens nothing, builds nothing and ends the program.
TEST(WindowProgramTest, AnExplicitPlatformStartsTheWindow) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // fehlt.gdf does not exist in the fresh temporary folder.
  const ProgramRun run =
      RunProgram({dir.filePath("fehlt.gdf"), "/B", "/Q"}, "offscreen", dir.filePath("lumivo.ini"));
  EXPECT_EQ(run.exit, QProcess::NormalExit);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err.find("X11 oder Wayland"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace lumivo
