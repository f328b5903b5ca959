#pragma once

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

namespace lumivo::test {

// A program run on a pseudo-terminal, as a user at a terminal runs it: what it writes is read
// from the terminal, and keys (an answer, Ctrl-C) are typed into it. Every wait is bounded; a
// program still running at the end is killed.
class TerminalSession {
 public:
  // Runs `program` with `arguments` and the test's environment plus `extra_environment`
  // ("NAME=value").
  TerminalSession(const std::string& program, const std::vector<std::string>& arguments,
                  const std::vector<std::string>& extra_environment) {
    std::vector<std::string> args = {program};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<std::string> env = extra_environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
      const std::string text = *entry;
      const std::string name = text.substr(0, text.find('=') + 1);
      bool replaced = false;
      for (const std::string& extra : extra_environment) replaced |= extra.starts_with(name);
      if (!replaced) env.push_back(text);
    }
    // Built before the fork: the child only calls exec.
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);

    winsize size{};
    size.ws_row = 24;
    // Wide enough that a progress line keeps its whole file name.
    size.ws_col = 250;
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      execve(argv[0], argv.data(), envp.data());
      _exit(127);
    }
    EXPECT_GT(pid_, 0) << "forkpty: " << std::strerror(errno);
  }

  ~TerminalSession() {
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
  }

  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  // Reads the terminal until `text` appears after what earlier waits consumed; false when the
  // program ends or a minute passes first.
  bool WaitFor(const std::string& text) {
    for (;;) {
      const std::size_t found = output_.find(text, consumed_);
      if (found != std::string::npos) {
        consumed_ = found + text.size();
        return true;
      }
      if (!ReadSome()) return false;
    }
  }

  // Types `keys` (Ctrl-C is "\x03").
  void Type(const std::string& keys) {
    ASSERT_EQ(write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  }

  // Reads the rest of the output and returns the exit status, or -1 when the program was ended
  // by a signal or did not end within the bound.
  int Finish() {
    while (ReadSome()) {
    }
    int status = 0;
    // A program that does not end within the bound hangs: end it, so the test fails instead of
    // waiting for ever.
    const auto deadline = std::chrono::steady_clock::now() + kBound;
    pid_t ended = 0;
    while ((ended = waitpid(pid_, &status, WNOHANG)) == 0 &&
           std::chrono::steady_clock::now() < deadline) {
      pollfd none{-1, 0, 0};
      poll(&none, 0, 10);
    }
    if (ended == 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, &status, 0);
      exited_ = true;
      return -1;
    }
    exited_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  const std::string& Output() const { return output_; }

 private:
  static constexpr std::chrono::seconds kBound{60};

  // One read; false at the end of the output (the program closed the terminal) or after the
  // bound.
  bool ReadSome() {
    const auto deadline = std::chrono::steady_clock::now() + kBound;
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      pollfd fd{master_, POLLIN, 0};
      const int ready = poll(&fd, 1, static_cast<int>(left.count()));
      if (ready < 0 && errno == EINTR) continue;
      if (ready <= 0) return false;
      char buffer[4096];
      const ssize_t got = read(master_, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      // EIO: the last holder of the terminal's other end closed it.
      if (got <= 0) return false;
      output_.append(buffer, static_cast<std::size_t>(got));
      return true;
    }
  }

  int master_ = -1;
  pid_t pid_ = -1;
  bool exited_ = false;
  std::string output_;
  std::size_t consumed_ = 0;
};

}  // namespace lumivo::test
