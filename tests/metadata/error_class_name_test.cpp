/*
 * Checks that ErrorClassName maps exceptions to fixed class names, and that standard exceptions
 * get their std:: names. Each case throws from a lambda and catches the exception as
 * std::exception. The name must therefore be taken from the most derived type of the thrown
 * object, not from the reference type used to catch it.
 */
#include "metadata/error_class_name.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <system_error>

#include "foundation/ini_file.h"
#include "metadata/image_attribute.h"
#include "metadata/image_info.h"

namespace lumivo {
namespace {

// Templates show these names in ERROR- values; they must not follow the classes' names in code.
TEST(ErrorClassName, FixedNamesWhateverTheClassIsCalled) {
  struct Case {
    std::function<void()> raise;
    const char* name;
  };
  // Derived standard types such as out_of_range and system_error are listed apart from their
  // bases, so they must not collapse to a base name.
  const Case cases[] = {
      {[] { throw ConvertError("x"); }, "EConvertError"},
      {[] { throw ZeroDivideError("x"); }, "EZeroDivide"},
      {[] { throw MetadataError("x"); }, "EImageInfoException"},
      {[] { throw IniWriteError("x"); }, "EIniWriteError"},
      {[] { throw std::bad_alloc(); }, "std::bad_alloc"},
      {[] { throw std::out_of_range("x"); }, "std::out_of_range"},
      {[] { throw std::system_error(std::make_error_code(std::errc::io_error)); },
       "std::system_error"},
      {[] { throw std::runtime_error("x"); }, "std::runtime_error"},
      {[] { throw std::exception(); }, "std::exception"},
  };
  for (const Case& c : cases) {
    try {
      c.raise();
      // Fails the case if the lambda returns normally instead of throwing.
      ADD_FAILURE() << "nothing thrown";
    } catch (const std::exception& e) {
      EXPECT_EQ(ErrorClassName(e), c.name);
    }
  }
}

}  // namespace
}  // namespace lumivo
