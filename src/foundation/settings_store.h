#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lumivo {

class IniDocument;

enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

// A window's placement as the windows apply it: bounds in screen pixels and its state.
struct FormPlacement {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  WindowState state = WindowState::Normal;
  friend bool operator==(const FormPlacement&, const FormPlacement&) = default;
};

struct ScreenSize {
  int width = 0;
  int height = 0;
};

// A settings address "Section\rKey\rDefault" taken apart; missing parts are empty.
struct SettingsAddress {
  std::string section;
  std::string key;
  std::string default_text;
};
SettingsAddress SplitSettingsAddress(std::string_view address);

// The settings store: one INI file (UTF-8), addressed by texts that hold section, key and default
// separated by carriage returns, e.g. "Defaults\rDefault Thumb Width\r150" (a missing default is
// the empty text).
//
// The store keeps no copy of the file: every operation reads the file, every write reads it,
// changes it and replaces it atomically (a crash never leaves a truncated file); a write that
// would leave the file's text as it is does not touch the file. Lines the store does not
// understand, comments and duplicates stay as they are (line ends become CR LF).
//
// Reads never fail: a missing or unreadable file, section or key gives the default. Every write
// may throw IniWriteError ("In <file> kann nicht geschrieben werden"), and so may the typed reads
// GetBool, GetInt and GetText, which write the value back when it equals the default.
// Section and key names are matched without regard to letter case (Unicode-aware).
class SettingsStore {
 public:
  // Stores the file name; the file is not touched.
  explicit SettingsStore(std::string file_name);

  const std::string& FileName() const { return file_name_; }

  // When true, each typed read writes the value back if it equals the default.
  bool WriteDefaults = true;

  // Typed reads with write-back. Integers accept decimal text and "0x"/"0X" hexadecimal text; a
  // boolean is an integer, every non-zero value true. Text compares exactly with its default.
  bool GetBool(std::string_view address);
  int GetInt(std::string_view address);
  std::string GetText(std::string_view address);

  // Writes under the address's section and key; the default field is ignored. Booleans are
  // written as "1"/"0", integers as decimal text.
  void PutBool(std::string_view address, bool value);
  void PutInt(std::string_view address, int value);
  void PutText(std::string_view address, std::string_view value);

  // A list section: key "Count" and keys "1".."Count". A missing numbered key gives an empty item.
  // When the section gives no items and default_text is not empty, the items are the lines of
  // default_text (split at CR LF, CR or LF); when the items then equal the default text (each item
  // followed by CR LF) and WriteDefaults is on, the list is written back with quote on.
  std::vector<std::string> GetList(std::string_view section, std::string_view default_text);

  // Writes the items as keys "1".."n" and "Count" = n, then deletes the keys n+1..old Count.
  // quote: each item is stored between single quotation marks, so blanks at its ends survive.
  // skip_empty: empty items are left out.
  void PutList(std::string_view section, const std::vector<std::string>& items, bool quote,
               bool skip_empty);

  // Applies the placement stored under the address (five comma-separated integers: left, top,
  // width, height, state) to `window`. A missing or empty entry leaves the window unchanged (and
  // is written back empty). A state outside 0..2 means normal. Bounds are applied only to a
  // normal window; bounds that overflow the screen are replaced by a 400 pixel wide/high window
  // at the right/bottom edge.
  void RestoreFormPlacement(std::string_view address, FormPlacement& window, ScreenSize screen);

  // Loads the file, lets `change` edit it and replaces the file atomically, unless the text
  // stayed as it was. Throws IniWriteError when the file exists but cannot be read (its content
  // is unknown, so writing would lose the user's settings) or cannot be written.
  void ChangeDocument(const std::function<void(IniDocument&)>& change);

  // Stores "left,top,width,height,state"; the bounds are written whatever the state.
  void SaveFormPlacement(std::string_view address, const FormPlacement& window);

  // Plain INI access: reads never write anything back. Values read lose the blanks at both ends
  // and one pair of enclosing single or double quotation marks.
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view default_value) const;
  int ReadInteger(std::string_view section, std::string_view key, int default_value) const;
  bool ReadBool(std::string_view section, std::string_view key, bool default_value) const;
  bool SectionExists(std::string_view section) const;
  bool ValueExists(std::string_view section, std::string_view key) const;

  // Replaces the first entry of the key in place or appends it to the end of its section (which is
  // created at the end of the file when missing). Line breaks in a value become blanks, because a
  // line break would split the entry and corrupt the file.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int value);
  void WriteBool(std::string_view section, std::string_view key, bool value);
  // Removes every entry of the key in the section; nothing else changes.
  void DeleteKey(std::string_view section, std::string_view key);

 private:
  std::string file_name_;
};

// The process-wide settings store. Starts the foundation (StartFoundation) on first use when that
// has not happened yet, so it never returns a dangling object. User-interface thread only.
SettingsStore& Profile();

}  // namespace lumivo
