#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/ini_file.h"

namespace lumivo {

class SettingsStore;

// The settings file read once, for reading many settings in one go (a front end filling its
// option records before a build, a new gallery taking its defaults). The typed reads behave as
// the store's (settings_store.h), but answer from memory; the defaults they write back are
// collected and written by Commit with one replacement of the file.
//
// Reads never fail. Commit throws IniWriteError when the file cannot be written, exactly where
// the store's own typed reads would have thrown; a snapshot destroyed without Commit writes
// nothing.
class SettingsSnapshot {
 public:
  explicit SettingsSnapshot(SettingsStore& store);

  bool GetBool(std::string_view address);
  int GetInt(std::string_view address);
  std::string GetText(std::string_view address);
  std::vector<std::string> GetList(std::string_view section, std::string_view default_text);

  // Writes the collected defaults back (nothing when there are none or the store's
  // WriteDefaults is off).
  void Commit();

 private:
  void Change(std::function<void(IniDocument&)> change);

  SettingsStore& store_;
  IniDocument document_;
  std::vector<std::function<void(IniDocument&)>> changes_;
};

// Writes the items as keys "1".."n" and "Count" = n of `section`, then removes the keys
// n+1..old Count (SettingsStore::PutList on a document).
void PutListInto(IniDocument& document, std::string_view section,
                 const std::vector<std::string>& items, bool quote, bool skip_empty);

}  // namespace lumivo
