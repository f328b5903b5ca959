/*
 * Keeps one process-wide settings store and two values read from it, started lazily: each accessor
 * runs StartFoundation while no store is open. OpenProfile replaces the store and rereads both
 * values, retrying the date-format read with default write-back switched off when the write fails.
 * TemporaryProfile points the store at an INI in a temporary folder and, when destroyed, reopens
 * the previous file or stops the foundation.
 */
#include "foundation/foundation_init.h"

#include <QTemporaryDir>
#include <cstdlib>

#include "foundation/file_helpers.h"
#include "foundation/ini_file.h"
#include "foundation/settings_store.h"
#include "foundation/ui_services.h"

namespace lumivo {
namespace {

struct FoundationState {
  std::unique_ptr<SettingsStore> profile;
  std::string unallowed_file_chars;
  std::string date_time_format;
};

// A function-local static, built on first use and shared by every function here.
FoundationState& State() {
  static FoundationState state;
  return state;
}

void OpenProfile(const std::string& ini_path) {
  FoundationState& state = State();
  state.profile = std::make_unique<SettingsStore>(ini_path);
  state.unallowed_file_chars =
      state.profile->ReadString("General", "Unallowed Filename Chars", "\\/:*?\"<>|;");
  // One address holding section, key and default text separated by CR characters.
  constexpr std::string_view kDateFormat = "General\rDate Format\rDD.MM.YYYY HH:NN:SS";
  try {
    state.date_time_format = state.profile->GetText(kDateFormat);
  } catch (const IniWriteError&) {
    // A settings file that cannot be written must not keep the program from starting; the value
    // itself was read before the write-back failed.
    state.profile->WriteDefaults = false;
    // Read again without write-back; the flag is then set to true for later reads.
    state.date_time_format = state.profile->GetText(kDateFormat);
    state.profile->WriteDefaults = true;
  }
}

std::string EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

}  // namespace

std::string SettingsFilePath() {
  if (std::string ini = EnvironmentValue("LUMIVO_INI"); !ini.empty()) return ini;
  std::string config = EnvironmentValue("XDG_CONFIG_HOME");
  // A relative $XDG_CONFIG_HOME is ignored; with $HOME unset too the result is
  // "/.config/lumivo/lumivo.ini".
  if (config.empty() || config.front() != '/') config = EnvironmentValue("HOME") + "/.config";
  return config + "/lumivo/lumivo.ini";
}

void StartFoundation() {
  ClearCursorStack();
  ProgramDir();
  OpenProfile(SettingsFilePath());
}

void StopFoundation() {
  State().profile.reset();
  ClearCursorStack();
}

SettingsStore& Profile() {
  if (!State().profile) StartFoundation();
  return *State().profile;
}

const std::string& UnallowedFileChars() {
  if (!State().profile) StartFoundation();
  return State().unallowed_file_chars;
}

const std::string& DateTimeFormat() {
  if (!State().profile) StartFoundation();
  return State().date_time_format;
}

void UseProfileFile(const std::string& ini_path) { OpenProfile(ini_path); }

struct TemporaryProfile::Impl {
  QTemporaryDir dir;
};

TemporaryProfile::TemporaryProfile() : impl_(std::make_unique<Impl>()) {
  if (State().profile) previous_ini_ = State().profile->FileName();
  folder_ = impl_->dir.path().toStdString();
  ini_path_ = folder_ + "/lumivo.ini";
  // The folder is removed with impl_ only after the destructor body has switched the store away
  // from it.
  UseProfileFile(ini_path_);
}

TemporaryProfile::~TemporaryProfile() {
  if (previous_ini_) {
    UseProfileFile(*previous_ini_);
  } else {
    StopFoundation();
  }
}

}  // namespace lumivo
