#pragma once

#include <optional>
#include <string>
#include <vector>

#include "generator/build_run.h"

namespace lumivo {

// What the program's arguments ask for. Arguments count by position only; an absent one reads
// as empty. The switches are compared exactly (upper case, with a slash) and only at their own
// position: "/b", "-B" or "/Q" in position 2 select nothing, without a message.
struct CommandLine {
  std::string gallery_file;  // argument 1
  // Argument 2: "/B" full, "/M" complete, "/H" HTML only, "/U" update.
  std::optional<BuildMode> build_mode;
  bool quit = false;  // argument 3: "/Q"
};

// `args` are the process arguments after the program path.
CommandLine ReadCommandLine(const std::vector<std::string>& args);

// The switch that selects `mode` on the command line ("/B", "/M", "/H", "/U").
const char* BuildSwitch(BuildMode mode);

}  // namespace lumivo
