/*
 * Runs the command-line program with --version, --help or -h, alone or among other arguments, and
 * checks that each run exits normally with 0, writes nothing to standard error and starts standard
 * output with the expected line.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <string>

#include "foundation/version.h"

namespace lumivo::test {
namespace {

// --version and --help answer on standard output and end at once, whatever else is on the
// command line, without reading settings or a gallery.
TEST(CliOptionsTest, VersionAndHelpAnswerOnStandardOutputAndSucceed) {
  const std::string version_line = "Lumivo " LUMIVO_VERSION;
  const std::string help_line = version_line + " - Fotogalerien ohne Fenster erzeugen";
  struct Case {
    QStringList arguments;
    std::string first_line;
    bool one_line;
  };
  // The mixed cases name a gallery that does not exist and an unknown mode /X; success shows these
  // are never looked at.
  const Case cases[] = {
      {{"--version"}, version_line, true},
      {{"--yes", "--version", "fehlt.gdf", "/B"}, version_line, true},
      {{"--help"}, help_line, false},
      {{"-h"}, help_line, false},
      {{"fehlt.gdf", "/X", "--help"}, help_line, false},
  };
  for (const Case& c : cases) {
    const std::string label = c.arguments.join(' ').toStdString();
    QProcess process;
    process.start(LUMIVO_CLI, c.arguments);
    // Uses the default wait of 30 seconds, unlike the fixture's five minutes.
    ASSERT_TRUE(process.waitForFinished()) << label;
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << label;
    EXPECT_EQ(process.exitCode(), 0) << label;
    const std::string out = process.readAllStandardOutput().toStdString();
    // Text up to the first newline; with none, find gives npos and the whole output is compared.
    EXPECT_EQ(out.substr(0, out.find('\n')), c.first_line) << label;
    if (c.one_line) {
      EXPECT_EQ(out, c.first_line + "\n") << label;
    } else {
      EXPECT_NE(out.find("--version"), std::string::npos) << label;
      EXPECT_NE(out.find("/B|/M|/H"), std::string::npos) << label;
    }
    EXPECT_EQ(process.readAllStandardError().toStdString(), "") << label;
  }
}

}  // namespace
}  // namespace lumivo::test
