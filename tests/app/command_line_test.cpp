#include <gtest/gtest.h>

#include "app/command_line.h"

namespace lumivo {
namespace {

TEST(CommandLineTest, SwitchesCountOnlyExactlyAndAtTheirOwnPosition) {
  struct Case {
    std::vector<std::string> args;
    std::optional<TBuildMode> mode;
    bool quit;
  };
  const Case cases[] = {
      {{}, std::nullopt, false},
      {{"g.gdf"}, std::nullopt, false},
      {{"g.gdf", "/B"}, TBuildMode::bmFull, false},
      {{"g.gdf", "/M", "/Q"}, TBuildMode::bmComplete, true},
      {{"g.gdf", "/H", "/Q", "extra"}, TBuildMode::bmHtmlOnly, true},
      {{"g.gdf", "/b", "/Q"}, std::nullopt, true},
      {{"g.gdf", "-B", "/Q"}, std::nullopt, true},
      {{"g.gdf", "/Build", "/Q"}, std::nullopt, true},
      {{"g.gdf", "/Q"}, std::nullopt, false},
      {{"g.gdf", "/Q", "/B"}, std::nullopt, false},
      {{"g.gdf", "/M", "/q"}, TBuildMode::bmComplete, false},
      {{"g.gdf", " /B", "/Q "}, std::nullopt, false},
  };
  for (const Case& c : cases) {
    const TCommandLine line = ReadCommandLine(c.args);
    SCOPED_TRACE(c.args.size() > 1 ? c.args[1] : "(none)");
    EXPECT_EQ(line.gallery_file, c.args.empty() ? "" : c.args[0]);
    EXPECT_EQ(line.build_mode, c.mode);
    EXPECT_EQ(line.quit, c.quit);
  }
}

TEST(CommandLineTest, EachModeRoundTripsThroughItsSwitch) {
  for (TBuildMode mode : {TBuildMode::bmFull, TBuildMode::bmComplete, TBuildMode::bmHtmlOnly}) {
    EXPECT_EQ(ReadCommandLine({"x", BuildSwitch(mode)}).build_mode, mode);
  }
}

}  // namespace
}  // namespace lumivo
