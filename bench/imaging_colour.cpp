// What colour management costs per picture of a gallery build, on a 24-megapixel camera JPEG
// made into a 700 x 467 gallery picture and a 150 x 100 thumbnail: untagged, tagged sRGB (which
// must cost nothing) and tagged Adobe RGB (converted). Also the two places the conversion could
// go, measured alone: on the picture as decoded at reduced scale, or on the two copies after
// resampling, and how far apart their results are.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/camera_like_picture.h"
#include "imaging/colour_transform.h"
#include "imaging/jpeg_codec.h"
#include "imaging/resample.h"
#include "imaging/source_picture.h"
#include "tests/support/jpeg_icc.h"
#include "tests/support/picture_quality.h"

namespace lumivo {
namespace {

constexpr Size kImage{700, 467};
constexpr Size kThumbnail{150, 100};

// Profiles as Debian's colord-data ships them.
constexpr const char* kProfiles[] = {"", "/usr/share/color/icc/colord/sRGB.icc",
                                     "/usr/share/color/icc/colord/AdobeRGB1998.icc"};

std::vector<std::uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::vector<std::uint8_t>& CameraJpeg() {
  static const std::vector<std::uint8_t> jpeg = EncodeJpeg(CameraLikePicture(6000, 4000), 92);
  return jpeg;
}

// The camera JPEG carrying profile `index` of kProfiles, written to a file named after it.
std::string TaggedFile(int index) {
  const std::string path = "/tmp/lumivo-bench-colour-" + std::to_string(index) + ".jpg";
  if (!std::filesystem::exists(path)) {
    const std::string profile = kProfiles[index];
    const std::vector<std::uint8_t> jpeg =
        profile.empty() ? CameraJpeg() : testing::WithIccChunks(CameraJpeg(), ReadFile(profile), 1);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(jpeg.data()),
               static_cast<std::streamsize>(jpeg.size()));
  }
  return path;
}

bool ProfileMissing(benchmark::State& state, int index) {
  if (index > 0 && !std::filesystem::exists(kProfiles[index])) {
    state.SkipWithError("colord-data is not installed");
    return true;
  }
  return false;
}

// The build's work on one picture: open, decode at reduced scale, both copies, both encoded.
void BM_Picture(benchmark::State& state) {
  const int index = static_cast<int>(state.range(0));
  if (ProfileMissing(state, index)) return;
  const std::string path = TaggedFile(index);
  const bool manage_colour = state.range(1) != 0;
  SourcePicture source;
  for (auto _ : state) {
    source.Open(path, 0, manage_colour);
    const Size targets[] = {kImage, kThumbnail};
    source.Decode(targets);
    benchmark::DoNotOptimize(EncodeJpeg(source.Scaled(kImage), 80));
    benchmark::DoNotOptimize(EncodeJpeg(source.Scaled(kThumbnail), 80));
  }
}

EmbeddedProfile AdobeRgb() { return {ReadFile(kProfiles[2]), ColourModel::Rgb, {}}; }

// Examining a profile and building its transform: once per distinct profile and thread.
void BM_BuildTransform(benchmark::State& state) {
  if (ProfileMissing(state, 2)) return;
  const EmbeddedProfile profile = AdobeRgb();
  for (auto _ : state) {
    ColourTransform transform;
    benchmark::DoNotOptimize(transform.Select(profile));
  }
}

// The conversion alone on `width` x `height` pixels: the picture as decoded at 1/4 (1500 x 1000)
// against the two copies (700 x 467 and 150 x 100).
void BM_Convert(benchmark::State& state) {
  if (ProfileMissing(state, 2)) return;
  ColourTransform transform;
  transform.Select(AdobeRgb());
  Bitmap pixels =
      CameraLikePicture(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) transform.ConvertRgb(pixels);
  state.counters["Mpixel/s"] = benchmark::Counter(
      static_cast<double>(state.range(0) * state.range(1)) * state.iterations() / 1e6,
      benchmark::Counter::kIsRate);
}

// How far converting before resampling is from converting after it, for both copies (dB; 40 and
// more is no difference anybody sees).
void BM_ConvertFirstAgainstAfter(benchmark::State& state) {
  if (ProfileMissing(state, 2)) return;
  ColourTransform transform;
  transform.Select(AdobeRgb());
  Bitmap decoded;
  DecodeJpeg(CameraJpeg(), 4, decoded);
  Bitmap converted = decoded;
  transform.ConvertRgb(converted);
  double image_db = 0;
  double thumb_db = 0;
  for (auto _ : state) {
    for (const Size size : {kImage, kThumbnail}) {
      Bitmap after = ResampleLanczos3(decoded, size.width, size.height);
      transform.ConvertRgb(after);
      const Bitmap first = ResampleLanczos3(converted, size.width, size.height);
      (size == kImage ? image_db : thumb_db) = testing::PsnrDb(after, first);
    }
  }
  state.counters["image_dB"] = image_db;
  state.counters["thumbnail_dB"] = thumb_db;
}

// Arguments: profile (0 none, 1 sRGB, 2 Adobe RGB), colour management on.
BENCHMARK(BM_Picture)
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({2, 1})
    ->Args({2, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildTransform)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Convert)
    ->Args({1500, 1000})
    ->Args({700, 467})
    ->Args({150, 100})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConvertFirstAgainstAfter)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumivo
