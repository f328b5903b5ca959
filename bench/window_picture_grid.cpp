// The picture list at scale: a gallery of 10,000 entries (a few real photographs repeated, each
// with its mini-thumbnail stored in the gallery file) opened in the main window on the offscreen
// platform, all rows selected, and a block of 1,000 rows moved to the top.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QItemSelectionModel>
#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/foundation_init.h"
#include "foundation/settings_store.h"
#include "gallery/gallery.h"
#include "gallery/picture.h"
#include "window/gallery_document.h"
#include "window/main_window.h"
#include "window/picture_grid.h"
#include "window/picture_list_model.h"
#include "window/picture_list_panel.h"

namespace {

// With kBlock, this fixes the row figures the checks compare against: all 10,000 rows selected,
// and rows 5,000 to 5,999 moved to rows 0 to 999.
constexpr int kPictures = 10'000;
constexpr int kBlock = 1'000;

// The platform variable is set before the static QApplication is first built, so only the
// offscreen platform is used. argc and argv are static because QApplication keeps referring to
// them.
QApplication& App() {
  static int argc = 1;
  static char name[] = "bench_window_picture_grid";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication application(argc, argv);
  return application;
}

// Resident memory of the process in KiB.
double ResidentKiB() {
  // Returns 0 when the file or its VmRSS line is absent. Otherwise atof skips the spaces after the
  // six-character "VmRSS:" prefix and stops at " kB".
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6);
  }
  return 0;
}

// The gallery file of kPictures entries, written once; empty when the sample photographs are
// missing.
const std::string& GalleryFile() {
  // The directory is static, so the written file lasts as long as the process. The lambda runs
  // only on the first call.
  static QTemporaryDir dir;
  static const std::string path = [] {
    const QDir samples(QStringLiteral(LUMIVO_SOURCE_DIR "/../shared/testdata/exif-samples/jpg"));
    const QStringList files = samples.entryList({QStringLiteral("*.jpg")}, QDir::Files);
    // Fewer than four samples gives an empty path, which Skip reports as missing photographs.
    if (files.size() < 4) return std::string();
    lumivo::Gallery gallery;
    std::vector<std::unique_ptr<lumivo::Bitmap>> minis;
    std::vector<std::string> paths;
    // At most six photographs are tried. One that yields no mini-thumbnail is left out of both
    // paths and minis, so the two vectors stay index-aligned.
    for (int i = 0; i < 6 && i < files.size(); ++i) {
      lumivo::Picture source(&gallery);
      source.filename = samples.filePath(files[i]).toStdString();
      source.MakeMiniThumbnail({});
      if (!source.MiniThumbnail) continue;
      paths.push_back(source.filename);
      minis.push_back(std::move(source.MiniThumbnail));
    }
    for (int i = 0; i < kPictures; ++i) {
      lumivo::Picture* picture = gallery.AddImage();
      // Cycles through the usable photographs. With five of them, picture 7 gets paths[2].
      // Captions count from 1.
      const std::size_t which = static_cast<std::size_t>(i) % paths.size();
      picture->filename = paths[which];
      picture->caption = "Bild " + std::to_string(i + 1);
      // Each entry gets its own copy of the bitmap, so the saved file stores a mini-thumbnail for
      // every entry.
      picture->MiniThumbnail = std::make_unique<lumivo::Bitmap>(*minis[which]);
    }
    const std::string file = dir.path().toStdString() + "/grosse-galerie.gdf";
    gallery.SaveToFile(file);
    return file;
  }();
  return path;
}

// One main window for all benchmarks, shown with the picture list in front.
lumivo::MainWindow& Window() {
  App();
  static lumivo::TemporaryProfile profile;
  // Built once and never deleted, so every benchmark shares this window. The welcome window is
  // turned off in the temporary profile before the window is constructed.
  static lumivo::MainWindow* window = [] {
    lumivo::Profile().PutBool("General\rShow Welcome Window\r1", false);
    auto* made = new lumivo::MainWindow;
    made->show();
    made->Pages().setCurrentWidget(&made->PicturesPage());
    QApplication::processEvents();
    return made;
  }();
  return *window;
}

// Marks the run as skipped, and its callers return at once without timing anything.
bool Skip(benchmark::State& state) {
  if (!GalleryFile().empty()) return false;
  state.SkipWithError("the sample photographs in ../shared/testdata are missing");
  return true;
}

// The share of opening that reading the gallery file takes, without a window.
void BM_ReadGalleryFileOf10000(benchmark::State& state) {
  if (Skip(state)) return;
  for (auto _ : state) {
    lumivo::Gallery gallery;
    gallery.LoadFromFile(GalleryFile());
    benchmark::DoNotOptimize(gallery.Count());
  }
}
BENCHMARK(BM_ReadGalleryFileOf10000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OpenGalleryOf10000(benchmark::State& state) {
  if (Skip(state)) return;
  lumivo::MainWindow& window = Window();
  // Taken before the loop, so rss_growth_MiB covers all three openings, not just one.
  const double before = ResidentKiB();
  for (auto _ : state) {
    window.OpenDocumentFile(GalleryFile());
    window.Pages().setCurrentWidget(&window.PicturesPage());
    QApplication::processEvents();
  }
  state.counters["rows"] = window.GridModel().rowCount();
  state.counters["rss_MiB"] = ResidentKiB() / 1024;
  state.counters["rss_growth_MiB"] = (ResidentKiB() - before) / 1024;
}
BENCHMARK(BM_OpenGalleryOf10000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SelectAllOf10000(benchmark::State& state) {
  if (Skip(state)) return;
  lumivo::MainWindow& window = Window();
  // Reopens the gallery only when the open document does not hold kPictures rows.
  if (window.GridModel().rowCount() != kPictures) window.OpenDocumentFile(GalleryFile());
  for (auto _ : state) {
    window.Grid().selectAll();
    QApplication::processEvents();
    // The check and the reset to a single selected row are left out of the timing, so each
    // iteration starts from the same one-row selection.
    state.PauseTiming();
    if (window.PictureList().SelectedRows().size() != kPictures)
      state.SkipWithError("not all rows selected");
    window.PictureList().SelectRows({0}, 0);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SelectAllOf10000)->Unit(benchmark::kMillisecond);

void BM_MoveBlockOf1000ToTop(benchmark::State& state) {
  if (Skip(state)) return;
  lumivo::MainWindow& window = Window();
  if (window.GridModel().rowCount() != kPictures) window.OpenDocumentFile(GalleryFile());
  std::vector<int> rows(kBlock);
  for (int i = 0; i < kBlock; ++i) rows[static_cast<std::size_t>(i)] = 5'000 + i;
  for (auto _ : state) {
    state.PauseTiming();
    // Selects rows 5,000 to 5,999 again before each move, with the first of them as current. After
    // MoveSelected, the selection must cover exactly rows 0 to 999.
    window.PictureList().SelectRows(rows, rows.front());
    state.ResumeTiming();
    window.PictureList().MoveSelected(lumivo::MoveCommand::Top);
    QApplication::processEvents();
    state.PauseTiming();
    const std::vector<int> after = window.PictureList().SelectedRows();
    if (after.size() != rows.size() || after.front() != 0 || after.back() != kBlock - 1) {
      state.SkipWithError("the selection did not follow the moved rows");
    }
    state.ResumeTiming();
  }
  state.counters["rss_MiB"] = ResidentKiB() / 1024;
}
BENCHMARK(BM_MoveBlockOf1000ToTop)->Unit(benchmark::kMillisecond);

}  // namespace
