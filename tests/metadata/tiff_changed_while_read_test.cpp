// A TIFF that another program shortens or rewrites while its metadata is read. The change is
// made at the exact moment the file's bytes are first taken (its first read() or mmap()), by
// wrapping those two calls for this test program, so every run meets the same moment.

#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <atomic>
#include <fstream>
#include <string>

#include "metadata/exif_builder.h"
#include "metadata/image_info.h"

namespace {

enum class Change { Shorten, Overwrite };

// The file the next read() or mmap() changes, once.
struct PendingChange {
  dev_t device = 0;
  ino_t inode = 0;
  std::string path;
  Change change = Change::Shorten;
  off_t keep = 0;  // bytes that stay as they were
};

std::atomic<bool> g_armed{false};
PendingChange g_pending;

bool IsPendingFile(int fd) {
  if (fd < 0 || !g_armed.load()) return false;
  struct stat status {};
  return fstat(fd, &status) == 0 && status.st_dev == g_pending.device &&
         status.st_ino == g_pending.inode;
}

void MakePendingChange() {
  if (!g_armed.exchange(false)) return;
  if (g_pending.change == Change::Shorten) {
    EXPECT_EQ(truncate(g_pending.path.c_str(), g_pending.keep), 0);
    return;
  }
  const int fd = open(g_pending.path.c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  struct stat status {};
  ASSERT_EQ(fstat(fd, &status), 0);
  const std::string zeros(static_cast<std::size_t>(status.st_size - g_pending.keep), '\0');
  EXPECT_EQ(pwrite(fd, zeros.data(), zeros.size(), g_pending.keep),
            static_cast<ssize_t>(zeros.size()));
  close(fd);
}

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

void* MapThenChange(void* (*real)(void*, size_t, int, int, int, off_t), void* address,
                    size_t length, int protection, int flags, int fd, off_t offset) {
  void* mapped = real(address, length, protection, flags, fd, offset);
  if (mapped != MAP_FAILED && IsPendingFile(fd)) MakePendingChange();
  return mapped;
}

}  // namespace

extern "C" ssize_t read(int fd, void* buffer, size_t count) {
  static const auto real = Next<ssize_t (*)(int, void*, size_t)>("read");
  const ssize_t got = real(fd, buffer, count);
  if (got > 0 && IsPendingFile(fd)) MakePendingChange();
  return got;
}

extern "C" void* mmap(void* address, size_t length, int protection, int flags, int fd,
                      off_t offset) {
  static const auto real = Next<void* (*)(void*, size_t, int, int, int, off_t)>("mmap");
  return MapThenChange(real, address, length, protection, flags, fd, offset);
}

extern "C" void* mmap64(void* address, size_t length, int protection, int flags, int fd,
                        off_t offset) {
  static const auto real = Next<void* (*)(void*, size_t, int, int, int, off_t)>("mmap64");
  return MapThenChange(real, address, length, protection, flags, fd, offset);
}

namespace lumivo {
namespace {

using testing::ExifBuilder;
using testing::ExifIfd;

struct Case {
  const char* name;
  Change change;
  off_t keep;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class TiffChangedWhileReadTest : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  void TearDown() override { g_armed = false; }

  // A TIFF bigger than a stream's read buffer (a reader that takes it in parts sees the change
  // half-way), with its camera's model in the first bytes and a long description after them.
  std::string WriteTiff() {
    ExifBuilder b;
    b.Ascii(ExifIfd::k0, 0x010f, "NIKON CORPORATION")
        .Ascii(ExifIfd::k0, 0x0110, "D70")
        .Ascii(ExifIfd::k0, 0x010e, std::string(40000, 'x'));
    const std::string path = dir_.path().toStdString() + "/bild.tif";
    std::ofstream(path, std::ios::binary) << b.Tiff();
    return path;
  }

  static void ChangeOnFirstRead(const std::string& path, Change change, off_t keep) {
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    g_pending = {status.st_dev, status.st_ino, path, change, keep};
    g_armed = true;
  }

  QTemporaryDir dir_;
};

TEST_P(TiffChangedWhileReadTest, IsAnErrorAndNeverACrash) {
  const Case& c = GetParam();
  const std::string path = WriteTiff();
  ChangeOnFirstRead(path, c.change, c.keep);
  ImageInfo info;
  info.ReadFromFile(path);
  EXPECT_FALSE(g_armed) << "the file was not read";
  // No value of a mixed file is shown as the photo's.
  ASSERT_EQ(info.AttributeCount(), 1);
  EXPECT_EQ(info.AttributeAt(0)->Name(), "ERROR-GENERAL");
  EXPECT_EQ(info.AttributeAt(0)->AsText(),
            "std::runtime_error : die Datei wurde während des Lesens verändert");
}

TEST_F(TiffChangedWhileReadTest, AFileLeftAloneIsReadWhole) {
  ImageInfo info;
  info.ReadFromFile(WriteTiff());
  ASSERT_NE(info.FindAttribute("EXIF-MAKE"), nullptr);
  EXPECT_EQ(info.FindAttribute("EXIF-MAKE")->AsText(), "NIKON CORPORATION");
  EXPECT_EQ(info.FindAttribute("EXIF-IMAGEDESCRIPTION")->AsText(), std::string(40000, 'x'));
  EXPECT_EQ(info.FindAttribute("ERROR-GENERAL"), nullptr);
}

const Case kCases[] = {
    {"Emptied", Change::Shorten, 0},
    {"CutToItsHeader", Change::Shorten, 8},
    {"CutAfterItsFirstFields", Change::Shorten, 200},
    {"OverwrittenWithZeros", Change::Overwrite, 200},
};

INSTANTIATE_TEST_SUITE_P(Tiff, TiffChangedWhileReadTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumivo
