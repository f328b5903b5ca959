/*
 * Checks the table of picture formats: 23 extensions in a fixed order, spread over 13 families
 * with no extension in two of them. Also checks that picture files are recognised by extension
 * without regard to case, and that the open-dialog filters list an all-images entry followed by
 * the families sorted by description.
 */
#include "imaging/picture_formats.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace lumivo {
namespace {

TEST(PictureFormats, RegistersTheExtensionsInOrderAndEachInExactlyOneFamily) {
  const std::vector<std::string> expected = {
      "bmp", "ico", "wmf", "emf", "jfif", "jpg", "jpe", "jpeg", "rle",  "dib",  "tiff", "tif",
      "fax", "eps", "psd", "pdd", "pcd",  "psp", "png", "heic", "heif", "avif", "webp"};
  EXPECT_EQ(PictureExtensions(), expected);
  std::vector<std::string> from_families;
  for (const PictureFamily& f : PictureFamilies()) {
    from_families.insert(from_families.end(), f.extensions.begin(), f.extensions.end());
  }
  std::sort(from_families.begin(), from_families.end());
  std::vector<std::string> sorted = expected;
  std::sort(sorted.begin(), sorted.end());
  // Sorting both lists lets the check ignore family order. A duplicate in two families would make
  // from_families longer, and a missing extension would make it shorter.
  EXPECT_EQ(from_families, sorted);
  EXPECT_EQ(PictureFamilies().size(), 13u);
  // Index 3 in the families' own order is the JPG family, whose four extensions keep their
  // registry order.
  EXPECT_EQ(PictureFamilies()[3].description, "JPG images");
  EXPECT_EQ(PictureFamilies()[3].extensions,
            (std::vector<std::string>{"jfif", "jpg", "jpe", "jpeg"}));
}

TEST(PictureFormats, RecognisesPictureFilesWithoutRegardToCase) {
  const struct {
    const char* path;
    bool picture;
  } cases[] = {
      {"/photos/a.jpg", true},  {"/photos/A.JPG", true},
      {"b.JpEg", true},         {"/x/scan.Tif", true},
      {"icon.ico", true},       {"page.fax", true},
      {"doc.eps", true},        {"/x/y.psp", true},
      {"/x/y.emf", true},       {"/x/y.gif", false},
      {"/x/y.jpg.txt", false},  {"/x/jpg", false},
      {"/x.jpg/readme", false}, {"", false},
      {"/x/.png", true},        {"/x/IMG_0001.HEIC", true},
      {"a.heif", true},         {"a.avif", true},
      {"a.WebP", true},
  };
  // Only the final path component's last dot counts: "/x.jpg/readme" and "/x/y.jpg.txt" are no
  // pictures, but "/x/.png" is. FileExtension returns the extension in its original case and
  // returns an empty string when there is none.
  for (const auto& c : cases) EXPECT_EQ(IsPictureFile(c.path), c.picture) << c.path;
  EXPECT_EQ(FileExtension("/a.b/c.JPeg"), "JPeg");
  EXPECT_EQ(FileExtension("/a.b/c"), "");
}

TEST(PictureFormats, DialogFilterListsAllThenFamiliesByDescription) {
  const std::vector<PictureFilter> filters = PictureDialogFilters();
  // One all-images entry plus the 13 families. Sorting by description puts the bitmap family at
  // index 11, although in the registry order it comes first.
  ASSERT_EQ(filters.size(), 14u);
  EXPECT_EQ(
      filters[0].text,
      "All images (*.bmp; *.ico; *.wmf; *.emf; *.jfif; *.jpg; *.jpe; *.jpeg; *.rle; *.dib; "
      "*.tiff; *.tif; *.fax; *.eps; *.psd; *.pdd; *.pcd; *.psp; *.png; *.heic; *.heif; *.avif; "
      "*.webp)");
  EXPECT_EQ(filters[0].patterns.size(), 23u);
  const std::vector<std::string> texts = {
      "AVIF images (*.avif)",
      "Encapsulated Postscript images (*.eps)",
      "HEIF images (*.heic; *.heif)",
      "JPG images (*.jfif; *.jpg; *.jpe; *.jpeg)",
      "Kodak Photo-CD images (*.pcd)",
      "Paintshop Pro images (*.psp)",
      "Photoshop images (*.psd; *.pdd)",
      "Portable network graphic images (*.png)",
      "Tagged image file format images (*.tiff; *.tif; *.fax)",
      "WebP images (*.webp)",
      "Windows bitmaps (*.bmp; *.rle; *.dib)",
      "Windows icons (*.ico)",
      "Windows metafiles (*.wmf; *.emf)",
  };
  for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(filters[i + 1].text, texts[i]);
  EXPECT_EQ(filters[11].patterns, (std::vector<std::string>{"*.bmp", "*.rle", "*.dib"}));
}

}  // namespace
}  // namespace lumivo
