/*
 * Turns errno numbers into sentences for the user. A table maps the common file errors to source
 * texts of the context "SystemError". These texts are translated with Tr at lookup time, and any
 * other number falls back to the C library's strerror text. FolderWriteErrorText names the
 * containing folder when the error is a permission or read-only one.
 */
#include "foundation/system_error_text.h"

#include <QtGlobal>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "foundation/translation.h"

namespace lumivo {

namespace {

// Pairs an error number with its untranslated sentence. QT_TRANSLATE_NOOP only marks the text for
// extraction; the translation happens in SystemErrorText.
struct ErrorSentence {
  int error;
  const char* sentence;
};

// The C library's own texts are English on a system without translated messages, whatever the
// user's language; these are the ones users meet with their files. German source texts of the
// context "SystemError".
constexpr ErrorSentence kSentences[] = {
    {ENOSPC, QT_TRANSLATE_NOOP("SystemError", "Auf dem Datenträger ist kein Platz mehr frei.")},
    {EDQUOT, QT_TRANSLATE_NOOP("SystemError",
                               "Das Speicherkontingent (Quota) des Benutzers ist erschöpft.")},
    {EACCES, QT_TRANSLATE_NOOP("SystemError", "Zugriff verweigert: Es fehlt die Berechtigung.")},
    {EPERM, QT_TRANSLATE_NOOP("SystemError", "Zugriff verweigert: Die Aktion ist nicht erlaubt.")},
    {EROFS, QT_TRANSLATE_NOOP("SystemError", "Das Dateisystem ist schreibgeschützt.")},
    {ENOENT, QT_TRANSLATE_NOOP("SystemError", "Die Datei oder das Verzeichnis existiert nicht.")},
    {ENOTDIR, QT_TRANSLATE_NOOP("SystemError", "Ein Teil des Pfades ist kein Verzeichnis.")},
    {EISDIR, QT_TRANSLATE_NOOP("SystemError", "Das ist ein Verzeichnis, keine Datei.")},
    {EIO, QT_TRANSLATE_NOOP("SystemError", "Ein-/Ausgabefehler beim Zugriff auf den Datenträger.")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("SystemError", "Der Dateiname ist zu lang.")},
};

std::string FolderOf(const std::string& path) {
  // Examples: "a/b/c" gives "a/b", "/a" gives "/", "a/" gives "a", and "file" without a slash
  // gives ".".
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

std::string SystemErrorText(int error) {
  for (const ErrorSentence& entry : kSentences) {
    // The table is searched in order, and the first entry with the same number wins.
    if (entry.error == error) return Tr("SystemError", entry.sentence);
  }
  // The C library text is copied into the returned string.
  return std::strerror(error);
}

std::string FolderWriteErrorText(const std::string& path, int error) {
  const std::string folder = FolderOf(path);
  // EACCES and EPERM share one sentence. WithArgs puts the folder in place of %1.
  switch (error) {
    case EACCES:
    case EPERM:
      return WithArgs(Tr("SystemError",
                         "Im Verzeichnis \"%1\" dürfen keine Dateien angelegt werden (es ist "
                         "schreibgeschützt)."),
                      {folder});
    case EROFS:
      return WithArgs(Tr("SystemError",
                         "Das Verzeichnis \"%1\" liegt auf einem schreibgeschützten Dateisystem."),
                      {folder});
    default:
      return SystemErrorText(error);
  }
}

}  // namespace lumivo
