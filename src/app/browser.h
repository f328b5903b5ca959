#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumivo {

class Gallery;

// A program to start, with its arguments handed over as a list (never through a shell).
struct Launch {
  std::string program;
  std::vector<std::string> arguments;
};

// The setting value that leaves the choice of program to the desktop.
inline constexpr std::string_view kDefaultProgram = "(Default)";

// How `file` is opened for a program setting: exactly "(Default)" gives the desktop's opener
// (xdg-open), any other value (also "(default)") is taken as the program's path.
Launch ProgramLaunch(std::string_view setting_value, const std::string& file);

// Starts the program detached, without waiting; false when it could not be started.
bool StartDetached(const Launch& launch);

// The index page as stored: dest_dir and dest_index_filename joined as they are.
std::string IndexPagePath(const Gallery& gallery);

// Opens the index page with "Viewers", "HTML" (default "(Default)"). A program that cannot be
// started is not reported.
void OpenIndexInBrowser(const Gallery& gallery);

// True when the index page (IndexPagePath) is an existing file, not a folder.
bool IndexPageExists(const Gallery& gallery);

}  // namespace lumivo
