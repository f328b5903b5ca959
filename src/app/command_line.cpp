#include "app/command_line.h"

namespace lumivo {

namespace {

const std::string& ArgumentAt(const std::vector<std::string>& args, std::size_t position) {
  static const std::string kAbsent;
  return position >= 1 && position <= args.size() ? args[position - 1] : kAbsent;
}

}  // namespace

const char* BuildSwitch(TBuildMode mode) {
  switch (mode) {
    case TBuildMode::bmFull:
      return "/B";
    case TBuildMode::bmComplete:
      return "/M";
    case TBuildMode::bmHtmlOnly:
      return "/H";
  }
  return "";
}

TCommandLine ReadCommandLine(const std::vector<std::string>& args) {
  TCommandLine line;
  line.gallery_file = ArgumentAt(args, 1);
  const std::string& second = ArgumentAt(args, 2);
  for (TBuildMode mode : {TBuildMode::bmFull, TBuildMode::bmComplete, TBuildMode::bmHtmlOnly}) {
    if (second == BuildSwitch(mode)) line.build_mode = mode;
  }
  line.quit = ArgumentAt(args, 3) == "/Q";
  return line;
}

}  // namespace lumivo
