#pragma once

#include <QLocale>

namespace lumivo {

// Makes `name` the user's locale (QLocale()) for the lifetime of the object.
class ScopedLocale {
 public:
  explicit ScopedLocale(const char* name) { QLocale::setDefault(QLocale(name)); }
  ~ScopedLocale() { QLocale::setDefault(previous_); }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

 private:
  QLocale previous_;
};

}  // namespace lumivo
