/*
 * Checks the message boxes and the cursor stack that go through the installed UiServices. A
 * recording implementation replaces the real one, so each test can read which messages were shown
 * and which cursor shapes were set, in order. The fixture clears the cursor stack and resets the
 * services on both sides of each test, because both are global state shared by all tests.
 */
#include "foundation/ui_services.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/version.h"

namespace lumivo {
namespace {

// Stores the message box calls and each cursor shape set, and answers with a chosen button.
class RecordingServices : public UiServices {
 public:
  struct Message {
    std::string text;
    std::string caption;
    MessageFlags flags;
    CursorShape cursor_at_show;
  };
  std::vector<Message> messages;
  std::vector<CursorShape> cursors;
  ButtonCode answer = ButtonCode::Yes;

  ButtonCode ShowMessage(std::string_view message, std::string_view caption,
                         MessageFlags flags) override {
    // With no cursor set yet, the shape counts as the arrow.
    messages.push_back({std::string(message), std::string(caption), flags,
                        cursors.empty() ? CursorShape::Arrow : cursors.back()});
    return answer;
  }
  void ShowCursor(CursorShape cursor) override { cursors.push_back(cursor); }
};

class UiServicesTest : public ::testing::Test {
 protected:
  RecordingServices services;
  // Clearing first keeps a stack left over from another test from changing the recorded cursors.
  void SetUp() override {
    ClearCursorStack();
    SetUiServices(&services);
  }
  void TearDown() override {
    // nullptr brings back the default services.
    SetUiServices(nullptr);
    ClearCursorStack();
  }
};

// A message box shows an arrow even with an hourglass pushed; the caption carries the program name
// and version.
TEST_F(UiServicesTest, MessageBoxesCarryTheTitleAndResetTheCursor) {
  PushCursor(CursorShape::Hourglass);
  EXPECT_EQ(
      AppMessageBox("Bilder umsortieren?", {MessageButtons::YesNoCancel, MessageIcon::Warning}),
      ButtonCode::Yes);
  InfoBox("Fertig.");
  ASSERT_EQ(services.messages.size(), 2u);
  EXPECT_EQ(services.messages[0].caption, "Lumivo " LUMIVO_VERSION);
  EXPECT_EQ(services.messages[0].text, "Bilder umsortieren?");
  EXPECT_EQ(services.messages[0].flags.buttons, MessageButtons::YesNoCancel);
  EXPECT_EQ(services.messages[0].cursor_at_show, CursorShape::Arrow);
  // InfoBox uses an OK button with the information icon.
  EXPECT_EQ(services.messages[1].flags.buttons, MessageButtons::Ok);
  EXPECT_EQ(services.messages[1].flags.icon, MessageIcon::Information);
}

// Each push and each pop sets a shape; the arrow comes back only when the stack is empty, and
// popping an empty stack is allowed.
TEST_F(UiServicesTest, CursorStack) {
  PushCursor(CursorShape::Hourglass);
  PushCursor(CursorShape::Hourglass);
  PopCursor();
  PopCursor();
  PopCursor();  // empty stack: the arrow
  EXPECT_EQ(services.cursors, (std::vector<CursorShape>{
                                  CursorShape::Hourglass, CursorShape::Hourglass,
                                  CursorShape::Hourglass, CursorShape::Arrow, CursorShape::Arrow}));
}

// The hourglass is taken off even when the scope is left by an exception.
TEST_F(UiServicesTest, HourglassIsRestoredOnEveryPath) {
  try {
    HourglassCursor hourglass;
    throw std::runtime_error("failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(services.cursors,
            (std::vector<CursorShape>{CursorShape::Hourglass, CursorShape::Arrow}));
}

// Without installed services the most cautious button comes back: Cancel where there is one,
// otherwise No, and OK when that is the only one.
TEST(DefaultUiServices, AnswerCautiously) {
  SetUiServices(nullptr);
  struct Case {
    MessageButtons buttons;
    ButtonCode expected;
  };
  const Case cases[] = {{MessageButtons::Ok, ButtonCode::Ok},
                        {MessageButtons::OkCancel, ButtonCode::Cancel},
                        {MessageButtons::YesNo, ButtonCode::No},
                        {MessageButtons::YesNoCancel, ButtonCode::No}};
  for (const Case& c : cases) {
    EXPECT_EQ(AppMessageBox("Frage", {c.buttons, MessageIcon::Question}), c.expected);
  }
}

}  // namespace
}  // namespace lumivo
