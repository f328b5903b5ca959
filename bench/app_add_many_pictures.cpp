// Adding a memory card's worth of small photos from one folder, as the picture list does (scan,
// sort, prepare each picture, insert in one batch): 2,000 and then 4,000 of them. Twice the
// photos should take twice the time; the 4,000 run reports its time as a multiple of the
// 2,000 run's ("ratio_to_2000", linear is 2). Each is run three times and the fastest run counts,
// so that the first run's cold caches do not make the ratio.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/new_gallery.h"
#include "bench/camera_like_picture.h"
#include "foundation/foundation_init.h"
#include "gallery/gallery.h"
#include "imaging/jpeg_codec.h"

namespace {

// A folder of `count` copies of one small photo, named as a camera numbers them.
void FillFolder(const std::string& folder, int count) {
  const std::vector<std::uint8_t> jpeg =
      lumivo::EncodeJpeg(lumivo::CameraLikePicture(320, 240), 85);
  for (int i = 0; i < count; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "/IMG_%05d.JPG", i);
    std::ofstream(folder + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(jpeg.data()),
               static_cast<std::streamsize>(jpeg.size()));
  }
}

std::map<long, double>& SecondsPerRun() {
  static std::map<long, double> seconds;
  return seconds;
}

void BM_AddOneFolder(benchmark::State& state) {
  const lumivo::TemporaryProfile profile;
  QTemporaryDir dir;
  const std::string folder = dir.path().toStdString();
  const int count = static_cast<int>(state.range(0));
  FillFolder(folder, count);
  lumivo::AddPicturesOptions options;
  options.workers = 1;
  double fastest = 0;
  int pictures = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    lumivo::Gallery gallery;
    gallery.SetHandleGridThumbs(true);
    std::vector<std::string> paths = lumivo::ScanPictureFolder(folder, {}, nullptr);
    lumivo::SortPicturePaths(paths);
    pictures = lumivo::AddPictureFiles(gallery, 0, paths, options, nullptr);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (fastest == 0 || seconds < fastest) fastest = seconds;
  }
  const double per_run = fastest;
  SecondsPerRun()[count] = per_run;
  state.counters["pictures"] = pictures;
  if (count == 4000 && SecondsPerRun().contains(2000)) {
    state.counters["ratio_to_2000"] = per_run / SecondsPerRun()[2000];
  }
  state.SetItemsProcessed(state.iterations() * pictures);
}
// In this order: the 4,000 run compares itself with the 2,000 run before it.
BENCHMARK(BM_AddOneFolder)
    ->ArgName("photos")
    ->Arg(2000)
    ->Arg(4000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
