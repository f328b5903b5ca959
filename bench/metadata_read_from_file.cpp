// Cost of collecting one picture's metadata, which a build pays once per picture.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "metadata/image_info.h"

namespace {

// Builds the sample's path under the build's source directory; the caller checks whether the file
// exists.
std::string Sample(const char* name) {
  return std::string(LUMIVO_SOURCE_DIR) + "/../shared/testdata/exif-samples/" + name;
}

// Reads the same file into one ImageInfo on every iteration, so each run includes any reuse of
// that object's state. DoNotOptimize on the count keeps the read from being dropped, and the count
// from the last read becomes a counter.
void BM_ReadFromFile(benchmark::State& state, const char* name) {
  const std::string path = Sample(name);
  if (!std::filesystem::exists(path)) {
    state.SkipWithError("sample pictures not found");
    return;
  }
  lumivo::ImageInfo info;
  for (auto _ : state) {
    info.ReadFromFile(path);
    benchmark::DoNotOptimize(info.AttributeCount());
  }
  state.counters["attributes"] = info.AttributeCount();
}

BENCHMARK_CAPTURE(BM_ReadFromFile, canon_40d, "jpg/Canon_40D.jpg");
BENCHMARK_CAPTURE(BM_ReadFromFile, nikon_gps, "jpg/gps/DSCN0010.jpg");
BENCHMARK_CAPTURE(BM_ReadFromFile, iptc_keywords, "jpg/xmp/BlueSquare.jpg");
BENCHMARK_CAPTURE(BM_ReadFromFile, tiff, "tiff/Arbitro.tiff");

}  // namespace
