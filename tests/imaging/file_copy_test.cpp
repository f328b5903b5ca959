/*
 * Checks CopyFileOver: it replaces the target's contents with an exact copy of the source,
 * shrinking a longer target or creating a missing one. It throws an ImagingError naming the source
 * path when the source is missing, the target folder does not exist, or source and target are the
 * same file.
 */
#include "imaging/file_copy.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace lumivo {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

TEST(FileCopy, CopiesByteForByteOverALargerFile) {
  testing::TempDir dir;
  const std::vector<std::uint8_t> source = {0xFF, 0xD8, 0, 1, 2, 0xFF, 0xD9};
  WriteBytes(dir.File("a.jpg"), source);
  // The target starts at 5000 bytes, so ending up exactly 7 bytes long proves none of its old
  // contents remain.
  WriteBytes(dir.File("b.jpg"), std::vector<std::uint8_t>(5000, 9));
  CopyFileOver(dir.File("a.jpg"), dir.File("b.jpg"));
  EXPECT_EQ(ReadBytes(dir.File("b.jpg")), source);
  CopyFileOver(dir.File("a.jpg"), dir.File("new.jpg"));
  EXPECT_EQ(ReadBytes(dir.File("new.jpg")), source);
}

TEST(FileCopy, ReportsWhatCannotBeCopied) {
  testing::TempDir dir;
  WriteBytes(dir.File("a.jpg"), {1, 2, 3});
  const std::pair<std::string, std::string> cases[] = {
      {dir.File("missing.jpg"), dir.File("b.jpg")},
      {dir.File("a.jpg"), dir.File("no/such/folder/b.jpg")},
      {dir.File("a.jpg"), dir.File("a.jpg")},
  };
  for (const auto& [from, to] : cases) {
    try {
      CopyFileOver(from, to);
      // Reaching this line means no error was thrown for a copy that cannot work.
      ADD_FAILURE() << from << " -> " << to;
    } catch (const ImagingError& e) {
      EXPECT_NE(std::string(e.what()).find(from), std::string::npos) << e.what();
    }
  }
  // Copying a.jpg onto itself must neither empty nor change it.
  EXPECT_EQ(ReadBytes(dir.File("a.jpg")), (std::vector<std::uint8_t>{1, 2, 3}));
}

}  // namespace
}  // namespace lumivo
