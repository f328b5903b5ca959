/*
 * Checks how a browser launch is formed: only the exact setting "(Default)" hands the page to
 * xdg-open, any other text is the program itself, and the page path is always a single unquoted
 * argument. The index page path is the destination and file name joined with no separator
 * inserted.
 */
#include "app/browser.h"

#include <gtest/gtest.h>

#include "app_fixture.h"
#include "foundation/foundation_init.h"
#include "gallery/gallery.h"

namespace lumivo {
namespace {

TEST(BrowserTest, OnlyTheExactDefaultWordLeavesTheChoiceToTheDesktop) {
  const std::string page = "/home/anna/web/\"Urlaub\" 2024/index.html";
  struct Case {
    std::string setting;
    std::string program;
  };
  // The match is case-sensitive: "(default)" in lower case is run as a program name.
  const Case cases[] = {
      {"(Default)", "xdg-open"},
      {"(default)", "(default)"},
      {"/usr/bin/firefox", "/usr/bin/firefox"},
      {"/opt/my browser/run", "/opt/my browser/run"},
  };
  for (const Case& c : cases) {
    const Launch launch = ProgramLaunch(c.setting, page);
    EXPECT_EQ(launch.program, c.program);
    // The path is one argument as it is: no quoting, no shell.
    EXPECT_EQ(launch.arguments, std::vector<std::string>{page});
  }
}

TEST(BrowserTest, TheIndexPageIsTheStoredFieldsJoinedAsTheyAre) {
  TemporaryProfile profile;
  Gallery gallery;
  gallery.dest_dir = "/srv/web";
  gallery.dest_index_filename = "index.html";
  // No slash is added between "/srv/web" and "index.html".
  EXPECT_EQ(IndexPagePath(gallery), "/srv/webindex.html");
  EXPECT_FALSE(IndexPageExists(gallery));
}

}  // namespace
}  // namespace lumivo
