#pragma once

#include <string>

#include "cli/exit_status.h"

namespace lumivo::cli {

// `lumivo-cli --status GALERIE.gdf`: one line per picture on standard output, its number, its
// state (PictureStateText) and its source file separated by TABs, and a count on standard
// error. Only looks: the gallery file is never written, and the settings it reads write no
// missing defaults back. Success when
// every picture is current (also for a gallery without pictures), NotCurrent otherwise, Usage
// when the gallery file cannot be read.
ExitStatus RunStatusCommand(const std::string& gallery_file);

}  // namespace lumivo::cli
