// bench_picture_quality GALLERY.gdf
//
// How far the fast picture path (JPEG decoded at a reduced DCT scale, thumbnail scaled from the
// gallery picture) strays from the exact one (every picture decoded whole): for each picture of
// the gallery, its gallery picture and thumbnail are made both ways with the gallery's own boxes
// and sharpening, and compared as pixels, before JPEG encoding (the encoder's own rounding would
// otherwise dominate the figure). Prints one line per picture, then the minimum and mean PSNR.
// Writes nothing.
#include "support/picture_quality.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <limits>
#include <string>

#include "foundation/foundation_init.h"
#include "gallery/gallery.h"
#include "generator/picture_writer.h"

namespace {

struct Summary {
  double min = std::numeric_limits<double>::infinity();
  double sum = 0;
  int count = 0;
  std::string worst;

  void Add(double psnr, const std::string& name) {
    if (psnr < min) {
      min = psnr;
      worst = name;
    }
    sum += std::isinf(psnr) ? 99 : psnr;
    ++count;
  }
  void Print(const char* what) const {
    if (count == 0) return;
    std::printf("%s: min %.2f dB (%s), mean %.2f dB over %d\n", what, min, worst.c_str(),
                sum / count, count);
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s GALLERY.gdf\n", argv[0]);
    return 2;
  }
  lumivo::TemporaryProfile settings;  // the user's settings are neither read nor written
  lumivo::Gallery gallery;
  if (!gallery.LoadFromFile(argv[1])) {
    std::fprintf(stderr, "%s: cannot read the gallery file\n", argv[1]);
    return 1;
  }
  gallery.MakeDestNames(false);
  const lumivo::SourceFiles sources(gallery);
  lumivo::SourcePicture source;
  Summary pictures;
  Summary thumbnails;
  for (lumivo::Picture* picture : gallery.Images()) {
    lumivo::PictureBuildRecord record;
    record.image_name = picture->dest_img_filename;
    record.thumb_name = picture->dest_thumb_filename;
    record.image_needs_build = record.thumb_needs_build = true;
    lumivo::PictureJob job = lumivo::MakePictureJob(gallery, *picture, record, sources);
    const std::string name = picture->filename.substr(picture->filename.rfind('/') + 1);
    try {
      job.shrink_on_load = false;
      const lumivo::RenderedCopies exact = lumivo::RenderPictureCopies(job, source);
      job.shrink_on_load = true;
      const lumivo::RenderedCopies fast = lumivo::RenderPictureCopies(job, source);
      std::printf("%-32s", name.c_str());
      if (exact.image && fast.image) {
        const double psnr = lumivo::testing::PsnrDb(fast.image->pixels, exact.image->pixels);
        pictures.Add(psnr, name);
        std::printf("  picture %dx%d %6.2f dB", fast.image->pixels.width(),
                    fast.image->pixels.height(), psnr);
      }
      if (exact.thumbnail && fast.thumbnail) {
        const double psnr =
            lumivo::testing::PsnrDb(fast.thumbnail->pixels, exact.thumbnail->pixels);
        thumbnails.Add(psnr, name);
        std::printf("  thumbnail %dx%d %6.2f dB", fast.thumbnail->pixels.width(),
                    fast.thumbnail->pixels.height(), psnr);
      }
      std::printf("\n");
    } catch (const std::exception& error) {
      std::printf("%-32s  %s\n", name.c_str(), error.what());
    }
  }
  pictures.Print("pictures");
  thumbnails.Print("thumbnails");
  return 0;
}
