// A gallery of JPEG, HEIC, AVIF and WebP photos made with --new and built with AVIF, WebP and
// 2x files, checked as a browser would meet it: every file a page names exists and decodes,
// each 2x file is twice its 1x file, and every <picture> offers AVIF, then WebP, then the JPEG.
#include <algorithm>
#include <regex>
#include <set>

#include "cli_fixture.h"
#include "foundation/geometry.h"
#include "imaging/heif_codec.h"
#include "imaging/picture_decoder.h"
#include "imaging/webp_codec.h"
#include "metadata/exif_builder.h"

namespace lumivo::test {
namespace {

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  WriteAll(path, std::string(bytes.begin(), bytes.end()));
}

// EXIF that says the camera was held upright (orientation 6), as a TIFF structure. Its
// description holds the bytes "II*", which once hid a big-endian block's tags in a WebP file.
std::vector<std::uint8_t> UprightExif() {
  const std::string tiff = testing::ExifBuilder(false)
                               .Ascii(testing::ExifIfd::k0, 0x010E, "Bucht II*")
                               .Short(testing::ExifIfd::k0, 0x0112, {6})
                               .Tiff();
  return {tiff.begin(), tiff.end()};
}

// A JPEG with that EXIF in an APP1 segment right after its start marker.
std::vector<std::uint8_t> JpegWithExif(const Bitmap& pixels) {
  std::vector<std::uint8_t> jpeg = EncodeJpeg(pixels, 90);
  std::vector<std::uint8_t> segment = {0xFF, 0xE1, 0, 0, 'E', 'x', 'i', 'f', 0, 0};
  const std::vector<std::uint8_t> exif = UprightExif();
  segment.insert(segment.end(), exif.begin(), exif.end());
  const std::size_t length = segment.size() - 2;
  segment[2] = static_cast<std::uint8_t>(length >> 8);
  segment[3] = static_cast<std::uint8_t>(length & 0xFF);
  jpeg.insert(jpeg.begin() + 2, segment.begin(), segment.end());
  return jpeg;
}

// The local files an attribute value names: every src, every srcset candidate, every href.
std::vector<std::string> NamedFiles(const std::string& page) {
  std::vector<std::string> names;
  const std::regex attribute(R"re(\b(src|srcset|href)="([^"]*)")re");
  for (std::sregex_iterator it(page.begin(), page.end(), attribute), end; it != end; ++it) {
    const std::string kind = (*it)[1];
    const std::string value = (*it)[2];
    std::vector<std::string> urls;
    if (kind == "srcset") {
      const std::regex candidate(R"re(([^ ,]+)(?: [0-9.]+x)?)re");
      for (std::sregex_iterator c(value.begin(), value.end(), candidate), e; c != e; ++c) {
        urls.push_back((*c)[1]);
      }
    } else {
      urls.push_back(value);
    }
    for (const std::string& url : urls) {
      // An empty link is a hidden one (no previous page); data and web addresses are no files.
      if (url.empty() || url.starts_with("data:") || url.starts_with("#") ||
          url.find("://") != std::string::npos || url.starts_with("mailto:")) {
        continue;
      }
      names.push_back(url.substr(0, url.find_first_of("?#")));
    }
  }
  return names;
}

TEST_F(CliTest, ModernFormatGalleryOffersAvifWebpJpegAndEveryNamedFileDecodes) {
  const std::string fotos = root_ + "fotos/";
  fs::create_directories(fotos);
  // Stored lying (800 x 600) with orientation 6, so each stands upright as 600 x 800.
  WriteBytes(fotos + "a-kamera.jpg", JpegWithExif(SamplePicture(800, 600, 1)));
  HeifEncoding heic;
  heic.compression = HeifCompression::kHevc;
  heic.orientation = 6;  // the file's own turn, as a phone writes it beside the same EXIF
  heic.exif = UprightExif();
  WriteBytes(fotos + "b-telefon.heic", EncodeHeif(SamplePicture(800, 600, 2), heic));
  WebpEncoding webp;
  webp.exif = UprightExif();
  WriteBytes(fotos + "c-netz.webp", EncodeWebp(SamplePicture(800, 600, 3), webp));
  WriteBytes(fotos + "d-netz.avif", EncodeHeif(SamplePicture(800, 600, 4)));
  WriteJpegFile(SamplePicture(200, 150, 5), fotos + "e-klein.jpg", 90);  // too small for 2x

  const CliRun made = Run({"--new", GalleryFile(), QString::fromStdString(fotos),
                           QString::fromStdString(web_), "--per-row", "3"});
  ASSERT_EQ(made.status, 0) << made.err;
  Gallery gallery;
  ASSERT_TRUE(gallery.LoadFromFile(gallery_file_));
  ASSERT_EQ(gallery.Count(), 5);
  EXPECT_TRUE(gallery.hidpi);
  gallery.web_formats = "avif webp";
  // A smaller box keeps the encoding short; the 2x files still fit inside every photo but one.
  gallery.img_max_width = 320;
  gallery.img_max_height = 240;
  gallery.thumb_width = 100;
  gallery.thumb_height = 100;
  gallery.SaveToFile(gallery_file_);

  const CliRun built = Run({"--yes", GalleryFile(), "/B"});
  ASSERT_EQ(built.status, 0) << built.err;

  std::map<std::string, Size> sizes;  // every picture file a page names, with its decoded size
  std::set<std::string> two_x;
  int pictures = 0;
  for (const auto& [page_path, page] : Files(web_, ".htm")) {
    SCOPED_TRACE(page_path);
    const std::string folder = fs::path(page_path).parent_path().string() + "/";
    for (const std::string& name : NamedFiles(page)) {
      const std::string file = fs::weakly_canonical(folder + name).string();
      ASSERT_TRUE(fs::is_regular_file(file)) << name;
      const std::string extension = fs::path(file).extension().string();
      if (extension != ".jpg" && extension != ".avif" && extension != ".webp") continue;
      if (!sizes.count(file)) {
        Bitmap pixels;
        ASSERT_NO_THROW(pixels = DecodePictureFile(file)) << file;
        sizes[file] = {pixels.width(), pixels.height()};
      }
      if (file.find("@2x.") != std::string::npos) two_x.insert(file);
    }
    const std::regex element(R"re(<picture>([\s\S]*?)</picture>)re");
    for (std::sregex_iterator it(page.begin(), page.end(), element), end; it != end; ++it) {
      const std::string inside = (*it)[1];
      ++pictures;
      const std::size_t avif = inside.find("type=\"image/avif\"");
      const std::size_t webp_source = inside.find("type=\"image/webp\"");
      const std::size_t img = inside.find("<img");
      ASSERT_NE(avif, std::string::npos) << inside;
      EXPECT_LT(avif, webp_source) << inside;
      EXPECT_LT(webp_source, img) << inside;
      EXPECT_GT(inside.find(".jpg"), img) << "a JPEG offered before the fallback";
    }
  }
  // Five picture pages and five thumbnails on the index page.
  EXPECT_EQ(pictures, 10);
  // 2x files in three formats of the five thumbnails and of four gallery pictures: the small
  // photo is no larger than its 1x picture.
  EXPECT_EQ(two_x.size(), 3u * (5 + 4));
  for (const std::string& file : two_x) {
    SCOPED_TRACE(file);
    std::string one = file;
    one.erase(one.find("@2x."), 3);
    ASSERT_TRUE(sizes.count(one)) << "the 1x file is not named by any page";
    EXPECT_NEAR(sizes[file].width, 2 * sizes[one].width, 1);
    EXPECT_NEAR(sizes[file].height, 2 * sizes[one].height, 1);
  }

  // Each photo stands upright: turned once by its EXIF, or by the HEIC's own boxes alone.
  Gallery saved;
  ASSERT_TRUE(saved.LoadFromFile(gallery_file_));
  for (int i = 0; i < 3; ++i) {
    const Picture& p = *saved.ImageAt(i);
    SCOPED_TRACE(p.filename);
    EXPECT_EQ(p.last_image_width, 180);
    EXPECT_EQ(p.last_image_height, 240);
  }
}

}  // namespace
}  // namespace lumivo::test
