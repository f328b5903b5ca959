#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace lumivo {

// The German `source` text in the language of the translators installed into the running
// QCoreApplication, as UTF-8; the source itself without an application, without a translator or
// when the catalogue lacks it. With n >= 0, "%n" becomes n and the catalogue's plural form for n
// is taken. lupdate reads a call of Tr as one of QCoreApplication::translate (the build passes
// it -tr-function-alias translate+=Tr), so `context` and `source` must be string literals.
// Thread-safe.
std::string Tr(const char* context, const char* source, const char* disambiguation = nullptr,
               int n = -1);

// `text` with each place marker %1 ... %9 replaced by the argument of that number, all in one
// pass, so that an argument holding "%2" (a file name may) stays as it is. A marker without an
// argument stays too. For the texts of Tr, whose translations may put the markers in another
// order.
std::string WithArgs(std::string_view text, std::initializer_list<std::string_view> args);

}  // namespace lumivo
