#pragma once

#include <deque>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/ui_services.h"

namespace lumivo::test {

inline void WriteText(const std::string& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

// Records every message box and answers questions from a queue (then "No").
class ScriptedUi : public UiServices {
 public:
  ScriptedUi() { SetUiServices(this); }
  ~ScriptedUi() override { SetUiServices(nullptr); }
  ScriptedUi(const ScriptedUi&) = delete;
  ScriptedUi& operator=(const ScriptedUi&) = delete;

  ButtonCode ShowMessage(std::string_view message, std::string_view caption,
                         MessageFlags flags) override {
    messages.emplace_back(message);
    captions.emplace_back(caption);
    icons.push_back(flags.icon);
    if (flags.buttons == MessageButtons::Ok) return ButtonCode::Ok;
    if (answers.empty()) return ButtonCode::No;
    const ButtonCode answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void ShowCursor(CursorShape) override {}

  std::deque<ButtonCode> answers;
  std::vector<std::string> messages;
  std::vector<std::string> captions;
  std::vector<MessageIcon> icons;
};

}  // namespace lumivo::test
