#include "foundation/foundation_init.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#include "foundation/file_helpers.h"
#include "foundation/ini_file.h"
#include "foundation/settings_store.h"

namespace lumivo {
namespace {

// Sets or clears environment variables for its lifetime.
class ScopedEnvironment {
 public:
  void Set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    saved_.push_back({name, old != nullptr, old ? old : ""});
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->had_value) {
        setenv(it->name.c_str(), it->value.c_str(), 1);
      } else {
        unsetenv(it->name.c_str());
      }
    }
  }

 private:
  struct Saved {
    std::string name;
    bool had_value;
    std::string value;
  };
  std::vector<Saved> saved_;
};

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
