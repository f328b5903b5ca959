#pragma once

#include <string>
#include <vector>

#include "cli/exit_status.h"

namespace lumivo::cli {

// `lumivo-cli [--yes] GALERIE.gdf /B|/M|/H [/Q]`: opens the gallery, runs the start-up unit
// with its checks, questions and build, then asks whether to save a changed gallery. `args`
// are the positional arguments (gallery file, switch, optional "/Q"), already checked for
// their form. Answers the exit status.
ExitStatus RunBuildCommand(const std::vector<std::string>& args, bool assume_yes);

}  // namespace lumivo::cli
