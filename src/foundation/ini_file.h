#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lumivo {

// A write the file system refused. what() is "In <file> kann nicht geschrieben werden".
class IniWriteError : public std::runtime_error {
 public:
  explicit IniWriteError(const std::string& file_name);
};

// An INI text held as its lines, so that a change touches only the lines it must: comments,
// blank lines, lines without "=", binary junk and duplicate sections or keys are kept verbatim.
// A line whose first non-blank character is "[" opens a section (its name runs to the first "]",
// or to the end of the line); ";" or "#" first makes a comment; "key=value" is an entry (blanks
// around the key are ignored). Lines before the first section belong to no section and are never
// matched. Section and key names are compared without regard to letter case (Unicode-aware).
// A section name that occurs twice is one section: the first entry of a key wins.
class IniDocument {
 public:
  // Accepts any bytes; lines end at CR LF, LF or a lone CR. A leading UTF-8 byte order mark is
  // kept for Serialize but is not part of the first line.
  static IniDocument Parse(std::string_view text);

  // Every line followed by CR LF (the file's line ends become CR LF; nothing else changes).
  std::string Serialize() const;

  // The raw text after "=" of the first entry of the key, or nothing when there is none.
  std::optional<std::string> RawValue(std::string_view section, std::string_view key) const;
  bool HasSection(std::string_view section) const;

  // Replaces the first entry in place (keeping the key as spelled in the file) or appends
  // "key=value" after the last entry of the section; a missing section is appended to the end of
  // the text. CR and LF in the value become blanks.
  void Set(std::string_view section, std::string_view key, std::string_view value);

  // Removes every entry of the key in the section. Returns whether any was removed.
  bool Remove(std::string_view section, std::string_view key);

  // Every entry of the section in file order: the key as spelled (trimmed) and the raw value.
  std::vector<std::pair<std::string, std::string>> Entries(std::string_view section) const;

  // Removes every entry of the section whose key satisfies the predicate; returns how many.
  size_t RemoveIf(std::string_view section,
                  const std::function<bool(std::string_view key)>& key_matches);

 private:
  std::vector<std::string> lines_;
  bool byte_order_mark_ = false;
};

// The value as read: blanks (space, TAB) removed at both ends, then one pair of enclosing single or
// double quotation marks removed. A value that is not valid UTF-8 is taken as Windows-1252 text
// and converted, so the result is always valid UTF-8.
std::string CleanIniValue(std::string_view raw);

// Reads an INI integer: decimal text with an optional sign, or "0x"/"0X" followed by hexadecimal
// digits; nothing when the text is anything else or does not fit 32 bits.
std::optional<int> ParseIniInteger(std::string_view text);

// The INI file as stored on disk.
struct IniFileContent {
  IniDocument document;
  // False when the file exists but could not be read (no permission, not a file, larger than
  // kMaxIniFileSize): its content is then unknown and must not be overwritten.
  bool readable = true;
  // False when there is no file at all.
  bool exists = false;
};

// Settings files larger than this are not read (their values give the defaults) and not replaced.
inline constexpr long long kMaxIniFileSize = 64LL * 1024 * 1024;

// Reads the file; a missing file gives an empty document. Never throws.
IniFileContent LoadIniFile(const std::string& file_name);

// Replaces the file atomically with the document (temporary file in the same folder, then rename),
// creating its folder when missing. Throws IniWriteError when that fails; the old file then stays.
void SaveIniFile(const std::string& file_name, const IniDocument& document);

}  // namespace lumivo
