#include "foundation/content_hash.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <string>

namespace lumivo {
namespace {

// The digits `xxhsum -H2` prints, so that a user can check a recorded hash by hand.
TEST(ContentHash, IsXxh128AsXxhsumPrintsIt) {
  EXPECT_EQ(ContentHash(std::string_view("abc")), "06b05ab6733a618578af5f94892f3950");
  EXPECT_EQ(ContentHash(std::string_view()).size(), 32u);
  EXPECT_NE(ContentHash(std::string_view("abd")), ContentHash(std::string_view("abc")));
}

// A file is read in pieces of 1 MiB: one of several pieces and a partial last one hashes as
// its bytes in memory do.
TEST(ContentHash, OfAFileIsTheHashOfItsBytes) {
  QTemporaryDir dir;
  const std::string path = dir.path().toStdString() + "/foto.jpg";
  std::string bytes((std::size_t(1) << 21) + 12345, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 131 % 251);
  std::ofstream(path, std::ios::binary) << bytes;
  EXPECT_EQ(FileContentHash(path), ContentHash(bytes));
  EXPECT_EQ(FileContentHash(dir.path().toStdString() + "/fehlt.jpg"), "");
  EXPECT_EQ(FileContentHash(dir.path().toStdString()), "") << "a folder";
}

}  // namespace
}  // namespace lumivo
