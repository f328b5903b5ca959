// The EXIF data that HEIC, AVIF and WebP files carry reaches the collector, so that EXIF-*
// placeholders work for them as for JPEG; the files are made here by libheif and libwebp.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "exif_builder.h"
#include "imaging/bitmap.h"
#include "imaging/heif_codec.h"
#include "imaging/webp_codec.h"
#include "metadata/exif_orientation.h"
#include "metadata/exif_reader.h"
#include "metadata/image_info.h"

namespace lumivo {
namespace {

using testing::ExifBuilder;
using testing::ExifIfd;

struct Case {
  const char* extension;
  bool little_endian;
  int expected_rotation;  // what adding the picture sets
  // The description: the bytes "II*" in a big-endian block once made the reader look for the
  // TIFF header in the wrong place.
  const char* description = "Abendlicht";
  bool exif_head = false;  // the chunk starts with "Exif\0\0", as some WebP writers make it
};

std::vector<std::uint8_t> Encode(const Case& c, std::vector<std::uint8_t> exif) {
  const Bitmap pixels(24, 16, Rgb{90, 120, 150});
  const std::string extension = c.extension;
  if (extension == "webp") {
    WebpEncoding encoding;
    if (c.exif_head) {
      static constexpr std::uint8_t kHead[] = {'E', 'x', 'i', 'f', 0, 0};
      exif.insert(exif.begin(), std::begin(kHead), std::end(kHead));
    }
    encoding.exif = std::move(exif);
    return EncodeWebp(pixels, encoding);
  }
  HeifEncoding encoding;
  encoding.compression = extension == "avif" ? HeifCompression::kAv1 : HeifCompression::kHevc;
  encoding.exif = std::move(exif);
  encoding.orientation = 6;
  return EncodeHeif(pixels, encoding);
}

class ModernFormatMetadataTest : public ::testing::TestWithParam<Case> {};

TEST_P(ModernFormatMetadataTest, ExifReachesTheCollector) {
  const Case& c = GetParam();
  const std::string tiff = ExifBuilder(c.little_endian)
                               .Ascii(ExifIfd::k0, 0x010E, c.description)
                               .Ascii(ExifIfd::k0, 0x0110, "Pixel 9 Pro")
                               .Short(ExifIfd::k0, 0x0112, {6})
                               .Ascii(ExifIfd::kExif, 0x9003, "2025:07:14 18:30:05")
                               .Tiff();
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() /
      (std::string("lumivo-modern-meta-") + std::to_string(getpid()) + "-" +
       std::to_string(std::hash<std::string>{}(
           ::testing::UnitTest::GetInstance()->current_test_info()->name())) +
       "." + c.extension);
  const std::vector<std::uint8_t> bytes = Encode(c, {tiff.begin(), tiff.end()});
  {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  ImageInfo info;
  info.ReadFromFile(file.string());
  const ImageAttribute* model = info.FindAttribute("EXIF-MODEL");
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->AsText(), "Pixel 9 Pro");
  ASSERT_NE(info.FindAttribute("EXIF-IMAGEDESCRIPTION"), nullptr);
  EXPECT_EQ(info.FindAttribute("EXIF-IMAGEDESCRIPTION")->AsText(), c.description);
  ASSERT_NE(info.FindAttribute("EXIF-DATETIMEORIGINAL"), nullptr);
  EXPECT_EQ(info.FindAttribute("EXIF-ORIENTATION")->GetAsInteger(0), 6);
  EXPECT_EQ(info.FindAttribute("ERROR-GENERAL"), nullptr);
  EXPECT_EQ(ApplyExifOrientation(file.string(), 0), c.expected_rotation);

  ExifReader from_memory;
  EXPECT_TRUE(from_memory.ReadBuffer(bytes.data(), bytes.size()));
  EXPECT_EQ(from_memory.LittleEndian, c.little_endian);

  // A file cut short keeps what the reader could still find and never throws.
  ExifReader cut;
  EXPECT_NO_THROW(cut.ReadBuffer(bytes.data(), bytes.size() / 3));
  std::filesystem::remove(file);
}

INSTANTIATE_TEST_SUITE_P(Formats, ModernFormatMetadataTest,
                         ::testing::Values(Case{"heic", true, 0}, Case{"heic", false, 0},
                                           Case{"heic", false, 0, "Bucht II*"},
                                           Case{"avif", true, 0}, Case{"webp", true, 270},
                                           Case{"webp", false, 270},
                                           Case{"webp", false, 270, "Bucht II*"},
                                           Case{"webp", true, 270, "Abendlicht", true},
                                           Case{"webp", false, 270, "Bucht II*", true}),
                         [](const auto& info) {
                           return std::to_string(info.index) + "_" + info.param.extension +
                                  (info.param.little_endian ? "_le" : "_be");
                         });

}  // namespace
}  // namespace lumivo
