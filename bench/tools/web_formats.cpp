// bench_web_formats CORPUS_DIR [PHOTOS] [JPEG_QUALITY]
//
// What the AVIF and WebP files beside a gallery's JPEGs cost and give, on the benchmark corpus
// (bench/throughput.sh makes it), on one thread. For each photo (the first PHOTOS, default all)
// the gallery picture (700 x 550 box) and thumbnail (150 x 150), each at 1x and 2x, are made the
// way a build makes them (reduced decode, sharpened) and encoded as JPEG at JPEG_QUALITY
// (default 80, the gallery default), as AVIF and as WebP at several settings, among them the ones
// builds use (VariantQuality). Each file is decoded again and compared with the exact-path
// pixels (the whole picture decoded and scaled, as bench_picture_quality does). Prints per
// setting and size: encoding CPU per photo, mean bytes, bytes against the JPEG's, mean and
// minimum PSNR, and on how many photos the PSNR is at least the JPEG's. Writes nothing.
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "foundation/foundation_init.h"
#include "generator/picture_variants.h"
#include "generator/picture_writer.h"
#include "imaging/heif_codec.h"
#include "imaging/jpeg_codec.h"
#include "imaging/webp_codec.h"
#include "metadata/exif_orientation.h"
#include "support/picture_quality.h"

namespace {

using lumivo::Bitmap;

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Setting {
  std::string name;
  lumivo::WebFormat format;
  int quality;  // the encoder's own quality
  int effort;   // AVIF speed, WebP method
};

struct Sum {
  double cpu_ms = 0;
  double bytes = 0;
  double psnr = 0;
  double min_psnr = std::numeric_limits<double>::infinity();
  double ratio = 0;
  int at_least_jpeg = 0;
  int count = 0;
};

std::vector<std::uint8_t> EncodeWith(const Setting& s, const Bitmap& pixels) {
  switch (s.format) {
    case lumivo::WebFormat::kJpeg:
      return lumivo::EncodeJpeg(pixels, s.quality, lumivo::JpegTables::kOptimized);
    case lumivo::WebFormat::kAvif: {
      lumivo::HeifEncoding e;
      e.quality = s.quality;
      e.speed = s.effort;
      return lumivo::EncodeHeif(pixels, e);
    }
    case lumivo::WebFormat::kWebp: {
      lumivo::WebpEncoding e;
      e.quality = s.quality;
      e.method = s.effort;
      return lumivo::EncodeWebp(pixels, e);
    }
  }
  return {};
}

Bitmap DecodeWith(lumivo::WebFormat format, const std::vector<std::uint8_t>& bytes) {
  switch (format) {
    case lumivo::WebFormat::kJpeg:
      return lumivo::DecodeJpeg(bytes);
    case lumivo::WebFormat::kAvif:
      return lumivo::DecodeHeif(bytes);
    case lumivo::WebFormat::kWebp:
      return lumivo::DecodeWebp(bytes);
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s CORPUS_DIR [PHOTOS] [JPEG_QUALITY]\n", argv[0]);
    return 2;
  }
  lumivo::TemporaryProfile settings;
  std::vector<std::string> photos;
  for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
    if (entry.path().extension() == ".jpg") photos.push_back(entry.path().string());
  }
  std::sort(photos.begin(), photos.end());
  if (argc > 2) photos.resize(std::min<std::size_t>(photos.size(), std::atoi(argv[2])));
  const int jpeg_quality = argc > 3 ? std::atoi(argv[3]) : 80;
  if (photos.empty()) {
    std::fprintf(stderr, "%s holds no *.jpg\n", argv[1]);
    return 1;
  }
  using lumivo::WebFormat;
  const int avif_q = lumivo::VariantQuality(WebFormat::kAvif, jpeg_quality);
  const int webp_q = lumivo::VariantQuality(WebFormat::kWebp, jpeg_quality);
  std::vector<Setting> settings_list = {
      {"JPEG q" + std::to_string(jpeg_quality), WebFormat::kJpeg, jpeg_quality, 0}};
  for (int q : {55, 60, 65, 70}) {
    settings_list.push_back({"AVIF q" + std::to_string(q) + " s8", WebFormat::kAvif, q, 8});
  }
  for (int q : {60, 65}) {
    settings_list.push_back({"AVIF q" + std::to_string(q) + " s6", WebFormat::kAvif, q, 6});
  }
  for (int q : {75, 80, 82, 85}) {
    settings_list.push_back({"WebP q" + std::to_string(q) + " m4", WebFormat::kWebp, q, 4});
  }
  settings_list.push_back({"WebP q" + std::to_string(webp_q) + " m6", WebFormat::kWebp, webp_q, 6});
  std::printf("builds use AVIF q%d (speed 6), WebP q%d (method 4) for JPEG q%d\n", avif_q, webp_q,
              jpeg_quality);

  const char* size_names[] = {"picture 1x", "thumbnail 1x", "picture 2x", "thumbnail 2x"};
  std::map<std::pair<int, int>, Sum> sums;  // (setting, size)
  lumivo::SourcePicture source;
  for (const std::string& path : photos) {
    lumivo::PictureJob job;
    job.source = path;
    job.rotate = lumivo::ApplyExifOrientation(path, 0);
    job.make_thumbnail = job.make_image = true;
    job.image_quality = jpeg_quality;
    job.sharpen_thumbnail = true;
    job.image_path = "/nonexistent/";  // never written: only pixels are made
    std::vector<Bitmap> made(4), exact(4);
    for (int doubled = 0; doubled < 2; ++doubled) {
      job.image_box = {700 * (doubled + 1), 550 * (doubled + 1)};
      job.thumb_box = {150 * (doubled + 1), 150 * (doubled + 1)};
      for (int fast = 0; fast < 2; ++fast) {
        job.shrink_on_load = fast == 1;
        lumivo::RenderedCopies copies = lumivo::RenderPictureCopies(job, source);
        std::vector<Bitmap>& into = fast ? made : exact;
        into[2 * doubled] = std::move(copies.image->pixels);
        into[2 * doubled + 1] = std::move(copies.thumbnail->pixels);
      }
    }
    for (int size = 0; size < 4; ++size) {
      double jpeg_bytes = 0;
      double jpeg_psnr = 0;
      for (std::size_t s = 0; s < settings_list.size(); ++s) {
        const double start = ThreadCpuMs();
        const std::vector<std::uint8_t> bytes = EncodeWith(settings_list[s], made[size]);
        const double cpu = ThreadCpuMs() - start;
        const double psnr =
            lumivo::testing::PsnrDb(DecodeWith(settings_list[s].format, bytes), exact[size]);
        if (s == 0) {
          jpeg_bytes = static_cast<double>(bytes.size());
          jpeg_psnr = psnr;
        }
        Sum& sum = sums[{static_cast<int>(s), size}];
        sum.cpu_ms += cpu;
        sum.bytes += static_cast<double>(bytes.size());
        sum.ratio += static_cast<double>(bytes.size()) / jpeg_bytes;
        sum.psnr += psnr;
        sum.min_psnr = std::min(sum.min_psnr, psnr);
        sum.at_least_jpeg += psnr >= jpeg_psnr - 1e-9 ? 1 : 0;
        ++sum.count;
      }
    }
    std::fprintf(stderr, "%s done\n", path.c_str());
  }
  std::printf("%d photos, one thread\n", static_cast<int>(photos.size()));
  std::printf("| %-13s | %-12s | %9s | %9s | %7s | %9s | %8s | %8s |\n", "setting", "size",
              "CPU ms", "bytes", "of JPEG", "PSNR dB", "min dB", ">= JPEG");
  std::printf("|---|---|---:|---:|---:|---:|---:|---:|\n");
  for (int size = 0; size < 4; ++size) {
    for (std::size_t s = 0; s < settings_list.size(); ++s) {
      const Sum& sum = sums[{static_cast<int>(s), size}];
      const double n = sum.count;
      std::printf("| %-13s | %-12s | %9.1f | %9.0f | %6.0f%% | %9.2f | %8.2f | %5d/%-2d |\n",
                  settings_list[s].name.c_str(), size_names[size], sum.cpu_ms / n, sum.bytes / n,
                  100 * sum.ratio / n, sum.psnr / n, sum.min_psnr, sum.at_least_jpeg, sum.count);
    }
  }
  return 0;
}
