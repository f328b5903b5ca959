#include "foundation/settings_store.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "foundation/ini_file.h"
#include "foundation/text_helpers.h"

namespace lumivo {
namespace {

struct Address {
  std::string section;
  std::string key;
  std::string default_text;
};

Address SplitAddress(std::string_view address) {
  return {FieldAt(address, "\r", 1), FieldAt(address, "\r", 2), FieldAt(address, "\r", 3)};
}

int DefaultAsInt(std::string_view text) { return ParseIniInteger(text).value_or(0); }

// A list longer than this is taken as damage: its "Count" would otherwise make us build millions
// of empty items.
constexpr int kMaxListCount = 100000;

// A list's numbered key as a number, or 0 when the key is no decimal number from 1 up.
long long ListIndex(std::string_view key) {
  long long index = 0;
  for (char c : key) {
    if (c < '0' || c > '9') return 0;
    index = index * 10 + (c - '0');
    if (index > INT32_MAX) return 0;
  }
  return key.empty() || key.front() == '0' ? 0 : index;
}

// Items of a text the way a string list takes it: one per line, a final line break adds none.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t begin = 0;
  while (begin < text.size()) {
    const size_t end = text.find_first_of("\r\n", begin);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(begin));
      break;
    }
    lines.emplace_back(text.substr(begin, end - begin));
    begin = end + 1;
    if (text[end] == '\r' && begin < text.size() && text[begin] == '\n') ++begin;
  }
  return lines;
}

// Loads, changes and stores the file. A file that exists but could not be read is never replaced:
// its content is unknown, and writing our few lines over it would lose the user's settings.
// A change that leaves the text as it was is not stored: the typed reads write every default
// back, and replacing the file safely (with its flush to disk) costs about ten milliseconds each
// time, which added up to a noticeable delay whenever a window read its settings.
template <typename Change>
void ChangeFile(const std::string& file_name, Change change) {
  IniFileContent content = LoadIniFile(file_name);
  if (!content.readable) throw IniWriteError(file_name);
  const std::string before = content.document.Serialize();
  change(content.document);
  if (content.exists && content.document.Serialize() == before) return;
  SaveIniFile(file_name, content.document);
}

}  // namespace

SettingsStore::SettingsStore(std::string file_name) : file_name_(std::move(file_name)) {}

std::string SettingsStore::ReadString(std::string_view section, std::string_view key,
                                      std::string_view default_value) const {
  const std::optional<std::string> raw = LoadIniFile(file_name_).document.RawValue(section, key);
  return raw ? CleanIniValue(*raw) : std::string(default_value);
}

int SettingsStore::ReadInteger(std::string_view section, std::string_view key,
                               int default_value) const {
  const std::optional<std::string> raw = LoadIniFile(file_name_).document.RawValue(section, key);
  if (!raw) return default_value;
  return ParseIniInteger(CleanIniValue(*raw)).value_or(default_value);
}

bool SettingsStore::ReadBool(std::string_view section, std::string_view key,
                             bool default_value) const {
  return ReadInteger(section, key, default_value ? 1 : 0) != 0;
}

bool SettingsStore::SectionExists(std::string_view section) const {
  return LoadIniFile(file_name_).document.HasSection(section);
}

bool SettingsStore::ValueExists(std::string_view section, std::string_view key) const {
  return LoadIniFile(file_name_).document.RawValue(section, key).has_value();
}

void SettingsStore::WriteString(std::string_view section, std::string_view key,
                                std::string_view value) {
  ChangeFile(file_name_, [&](IniDocument& document) { document.Set(section, key, value); });
}

void SettingsStore::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, std::to_string(value));
}

void SettingsStore::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

void SettingsStore::DeleteKey(std::string_view section, std::string_view key) {
  ChangeFile(file_name_, [&](IniDocument& document) { document.Remove(section, key); });
}

bool SettingsStore::GetBool(std::string_view address) {
  const Address a = SplitAddress(address);
  const bool default_value = DefaultAsInt(a.default_text) != 0;
  const bool value = ReadBool(a.section, a.key, default_value);
  if (WriteDefaults && value == default_value) PutBool(address, value);
  return value;
}

int SettingsStore::GetInt(std::string_view address) {
  const Address a = SplitAddress(address);
  const int default_value = DefaultAsInt(a.default_text);
  const int value = ReadInteger(a.section, a.key, default_value);
  if (WriteDefaults && value == default_value) PutInt(address, value);
  return value;
}

std::string SettingsStore::GetText(std::string_view address) {
  const Address a = SplitAddress(address);
  std::string value = ReadString(a.section, a.key, a.default_text);
  if (WriteDefaults && value == a.default_text) PutText(address, value);
  return value;
}

void SettingsStore::PutBool(std::string_view address, bool value) {
  const Address a = SplitAddress(address);
  WriteBool(a.section, a.key, value);
}

void SettingsStore::PutInt(std::string_view address, int value) {
  const Address a = SplitAddress(address);
  WriteInteger(a.section, a.key, value);
}

void SettingsStore::PutText(std::string_view address, std::string_view value) {
  const Address a = SplitAddress(address);
  WriteString(a.section, a.key, value);
}

std::vector<std::string> SettingsStore::GetList(std::string_view section,
                                                std::string_view default_text) {
  std::vector<std::string> items;
  {
    // One read of the file and one pass over the section, however long the list.
    std::optional<std::string> raw_count;
    std::unordered_map<long long, std::string> numbered;
    for (auto& [key, raw] : LoadIniFile(file_name_).document.Entries(section)) {
      if (!raw_count && SameText(key, "Count")) raw_count = raw;
      const long long index = ListIndex(key);
      if (index > 0) numbered.try_emplace(index, std::move(raw));
    }
    const int count = raw_count ? ParseIniInteger(CleanIniValue(*raw_count)).value_or(0) : 0;
    for (int i = 1; i <= std::min(count, kMaxListCount); ++i) {
      const auto found = numbered.find(i);
      items.push_back(found != numbered.end() ? CleanIniValue(found->second) : std::string());
    }
  }
  if (!default_text.empty() && items.empty()) items = SplitLines(default_text);
  if (WriteDefaults && !default_text.empty()) {
    std::string text;
    for (const std::string& item : items) text += item + "\r\n";
    if (text == default_text) PutList(section, items, true, false);
  }
  return items;
}

void SettingsStore::PutList(std::string_view section, const std::vector<std::string>& items,
                            bool quote, bool skip_empty) {
  ChangeFile(file_name_, [&](IniDocument& document) {
    const std::optional<std::string> raw_count = document.RawValue(section, "Count");
    const int old_count = raw_count ? ParseIniInteger(CleanIniValue(*raw_count)).value_or(0) : 0;
    int n = 0;
    for (const std::string& item : items) {
      if (skip_empty && item.empty()) continue;
      ++n;
      document.Set(section, std::to_string(n), quote ? "'" + item + "'" : item);
    }
    document.Set(section, "Count", std::to_string(n));
    // The keys n+1..old Count in one pass, so a damaged huge "Count" costs nothing extra.
    document.RemoveIf(section, [n, old_count](std::string_view key) {
      const long long index = ListIndex(key);
      return index > n && index <= old_count;
    });
  });
}

void SettingsStore::RestoreFormPlacement(std::string_view address, FormPlacement& window,
                                         ScreenSize screen) {
  const std::string text = GetText(address);
  if (text.empty()) return;
  const int state = IntFieldAt(text, ",", 5);
  window.state = (state < 0 || state > 2) ? WindowState::Normal : static_cast<WindowState>(state);
  if (window.state != WindowState::Normal) return;
  int left = IntFieldAt(text, ",", 1);
  int top = IntFieldAt(text, ",", 2);
  int width = IntFieldAt(text, ",", 3);
  int height = IntFieldAt(text, ",", 4);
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
  PutText(address, std::to_string(window.left) + "," + std::to_string(window.top) + "," +
                       std::to_string(window.width) + "," + std::to_string(window.height) + "," +
                       std::to_string(static_cast<int>(window.state)));
}

}  // namespace lumivo
