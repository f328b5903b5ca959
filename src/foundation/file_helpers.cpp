#include "foundation/file_helpers.h"

#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "foundation/settings_store.h"
#include "foundation/text_helpers.h"

namespace lumivo {
namespace {

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "*" matches any run of characters, "?" exactly one character; everything else itself.
bool WildcardMatch(const std::u32string& pattern, const std::u32string& name) {
  size_t p = 0;
  size_t n = 0;
  size_t star = std::u32string::npos;
  size_t star_n = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == U'?' || pattern[p] == name[n])) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == U'*') {
      star = p++;
      star_n = n;
    } else if (star != std::u32string::npos) {
      p = star + 1;
      n = ++star_n;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == U'*') ++p;
  return p == pattern.size();
}

std::u32string ToU32(const QString& text) {
  const QList<uint> ucs4 = text.toUcs4();
  return std::u32string(ucs4.begin(), ucs4.end());
}

std::optional<QFileInfo> FirstMatch(std::string_view path) {
  if (path.empty()) return std::nullopt;
  const QString qpath = ToQString(path);
  QFileInfo literal(qpath);
  if (literal.exists()) return literal;
  const size_t slash = path.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  if (name.find_first_of("*?") == std::string_view::npos) return std::nullopt;
  const QString folder = slash == std::string_view::npos ? QStringLiteral(".")
                         : slash == 0                    ? QStringLiteral("/")
                                                         : ToQString(path.substr(0, slash));
  const std::u32string pattern = ToU32(ToQString(name));
  const QFileInfoList entries = QDir(folder).entryInfoList(
      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  for (const QFileInfo& entry : entries) {
    if (WildcardMatch(pattern, ToU32(entry.fileName()))) return entry;
  }
  return std::nullopt;
}

// Whether `path` (spelled `name` in its folder) is known to be stored under exactly that name:
// it exists, and the folder tells letter case apart, so that no other spelling reaches the same
// entry. Costs one or two lstat calls where a folder listing would cost one per entry, which makes
// adding a folder of thousands of pictures quadratic.
bool StoredExactly(const std::filesystem::path& path, const std::string& name) {
  struct stat exact {};
  if (::lstat(path.c_str(), &exact) != 0) return false;
  const QString spelled = QString::fromStdString(name);
  QString other = spelled.toLower();
  if (other == spelled) other = spelled.toUpper();
  // A name without letters has no other spelling.
  if (other == spelled) return true;
  struct stat variant {};
  const std::filesystem::path other_path = path.parent_path() / other.toStdString();
  if (::lstat(other_path.c_str(), &variant) != 0) return true;
  // The other spelling reaches the same entry: the folder ignores letter case (a memory card's
  // FAT, a case-folding folder), and only its listing tells how the name is stored.
  return variant.st_dev != exact.st_dev || variant.st_ino != exact.st_ino;
}

// The entry of `folder` spelled `name`, or failing that the first (in name order) spelled like it
// but for letter case; nothing when there is neither.
std::optional<std::string> StoredName(const std::filesystem::path& folder,
                                      const std::string& name) {
  if (StoredExactly(folder / name, name)) return name;
  std::error_code error;
  std::filesystem::directory_iterator it(folder, error);
  if (error) return std::nullopt;
  std::optional<std::string> best;
  for (; it != std::filesystem::directory_iterator(); it.increment(error)) {
    if (error) break;
    const std::string entry = it->path().filename().string();
    if (entry == name) return entry;
    if (SameText(entry, name) && (!best || entry < *best)) best = entry;
  }
  return best;
}

// Depth-first as a file manager's recursive search would go: a folder's content before its name.
std::string FindBelow(const QString& folder, const std::string& name, int depth) {
  constexpr int kMaxDepth = 64;
  if (depth > kMaxDepth) return {};
  const QFileInfoList entries = QDir(folder).entryInfoList(
      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  for (const QFileInfo& entry : entries) {
    if (entry.isDir() && !entry.isSymLink()) {
      std::string found = FindBelow(entry.filePath(), name, depth + 1);
      if (!found.empty()) return found;
    }
    if (SameText(entry.fileName().toStdString(), name)) return entry.filePath().toStdString();
  }
  return {};
}

}  // namespace

std::string BareFileName(std::string_view path) {
  const size_t slash = path.rfind('/');
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const size_t dot = name.rfind('.');
  if (dot != std::string_view::npos) name = name.substr(0, dot);
  return std::string(name);
}

QDateTime FileDateTime(std::string_view path) {
  const std::optional<QFileInfo> match = FirstMatch(path);
  return match ? match->lastModified() : QDateTime();
}

std::int64_t FileSize64(std::string_view path) {
  const std::optional<QFileInfo> match = FirstMatch(path);
  if (!match) return -1;
  return match->isDir() ? 0 : match->size();
}

std::string TrueCasePath(std::string_view path) {
  std::string result;
  bool exists_so_far = true;
  size_t begin = 0;
  for (bool first = true;; first = false) {
    const size_t end = path.find('/', begin);
    const std::string component(
        path.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
    if (!first) result += '/';
    if (component.empty() || component == "." || component == ".." || !exists_so_far) {
      result += component;
    } else {
      const std::filesystem::path folder =
          result.empty() ? std::filesystem::path(".") : std::filesystem::path(result);
      const std::optional<std::string> stored = StoredName(folder, component);
      exists_so_far = stored.has_value();
      result += stored.value_or(component);
    }
    if (end == std::string_view::npos) break;
    begin = end + 1;
  }
  return result;
}

std::string FolderSetting(std::string_view address) {
  const std::string folder = Profile().GetText(address);
  if (folder.empty() || !QFileInfo(ToQString(folder)).isDir()) return HomeFolder();
  return folder;
}

std::string HomeFolder() { return (QDir::homePath() + QLatin1Char('/')).toStdString(); }

std::string PicturesFolder() {
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  if (pictures.isEmpty() || !QFileInfo(pictures).isDir()) return HomeFolder();
  return (QDir::cleanPath(pictures) + QLatin1Char('/')).toStdString();
}

std::string FindInProgramTree(std::string_view file_name) {
  const size_t slash = file_name.rfind('/');
  const std::string name(slash == std::string_view::npos ? file_name : file_name.substr(slash + 1));
  if (name.empty()) return {};
  const QString program_dir = QString::fromStdString(ProgramDir());
  // The source and build trees' data folders come last: they let a program run from its build
  // tree find the example templates and the documentation pages without an install step.
  const QString roots[] = {program_dir, program_dir + QStringLiteral("../share/lumivo"),
                           QStringLiteral(LUMIVO_DATA_SOURCE_DIR),
                           QStringLiteral(LUMIVO_DATA_BUILD_DIR)};
  for (const QString& root : roots) {
    const QString clean = QDir::cleanPath(root);
    if (!QFileInfo(clean).isDir()) continue;
    std::string found = FindBelow(clean, name, 0);
    if (!found.empty()) return found;
  }
  return {};
}

const std::string& ProgramDir() {
  static const std::string program_dir = [] {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    std::string folder =
        error ? std::filesystem::current_path(error).string() : exe.parent_path().string();
    return WithTrailingSlash(folder.empty() ? std::string(".") : folder);
  }();
  return program_dir;
}

}  // namespace lumivo
