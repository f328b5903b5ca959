/*
 * Maps a caught exception to a stable class name by testing its dynamic type against a fixed list,
 * in order, and returning the first match. Each test is a dynamic_cast, so a class derived from a
 * listed one reports that listed name unless the derived class is tested earlier.
 */
#include "metadata/error_class_name.h"

#include <ios>
#include <new>
#include <stdexcept>
#include <system_error>

#include "foundation/ini_file.h"
#include "metadata/image_attribute.h"
#include "metadata/image_info.h"

namespace lumivo {

namespace {

template <class T>
bool Is(const std::exception& e) {
  // True for T itself and for any class publicly derived from T.
  return dynamic_cast<const T*>(&e) != nullptr;
}

}  // namespace

std::string ErrorClassName(const std::exception& e) {
  // Derived classes before their bases.
  if (Is<ConvertError>(e)) return "EConvertError";
  if (Is<ZeroDivideError>(e)) return "EZeroDivide";
  if (Is<MetadataError>(e)) return "EImageInfoException";
  if (Is<IniWriteError>(e)) return "EIniWriteError";
  // std::bad_array_new_length derives from std::bad_alloc and so reports as std::bad_alloc.
  if (Is<std::bad_alloc>(e)) return "std::bad_alloc";
  // std::ios_base::failure derives from std::system_error, so it has to be tested first.
  if (Is<std::ios_base::failure>(e)) return "std::ios_base::failure";
  if (Is<std::system_error>(e)) return "std::system_error";
  if (Is<std::out_of_range>(e)) return "std::out_of_range";
  if (Is<std::invalid_argument>(e)) return "std::invalid_argument";
  if (Is<std::length_error>(e)) return "std::length_error";
  if (Is<std::domain_error>(e)) return "std::domain_error";
  // The four logic_error subclasses above come first so that they keep their own names.
  if (Is<std::logic_error>(e)) return "std::logic_error";
  if (Is<std::range_error>(e)) return "std::range_error";
  if (Is<std::overflow_error>(e)) return "std::overflow_error";
  if (Is<std::underflow_error>(e)) return "std::underflow_error";
  // Reached only after range_error, overflow_error and underflow_error, which derive from
  // runtime_error.
  if (Is<std::runtime_error>(e)) return "std::runtime_error";
  return "std::exception";
}

}  // namespace lumivo
