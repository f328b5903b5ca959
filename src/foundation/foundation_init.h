#pragma once

#include <memory>
#include <optional>
#include <string>

// Start-up and shut-down of the foundation's process-wide values. User-interface thread only.
namespace lumivo {

// In this order: clears the cursor stack; sets ProgramDir(); creates Profile() on
// SettingsFilePath(); reads UnallowedFileChars() (plain read, nothing written) and
// DateTimeFormat() (typed read, written back). A settings file that cannot be written does not
// stop the start: the values read are kept. Calling it again starts afresh.
void StartFoundation();
// Frees Profile() and clears the cursor stack; a later use starts the foundation again.
void StopFoundation();

// $LUMIVO_INI when set and not empty; otherwise $XDG_CONFIG_HOME/lumivo/lumivo.ini when that is an
// absolute path; otherwise $HOME/.config/lumivo/lumivo.ini.
std::string SettingsFilePath();

// Characters that may not occur in file names the program makes: "General", "Unallowed Filename
// Chars", default \/:*?"<>|;
const std::string& UnallowedFileChars();
// Date/time format with the letters D M Y H N S: "General", "Date Format", default
// "DD.MM.YYYY HH:NN:SS".
const std::string& DateTimeFormat();

// Points Profile() at another INI file and reads UnallowedFileChars() and DateTimeFormat() from it
// again (DateTimeFormat is written back there).
void UseProfileFile(const std::string& ini_path);

// For tests: UseProfileFile on "lumivo.ini" in a fresh temporary folder for its lifetime, then
// back to the previous file (or to not started, when the foundation had not started). The file then
// already holds the written-back "Date Format".
class TemporaryProfile {
 public:
  TemporaryProfile();
  ~TemporaryProfile();
  TemporaryProfile(const TemporaryProfile&) = delete;
  TemporaryProfile& operator=(const TemporaryProfile&) = delete;

  const std::string& IniPath() const { return ini_path_; }
  const std::string& Folder() const { return folder_; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string folder_;
  std::string ini_path_;
  std::optional<std::string> previous_ini_;
};

}  // namespace lumivo
