/*
 * Finds and starts the editor for template files. For the system default, xdg-mime names the
 * desktop entry for text/plain. DesktopEntryExec reads that entry's Exec value and undoes its
 * escapes, ExecWords splits it, and DesktopExecLaunch puts the file in place of the field codes.
 * TemplateEditorLaunch chooses between that default and a program named in the settings, and
 * OpenTemplateInEditor starts the result detached.
 */
#include "app/text_editor.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include "foundation/settings_store.h"

namespace lumivo {

namespace {

// The words of an Exec value with their quoting undone; nullopt on an unclosed quote.
std::optional<std::vector<std::string>> ExecWords(std::string_view exec) {
  // Inside double quotes a backslash escapes only ", `, $ and \. Outside them spaces and tabs
  // split words. For example, "my editor" -n gives {my editor, -n}. An empty pair of quotes still
  // makes an empty word, because in_word is set.
  std::vector<std::string> words;
  std::string word;
  bool in_word = false;
  bool quoted = false;
  for (std::size_t i = 0; i < exec.size(); ++i) {
    const char c = exec[i];
    if (quoted) {
      if (c == '"') {
        quoted = false;
      } else if (c == '\\' && i + 1 < exec.size() &&
                 std::string_view("\"`$\\").find(exec[i + 1]) != std::string_view::npos) {
        word += exec[++i];
      } else {
        word += c;
      }
    } else if (c == ' ' || c == '\t') {
      if (in_word) words.push_back(std::move(word));
      word.clear();
      in_word = false;
    } else {
      in_word = true;
      if (c == '"') {
        quoted = true;
      } else {
        word += c;
      }
    }
  }
  if (quoted) return std::nullopt;
  if (in_word) words.push_back(std::move(word));
  return words;
}

// Undoes the desktop-entry escapes \s, \n, \t, \r and \\. Any other escape keeps its backslash,
// and a lone backslash at the end is kept as it is.
std::string Unescaped(std::string_view value) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\' || i + 1 == value.size()) {
      out += value[i];
      continue;
    }
    switch (value[++i]) {
      case 's':
        out += ' ';
        break;
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      case 'r':
        out += '\r';
        break;
      case '\\':
        out += '\\';
        break;
      default:
        out += '\\';
        out += value[i];
    }
  }
  return out;
}

}  // namespace

std::optional<Launch> DesktopExecLaunch(std::string_view exec, const std::string& file) {
  std::optional<std::vector<std::string>> words = ExecWords(exec);
  if (!words || words->empty()) return std::nullopt;
  Launch launch;
  bool file_placed = false;
  for (const std::string& word : *words) {
    // A word that is exactly one of these file codes is replaced whole by the file.
    if (word == "%f" || word == "%F" || word == "%u" || word == "%U") {
      launch.arguments.push_back(file);
      file_placed = true;
      continue;
    }
    std::string expanded;
    // Other field codes are dropped, "%%" becomes "%", and a "%" at the end of a word is kept. For
    // example, --x=%i becomes --x=.
    for (std::size_t i = 0; i < word.size(); ++i) {
      if (word[i] != '%' || i + 1 == word.size()) {
        expanded += word[i];
      } else if (word[++i] == '%') {
        expanded += '%';
      }
    }
    if (expanded.empty() && !word.empty()) continue;  // a word made only of field codes
    // The first word left over is the program; the rest are its arguments.
    if (launch.program.empty()) {
      launch.program = expanded;
    } else {
      launch.arguments.push_back(expanded);
    }
  }
  if (launch.program.empty()) return std::nullopt;
  // When the Exec value has no file code, the file goes last.
  if (!file_placed) launch.arguments.push_back(file);
  return launch;
}

std::string DesktopEntryExec(std::string_view entry_text) {
  bool in_entry_group = false;
  std::size_t pos = 0;
  // The condition is <= so a last line without a newline is still read. pos = end + 1 then ends
  // the loop.
  while (pos <= entry_text.size()) {
    std::size_t end = entry_text.find('\n', pos);
    if (end == std::string_view::npos) end = entry_text.size();
    std::string_view line = entry_text.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    pos = end + 1;
    // A group header switches groups; only keys inside [Desktop Entry] are looked at.
    if (line.starts_with('[')) {
      in_entry_group = line == "[Desktop Entry]";
      continue;
    }
    if (!in_entry_group || !line.starts_with("Exec")) continue;
    std::string_view rest = line.substr(4);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    // Lines whose key merely starts with "Exec", such as Exec[de], fail this check and are
    // skipped. The first plain Exec key is returned.
    if (!rest.starts_with('=')) continue;
    rest.remove_prefix(1);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    return Unescaped(rest);
  }
  return {};
}

std::optional<Launch> DefaultTextEditorLaunch(const std::string& file) {
  QProcess query;
  query.start(QStringLiteral("xdg-mime"),
              {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/plain")});
  // Waits up to 5 seconds. A timeout or a non-zero exit code means there is no default editor.
  if (!query.waitForFinished(5000) || query.exitCode() != 0) return std::nullopt;
  const QString desktop_id = QString::fromUtf8(query.readAllStandardOutput()).trimmed();
  if (desktop_id.isEmpty()) return std::nullopt;
  const QString entry_path =
      QStandardPaths::locate(QStandardPaths::ApplicationsLocation, desktop_id);
  QFile entry(entry_path);
  if (entry_path.isEmpty() || !entry.open(QIODevice::ReadOnly)) return std::nullopt;
  // An empty Exec value yields no words, so DesktopExecLaunch answers nullopt.
  return DesktopExecLaunch(DesktopEntryExec(entry.readAll().toStdString()), file);
}

std::optional<Launch> TemplateEditorLaunch(std::string_view setting, const std::string& file,
                                           const std::optional<Launch>& default_editor) {
  // A setting equal to kDefaultProgram uses the system default. Any other non-empty setting is
  // taken whole as the program path and is not split into words.
  if (setting == kDefaultProgram) return default_editor;
  if (setting.empty()) return std::nullopt;
  Launch launch{std::string(setting), {}};
  if (!file.empty()) launch.arguments.push_back(file);
  return launch;
}

void OpenTemplateInEditor(const std::string& file) {
  const std::string setting = Profile().GetText("Editors\rHTML\r(Default)");
  const std::optional<Launch> launch = TemplateEditorLaunch(
      setting, file,
      setting == kDefaultProgram && !file.empty() ? DefaultTextEditorLaunch(file) : std::nullopt);
  if (launch) StartDetached(*launch);
}

}  // namespace lumivo
