// Generated files are replaced whole or not at all: a failed write keeps the old file and leaves
// no temporary file; a FIFO or folder where an output goes is an error, never a hang.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/file_replace.h"
#include "foundation/system_error_text.h"
#include "gallery/gallery.h"
#include "generator/build_run.h"
#include "generator/text_files.h"
#include "imaging/bitmap.h"
#include "imaging/jpeg_codec.h"
#include "output_fixture.h"

namespace lumivo {
namespace {

namespace fs = std::filesystem;
using namespace output_test;

// Sorted listing of a folder's entries, compared before and after a failing write to catch a
// leftover temporary file.
std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Files may grow to `bytes` at most while it lives, as on a disk that is nearly full: a longer
// write fails with EFBIG instead of raising SIGXFSZ.
class FileSizeLimit {
 public:
  // The old limits are saved before the soft limit is lowered, and SIGXFSZ is ignored first, so an
  // oversized write returns EFBIG instead of ending the process; the hard limit stays as it was.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    previous_handler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    // The limit is restored before the handler, so no over-limit write can meet the default
    // SIGXFSZ action.
    setrlimit(RLIMIT_FSIZE, &old_);
    signal(SIGXFSZ, previous_handler_);
  }
  // Not copyable, so the limits and the handler are restored only once.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  sighandler_t previous_handler_;
};

TEST(ReplaceFile, ReplacesWholeOrNotAtAll) {
  QTemporaryDir dir;
  const std::string folder = dir.path().toStdString();
  const std::string file = folder + "/seite.htm";
  const std::string fifo = folder + "/fifo.htm";
  const std::string sub = folder + "/ordner.htm";
  // A FIFO and a folder stand where a regular file should be; opening a FIFO for writing with no
  // reader would block.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  fs::create_directory(sub);
  WriteAll(file, "alt");
  // A replacement that fits succeeds, and "neu" is what every failing case below must keep.
  ReplaceFile(std::string("neu"), file);
  EXPECT_EQ(ReadAll(file), "neu");

  struct Case {
    const char* name;
    std::string path;
    std::string reason;
  };
  const Case cases[] = {
      {"FIFO", fifo, "keine gewöhnliche Datei"},
      {"folder", sub, "keine gewöhnliche Datei"},
      {"full disk", file, std::strerror(EFBIG)},
      {"missing folder", folder + "/fehlt/seite.htm", SystemErrorText(ENOENT)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto before = Names(folder);
    try {
      // Every case writes 5000 bytes under a 1000-byte limit; the limit sits inside try so it is
      // lifted before the checks after the catch.
      const FileSizeLimit limit(1000);
      ReplaceFile(std::string(5000, 'x'), c.path);
      ADD_FAILURE() << "no error";
    } catch (const FileReplaceError& error) {
      // The message must name both the path and the reason.
      EXPECT_NE(std::string(error.what()).find(c.path), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
    }
    EXPECT_EQ(Names(folder), before);  // no temporary file left
    EXPECT_EQ(ReadAll(file), "neu");
  }
  // SaveTextFile refuses the FIFO too, with its own exception type.
  EXPECT_THROW(SaveTextFile("x", fifo), TextFileError);
}

TEST(ReplaceFile, ReplacesALinkInsteadOfWritingThroughIt) {
  QTemporaryDir dir;
  const std::string folder = dir.path().toStdString();
  WriteAll(folder + "/ziel.jpg", "fremd");
  fs::create_symlink(folder + "/ziel.jpg", folder + "/link.jpg");
  ReplaceFile(std::string("neu"), folder + "/link.jpg");
  // The link's target keeps its content and the link becomes a regular file.
  EXPECT_EQ(ReadAll(folder + "/ziel.jpg"), "fremd");
  EXPECT_EQ(ReadAll(folder + "/link.jpg"), "neu");
  EXPECT_FALSE(fs::is_symlink(folder + "/link.jpg"));
}

// A rebuild on a disk that fills up keeps every good picture of the build before, and the
// records say what is on the disk.
TEST(AtomicOutput, AFullDiskKeepsTheOldPictures) {
  TemporaryProfile profile;
  Profile().WriteDefaults = false;
  QTemporaryDir dir;
  const std::string root = dir.path().toStdString() + "/";
  for (const char* d : {"fotos", "web/thumbs", "web/bilder"}) fs::create_directories(root + d);
  Gallery gallery;
  gallery.dest_dir = root + "web/";
  gallery.thumbs_dest_dir = root + "web/thumbs/";
  gallery.img_dest_dir = root + "web/bilder/";
  gallery.dest_index_filename = "index.htm";
  gallery.html_template_index = root + "index.tpl";
  gallery.html_template_page = root + "bild.tpl";
  WriteAll(gallery.html_template_index, "##THUMBS##");
  WriteAll(gallery.html_template_page, "##IMGSRC##");
  gallery.thumbs_horz = 3;
  gallery.thumb_width = 40;
  gallery.thumb_height = 40;
  gallery.keepimagesize = false;
  // 300 x 200 sources are scaled into 200 x 200, so the pictures are rewritten, not copied.
  gallery.img_max_width = 200;
  gallery.img_max_height = 200;
  gallery.jpeg_quality = 95;
  for (int i = 0; i < 3; ++i) {
    Bitmap bitmap(300, 200);
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 300; ++x) {
        // x * y and x ^ y wrap to 8 bits and give a busy pattern that compresses poorly, keeping
        // each picture above 4000 bytes.
        bitmap.set_pixel(x, y, {std::uint8_t(x * y + i), std::uint8_t(x ^ y), std::uint8_t(i)});
      }
    }
    const std::string path = root + "fotos/" + std::to_string(i) + ".jpg";
    WriteJpegFile(bitmap, path, 95);
    gallery.AddImage()->filename = path;
  }
  gallery.MakeDestNames(false);
  MakeGallery(gallery, BuildMode::Full, {}, {});
  std::vector<std::string> pictures;
  for (const Picture* p : gallery.Images()) {
    pictures.push_back(ReadAll(gallery.ImagesDir() + p->dest_img_filename));
    // Each picture is larger than the 4000-byte limit set below, so each rewrite must fail.
    ASSERT_GT(pictures.back().size(), 4000u);
  }
  const auto files_before = Names(root + "web/bilder");

  int errors = 0;
  {
    const FileSizeLimit limit(4000);
    // At quality 96 the new pictures would not equal those on disk, so the byte comparison below
    // shows the old ones were kept.
    gallery.jpeg_quality = 96;
    try {
      MakeGallery(gallery, BuildMode::Full, {}, [&](const BuildEvent& event, bool&) {
        // Only picture write errors are counted; each must carry the EFBIG text.
        if (event.step == BuildStep::WriteError) {
          ++errors;
          EXPECT_NE(event.error.find(std::strerror(EFBIG)), std::string::npos) << event.error;
        }
      });
    } catch (const TextFileError&) {
      // pages may not fit either
    }
  }
  // One error per picture, and the folder holds the same names with the same bytes as before.
  EXPECT_EQ(errors, 3);
  EXPECT_EQ(Names(root + "web/bilder"), files_before);
  for (int i = 0; i < 3; ++i) {
    const Picture* p = gallery.ImageAt(i);
    EXPECT_EQ(ReadAll(gallery.ImagesDir() + p->dest_img_filename), pictures[std::size_t(i)]);
  }
}

}  // namespace
}  // namespace lumivo
