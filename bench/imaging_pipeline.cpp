// The per-picture work of a gallery build on a 24-megapixel camera JPEG: decode, scale into
// the picture box (700 x 550) and the thumbnail box (150 x 150), sharpen, encode both at
// quality 80. Each stage is measured alone, then the whole picture; the whole-picture run
// reports the process's peak resident memory. The test picture is generated in a child
// process so that making it does not count towards that peak.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/camera_like_picture.h"
#include "imaging/jpeg_codec.h"
#include "imaging/render.h"
#include "imaging/resample.h"
#include "imaging/sharpen.h"

namespace lumivo {
namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

const std::vector<std::uint8_t>& CameraJpeg() {
  static const std::vector<std::uint8_t> bytes = [] {
    char path[] = "/tmp/lumivo-bench-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) std::abort();
    close(fd);
    const pid_t child = fork();
    if (child == 0) {
      WriteJpegFile(CameraLikePicture(kWidth, kHeight), path, 92);
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> data{std::istreambuf_iterator<char>(in),
                                   std::istreambuf_iterator<char>()};
    std::remove(path);
    if (data.empty()) std::abort();
    return data;
  }();
  return bytes;
}

const Bitmap& Decoded() {
  static const Bitmap bitmap = DecodeJpeg(CameraJpeg());
  return bitmap;
}

void BM_Decode(benchmark::State& state) {
  const auto& jpeg = CameraJpeg();
  for (auto _ : state) benchmark::DoNotOptimize(DecodeJpeg(jpeg));
  state.counters["megapixels"] = kWidth * kHeight / 1e6;
  state.counters["jpeg_MB"] = jpeg.size() / 1e6;
}

// The decoder's DCT scaling in eighths (1/8 to 7/8), into memory reused from one run to the
// next as a build does.
void BM_DecodeScaled(benchmark::State& state) {
  const auto& jpeg = CameraJpeg();
  Bitmap decoded;
  for (auto _ : state) {
    DecodeJpeg(jpeg, static_cast<int>(state.range(0)), decoded);
    benchmark::DoNotOptimize(decoded.data());
  }
}

// The gallery picture as a build makes it from a decode at range(0) eighths (2: 1500 x 1000,
// what a build picks; 4: 3000 x 2000) to 700 x 466, and the thumbnail from that picture, with
// the fastest loops (range(1) 0) or the portable ones (1).
void BM_ResampleFromScaledDecode(benchmark::State& state) {
  Bitmap decoded;
  DecodeJpeg(CameraJpeg(), static_cast<int>(state.range(0)), decoded);
  const ResampleLoops loops =
      state.range(1) == 0 ? ResampleLoops::kFastest : ResampleLoops::kPortable;
  Bitmap scratch;
  Bitmap thumb_scratch;
  for (auto _ : state) {
    const Bitmap picture = ResampleLanczos3(decoded, 700, 466, scratch, loops);
    benchmark::DoNotOptimize(ResampleLanczos3(picture, 150, 100, thumb_scratch, loops));
  }
}

void BM_Resample(benchmark::State& state) {
  const Size size = ScaledSize(kWidth, kHeight, static_cast<int>(state.range(0)),
                               static_cast<int>(state.range(1)));
  for (auto _ : state)
    benchmark::DoNotOptimize(ResampleLanczos3(Decoded(), size.width, size.height));
}

void BM_Sharpen(benchmark::State& state) {
  const Bitmap scaled = RenderScaled(
      Decoded(), false, {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))});
  for (auto _ : state) benchmark::DoNotOptimize(Sharpen(scaled));
}

// range(2) 1: with Huffman tables made for the picture.
void BM_Encode(benchmark::State& state) {
  const Bitmap scaled = RenderScaled(
      Decoded(), true, {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))});
  const JpegTables tables = state.range(2) == 0 ? JpegTables::kStandard : JpegTables::kOptimized;
  std::size_t bytes = 0;
  for (auto _ : state) bytes = EncodeJpeg(scaled, 80, tables).size();
  state.counters["jpeg_kB"] = bytes / 1e3;
}

void BM_WholePicture(benchmark::State& state) {
  const auto& jpeg = CameraJpeg();
  for (auto _ : state) {
    const Bitmap picture = DecodeJpeg(jpeg);
    benchmark::DoNotOptimize(EncodeJpeg(RenderScaled(picture, true, {700, 550}), 80));
    benchmark::DoNotOptimize(EncodeJpeg(RenderScaled(picture, true, {150, 150}), 80));
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MB"] = usage.ru_maxrss / 1024.0;
}

BENCHMARK(BM_WholePicture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Decode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeScaled)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResampleFromScaledDecode)
    ->Args({2, 0})
    ->Args({2, 1})
    ->Args({4, 0})
    ->Args({4, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Resample)->Args({700, 550})->Args({150, 150})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sharpen)->Args({700, 550})->Args({150, 150})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Encode)
    ->Args({700, 550, 0})
    ->Args({700, 550, 1})
    ->Args({150, 150, 0})
    ->Args({150, 150, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumivo
