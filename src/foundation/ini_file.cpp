/*
 * Reads, edits and writes INI text as a list of lines. Parse splits the text, and every query or
 * edit re-classifies lines with ParseLine while tracking whether the current section header
 * matches, so each call is a linear scan. LoadIniFile reads a size-limited file into a document
 * without throwing and reports whether it exists and was readable; SaveIniFile serializes the
 * document and replaces the file through QSaveFile. CleanIniValue and ParseIniInteger turn the raw
 * text after "=" into a string or a number.
 */
#include "foundation/ini_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <charconv>

#include "foundation/text_helpers.h"
#include "foundation/translation.h"
#include "foundation/utf8.h"
#include "foundation/windows1252.h"

namespace lumivo {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

enum class LineKind { Other, Section, Entry };

struct ParsedLine {
  LineKind kind = LineKind::Other;
  std::string_view name;   // section or key name, trimmed
  std::string_view value;  // raw text after "=" (entries only)
};

// Classifies one line without copying: the views point into `line`, so they live only as long as
// it. Example: "  Key = 5 " gives Entry with name "Key" and value " 5 "; a comment line is Other
// even if it contains "=".
ParsedLine ParseLine(std::string_view line) {
  const std::string_view content = Trimmed(line);
  if (content.empty() || content.front() == ';' || content.front() == '#') return {};
  // A header with no "]" still opens a section: "[Main" is named "Main".
  if (content.front() == '[') {
    std::string_view name = content.substr(1);
    const size_t close = name.find(']');
    if (close != std::string_view::npos) name = name.substr(0, close);
    return {LineKind::Section, Trimmed(name), {}};
  }
  const size_t equals = line.find('=');
  if (equals == std::string_view::npos) return {};
  const std::string_view key = Trimmed(line.substr(0, equals));
  if (key.empty()) return {};
  return {LineKind::Entry, key, line.substr(equals + 1)};
}

std::string WithoutLineBreaks(std::string_view value) {
  std::string out(value);
  for (char& c : out) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return out;
}

}  // namespace

// The translated message with %1 replaced by the file name.
IniWriteError::IniWriteError(const std::string& file_name)
    : std::runtime_error(
          WithArgs(Tr("Files", "In %1 kann nicht geschrieben werden"), {file_name})) {}

IniDocument IniDocument::Parse(std::string_view text) {
  IniDocument document;
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    document.byte_order_mark_ = true;
    text.remove_prefix(kByteOrderMark.size());
  }
  size_t begin = 0;
  while (begin < text.size()) {
    // Example: "a\r\nb\rc\n" gives "a", "b", "c"; a final line break adds no empty line, but
    // "a\n\rb" gives an empty line between, since LF then CR are two breaks.
    const size_t end = text.find_first_of("\r\n", begin);
    if (end == std::string_view::npos) {
      document.lines_.emplace_back(text.substr(begin));
      break;
    }
    document.lines_.emplace_back(text.substr(begin, end - begin));
    begin = end + 1;
    if (text[end] == '\r' && begin < text.size() && text[begin] == '\n') ++begin;
  }
  return document;
}

std::string IniDocument::Serialize() const {
  size_t size = byte_order_mark_ ? kByteOrderMark.size() : 0;
  // Each line plus two bytes for CR LF, so the string is allocated once.
  for (const std::string& line : lines_) size += line.size() + 2;
  std::string text;
  text.reserve(size);
  if (byte_order_mark_) text += kByteOrderMark;
  for (const std::string& line : lines_) {
    text += line;
    text += "\r\n";
  }
  return text;
}

std::optional<std::string> IniDocument::RawValue(std::string_view section,
                                                 std::string_view key) const {
  // Starts false, so lines before the first header never match; each header switches the flag, so
  // a later repeat of the section matches again.
  bool in_section = false;
  for (const std::string& line : lines_) {
    const ParsedLine parsed = ParseLine(line);
    if (parsed.kind == LineKind::Section) {
      in_section = SameText(parsed.name, section);
    } else if (in_section && parsed.kind == LineKind::Entry && SameText(parsed.name, key)) {
      return std::string(parsed.value);
    }
  }
  return std::nullopt;
}

bool IniDocument::HasSection(std::string_view section) const {
  for (const std::string& line : lines_) {
    const ParsedLine parsed = ParseLine(line);
    if (parsed.kind == LineKind::Section && SameText(parsed.name, section)) return true;
  }
  return false;
}

void IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
  const std::string clean_value = WithoutLineBreaks(value);
  bool in_section = false;
  bool in_first_section = false;
  int sections_seen = 0;
  // A new entry goes after the last entry (or the header) of the first section of that name, so
  // blank lines and comments in front of the next section stay there.
  std::optional<size_t> insert_at;
  for (size_t i = 0; i < lines_.size(); ++i) {
    const ParsedLine parsed = ParseLine(lines_[i]);
    if (parsed.kind == LineKind::Section) {
      in_section = SameText(parsed.name, section);
      // The increment runs only for a matching header, so sections_seen counts headers of this
      // section alone.
      in_first_section = in_section && ++sections_seen == 1;
      if (in_first_section) insert_at = i + 1;
    } else if (in_section && parsed.kind == LineKind::Entry) {
      if (SameText(parsed.name, key)) {
        const size_t equals = lines_[i].find('=');
        // Everything after the first "=" is replaced, so "Key = old" becomes "Key =new".
        lines_[i].replace(equals + 1, std::string::npos, clean_value);
        return;
      }
      if (in_first_section) insert_at = i + 1;
    }
  }
  // The key is also freed of line breaks so the new entry stays one line.
  std::string entry = WithoutLineBreaks(key) + "=" + clean_value;
  if (insert_at) {
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*insert_at), std::move(entry));
    return;
  }
  // A blank line separates the new section unless the text already ends with one.
  if (!lines_.empty() && !Trimmed(lines_.back()).empty()) lines_.emplace_back();
  lines_.push_back("[" + WithoutLineBreaks(section) + "]");
  lines_.push_back(std::move(entry));
}

bool IniDocument::Remove(std::string_view section, std::string_view key) {
  return RemoveIf(section, [key](std::string_view name) { return SameText(name, key); }) > 0;
}

size_t IniDocument::RemoveIf(std::string_view section,
                             const std::function<bool(std::string_view key)>& key_matches) {
  bool in_section = false;
  size_t removed = 0;
  std::vector<std::string> kept;
  kept.reserve(lines_.size());
  // Section headers are never entries, so they are always kept; only matching entries inside the
  // section are dropped.
  for (std::string& line : lines_) {
    const ParsedLine parsed = ParseLine(line);
    if (parsed.kind == LineKind::Section) in_section = SameText(parsed.name, section);
    if (in_section && parsed.kind == LineKind::Entry && key_matches(parsed.name)) {
      ++removed;
      continue;
    }
    kept.push_back(std::move(line));
  }
  lines_ = std::move(kept);
  return removed;
}

std::vector<std::pair<std::string, std::string>> IniDocument::Entries(
    std::string_view section) const {
  std::vector<std::pair<std::string, std::string>> entries;
  bool in_section = false;
  for (const std::string& line : lines_) {
    const ParsedLine parsed = ParseLine(line);
    if (parsed.kind == LineKind::Section) {
      in_section = SameText(parsed.name, section);
    } else if (in_section && parsed.kind == LineKind::Entry) {
      // The value is raw; callers clean it with CleanIniValue.
      entries.emplace_back(parsed.name, parsed.value);
    }
  }
  return entries;
}

std::string CleanIniValue(std::string_view raw) {
  std::string_view value = Trimmed(raw);
  // Only a matching pair is removed: "'abc'" gives abc, while "'abc\"" and a lone "'" stay as they
  // are.
  if (value.size() >= 2 && (value.front() == '\'' || value.front() == '"') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  // Settings files used to be Windows-1252; a value saved by such an editor is read, not garbled.
  if (!IsValidUtf8(value)) return Windows1252ToUtf8(value);
  return std::string(value);
}

std::optional<int> ParseIniInteger(std::string_view text) {
  if (text.empty()) return std::nullopt;
  long long value = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  std::from_chars_result result{};
  // "0x" alone is not taken as hex: it falls to the decimal branch, where parsing stops after the
  // 0 and the end check rejects it.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    // Hexadecimal from_chars into a signed type would accept a minus sign, so signs after "0x" are
    // refused here.
    if (text[2] == '-' || text[2] == '+') return std::nullopt;
    result = std::from_chars(first + 2, last, value, 16);
  } else {
    // from_chars does not accept "+", so it is skipped here; "+-5" is refused because from_chars
    // would then read -5.
    if (text[0] == '+') {
      if (text.size() == 1 || text[1] == '-') return std::nullopt;
      ++first;
    }
    result = std::from_chars(first, last, value, 10);
  }
  if (result.ec != std::errc() || result.ptr != last) return std::nullopt;
  // Read as long long and range-checked, so "0xFFFFFFFF" is refused rather than wrapped to -1.
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int>(value);
}

IniFileContent LoadIniFile(const std::string& file_name) {
  IniFileContent content;
  const QString path = QString::fromStdString(file_name);
  const QFileInfo info(path);
  // A dangling symbolic link counts as existing; it is then not a file, so it is reported
  // unreadable.
  if (!info.exists() && !info.isSymLink()) return content;
  content.exists = true;
  QFile file(path);
  if (!info.isFile() || info.size() > kMaxIniFileSize || !file.open(QIODevice::ReadOnly)) {
    content.readable = false;
    return content;
  }
  // Read in pieces up to one byte past the limit: a single read(limit) would reserve the whole
  // limit on every settings access, and a file that grew meanwhile must not exhaust memory.
  QByteArray bytes;
  char chunk[16384];
  while (bytes.size() <= kMaxIniFileSize) {
    const qint64 got = file.read(chunk, sizeof chunk);
    // Zero means end of file, negative a read error; the error is checked after the loop.
    if (got <= 0) break;
    bytes.append(chunk, static_cast<qsizetype>(got));
  }
  // More than the limit means the file grew after the size check.
  if (bytes.size() > kMaxIniFileSize || file.error() != QFileDevice::NoError) {
    content.readable = false;
    return content;
  }
  // Parse copies each line, so the byte array may go afterwards.
  content.document = IniDocument::Parse(std::string_view(bytes.constData(), bytes.size()));
  return content;
}

void SaveIniFile(const std::string& file_name, const IniDocument& document) {
  const QString path = QString::fromStdString(file_name);
  const QFileInfo info(path);
  if (!QDir().mkpath(info.absolutePath())) throw IniWriteError(file_name);
  const std::string text = document.Serialize();
  QSaveFile file(path);
  // A short write throws before commit, so QSaveFile discards its temporary file and the existing
  // file is untouched.
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(text.data(), static_cast<qint64>(text.size())) !=
          static_cast<qint64>(text.size()) ||
      !file.commit()) {
    throw IniWriteError(file_name);
  }
}

}  // namespace lumivo
