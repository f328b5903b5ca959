#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "foundation/foundation_init.h"
#include "foundation/version.h"
#include "support/sample_gallery.h"

namespace lumivo::test {

namespace fs = std::filesystem;

inline constexpr char kPageEnd[] = "\r\n<!-- Erstellt mit Lumivo " LUMIVO_VERSION " -->";

struct CliRun {
  int status = -1;
  std::string err;
  std::string out;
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
    WriteSampleGallery(root_, web_, gallery_file_, count, per_page, width, height);
  }

  CliRun Run(const QStringList& arguments) {
    QProcess process;
    Start(process, arguments);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(300000));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardError().toStdString(),
            process.readAllStandardOutput().toStdString()};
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
