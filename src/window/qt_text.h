#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace lumivo {

// The window's one crossing between the core's UTF-8 texts and Qt's strings.
inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToStdString(const QString& text) { return text.toStdString(); }

}  // namespace lumivo
