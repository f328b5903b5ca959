/*
 * Turns the positional process arguments into a CommandLine. ArgumentAt maps 1-based positions
 * onto the vector. ReadCommandLine compares the second argument with each mode's text from
 * BuildSwitch, so parsing and the switch texts come from one table.
 */
#include "app/command_line.h"

namespace lumivo {

namespace {

const std::string& ArgumentAt(const std::vector<std::string>& args, std::size_t position) {
  static const std::string kAbsent;
  // Position 0 or one past the end answers the static empty string, so the returned reference
  // stays valid.
  return position >= 1 && position <= args.size() ? args[position - 1] : kAbsent;
}

}  // namespace

const char* BuildSwitch(BuildMode mode) {
  switch (mode) {
    case BuildMode::Full:
      return "/B";
    case BuildMode::Complete:
      return "/M";
    case BuildMode::HtmlOnly:
      return "/H";
    case BuildMode::Update:
      return "/U";
  }
  return "";
}

CommandLine ReadCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  line.gallery_file = ArgumentAt(args, 1);
  const std::string& second = ArgumentAt(args, 2);
  for (BuildMode mode :
       {BuildMode::Full, BuildMode::Complete, BuildMode::HtmlOnly, BuildMode::Update}) {
    // When nothing matches, build_mode stays empty; for example {"a.gdf", "/M"} gives Complete.
    if (second == BuildSwitch(mode)) line.build_mode = mode;
  }
  line.quit = ArgumentAt(args, 3) == "/Q";
  return line;
}

}  // namespace lumivo
