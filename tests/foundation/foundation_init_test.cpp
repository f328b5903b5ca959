/*
 * Checks the process-wide setup of StartFoundation. It covers how the settings file is chosen from
 * LUMIVO_INI, XDG_CONFIG_HOME and HOME, which defaults it reads and which it writes back, and that
 * an unwritable file does not stop it. It also checks that TemporaryProfile swaps the profile file
 * and restores the previous one. Tests that start the foundation end with StopFoundation.
 */
#include "foundation/foundation_init.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#include "foundation/file_helpers.h"
#include "foundation/ini_file.h"
#include "foundation/settings_store.h"
#include "support/scoped_environment.h"

namespace lumivo {
namespace {

using test::ScopedEnvironment;

std::string FileText(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return "<missing>";
  return file.readAll().toStdString();
}

TEST(FoundationInit, SettingsFilePath) {
  struct Case {
    const char* lumivo_ini;
    const char* xdg;
    const char* expected;
  };
  // An empty LUMIVO_INI counts as unset. A relative XDG_CONFIG_HOME is ignored and HOME/.config is
  // used instead.
  const Case cases[] = {
      {"/tmp/test.ini", "/xdg", "/tmp/test.ini"},
      {"", "/xdg", "/xdg/lumivo/lumivo.ini"},
      {nullptr, "/xdg", "/xdg/lumivo/lumivo.ini"},
      {nullptr, "relative", "/home/anna/.config/lumivo/lumivo.ini"},
      {nullptr, nullptr, "/home/anna/.config/lumivo/lumivo.ini"},
  };
  for (const Case& c : cases) {
    ScopedEnvironment environment;
    environment.Set("HOME", "/home/anna");
    environment.Set("LUMIVO_INI", c.lumivo_ini);
    environment.Set("XDG_CONFIG_HOME", c.xdg);
    EXPECT_EQ(SettingsFilePath(), c.expected);
  }
}

TEST(FoundationInit, StartReadsTheProcessWideValues) {
  QTemporaryDir dir;
  const std::string ini = dir.path().toStdString() + "/config/lumivo.ini";
  ScopedEnvironment environment;
  environment.Set("LUMIVO_INI", ini.c_str());

  StartFoundation();
  EXPECT_EQ(Profile().FileName(), ini);
  EXPECT_EQ(UnallowedFileChars(), "\\/:*?\"<>|;");
  EXPECT_EQ(DateTimeFormat(), "DD.MM.YYYY HH:NN:SS");
  // Only the date format is written back; the folder was created for it.
  EXPECT_EQ(FileText(ini), "[General]\r\nDate Format=DD.MM.YYYY HH:NN:SS\r\n");

  // The stored "'#'" loses its quotes. A second StartFoundation rereads both values, so changes
  // made between starts take effect.
  Profile().PutText("General\rUnallowed Filename Chars", "'#'");
  Profile().PutText("General\rDate Format", "YYYY-MM-DD");
  StartFoundation();
  EXPECT_EQ(UnallowedFileChars(), "#");
  EXPECT_EQ(DateTimeFormat(), "YYYY-MM-DD");
  StopFoundation();
}

TEST(FoundationInit, UnwritableSettingsDoNotStopTheStart) {
  // A regular file where the settings folder should be: nothing can be written below it.
  QTemporaryDir dir;
  const std::string blocker = dir.path().toStdString() + "/not-a-folder";
  QFile file(QString::fromStdString(blocker));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  ScopedEnvironment environment;
  environment.Set("LUMIVO_INI", (blocker + "/lumivo.ini").c_str());
  // The write failure is absorbed and the defaults stay in use. WriteDefaults remains true, so the
  // first typed read that writes back a default raises IniWriteError.
  EXPECT_NO_THROW(StartFoundation());
  EXPECT_EQ(DateTimeFormat(), "DD.MM.YYYY HH:NN:SS");
  EXPECT_TRUE(Profile().WriteDefaults);
  EXPECT_THROW(Profile().GetInt("Defaults\rDefault Thumb Width\r150"), IniWriteError);
  StopFoundation();
}

TEST(FoundationInit, TemporaryProfileRestoresThePreviousFile) {
  QTemporaryDir dir;
  const std::string first = dir.path().toStdString() + "/first.ini";
  UseProfileFile(first);
  std::string temporary_path;
  {
    TemporaryProfile temporary;
    temporary_path = temporary.IniPath();
    EXPECT_EQ(Profile().FileName(), temporary_path);
    Profile().PutInt("Defaults\rDefault Thumb Width", 99);
    EXPECT_EQ(Profile().GetInt("Defaults\rDefault Thumb Width\r150"), 99);
  }
  EXPECT_EQ(Profile().FileName(), first);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(temporary_path)));
  StopFoundation();
}

}  // namespace
}  // namespace lumivo
