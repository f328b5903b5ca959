/*
 * Checks how the template editor is launched. DesktopEntryExec pulls the Exec value out of a
 * desktop entry's main group. DesktopExecLaunch splits that value into a program and an argument
 * list with the file put in place. TemplateEditorLaunch chooses between that text-editor launch
 * and a program named in the setting.
 */
#include "app/text_editor.h"

#include <gtest/gtest.h>

namespace lumivo {
namespace {

using Args = std::vector<std::string>;

TEST(TextEditorTest, DesktopExecValuesBecomeArgumentLists) {
  // Quotes, a blank and "$HOME" in the file name show that it reaches the editor as one unchanged
  // argument, with no shell in between.
  const std::string file = "/home/anna/Vorlagen/\"Index\" $HOME.htm";
  struct Case {
    std::string exec;
    std::string program;
    Args arguments;
  };
  // Each of %U, %F, %u and %f becomes the file; %i, %c and %k are dropped; "%%" becomes "%".
  // Quoted words keep their blanks and lose their quotes and backslash escapes.
  const Case cases[] = {
      {"gedit %U", "gedit", {file}},
      {"/usr/bin/mousepad %F", "/usr/bin/mousepad", {file}},
      {"kate -b %u", "kate", {"-b", file}},
      {"featherpad", "featherpad", {file}},  // no field code: the file is appended
      {"\"/opt/my editor/run\" --new %f", "/opt/my editor/run", {"--new", file}},
      {"sh -c \"echo \\\"x\\\" \\$y\"  %f", "sh", {"-c", "echo \"x\" $y", file}},
      {"editor --icon %i %c %k 100%% %f", "editor", {"--icon", "100%", file}},
      {"flatpak run --file-forwarding org.gnome.TextEditor @@ %F @@",
       "flatpak",
       {"run", "--file-forwarding", "org.gnome.TextEditor", "@@", file, "@@"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exec);
    const std::optional<Launch> launch = DesktopExecLaunch(c.exec, file);
    ASSERT_TRUE(launch);
    EXPECT_EQ(launch->program, c.program);
    EXPECT_EQ(launch->arguments, c.arguments);
  }
  // No launch for an empty value, a value with only a field code and no program, or an unclosed
  // quote.
  EXPECT_FALSE(DesktopExecLaunch("", file));
  EXPECT_FALSE(DesktopExecLaunch("   %F", file));
  EXPECT_FALSE(DesktopExecLaunch("\"/opt/editor %F", file));
}

TEST(TextEditorTest, TheExecValueComesFromTheDesktopEntryGroup) {
  const std::string entry =
      "# comment\n"
      "[Desktop Entry]\r\n"
      "Name=Text Editor\n"
      "TryExec=gnome-text-editor\n"
      "Exec = gnome-text-editor\\s--new-window %U\n"
      "[Desktop Action new-window]\n"
      "Exec=gnome-text-editor --other\n";
  // Comment lines, a CRLF group header, blanks around "=" and the "\s" escape are handled, and the
  // Exec of a later action group is ignored.
  EXPECT_EQ(DesktopEntryExec(entry), "gnome-text-editor --new-window %U");
  EXPECT_EQ(DesktopEntryExec("[Desktop Action x]\nExec=a\n"), "");
  EXPECT_EQ(DesktopEntryExec(""), "");
}

TEST(TextEditorTest, OnlyTheExactDefaultWordTakesTheDesktopsTextEditor) {
  const Launch text_editor{"gedit", {"/t/index.htm"}};
  struct Case {
    std::string setting;
    std::string file;
    std::optional<Launch> expected;
  };
  // Only "(Default)" in exactly that case yields the text-editor launch. Any other non-empty
  // setting is run as a program with the file as its one argument, or with no argument when the
  // file is empty.
  const Case cases[] = {
      {"(Default)", "/t/index.htm", text_editor},
      {"(default)", "/t/index.htm", Launch{"(default)", {"/t/index.htm"}}},
      {"/usr/bin/kate", "rel ative.htm", Launch{"/usr/bin/kate", {"rel ative.htm"}}},
      {"/usr/bin/kate", "", Launch{"/usr/bin/kate", {}}},
      {"", "/t/index.htm", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting + " " + c.file);
    const std::optional<Launch> launch = TemplateEditorLaunch(c.setting, c.file, text_editor);
    ASSERT_EQ(launch.has_value(), c.expected.has_value());
    if (!launch) continue;
    EXPECT_EQ(launch->program, c.expected->program);
    EXPECT_EQ(launch->arguments, c.expected->arguments);
  }
  // Without a registered text editor the default opens nothing (never the browser).
  EXPECT_FALSE(TemplateEditorLaunch("(Default)", "/t/index.htm", std::nullopt));
}

}  // namespace
}  // namespace lumivo
