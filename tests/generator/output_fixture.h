#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "foundation/foundation_init.h"
#include "foundation/settings_store.h"
#include "foundation/version.h"

// What the tests of whole builds share: reading and writing files, and one read-only settings
// file per test suite.
namespace lumivo::output_test {

inline constexpr char kPageEnd[] = "\r\n<!-- Erstellt mit Lumivo " LUMIVO_VERSION " -->";

inline std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteAll(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// A test (or parameterised test, `Base`) whose suite reads one temporary settings file and
// writes no defaults back to it.
template <class Base = ::testing::Test>
class WithSuiteProfile : public Base {
 protected:
  static void SetUpTestSuite() {
    profile_ = new TemporaryProfile;
    Profile().WriteDefaults = false;
  }
  static void TearDownTestSuite() {
    delete profile_;
    profile_ = nullptr;
  }

 private:
  static inline TemporaryProfile* profile_ = nullptr;
};

}  // namespace lumivo::output_test
