/*
 * Serves typed settings reads from a private copy of the INI file loaded at construction, and
 * records each write-back of a default as a function. Change applies it to the copy at once, so
 * later reads see it, and queues it only while the store's WriteDefaults is set. Commit replays
 * the queue on the document handed over by the store's ChangeDocument. PutListInto writes a list
 * as numbered keys plus "Count".
 */
#include "foundation/settings_snapshot.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "foundation/settings_store.h"
#include "foundation/text_helpers.h"

namespace lumivo {
namespace {

int DefaultAsInt(std::string_view text) { return ParseIniInteger(text).value_or(0); }

// A list longer than this is taken as damage: its "Count" would otherwise make us build millions
// of empty items.
constexpr int kMaxListCount = 100000;

// A list's numbered key as a number, or 0 when the key is no decimal number from 1 up.
long long ListIndex(std::string_view key) {
  // Examples: "12" gives 12; "012", "", "1a" and numbers above INT32_MAX give 0.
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

}  // namespace

// store_ is a reference, so the store must outlive the snapshot; an unreadable file gives an empty
// copy and every read its default.
SettingsSnapshot::SettingsSnapshot(SettingsStore& store)
    : store_(store), document_(LoadIniFile(store.FileName()).document) {}

void SettingsSnapshot::Change(std::function<void(IniDocument&)> change) {
  if (!store_.WriteDefaults) return;
  change(document_);
  changes_.push_back(std::move(change));
}

bool SettingsSnapshot::GetBool(std::string_view address) {
  const SettingsAddress a = SplitSettingsAddress(address);
  const int default_value = DefaultAsInt(a.default_text) != 0 ? 1 : 0;
  const std::optional<std::string> raw = document_.RawValue(a.section, a.key);
  const bool value =
      (raw ? ParseIniInteger(CleanIniValue(*raw)).value_or(default_value) : default_value) != 0;
  // Written back when the value equals the default, which includes a missing or unparsable entry:
  // with default "1", a stored "5" reads true and is rewritten as "1".
  if (value == (default_value != 0)) {
    Change([a, value](IniDocument& d) { d.Set(a.section, a.key, value ? "1" : "0"); });
  }
  return value;
}

int SettingsSnapshot::GetInt(std::string_view address) {
  const SettingsAddress a = SplitSettingsAddress(address);
  const int default_value = DefaultAsInt(a.default_text);
  const std::optional<std::string> raw = document_.RawValue(a.section, a.key);
  const int value =
      raw ? ParseIniInteger(CleanIniValue(*raw)).value_or(default_value) : default_value;
  // Example: default 16 and stored "0x10" are equal, so the entry becomes "16".
  if (value == default_value) {
    Change([a, value](IniDocument& d) { d.Set(a.section, a.key, std::to_string(value)); });
  }
  return value;
}

std::string SettingsSnapshot::GetText(std::string_view address) {
  const SettingsAddress a = SplitSettingsAddress(address);
  const std::optional<std::string> raw = document_.RawValue(a.section, a.key);
  std::string value = raw ? CleanIniValue(*raw) : a.default_text;
  // A stored "'abc'" equal to default abc is rewritten without quotes.
  if (value == a.default_text) {
    Change([a](IniDocument& d) { d.Set(a.section, a.key, a.default_text); });
  }
  return value;
}

std::vector<std::string> SettingsSnapshot::GetList(std::string_view section,
                                                   std::string_view default_text) {
  std::vector<std::string> items;
  {
    // One pass over the section, however long the list.
    std::optional<std::string> raw_count;
    std::unordered_map<long long, std::string> numbered;
    for (auto& [key, raw] : document_.Entries(section)) {
      if (!raw_count && SameText(key, "Count")) raw_count = raw;
      const long long index = ListIndex(key);
      // try_emplace keeps the first entry of a duplicated number, as RawValue keeps the first of a
      // key.
      if (index > 0) numbered.try_emplace(index, std::move(raw));
    }
    const int count = raw_count ? ParseIniInteger(CleanIniValue(*raw_count)).value_or(0) : 0;
    for (int i = 1; i <= std::min(count, kMaxListCount); ++i) {
      const auto found = numbered.find(i);
      // A number missing from the section becomes an empty item.
      items.push_back(found != numbered.end() ? CleanIniValue(found->second) : std::string());
    }
  }
  if (!default_text.empty() && items.empty()) items = SplitLines(default_text);
  if (!default_text.empty()) {
    std::string text;
    for (const std::string& item : items) text += item + "\r\n";
    // Written back only when the items, each followed by CR LF, equal the default text, e.g. a
    // missing section with default "a\r\nb\r\n".
    if (text == default_text) {
      Change([section = std::string(section), items](IniDocument& d) {
        PutListInto(d, section, items, true, false);
      });
    }
  }
  return items;
}

void SettingsSnapshot::Commit() {
  if (changes_.empty()) return;
  store_.ChangeDocument([this](IniDocument& document) {
    for (const auto& change : changes_) change(document);
  });
  // Cleared only after ChangeDocument returns, so a throw from it leaves the queue in place.
  changes_.clear();
}

void PutListInto(IniDocument& document, std::string_view section,
                 const std::vector<std::string>& items, bool quote, bool skip_empty) {
  // The old Count is read before it is overwritten, to know which stale keys to remove.
  const std::optional<std::string> raw_count = document.RawValue(section, "Count");
  const int old_count = raw_count ? ParseIniInteger(CleanIniValue(*raw_count)).value_or(0) : 0;
  int n = 0;
  for (const std::string& item : items) {
    if (skip_empty && item.empty()) continue;
    ++n;
    // With skip_empty, numbering closes the gaps: {"a", "", "b"} gives 1=a, 2=b, Count=2.
    document.Set(section, std::to_string(n), quote ? "'" + item + "'" : item);
  }
  document.Set(section, "Count", std::to_string(n));
  // The keys n+1..old Count in one pass, so a damaged huge "Count" costs nothing extra.
  document.RemoveIf(section, [n, old_count](std::string_view key) {
    // Example: old Count 5 and n 2 remove keys 3, 4 and 5; numbered keys above the old Count stay.
    const long long index = ListIndex(key);
    return index > n && index <= old_count;
  });
}

}  // namespace lumivo
