/*
 * Wraps Qt's catalogue lookup so callers get UTF-8 std::string, and fills numbered markers into
 * its result. Tr is usually applied first and WithArgs to what it returns, so a translation can
 * reorder the markers.
 */
#include "foundation/translation.h"

#include <QCoreApplication>
#include <vector>

namespace lumivo {

std::string Tr(const char* context, const char* source, const char* disambiguation, int n) {
  return QCoreApplication::translate(context, source, disambiguation, n).toStdString();
}

std::string WithArgs(std::string_view text, std::initializer_list<std::string_view> args) {
  const std::vector<std::string_view> values(args);
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only a '%' followed by a digit 1 to 9 is a marker, so "%0" and "%%" are copied as they are.
    // Example: "%2 of %1" with {"a", "b"} gives '2' - '1' = 1, so values[1] is "b", and the result
    // is "b of a".
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      const std::size_t number = static_cast<std::size_t>(text[i + 1] - '1');
      if (number < values.size()) {
        result += values[number];
        // Skips the digit as well. So "%12" becomes the first argument followed by a literal "2".
        ++i;
        continue;
      }
    }
    result += text[i];
  }
  return result;
}

}  // namespace lumivo
