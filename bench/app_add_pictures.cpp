// Adding a folder of pictures as the picture list does (scan, sort, prepare each picture with its
// EXIF orientation and mini-thumbnail, insert in one batch), on 1 and 2 worker threads, and
// reloading every picture of the gallery. The folder is LUMIVO_ADD_FOLDER, or the benchmark
// corpus build/bench-corpus of the project (bench/throughput.sh makes it).
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "app/new_gallery.h"
#include "app/picture_list_commands.h"
#include "foundation/foundation_init.h"
#include "gallery/gallery.h"

namespace {

std::string Folder() {
  if (const char* folder = std::getenv("LUMIVO_ADD_FOLDER")) return folder;
  return std::string(LUMIVO_SOURCE_DIR) + "/build/bench-corpus";
}

// Skips the benchmark, with the reason, when the folder is missing.
bool HaveFolder(benchmark::State& state) {
  if (QFileInfo(QString::fromStdString(Folder())).isDir()) return true;
  state.SkipWithError(("no picture folder " + Folder()).c_str());
  return false;
}

std::vector<std::string> ScanFolder() {
  std::vector<std::string> paths = lumivo::ScanPictureFolder(Folder(), {}, nullptr);
  lumivo::SortPicturePaths(paths);
  return paths;
}

void BM_AddFolder(benchmark::State& state) {
  const lumivo::TemporaryProfile profile;
  if (!HaveFolder(state)) return;
  lumivo::AddPicturesOptions options;
  options.workers = int(state.range(0));
  int pictures = 0;
  for (auto _ : state) {
    lumivo::Gallery gallery;
    gallery.SetHandleGridThumbs(true);
    pictures = lumivo::AddPictureFiles(gallery, 0, ScanFolder(), options, nullptr);
  }
  state.counters["pictures"] = pictures;
  state.SetItemsProcessed(state.iterations() * pictures);
}
BENCHMARK(BM_AddFolder)
    ->ArgName("workers")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_ReloadAll(benchmark::State& state) {
  const lumivo::TemporaryProfile profile;
  if (!HaveFolder(state)) return;
  lumivo::Gallery gallery;
  gallery.SetHandleGridThumbs(false);
  const int pictures = lumivo::AddPictureFiles(gallery, 0, ScanFolder(), {}, nullptr);
  std::vector<int> rows(static_cast<std::size_t>(pictures));
  std::iota(rows.begin(), rows.end(), 0);
  for (auto _ : state) benchmark::DoNotOptimize(lumivo::ReloadPictures(gallery, rows));
  state.SetItemsProcessed(state.iterations() * pictures);
}
BENCHMARK(BM_ReloadAll)->Unit(benchmark::kMillisecond);

}  // namespace
