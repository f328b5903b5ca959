/*
 * Implements the settings store on top of an INI file. Each plain read loads and parses the file
 * anew with LoadIniFile and answers from that parsed document. Each plain write goes through
 * ChangeFile, which loads the file, edits the document and saves it only when the serialized text
 * changed. The typed Get reads open a SettingsSnapshot, read through it and Commit it, so any
 * default write-back costs one file replacement. The Put calls split the address and forward to
 * the plain writers. A window placement travels as one comma-separated text through GetText and
 * PutText.
 */
#include "foundation/settings_store.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "foundation/ini_file.h"
#include "foundation/settings_snapshot.h"
#include "foundation/text_helpers.h"

namespace lumivo {

// Example: "Defaults\rDefault Thumb Width\r150" gives section "Defaults", key "Default Thumb
// Width" and default "150". A text without CR fills only the section, and anything after a third
// CR is dropped.
SettingsAddress SplitSettingsAddress(std::string_view address) {
  return {FieldAt(address, "\r", 1), FieldAt(address, "\r", 2), FieldAt(address, "\r", 3)};
}

namespace {

// Loads, changes and stores the file. A file that exists but could not be read is never replaced:
// its content is unknown, and writing our few lines over it would lose the user's settings.
// A change that leaves the text as it was is not stored: the typed reads write every default
// back, and replacing the file safely (with its flush to disk) costs about ten milliseconds each
// time, which added up to a noticeable delay whenever a window read its settings.
void ChangeFile(const std::string& file_name, const std::function<void(IniDocument&)>& change) {
  IniFileContent content = LoadIniFile(file_name);
  if (!content.readable) throw IniWriteError(file_name);
  // The text is taken before the change so it can be compared afterwards. The comparison only
  // counts when the file exists, so a missing file is created even when the change leaves the
  // document as loaded.
  const std::string before = content.document.Serialize();
  change(content.document);
  if (content.exists && content.document.Serialize() == before) return;
  SaveIniFile(file_name, content.document);
}

}  // namespace

SettingsStore::SettingsStore(std::string file_name) : file_name_(std::move(file_name)) {}

std::string SettingsStore::ReadString(std::string_view section, std::string_view key,
                                      std::string_view default_value) const {
  // An absent key gives the default. A present key gives its cleaned value even when that is
  // empty, so an empty entry wins over a non-empty default.
  const std::optional<std::string> raw = LoadIniFile(file_name_).document.RawValue(section, key);
  return raw ? CleanIniValue(*raw) : std::string(default_value);
}

int SettingsStore::ReadInteger(std::string_view section, std::string_view key,
                               int default_value) const {
  const std::optional<std::string> raw = LoadIniFile(file_name_).document.RawValue(section, key);
  if (!raw) return default_value;
  // A value that is present but not a number falls back to the default as well; for example, "abc"
  // with default 5 gives 5.
  return ParseIniInteger(CleanIniValue(*raw)).value_or(default_value);
}

bool SettingsStore::ReadBool(std::string_view section, std::string_view key,
                             bool default_value) const {
  // The boolean default is passed on as 1 or 0. "0x10" reads as 16 and so as true, while "yes" is
  // not a number and gives the default.
  return ReadInteger(section, key, default_value ? 1 : 0) != 0;
}

bool SettingsStore::SectionExists(std::string_view section) const {
  return LoadIniFile(file_name_).document.HasSection(section);
}

bool SettingsStore::ValueExists(std::string_view section, std::string_view key) const {
  return LoadIniFile(file_name_).document.RawValue(section, key).has_value();
}

void SettingsStore::ChangeDocument(const std::function<void(IniDocument&)>& change) {
  ChangeFile(file_name_, change);
}

void SettingsStore::WriteString(std::string_view section, std::string_view key,
                                std::string_view value) {
  ChangeFile(file_name_, [&](IniDocument& document) { document.Set(section, key, value); });
}

void SettingsStore::WriteInteger(std::string_view section, std::string_view key, int value) {
  // Going through WriteString means integers and booleans get the same in-place replacement and
  // the same unchanged-text check as text.
  WriteString(section, key, std::to_string(value));
}

void SettingsStore::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

void SettingsStore::DeleteKey(std::string_view section, std::string_view key) {
  ChangeFile(file_name_, [&](IniDocument& document) { document.Remove(section, key); });
}

bool SettingsStore::GetBool(std::string_view address) {
  // The snapshot reads the file once, and Commit writes back only what the read collected. Commit
  // can throw IniWriteError, in which case the value already read is never returned.
  SettingsSnapshot snapshot(*this);
  const bool value = snapshot.GetBool(address);
  snapshot.Commit();
  return value;
}

int SettingsStore::GetInt(std::string_view address) {
  SettingsSnapshot snapshot(*this);
  const int value = snapshot.GetInt(address);
  snapshot.Commit();
  return value;
}

std::string SettingsStore::GetText(std::string_view address) {
  SettingsSnapshot snapshot(*this);
  std::string value = snapshot.GetText(address);
  snapshot.Commit();
  return value;
}

void SettingsStore::PutBool(std::string_view address, bool value) {
  // Only section and key are used; the default field of the address is dropped.
  const SettingsAddress a = SplitSettingsAddress(address);
  WriteBool(a.section, a.key, value);
}

void SettingsStore::PutInt(std::string_view address, int value) {
  const SettingsAddress a = SplitSettingsAddress(address);
  WriteInteger(a.section, a.key, value);
}

void SettingsStore::PutText(std::string_view address, std::string_view value) {
  const SettingsAddress a = SplitSettingsAddress(address);
  WriteString(a.section, a.key, value);
}

std::vector<std::string> SettingsStore::GetList(std::string_view section,
                                                std::string_view default_text) {
  SettingsSnapshot snapshot(*this);
  std::vector<std::string> items = snapshot.GetList(section, default_text);
  snapshot.Commit();
  return items;
}

void SettingsStore::PutList(std::string_view section, const std::vector<std::string>& items,
                            bool quote, bool skip_empty) {
  // All numbered keys, Count and the removals happen in one ChangeDocument. The file is therefore
  // replaced once for the whole list, and not at all when the list is unchanged.
  ChangeDocument(
      [&](IniDocument& document) { PutListInto(document, section, items, quote, skip_empty); });
}

void SettingsStore::RestoreFormPlacement(std::string_view address, FormPlacement& window,
                                         ScreenSize screen) {
  // GetText may write the entry back, so this read can throw. An empty result covers both a
  // missing entry and an empty stored text.
  const std::string text = GetText(address);
  if (text.empty()) return;
  // The state is read first because it decides whether the bounds matter. A missing or non-numeric
  // fifth field gives 0, which is Normal. For "10,20,800,600,2" the state becomes Maximized and
  // the bounds are not applied.
  const int state = IntFieldAt(text, ",", 5);
  window.state = (state < 0 || state > 2) ? WindowState::Normal : static_cast<WindowState>(state);
  if (window.state != WindowState::Normal) return;
  int left = IntFieldAt(text, ",", 1);
  int top = IntFieldAt(text, ",", 2);
  int width = IntFieldAt(text, ",", 3);
  int height = IntFieldAt(text, ",", 4);
  // The sum is widened to long long so that left + width cannot overflow int. Example: screen
  // width 1920, left 1600, width 800 gives 2400 > 1920, so left becomes 1520 and width 400.
  if (static_cast<long long>(screen.width) < static_cast<long long>(left) + width) {
    left = screen.width - 400;
    width = 400;
  }
  if (static_cast<long long>(screen.height) < static_cast<long long>(top) + height) {
    top = screen.height - 400;
    height = 400;
  }
  window.left = left;
  window.top = top;
  window.width = width;
  window.height = height;
}

void SettingsStore::SaveFormPlacement(std::string_view address, const FormPlacement& window) {
  // The state is written as its enum number 0..2 in field 5, which is where RestoreFormPlacement
  // reads it.
  PutText(address, std::to_string(window.left) + "," + std::to_string(window.top) + "," +
                       std::to_string(window.width) + "," + std::to_string(window.height) + "," +
                       std::to_string(static_cast<int>(window.state)));
}

}  // namespace lumivo
