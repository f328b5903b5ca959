// The work behind the picture preview for a 24-megapixel camera JPEG (6000 x 4000) in the
// default box 700 x 550: the left side (the whole source decoded), one recomputation of the
// right side after the slider rests (the gallery picture made and encoded as a build makes it,
// then decoded for display), and the thumbnail. Each runs on a worker thread of the dialog.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <string>

#include "bench/camera_like_picture.h"
#include "gallery/gallery.h"
#include "generator/picture_preview.h"
#include "imaging/jpeg_codec.h"

namespace lumivo {
namespace {

struct Fixture {
  Fixture() {
    const std::string source = dir.path().toStdString() + "/kamera.jpg";
    WriteJpegFile(CameraLikePicture(6000, 4000), source, 92);
    gallery.keepimagesize = false;
    gallery.img_max_width = 700;
    gallery.img_max_height = 550;
    gallery.thumb_width = 150;
    gallery.thumb_height = 150;
    gallery.thumbs_jpeg_quality = 80;
    gallery.sharpen_thumbnails = true;
    gallery.AddImage()->filename = source;
  }

  PictureJob Job(bool shrink_on_load) const {
    ImagingOptions imaging;
    imaging.shrink_on_load = shrink_on_load;
    return MakePreviewJob(gallery, *gallery.ImageAt(0), imaging, 80, true);
  }

  QTemporaryDir dir;
  Gallery gallery;
};

Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

void BM_PreviewSource(benchmark::State& state) {
  const PictureJob job = Shared().Job(true);
  SourcePicture memory;
  for (auto _ : state) benchmark::DoNotOptimize(PreviewSource(job, memory));
}

void BM_PreviewImage(benchmark::State& state) {
  const PictureJob job = Shared().Job(state.range(0) != 0);
  SourcePicture memory;
  for (auto _ : state) benchmark::DoNotOptimize(PreviewImage(job, memory));
}

void BM_PreviewThumbnail(benchmark::State& state) {
  const PictureJob job = Shared().Job(true);
  SourcePicture memory;
  for (auto _ : state) benchmark::DoNotOptimize(PreviewThumbnail(job, memory));
}

BENCHMARK(BM_PreviewSource)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewImage)
    ->ArgName("shrink_on_load")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewThumbnail)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumivo
