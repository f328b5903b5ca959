#pragma once

#include <QDateTime>
#include <cstdint>
#include <string>
#include <string_view>

// File and folder facts over POSIX paths (UTF-8, "/" separated). None of these functions throws,
// except FolderSetting, which writes its default back like every typed settings read.
namespace lumivo {

// The file name without its folder and without its last extension (from the last "." on); a name
// without "." stays whole: "/bilder/foto.2004.jpg" gives "foto.2004".
std::string BareFileName(std::string_view path);

// The first file or folder matching the path. The name part may hold the wildcards "*" and "?"
// (no other pattern characters: "[" is a plain character); an existing path is taken literally
// first. Several matches: the first in name order. Hidden entries are included.
// Modification date and time (local time); an invalid QDateTime when nothing matches.
QDateTime FileDateTime(std::string_view path);
// Size in bytes (0 for a folder); -1 when nothing matches.
std::int64_t FileSize64(std::string_view path);

// The path with each existing component spelled as the file system stores it: an exact match
// first, otherwise a case-insensitive match in its folder (the first in name order). From the first
// component that does not exist on, the rest stays as written. "." and ".." stay as written.
std::string TrueCasePath(std::string_view path);

// Profile().GetText(address); HomeFolder() when that is empty or not an existing folder.
// Throws IniWriteError when the settings file cannot be written.
std::string FolderSetting(std::string_view address);

// The full path of the first file or folder named like the name part of `file_name` (letter case
// ignored) in the program's data folders, searched depth-first (a folder is descended into before
// its own name is compared; entries in name order; symbolic links to folders are not followed).
// The folders, in this order: ProgramDir() and its subfolders; the installed data folder
// <prefix>/share/lumivo (ProgramDir()/../share/lumivo); the source tree's data/ folder the program
// was built from; the build tree's data/ folder (the documentation pages made by the build). Empty
// when none holds it.
std::string FindInProgramTree(std::string_view file_name);

// Where dialogs start before the user has chosen a folder: the program's own folder is no place
// for the user's files (once installed it cannot even be written to). The user's home folder,
// ending with "/"; and the user's pictures folder (XDG), ending with "/", or the home folder when
// the pictures folder does not exist.
std::string HomeFolder();
std::string PicturesFolder();

// The folder of the running executable, ending with "/" (the current folder when it cannot be
// determined). Fixed on first use; does not touch the settings.
const std::string& ProgramDir();

}  // namespace lumivo
