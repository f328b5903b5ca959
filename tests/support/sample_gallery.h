#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "gallery/gallery.h"
#include "imaging/bitmap.h"
#include "imaging/jpeg_codec.h"

// Real files for tests of whole builds: pictures that differ from each other, and a gallery file
// over them with the example templates.
namespace lumivo::test {

inline std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteAll(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// A picture that differs from its neighbours, so that every output file is distinct.
inline Bitmap SamplePicture(int width, int height, int seed) {
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      bitmap.set_pixel(
          x, y,
          {static_cast<std::uint8_t>(x * 255 / width), static_cast<std::uint8_t>(y * 255 / height),
           static_cast<std::uint8_t>((seed * 37 + x * y) % 256)});
    }
  }
  return bitmap;
}

// `count` pictures of width x height in root/fotos/ (root ends with "/"), in a gallery of 5 per
// row and `per_page` per index page, to be built into `web` with thumbs/ and bilder/ below it;
// the gallery file is written to `gallery_file`.
inline void WriteSampleGallery(const std::string& root, const std::string& web,
                               const std::string& gallery_file, int count, int per_page,
                               int width = 48, int height = 36) {
  std::filesystem::create_directories(root + "fotos");
  Gallery gallery;
  gallery.html_template_index =
      std::string(LUMIVO_SOURCE_DIR) + "/data/templates/template_index_pages.htm";
  gallery.html_template_page =
      std::string(LUMIVO_SOURCE_DIR) + "/data/templates/template_image.htm";
  gallery.dest_dir = web;
  gallery.thumbs_dest_dir = web + "thumbs/";
  gallery.thumbs_url_prefix = "thumbs/";
  gallery.img_dest_dir = web + "bilder/";
  gallery.img_url_prefix = "bilder/";
  gallery.dest_index_filename = "index.html";
  gallery.thumbs_horz = 5;
  gallery.thumbs_per_page = per_page;
  gallery.keepimagesize = false;
  gallery.img_max_width = width / 2;
  gallery.img_max_height = height / 2;
  gallery.thumb_width = 16;
  gallery.thumb_height = 16;
  for (int i = 0; i < count; ++i) {
    const std::string path = root + "fotos/foto" + std::to_string(100 + i) + ".jpg";
    WriteJpegFile(SamplePicture(width, height, i), path, 90);
    Picture* picture = gallery.AddImage();
    picture->filename = path;
    picture->caption = "Bild " + std::to_string(i + 1);
  }
  gallery.SaveToFile(gallery_file);
}

}  // namespace lumivo::test
