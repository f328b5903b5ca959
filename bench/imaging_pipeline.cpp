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

#include "imaging/jpeg_codec.h"
#include "imaging/render.h"
#include "imaging/resample.h"
#include "imaging/sharpen.h"

namespace lumivo {
namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// Sky, a few soft shapes, fine texture and sensor noise: something that compresses like a
// photograph rather than like a flat test card.
Bitmap CameraLikePicture() {
  Bitmap b = Bitmap::Uninitialized(kWidth, kHeight);
  std::uint32_t noise = 12345;
  for (int y = 0; y < kHeight; ++y) {
    std::uint8_t* p = b.row(y);
    const double fy = static_cast<double>(y) / kHeight;
    for (int x = 0; x < kWidth; ++x, p += 3) {
      const double fx = static_cast<double>(x) / kWidth;
      double r = 90 + 110 * fy, g = 140 + 60 * fy, bl = 230 - 120 * fy;
      const double dx = fx - 0.35, dy = fy - 0.55;
      if (dx * dx + dy * dy < 0.04) r = 200 + 40 * std::sin(fx * 40), g = 90, bl = 40;
      if (fy > 0.7) {
        const double grass = std::sin(x * 0.9 + std::sin(y * 0.3) * 3) * 30;
        r = 60 + grass, g = 120 + grass, bl = 40;
      }
      const double texture = 10 * std::sin(x * 0.05) * std::cos(y * 0.07);
      noise = noise * 1664525u + 1013904223u;
      const double grain = static_cast<int>(noise >> 28) - 8;
      const auto clamp = [](double v) {
        return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
      };
      p[0] = clamp(r + texture + grain);
      p[1] = clamp(g + texture + grain);
      p[2] = clamp(bl + texture + grain);
    }
  }
  return b;
}

const std::vector<std::uint8_t>& CameraJpeg() {
  static const std::vector<std::uint8_t> bytes = [] {
    char path[] = "/tmp/lumivo-bench-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) std::abort();
    close(fd);
    const pid_t child = fork();
    if (child == 0) {
      WriteJpegFile(CameraLikePicture(), path, 92);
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

void BM_Resample(benchmark::State& state) {
  const Size size = ScaledSize(kWidth, kHeight, static_cast<int>(state.range(0)),
                               static_cast<int>(state.range(1)));
  for (auto _ : state)
    benchmark::DoNotOptimize(ResampleLanczos3(Decoded(), size.width, size.height));
}

void BM_Sharpen(benchmark::State& state) {
  const Bitmap scaled = RenderScaled(Decoded(), false, static_cast<int>(state.range(1)),
                                     static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(Sharpen(scaled));
}

void BM_Encode(benchmark::State& state) {
  const Bitmap scaled = RenderScaled(Decoded(), true, static_cast<int>(state.range(1)),
                                     static_cast<int>(state.range(0)));
  std::size_t bytes = 0;
  for (auto _ : state) bytes = EncodeJpeg(scaled, 80).size();
  state.counters["jpeg_kB"] = bytes / 1e3;
}

void BM_WholePicture(benchmark::State& state) {
  const auto& jpeg = CameraJpeg();
  for (auto _ : state) {
    const Bitmap picture = DecodeJpeg(jpeg);
    benchmark::DoNotOptimize(EncodeJpeg(RenderScaled(picture, true, 550, 700), 80));
    benchmark::DoNotOptimize(EncodeJpeg(RenderScaled(picture, true, 150, 150), 80));
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MB"] = usage.ru_maxrss / 1024.0;
}

BENCHMARK(BM_WholePicture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Decode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Resample)->Args({700, 550})->Args({150, 150})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sharpen)->Args({700, 550})->Args({150, 150})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Encode)->Args({700, 550})->Args({150, 150})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumivo
