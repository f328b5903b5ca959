// The picture list's build states at scale: a built gallery of 10,000 small pictures open in the
// main window (offscreen platform, the picture list in front), its states checked anew as after
// an edit. Reports how long the GUI thread is busy for one check (the copy of the gallery
// handed to the worker, the result taken over and the grid repainted) and its longest single
// stretch without a return to the event loop, against the wall time until the states are shown.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <filesystem>
#include <string>

#include "foundation/foundation_init.h"
#include "foundation/settings_store.h"
#include "gallery/gallery.h"
#include "generator/build_options.h"
#include "generator/build_run.h"
#include "imaging/jpeg_codec.h"
#include "tests/support/sample_gallery.h"
#include "window/gallery_document.h"
#include "window/main_window.h"
#include "window/picture_list_model.h"

namespace lumivo {
namespace {

constexpr int kPictures = 10'000;

QApplication& App() {
  static int argc = 1;
  static char name[] = "bench_window_build_states";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication application(argc, argv);
  return application;
}

// The built gallery's file, made once: kPictures copies of one small JPEG, built in full.
struct Fixture {
  Fixture() {
    App();
    Profile().PutBool("General\rShow Welcome Window\r1", false);
    Profile().WriteDefaults = false;
    const std::string root = dir.path().toStdString() + "/";
    const std::string web = root + "web/";
    std::filesystem::create_directories(web + "thumbs");
    std::filesystem::create_directories(web + "bilder");
    std::filesystem::create_directories(root + "fotos");
    const std::string first = root + "fotos/bild-0.jpg";
    WriteJpegFile(test::SamplePicture(64, 48, 1), first, 90);
    Gallery gallery;
    const std::string templates = std::string(LUMIVO_SOURCE_DIR) + "/data/templates/";
    gallery.html_template_index = templates + "template_index_pages.htm";
    gallery.html_template_page = templates + "template_image.htm";
    gallery.dest_dir = web;
    gallery.thumbs_dest_dir = web + "thumbs";
    gallery.img_dest_dir = web + "bilder";
    gallery.dest_index_filename = "index.html";
    gallery.thumbs_horz = 5;
    gallery.thumbs_per_page = 100;
    gallery.thumb_width = 16;
    gallery.thumb_height = 16;
    gallery.keepimagesize = false;
    gallery.img_max_width = 32;
    gallery.img_max_height = 32;
    gallery.handle_gridthumbs = false;
    for (int i = 0; i < kPictures; ++i) {
      const std::string source = root + "fotos/bild-" + std::to_string(i) + ".jpg";
      if (i > 0) std::filesystem::copy_file(first, source);
      gallery.AddImage()->filename = source;
    }
    gallery.MakeDestNames(false);
    MakeGallery(gallery, BuildMode::Full, ReadBuildOptions(Profile()), {});
    file = root + "galerie.gdf";
    gallery.SaveToFile(file);
  }
  TemporaryProfile profile;
  QTemporaryDir dir;
  std::string file;
};

void BM_CheckStatesOf10000(benchmark::State& state) {
  static Fixture fixture;
  static MainWindow* window = [] {
    auto* made = new MainWindow;
    made->show();
    made->OpenDocumentFile(fixture.file);
    made->Pages().setCurrentWidget(&made->PicturesPage());
    QApplication::processEvents();
    return made;
  }();
  PictureListModel& model = window->GridModel();
  double busy_ms = 0;
  double longest_ms = 0;
  double wall_ms = 0;
  for (auto _ : state) {
    QElapsedTimer wall;
    wall.start();
    model.CheckBuildStates();
    do {
      QElapsedTimer stretch;
      stretch.start();
      QApplication::processEvents();
      const double ms = static_cast<double>(stretch.nsecsElapsed()) / 1e6;
      busy_ms += ms;
      longest_ms = std::max(longest_ms, ms);
      if (model.BuildStatesPending()) QThread::usleep(200);
    } while (model.BuildStatesPending());
    wall_ms += static_cast<double>(wall.nsecsElapsed()) / 1e6;
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["gui_busy_ms"] = busy_ms / runs;
  state.counters["longest_stretch_ms"] = longest_ms;
  state.counters["shown_after_ms"] = wall_ms / runs;
  state.counters["current"] = kPictures - model.OutdatedCount() - model.NotBuiltCount();
}
BENCHMARK(BM_CheckStatesOf10000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace lumivo
