#pragma once

namespace lumivo::cli {

// The process exit statuses of lumivo-cli; `--help` and docs/command-line.md list them.
enum ExitStatus : int {
  kExitSuccess = 0,
  kExitBuildErrors = 1,  // the build or the save did not do all of its job
  kExitRefused = 2,      // a check refused, or a question was answered "no"
  kExitCancelled = 3,    // Ctrl-C
  kExitUsage = 4,        // wrong arguments, or a file that is missing or cannot be read
};

}  // namespace lumivo::cli
