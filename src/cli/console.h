#pragma once

#include <string>
#include <string_view>

#include "foundation/ui_services.h"

namespace lumivo::cli {

// Messages and questions on the terminal. Messages go to standard error. A question is
// answered "yes" with --yes, "no" when standard input is no terminal (or at its end, or after
// Ctrl-C), and otherwise read from the terminal.
class ConsoleServices : public UiServices {
 public:
  explicit ConsoleServices(bool assume_yes);
  ButtonCode ShowMessage(std::string_view message, std::string_view caption,
                         MessageFlags flags) override;
  void ShowCursor(CursorShape) override {}

  // Clears a progress line before a message is written.
  void SetLineOwner(class ConsoleProgress* progress) { progress_ = progress; }

 private:
  bool assume_yes_;
  bool interactive_;
  class ConsoleProgress* progress_ = nullptr;
};

// Progress of a long operation on standard error: one line with a bar that is redrawn on a
// terminal, otherwise one plain line per new step (a log file gets no control characters).
class ConsoleProgress {
 public:
  ConsoleProgress();
  // A new operation over `count` items.
  void Start(int count);
  // One step: the action, the file (may be empty) and the 0-based item, or -1. The bar shows
  // `percent` where it is given (a build's passes: BuildProgress), else how far the items are.
  void Step(std::string_view action, std::string_view file, int index, int percent = -1);
  // A line that stays (an error), written above the bar.
  void Note(std::string_view text);
  // Removes the bar so that other output starts on an empty line.
  void ClearLine();

 private:
  bool terminal_;
  int count_ = 0;
  int percent_ = 0;
  bool line_shown_ = false;
  std::string last_plain_;
};

// Ctrl-C (and SIGTERM) only set a flag, which the build's progress reports turn into a cancel.
void InstallInterruptHandler();
bool Interrupted();
// Forgets an interrupt that has been acted on, so that a later question (the save question after
// a cancelled build) is answered by the user again.
void ClearInterrupt();

// Text with CR LF or CR line breaks given LF ones, for the terminal.
std::string TerminalText(std::string_view text);

}  // namespace lumivo::cli
