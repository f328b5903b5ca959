#pragma once

#include <optional>
#include <string>
#include <string_view>

// Small text and path helpers of the gallery document (UTF-8, POSIX paths).
namespace lumivo::gallery_text {

// Without bytes up to and including the blank at both ends.
std::string_view Trim(std::string_view text);
// The text without its first `front` and last `back` characters; empty when too short.
std::string DropChars(std::string_view text, int front, int back);

// An optional sign followed by decimal digits only, within [min, max]; nullopt for anything
// else, a number out of range included.
std::optional<long long> DecimalNumber(std::string_view text, long long min, long long max);
// DecimalNumber within the 32-bit range, or `fallback`.
int Int32Or(std::string_view text, int fallback);

// Parts of a POSIX path: the name after the last "/", the folder up to and including it, and
// the extension of the name from its last "." (empty when the name has none).
std::string_view FileNamePart(std::string_view path);
std::string_view FolderPart(std::string_view path);
std::string_view ExtensionPart(std::string_view path);

}  // namespace lumivo::gallery_text
