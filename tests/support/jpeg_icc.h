#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace lumivo::testing {

// `jpeg` with `profile` stored in `chunks` APP2 "ICC_PROFILE" markers right after the JFIF
// marker, as cameras and editors write it. `order` lists the chunk numbers (1-based) in the
// order they are written; empty writes 1..chunks. A number may repeat or be left out, and a
// chunk count of 0 in the markers can be forced, to make damaged files.
inline std::vector<std::uint8_t> WithIccChunks(const std::vector<std::uint8_t>& jpeg,
                                               const std::vector<std::uint8_t>& profile, int chunks,
                                               std::vector<int> order = {},
                                               int announced_count = -1) {
  if (order.empty()) {
    for (int i = 1; i <= chunks; ++i) order.push_back(i);
  }
  const std::size_t piece = (profile.size() + chunks - 1) / chunks;
  std::vector<std::uint8_t> markers;
  for (const int number : order) {
    const std::size_t begin =
        std::min(profile.size(), piece * static_cast<std::size_t>(number - 1));
    const std::size_t end = std::min(profile.size(), begin + piece);
    const std::size_t length = 2 + 12 + 2 + (end - begin);
    markers.insert(markers.end(), {0xFF, 0xE2, static_cast<std::uint8_t>(length >> 8),
                                   static_cast<std::uint8_t>(length & 0xFF)});
    const char tag[] = "ICC_PROFILE";
    markers.insert(markers.end(), tag, tag + sizeof tag);
    markers.push_back(static_cast<std::uint8_t>(number));
    markers.push_back(static_cast<std::uint8_t>(announced_count >= 0 ? announced_count : chunks));
    markers.insert(markers.end(), profile.begin() + static_cast<std::ptrdiff_t>(begin),
                   profile.begin() + static_cast<std::ptrdiff_t>(end));
  }
  // After SOI and, when present, the JFIF APP0 marker.
  std::size_t at = 2;
  if (jpeg.size() > 6 && jpeg[2] == 0xFF && jpeg[3] == 0xE0) at = 4 + (jpeg[4] << 8 | jpeg[5]);
  std::vector<std::uint8_t> out(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(at));
  out.insert(out.end(), markers.begin(), markers.end());
  out.insert(out.end(), jpeg.begin() + static_cast<std::ptrdiff_t>(at), jpeg.end());
  return out;
}

}  // namespace lumivo::testing
