#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "foundation/foundation_init.h"
#include "gallery/gallery.h"
#include "imaging/bitmap.h"
#include "imaging/jpeg_codec.h"

namespace lumivo::test {

namespace fs = std::filesystem;

inline constexpr char kPageEnd[] = "\r\n<!-- Erstellt mit Lumivo 1.5.1 -->";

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

struct CliRun {
  int status = -1;
  std::string err;
};

// A temporary folder with pictures, a gallery file and the settings file the program uses.
class CliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    root_ = dir_.path().toStdString() + "/";
    web_ = root_ + "web/";
    gallery_file_ = root_ + "galerie.gdf";
  }

  // `count` pictures of width x height in root/fotos/, in a gallery of 5 per row and
  // `per_page` per index page, built into root/web/ with thumbs/ and bilder/ below it.
  void MakeGallery(int count, int per_page, int width = 48, int height = 36) {
    fs::create_directories(root_ + "fotos");
    Gallery gallery;
    gallery.html_template_index =
        std::string(LUMIVO_SOURCE_DIR) + "/data/templates/template_index_pages.htm";
    gallery.html_template_page =
        std::string(LUMIVO_SOURCE_DIR) + "/data/templates/template_image.htm";
    gallery.dest_dir = web_;
    gallery.thumbs_dest_dir = web_ + "thumbs/";
    gallery.thumbs_url_prefix = "thumbs/";
    gallery.img_dest_dir = web_ + "bilder/";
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
      const std::string path = root_ + "fotos/foto" + std::to_string(100 + i) + ".jpg";
      WriteJpegFile(SamplePicture(width, height, i), path, 90);
      Picture* picture = gallery.AddImage();
      picture->filename = path;
      picture->caption = "Bild " + std::to_string(i + 1);
    }
    gallery.SaveToFile(gallery_file_);
  }

  CliRun Run(const QStringList& arguments) {
    QProcess process;
    Start(process, arguments);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(300000));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardError().toStdString()};
  }

  void Start(QProcess& process, const QStringList& arguments) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LUMIVO_INI", QString::fromStdString(profile_.IniPath()));
    process.setProcessEnvironment(env);
    process.start(LUMIVO_CLI, arguments);
    ASSERT_TRUE(process.waitForStarted());
  }

  QString GalleryFile() const { return QString::fromStdString(gallery_file_); }

  // Every regular file below `folder` with its bytes.
  static std::map<std::string, std::string> Files(const std::string& folder,
                                                  const std::string& extension) {
    std::map<std::string, std::string> files;
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.is_regular_file() && entry.path().extension() == extension) {
        files[entry.path().string()] = ReadAll(entry.path().string());
      }
    }
    return files;
  }

  TemporaryProfile profile_;
  QTemporaryDir dir_;
  std::string root_;
  std::string web_;
  std::string gallery_file_;
};

}  // namespace lumivo::test
