/*
 * Checks PreviewRefusal, which returns a German reason why a picture cannot be previewed, or
 * nothing when it can. Also checks the German number formatting of ByteCountText and
 * SizeRatioText.
 */
#include "app/preview_rules.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>

#include "app_fixture.h"
#include "gallery/gallery.h"

namespace lumivo {
namespace {

constexpr char kNoFile[] = "Es ist keine Bilddatei angegeben oder gespeichert.";

TEST(PreviewRulesTest, RefusesWhatCannotBePreviewed) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string root = dir.path().toStdString() + "/";
  // Every file holds just "x", so the accepted "bild.psd" shows that the decision rests on
  // existence and extension, not on content. "bild.JPG" shows that an upper-case extension is
  // accepted.
  for (const char* name : {"bild.JPG", "bild.xyz", "ohne", "bild.psd"}) {
    test::WriteText(root + name, "x");
  }
  // A folder with a picture extension is refused like a missing file.
  std::filesystem::create_directories(root + "ordner.jpg");
  Gallery gallery;
  Picture* picture = gallery.AddImage();
  const struct {
    std::string file;
    std::optional<std::string> refusal;
  } cases[] = {
      {"", kNoFile},
      {root + "geloescht.jpg", kNoFile},
      {root + "ordner.jpg", kNoFile},
      {root + "bild.xyz", "Unbekanntes oder nicht unterstütztes Bildformat: .xyz"},
      {root + "ohne", "Unbekanntes oder nicht unterstütztes Bildformat: "},
      {root + "bild.JPG", std::nullopt},
      {root + "bild.psd", std::nullopt},
  };
  // A null picture gets the same refusal as an empty or missing file name.
  EXPECT_EQ(PreviewRefusal(nullptr), kNoFile);
  for (const auto& c : cases) {
    picture->filename = c.file;
    EXPECT_EQ(PreviewRefusal(picture), c.refusal) << c.file;
  }
}

TEST(PreviewRulesTest, ByteCountsAndRatiosAreGroupedWithDotsAndCommas) {
  const struct {
    std::int64_t part;
    std::int64_t whole;
    const char* bytes;
    const char* ratio;
  } cases[] = {
      {234567, 2345678, "234.567 Bytes", "10,0 %"},
      {2345678, 2345678, "2.345.678 Bytes", "100,0 %"},
      {123, 1000, "123 Bytes", "12,3 %"},
      {0, 5, "0 Bytes", "0,0 %"},
      {1234567890123, 1000000, "1.234.567.890.123 Bytes", "123.456.789,0 %"},
      {5, 0, "5 Bytes", "xxx %"},
  };
  // Dots group thousands and a comma marks the single decimal: 234567 of 2345678 gives "10,0 %". A
  // whole of zero gives "xxx %" instead of a quotient.
  for (const auto& c : cases) {
    EXPECT_EQ(ByteCountText(c.part), c.bytes);
    EXPECT_EQ(SizeRatioText(c.part, c.whole), c.ratio) << c.part << " / " << c.whole;
  }
}

}  // namespace
}  // namespace lumivo
