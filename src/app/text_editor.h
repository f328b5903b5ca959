#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/browser.h"

namespace lumivo {

// The command of a desktop entry's Exec value (its desktop-file escapes already undone) for one
// file: words split at blanks outside double quotes (inside them \" \` \$ \\ escape), the file
// in place of %f %F %u %U (appended when there is none of them), "%%" a percent sign, the
// other field codes dropped. nullopt when the value has no program or an unclosed quote.
std::optional<Launch> DesktopExecLaunch(std::string_view exec, const std::string& file);

// The Exec value of a desktop entry file's "[Desktop Entry]" group, with the escapes \s \n \t
// \r \\ undone; empty when there is none.
std::string DesktopEntryExec(std::string_view entry_text);

// The desktop's default program for plain text (xdg-mime's choice for text/plain, its desktop
// entry found in the applications folders) opening `file`; nullopt when none is registered.
std::optional<Launch> DefaultTextEditorLaunch(const std::string& file);

// How a template is opened for the setting "Editors", "HTML": exactly "(Default)" gives
// `default_editor` (the desktop's text editor, never the browser that would open an HTML file),
// another value is the program's path. The file goes as one argument as it is; an empty file
// name starts the program without one. nullopt when there is nothing to start.
std::optional<Launch> TemplateEditorLaunch(std::string_view setting, const std::string& file,
                                           const std::optional<Launch>& default_editor);

// Opens the template with "Editors", "HTML" (default "(Default)"), detached; a program that
// cannot be started is not reported.
void OpenTemplateInEditor(const std::string& file);

}  // namespace lumivo
