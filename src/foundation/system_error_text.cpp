#include "foundation/system_error_text.h"

#include <cerrno>
#include <cstring>
#include <string_view>

namespace lumivo {

namespace {

struct ErrorSentence {
  int error;
  std::string_view sentence;
};

// The C library's own texts are English on a system without translated messages, whatever the
// user's language; these are the ones users meet with their files.
constexpr ErrorSentence kSentences[] = {
    {ENOSPC, "Auf dem Datenträger ist kein Platz mehr frei."},
    {EDQUOT, "Das Speicherkontingent (Quota) des Benutzers ist erschöpft."},
    {EACCES, "Zugriff verweigert: Es fehlt die Berechtigung."},
    {EPERM, "Zugriff verweigert: Die Aktion ist nicht erlaubt."},
    {EROFS, "Das Dateisystem ist schreibgeschützt."},
    {ENOENT, "Die Datei oder das Verzeichnis existiert nicht."},
    {ENOTDIR, "Ein Teil des Pfades ist kein Verzeichnis."},
    {EISDIR, "Das ist ein Verzeichnis, keine Datei."},
    {EIO, "Ein-/Ausgabefehler beim Zugriff auf den Datenträger."},
    {ENAMETOOLONG, "Der Dateiname ist zu lang."},
};

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

std::string SystemErrorText(int error) {
  for (const ErrorSentence& entry : kSentences) {
    if (entry.error == error) return std::string(entry.sentence);
  }
  return std::strerror(error);
}

std::string FolderWriteErrorText(const std::string& path, int error) {
  const std::string folder = FolderOf(path);
  switch (error) {
    case EACCES:
    case EPERM:
      return "Im Verzeichnis \"" + folder + "\" dürfen keine Dateien angelegt werden (es ist " +
             "schreibgeschützt).";
    case EROFS:
      return "Das Verzeichnis \"" + folder + "\" liegt auf einem schreibgeschützten Dateisystem.";
    default:
      return SystemErrorText(error);
  }
}

}  // namespace lumivo
