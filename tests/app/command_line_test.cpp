/*
 * Checks ReadCommandLine. The first argument is always the gallery file. The second sets a build
 * mode only when it is exactly one of the switches. The third sets quit only when it is exactly
 * "/Q", even if the second was not a valid switch. BuildSwitch must give, for each mode, the
 * switch that reads back as that mode.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace lumivo {
namespace {

TEST(CommandLineTest, SwitchesCountOnlyExactlyAndAtTheirOwnPosition) {
  struct Case {
    std::vector<std::string> args;
    std::optional<BuildMode> mode;
    bool quit;
  };
  const Case cases[] = {
      {{}, std::nullopt, false},
      {{"g.gdf"}, std::nullopt, false},
      {{"g.gdf", "/B"}, BuildMode::Full, false},
      {{"g.gdf", "/M", "/Q"}, BuildMode::Complete, true},
      {{"g.gdf", "/H", "/Q", "extra"}, BuildMode::HtmlOnly, true},
      {{"g.gdf", "/U", "/Q"}, BuildMode::Update, true},
      {{"g.gdf", "/u"}, std::nullopt, false},
      {{"g.gdf", "/b", "/Q"}, std::nullopt, true},
      {{"g.gdf", "-B", "/Q"}, std::nullopt, true},
      {{"g.gdf", "/Build", "/Q"}, std::nullopt, true},
      {{"g.gdf", "/Q"}, std::nullopt, false},
      {{"g.gdf", "/Q", "/B"}, std::nullopt, false},
      {{"g.gdf", "/M", "/q"}, BuildMode::Complete, false},
      {{"g.gdf", " /B", "/Q "}, std::nullopt, false},
  };
  for (const Case& c : cases) {
    const CommandLine line = ReadCommandLine(c.args);
    // The second argument labels the trace, since it decides the mode.
    SCOPED_TRACE(c.args.size() > 1 ? c.args[1] : "(none)");
    EXPECT_EQ(line.gallery_file, c.args.empty() ? "" : c.args[0]);
    EXPECT_EQ(line.build_mode, c.mode);
    EXPECT_EQ(line.quit, c.quit);
  }
}

TEST(CommandLineTest, EachModeRoundTripsThroughItsSwitch) {
  for (BuildMode mode :
       {BuildMode::Full, BuildMode::Complete, BuildMode::HtmlOnly, BuildMode::Update}) {
    EXPECT_EQ(ReadCommandLine({"x", BuildSwitch(mode)}).build_mode, mode);
  }
}

}  // namespace
}  // namespace lumivo
