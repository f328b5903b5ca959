#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace lumivo {

class Picture;

// The information box that keeps the picture preview from opening for `picture` (null: none
// chosen), or nullopt when it may open: "Es ist keine Bilddatei angegeben oder gespeichert."
// when there is no picture, its file name is empty or the file does not exist; "Unbekanntes
// oder nicht unterstütztes Bildformat: " and the extension with its dot when no picture
// decoder is registered for it.
std::optional<std::string> PreviewRefusal(const Picture* picture);

// A byte count with "." between groups of three digits: "2.345.678 Bytes".
std::string ByteCountText(std::int64_t bytes);

// `part` as a share of `whole` in per cent with one decimal, "," before it and "." between
// groups of three digits: "12,3 %". "xxx %" when `whole` is not positive.
std::string SizeRatioText(std::int64_t part, std::int64_t whole);

}  // namespace lumivo
