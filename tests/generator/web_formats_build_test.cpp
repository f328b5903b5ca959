// Whole builds of a gallery of JPEG, HEIC, AVIF and WebP photos that also writes AVIF, WebP and
// 2x files, with the pages checked for what they offer and every offered file decoded.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "gallery/gallery.h"
#include "generator/build_run.h"
#include "imaging/heif_codec.h"
#include "imaging/jpeg_codec.h"
#include "imaging/picture_decoder.h"
#include "imaging/webp_codec.h"
#include "output_fixture.h"

namespace lumivo {
namespace {

namespace fs = std::filesystem;
using output_test::ReadAll;
using output_test::WriteAll;

// Red rises along x and green along y over a fixed blue of 120, giving a w x h picture for the
// encoders.
Bitmap Gradient(int w, int h) {
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      b.set_pixel(
          x, y,
          {static_cast<std::uint8_t>(x * 255 / w), static_cast<std::uint8_t>(y * 255 / h), 120});
    }
  }
  return b;
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  WriteAll(path, std::string(bytes.begin(), bytes.end()));
}

// Sets up a gallery of five pictures in a temporary directory: a JPEG, a HEIC stored sideways, an
// AVIF and a WebP of 400 x 300 each, and a JPEG of 60 x 45. Its page template and thumbnail cell
// print the picture-element placeholders. Every web format and the 2x files are switched on, and
// single tests switch them off where needed.
class WebFormatsBuildTest : public output_test::WithSuiteProfile<> {
 protected:
  WebFormatsBuildTest() {
    root_ = dir_.path().toStdString() + "/";
    fs::create_directories(root_ + "quellen");
    fs::create_directories(root_ + "web/thumbs");
    fs::create_directories(root_ + "web/bilder");
    gallery.dest_dir = root_ + "web";
    gallery.thumbs_dest_dir = root_ + "web/thumbs";
    gallery.thumbs_url_prefix = "thumbs";
    gallery.img_dest_dir = root_ + "web/bilder";
    gallery.img_url_prefix = "bilder";
    gallery.dest_index_filename = "index.htm";
    gallery.html_template_index = root_ + "index.tpl";
    gallery.html_template_page = root_ + "bild.tpl";
    gallery.thumbs_horz = 4;
    gallery.thumb_width = 40;
    gallery.thumb_height = 40;
    gallery.img_max_width = 150;
    gallery.img_max_height = 150;
    gallery.jpeg_quality = 80;
    gallery.thumbs_jpeg_quality = 70;
    gallery.sharpen_thumbnails = true;
    gallery.thumbtable_starttag = "<table>";
    gallery.thumbtable_endtag = "</table>";
    gallery.thumbrow_starttag = "<tr>";
    gallery.thumbrow_endtag = "</tr>";
    gallery.thumb_cell_html =
        "<td><picture>##THUMBSOURCES##<img src=\"##THUMBURL##\" srcset=\"##THUMBSRCSET##\">"
        "</picture></td>";
    WriteAll(gallery.html_template_index, "##THUMBS##");
    WriteAll(gallery.html_template_page,
             "<picture>##IMGSOURCES##<img src=\"##IMGSRC##\" srcset=\"##IMGSRCSET##\" "
             "width=\"##IMGWIDTH##\" height=\"##IMGHEIGHT##\"></picture>");
    // With these two settings the build writes AVIF and WebP files beside each JPEG and, where the
    // picture allows it, doubled @2x copies.
    gallery.web_formats = "avif webp";
    gallery.hidpi = true;

    const std::string q = root_ + "quellen/";
    WriteJpegFile(Gradient(400, 300), q + "kamera.jpg", 92);
    HeifEncoding heic;
    heic.compression = HeifCompression::kHevc;
    heic.orientation = 6;  // shown upright as 300 x 400
    WriteBytes(q + "telefon.heic", EncodeHeif(Gradient(400, 300), heic));
    WriteBytes(q + "netz.avif", EncodeHeif(Gradient(400, 300)));
    WriteBytes(q + "netz.webp", EncodeWebp(Gradient(400, 300)));
    WriteJpegFile(Gradient(60, 45), q + "klein.jpg", 92);  // too small for any 2x copy
    for (const char* name : {"kamera.jpg", "telefon.heic", "netz.avif", "netz.webp", "klein.jpg"}) {
      gallery.AddImage()->filename = q + name;
    }
  }

  // Names the destination files before each build. It then collects every error as "file: message"
  // and every written picture or thumbnail under the file name the event reports; both lists start
  // empty for each build.
  bool Build(BuildMode mode) {
    gallery.MakeDestNames(false);
    errors.clear();
    written.clear();
    return MakeGallery(gallery, mode, options, [&](const BuildEvent& event, bool&) {
      if (event.IsError()) errors.push_back(event.file + ": " + event.error);
      if (event.step == BuildStep::WriteImage || event.step == BuildStep::WriteThumbnail) {
        written.insert(event.file);
      }
    });
  }

  std::string Web(const std::string& name) const { return root_ + "web/" + name; }

  // The files a page offers, in the order it names them, as paths.
  std::vector<std::string> Offered(const std::string& page) const {
    std::vector<std::string> urls;
    const std::string text = ReadAll(Web(page));
    // Takes the value of each src and srcset attribute; a srcset may hold several candidates
    // separated by commas, each with an optional 1x or 2x.
    const std::regex attribute(R"re((?:src|srcset)="([^"]*)")re");
    for (std::sregex_iterator it(text.begin(), text.end(), attribute), end; it != end; ++it) {
      const std::string value = (*it)[1];
      const std::regex candidate(R"re(([^ ,]+)(?: [12]x)?)re");
      for (std::sregex_iterator c(value.begin(), value.end(), candidate), e; c != e; ++c) {
        // Keeps each URL without its descriptor and turns it into a path under web/, which works
        // because both URL prefixes are relative to that directory.
        urls.push_back(Web((*c)[1]));
      }
    }
    return urls;
  }

  QTemporaryDir dir_;
  std::string root_;
  Gallery gallery;
  BuildOptions options;
  std::vector<std::string> errors;
  std::set<std::string> written;
};

// Each page must name its AVIF source before its WebP source, and both before the img element.
// Each offered file must decode to the picture's recorded size, or to twice that size for an @2x
// file.
TEST_F(WebFormatsBuildTest, PagesOfferAvifThenWebpThenJpegAndEveryOfferedFileDecodes) {
  Build(BuildMode::Full);
  EXPECT_TRUE(errors.empty()) << errors.front();
  for (int i = 0; i < gallery.Count(); ++i) {
    const Picture& p = *gallery.ImageAt(i);
    SCOPED_TRACE(p.filename);
    const std::string page = ReadAll(Web(p.dest_page_filename));
    const std::size_t avif = page.find("type=\"image/avif\"");
    const std::size_t webp = page.find("type=\"image/webp\"");
    const std::size_t img = page.find("<img");
    ASSERT_NE(avif, std::string::npos) << page;
    EXPECT_LT(avif, webp);
    EXPECT_LT(webp, img);
    const bool small = p.filename.ends_with("klein.jpg");
    // Only the small picture offers no @2x file.
    EXPECT_EQ(page.find("@2x") == std::string::npos, small) << page;
    for (const std::string& file : Offered(p.dest_page_filename)) {
      SCOPED_TRACE(file);
      const Bitmap pixels = DecodePictureFile(file);
      const bool two = file.find("@2x") != std::string::npos;
      EXPECT_EQ(pixels.width(), p.last_image_width * (two ? 2 : 1));
      EXPECT_EQ(pixels.height(), p.last_image_height * (two ? 2 : 1));
    }
  }
  // The phone's picture stands upright, turned once by its own boxes.
  EXPECT_EQ(gallery.ImageAt(1)->last_image_width, 112);
  EXPECT_EQ(gallery.ImageAt(1)->last_image_height, 150);
  // The index page offers each thumbnail the same way.
  const std::vector<std::string> thumbs = Offered("index.htm");
  // src, then 1x and 2x of JPEG, AVIF and WebP; the small picture's thumbnail has no 2x files.
  EXPECT_EQ(thumbs.size(), 4u * 7u + 4u);
  // Every thumbnail file, the 2x ones included, must decode without throwing.
  for (const std::string& file : thumbs) EXPECT_NO_THROW(DecodePictureFile(file)) << file;
}

// After a full build the kamera AVIF is removed, and the gallery JPEG of the AVIF source is dated
// an hour later. Complete must then write just the missing file and the five variants of the
// touched picture, leaving that picture's JPEG and all thumbnails alone.
TEST_F(WebFormatsBuildTest, CompleteWritesMissingAndOutdatedVariantsOnly) {
  Build(BuildMode::Full);
  const Picture& kamera = *gallery.ImageAt(0);
  const Picture& avif = *gallery.ImageAt(2);
  // Variants share the gallery picture's stem and differ only in extension, so the path of the
  // AVIF is derived from dest_img_filename.
  const std::string kamera_avif =
      "bilder/" + kamera.dest_img_filename.substr(0, kamera.dest_img_filename.rfind('.')) + ".avif";
  fs::remove(Web(kamera_avif));
  // A gallery picture rewritten since its variants were made leaves them outdated.
  const std::string avif_jpeg = Web("bilder/" + avif.dest_img_filename);
  fs::last_write_time(avif_jpeg, fs::last_write_time(avif_jpeg) + std::chrono::hours(1));
  Build(BuildMode::Complete);
  EXPECT_TRUE(errors.empty());
  const std::string stem = avif.dest_img_filename.substr(0, avif.dest_img_filename.rfind('.'));
  const std::set<std::string> expected = {fs::path(kamera_avif).filename().string(),
                                          stem + ".avif",
                                          stem + ".webp",
                                          stem + "@2x.jpg",
                                          stem + "@2x.avif",
                                          stem + "@2x.webp"};
  // written holds bare file names without directories, and the expected set holds them the same
  // way.
  EXPECT_EQ(written, expected);
  EXPECT_TRUE(fs::exists(Web(kamera_avif)));

  // HTML only writes no picture; the page then offers only what exists.
  fs::remove(Web(kamera_avif));
  Build(BuildMode::HtmlOnly);
  EXPECT_TRUE(written.empty());
  // Without its 1x file the format is not offered at all, its 2x file alone being no source.
  const std::string page = ReadAll(Web(kamera.dest_page_filename));
  EXPECT_EQ(page.find("image/avif"), std::string::npos) << page;
  EXPECT_NE(page.find("image/webp"), std::string::npos) << page;
  // Every src and srcset entry left on the page must point at an existing file.
  for (const std::string& file : Offered(kamera.dest_page_filename)) {
    EXPECT_TRUE(fs::exists(file)) << file;
  }
}

// With no web formats and no 2x files the build leaves no .avif, .webp or @2x file anywhere in
// web/. The first page's picture element then holds only the img, whose srcset is the JPEG URL
// alone.
TEST_F(WebFormatsBuildTest, JpegOnlyGalleryWritesNoVariantAndOffersTheJpegAlone) {
  gallery.web_formats.clear();
  gallery.hidpi = false;
  Build(BuildMode::Full);
  EXPECT_TRUE(errors.empty());
  for (const auto& entry : fs::recursive_directory_iterator(root_ + "web")) {
    const std::string name = entry.path().filename().string();
    EXPECT_FALSE(name.ends_with(".avif") || name.ends_with(".webp") ||
                 name.find("@2x") != std::string::npos)
        << name;
  }
  const Picture& p = *gallery.ImageAt(0);
  const std::string url = "bilder/" + p.dest_img_filename;
  EXPECT_TRUE(ReadAll(Web(p.dest_page_filename))
                  .starts_with("<picture><img src=\"" + url + "\" srcset=\"" + url + "\" width="));
}

// A file with a HEIC file-type header followed by 40 filler bytes must give exactly one error,
// naming the file and the HEIF reason. The five readable pictures build without any error.
TEST_F(WebFormatsBuildTest, UnreadableModernSourceIsReportedWithItsReason) {
  const std::string bad = root_ + "quellen/kaputt.heic";
  WriteAll(bad, std::string("\0\0\0\x18"
                            "ftypheic",
                            12) +
                    std::string(40, 'x'));
  gallery.AddImage()->filename = bad;
  Build(BuildMode::Full);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("kaputt.heic"), std::string::npos);
  EXPECT_NE(errors[0].find("HEIF-Daten fehlerhaft"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace lumivo
