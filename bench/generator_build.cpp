// A whole gallery build over large camera JPEGs (24 megapixels, 6000 x 4000) with the example
// templates: a full build, which decodes, scales, sharpens and encodes every picture and its
// thumbnail, and a complete build right after it, which only reads metadata and writes the
// pages. Both report pictures per second.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/camera_like_picture.h"
#include "foundation/foundation_init.h"
#include "foundation/settings_store.h"
#include "gallery/gallery.h"
#include "generator/build_run.h"
#include "imaging/file_copy.h"
#include "imaging/jpeg_codec.h"

namespace lumivo {
namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr int kPictures = 6;

// The sources and the gallery, made once for all benchmarks.
struct Fixture {
  Fixture() {
    Profile().WriteDefaults = false;
    const std::string root = dir.path().toStdString();
    const std::string web = root + "/web/";
    std::filesystem::create_directories(web + "thumbs");
    std::filesystem::create_directories(web + "bilder");
    const std::string first = root + "/kamera-1.jpg";
    WriteJpegFile(CameraLikePicture(kWidth, kHeight), first, 92);
    const std::string templates = std::string(LUMIVO_SOURCE_DIR) + "/data/templates/";
    gallery.gallery_name = "Benchmark";
    gallery.html_template_index = templates + "template_index_pages.htm";
    gallery.html_template_page = templates + "template_image.htm";
    gallery.dest_dir = web;
    gallery.thumbs_dest_dir = web + "thumbs";
    gallery.thumbs_url_prefix = "thumbs";
    gallery.img_dest_dir = web + "bilder";
    gallery.img_url_prefix = "bilder";
    gallery.dest_index_filename = "index.html";
    gallery.thumbs_horz = 4;
    gallery.thumbs_per_page = 8;
    gallery.thumb_width = 150;
    gallery.thumb_height = 150;
    gallery.keepimagesize = false;
    gallery.img_max_width = 700;
    gallery.img_max_height = 550;
    gallery.jpeg_quality = 80;
    gallery.thumbs_jpeg_quality = 80;
    gallery.jpeg_onlycopy = false;
    gallery.sharpen_thumbnails = true;
    gallery.sharpen_images = true;
    for (int i = 1; i <= kPictures; ++i) {
      const std::string source = root + "/kamera-" + std::to_string(i) + ".jpg";
      if (i > 1) CopyFileOver(first, source);
      gallery.AddImage()->filename = source;
    }
    gallery.MakeDestNames(false);
    source_bytes = std::filesystem::file_size(first);
  }

  TemporaryProfile profile;
  QTemporaryDir dir;
  Gallery gallery;
  std::uintmax_t source_bytes = 0;
};

Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

void RunBuild(benchmark::State& state, BuildMode mode) {
  Fixture& f = Shared();
  const BuildOptions options = ReadBuildOptions(Profile());
  MakeGallery(f.gallery, BuildMode::Full, options, {});  // a finished build to start from
  for (auto _ : state) MakeGallery(f.gallery, mode, options, {});
  state.SetItemsProcessed(state.iterations() * kPictures);
  state.counters["pictures"] = kPictures;
  state.counters["source_MB"] = f.source_bytes / 1e6;
}

void BM_FullBuild(benchmark::State& state) { RunBuild(state, BuildMode::Full); }
void BM_CompleteBuild(benchmark::State& state) { RunBuild(state, BuildMode::Complete); }

BENCHMARK(BM_FullBuild)->Unit(benchmark::kSecond)->Iterations(2);
BENCHMARK(BM_CompleteBuild)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumivo
