/*
 * Set saves each variable's prior state before changing it, and the destructor replays the saves
 * newest first, so a name set twice ends at its value from before the first Set.
 */
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

namespace lumivo::test {

// Sets or clears environment variables for its lifetime.
class ScopedEnvironment {
 public:
  void Set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    // A had_value of false makes the destructor unset the name rather than set it to an empty
    // value.
    saved_.push_back({name, old != nullptr, old ? old : ""});
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->had_value) {
        setenv(it->name.c_str(), it->value.c_str(), 1);
      } else {
        unsetenv(it->name.c_str());
      }
    }
  }

 private:
  struct Saved {
    std::string name;
    bool had_value;
    std::string value;
  };
  std::vector<Saved> saved_;
};

}  // namespace lumivo::test
