/*
 * Helpers shared by the imaging tests: a temporary folder deleted with its contents on
 * destruction, whole-file byte writes and reads, seeded noise bitmaps, and the largest per-channel
 * difference between two pixels.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "imaging/bitmap.h"

namespace lumivo::testing {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
 public:
  TempDir() {
    std::random_device rd;
    // Two random_device draws make clashes between parallel test runs unlikely.
    path_ = std::filesystem::temp_directory_path() /
            ("lumivo-imaging-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::filesystem::remove_all(path_, ec);
  }
  // Not copyable, so only one object ever removes the folder.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

inline void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  // Truncates any existing file. Write failures are not reported.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Reads every byte, whitespace included; a file that cannot be opened gives an empty vector.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Pseudo-random pixels, the same for the same seed.
inline Bitmap Noise(int w, int h, unsigned seed = 1) {
  Bitmap b = Bitmap::Uninitialized(w, h);
  std::mt19937 gen(seed);
  // Each byte takes the low 8 bits of one generator draw.
  for (std::size_t i = 0; i < b.size_bytes(); ++i) b.data()[i] = static_cast<std::uint8_t>(gen());
  return b;
}

inline int MaxChannelDifference(Rgb a, Rgb b) {
  // Working in int avoids the unsigned wrap of subtracting bytes.
  const auto d = [](int x, int y) { return x > y ? x - y : y - x; };
  return std::max({d(a.r, b.r), d(a.g, b.g), d(a.b, b.b)});
}

}  // namespace lumivo::testing
