#pragma once

namespace lumivo::cli {

// The process exit statuses of lumivo-cli; `--help` and docs/command-line.md list them.
enum class ExitStatus : int {
  Success = 0,
  BuildErrors = 1,  // the build or the save did not do all of its job
  NotCurrent = 1,   // --status: a picture is outdated or not built yet
  Refused = 2,      // a check refused, or a question was answered "no"
  Cancelled = 3,    // Ctrl-C
  Usage = 4,        // wrong arguments, or a file that is missing, unreadable or damaged
};

}  // namespace lumivo::cli
