#pragma once

#include <exception>
#include <string>

namespace lumivo {

// The class name an ERROR- attribute shows before " : " and the message. Templates and users
// have matched on these names for years, so they come from a fixed table and stay put when a
// class is renamed in code: "EConvertError", "EZeroDivide", "EImageInfoException",
// "EIniWriteError", the standard exceptions as "std::bad_alloc",
// "std::out_of_range" and so on, and "std::exception" for anything else.
std::string ErrorClassName(const std::exception& e);

}  // namespace lumivo
