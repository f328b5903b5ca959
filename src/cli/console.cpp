/*
 * Provides the terminal side of the command line: a signal flag for Ctrl-C and SIGTERM, questions
 * answered from standard input, and a progress line on standard error. The handler only sets
 * g_interrupted; question reads poll it through AwaitInput, and the build polls it through
 * Interrupted. ConsoleServices clears its progress owner's line before writing a message, so a
 * redrawn bar never mixes with message text.
 */
#include "cli/console.h"

#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>

#include "foundation/translation.h"

namespace lumivo::cli {

namespace {

// Written only by the signal handler and ClearInterrupt; volatile sig_atomic_t keeps those writes
// visible to the waiting loops.
volatile std::sig_atomic_t g_interrupted = 0;

extern "C" void OnInterrupt(int) { g_interrupted = 1; }

// Waits until the terminal has input for us; false once Ctrl-C is pressed. Waiting in short
// slices, not in a blocking read, because a Ctrl-C that comes between the question and the read
// would otherwise leave the read waiting for ever.
bool AwaitInput() {
  for (;;) {
    if (g_interrupted != 0) return false;
    // Input already buffered in cin would not wake poll, so it is checked first.
    if (std::cin.rdbuf()->in_avail() > 0) return true;
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    const int ready = poll(&fd, 1, 100);
    if (ready > 0) return true;
    // EINTR is the signal itself; the loop re-checks the flag at its top.
    if (ready < 0 && errno != EINTR) return true;  // let the read report the problem
  }
}

int TerminalWidth() {
  winsize size{};
  // A failed query, as when standard error is no terminal, or a width under 20 falls back to 80.
  if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col >= 20) return size.ws_col;
  return 80;
}

// The first `columns` characters of UTF-8 text.
std::string FirstColumns(std::string_view text, int columns) {
  std::string result;
  int used = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char byte = static_cast<unsigned char>(text[i]);
    // Counts only lead bytes, not continuation bytes 10xxxxxx, so a multi-byte character is copied
    // whole: "ÄB" with one column keeps both bytes of Ä and stops at B.
    if ((byte & 0xC0) != 0x80) {
      if (used == columns) break;
      ++used;
    }
    result += text[i];
  }
  return result;
}

std::string Lowered(std::string text) {
  for (char& c : text) {
    // ASCII only: "JA" becomes "ja", and other bytes stay as they are.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

}  // namespace

void InstallInterruptHandler() {
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a question waiting on the terminal ends (as "no") when Ctrl-C is pressed.
  action.sa_flags = 0;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool Interrupted() { return g_interrupted != 0; }

void ClearInterrupt() { g_interrupted = 0; }

std::string TerminalText(std::string_view text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // "a\r\nb" and "a\rb" both become "a\nb".
    if (text[i] == '\r') {
      result += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      result += text[i];
    }
  }
  return result;
}

ConsoleServices::ConsoleServices(bool assume_yes)
    : assume_yes_(assume_yes), interactive_(isatty(STDIN_FILENO) != 0) {}

ButtonCode ConsoleServices::ShowMessage(std::string_view message, std::string_view,
                                        MessageFlags flags) {
  if (progress_) progress_->ClearLine();
  std::cerr << TerminalText(message);
  const bool has_yes =
      flags.buttons == MessageButtons::YesNo || flags.buttons == MessageButtons::YesNoCancel;
  // Without yes buttons, the answers are Ok and Cancel instead of Yes and No.
  const ButtonCode refusal = has_yes ? ButtonCode::No : ButtonCode::Cancel;
  const ButtonCode consent = has_yes ? ButtonCode::Yes : ButtonCode::Ok;
  if (flags.buttons == MessageButtons::Ok) {
    std::cerr << '\n';
    return ButtonCode::Ok;
  }
  // The answer letters of the user's language; both languages' answers are understood.
  const std::string choices = Tr("Cli", "[j/n]");
  if (assume_yes_) {
    std::cerr << ' ' << choices << ' ' << Tr("Cli", "j (--yes)") << '\n';
    return consent;
  }
  if (!interactive_) {
    std::cerr << ' ' << choices << ' '
              << Tr("Cli", "n (kein Terminal; mit --yes wird jede Frage mit \"ja\" beantwortet)")
              << '\n';
    return refusal;
  }
  for (;;) {
    std::cerr << ' ' << choices << ' ' << std::flush;
    std::string answer;
    // End of input, a read error or Ctrl-C while waiting all count as no, and the no is printed so
    // the transcript shows the answer.
    if (!AwaitInput() || !std::getline(std::cin, answer) || Interrupted()) {
      std::cerr << '\n' << Tr("Cli", "n", "the answer no") << '\n';
      return refusal;
    }
    answer = Lowered(answer);
    // German and English answers work in either language; any other answer asks again.
    if (answer == "j" || answer == "ja" || answer == "y" || answer == "yes") return consent;
    if (answer == "n" || answer == "nein" || answer == "no") return refusal;
  }
}

ConsoleProgress::ConsoleProgress() : terminal_(isatty(STDERR_FILENO) != 0) {}

void ConsoleProgress::Start(int count) {
  ClearLine();
  count_ = count;
  percent_ = 0;
  last_plain_.clear();
}

void ConsoleProgress::Step(std::string_view action, std::string_view file, int index, int percent) {
  std::string text(action);
  if (!file.empty()) {
    text += ' ';
    text += file;
  }
  if (percent >= 0) {
    percent_ = percent;
  } else if (index >= 0 && count_ > 0) {
    // Without a given percentage the items decide: index 3 of 10 items gives (3+1)*100/10 = 40%.
    percent_ = (index + 1) * 100 / count_;
  }
  if (!terminal_) {
    // A repeated identical step is written once in a log; Start and Note reset this, so the same
    // step after a note prints again.
    if (text == last_plain_) return;
    last_plain_ = text;
    // One write per line: standard error is unbuffered, and a build reports every page.
    if (index >= 0 && count_ > 0) {
      text += " (" + std::to_string(index + 1) + '/' + std::to_string(count_) + ')';
    }
    text += '\n';
    std::cerr << text;
    return;
  }
  constexpr int kBarWidth = 24;
  // At 40%, filled is 40*24/100 = 9 '#' followed by 15 '-'.
  const int filled = percent_ * kBarWidth / 100;
  std::string line = "[" + std::string(filled, '#') + std::string(kBarWidth - filled, '-') + "] ";
  std::string number = std::to_string(percent_);
  line += std::string(3 - std::min<std::size_t>(3, number.size()), ' ') + number + "%  " + text;
  // Cut to one column less than the width, so the cursor does not wrap to a new line; \x1b[K
  // erases the rest of a longer earlier line.
  std::cerr << '\r' + FirstColumns(line, TerminalWidth() - 1) + "\x1b[K" << std::flush;
  line_shown_ = true;
}

void ConsoleProgress::Note(std::string_view text) {
  ClearLine();
  std::cerr << text << '\n';
  last_plain_.clear();
}

void ConsoleProgress::ClearLine() {
  if (!line_shown_) return;
  std::cerr << "\r\x1b[K" << std::flush;
  line_shown_ = false;
}

}  // namespace lumivo::cli
