// Values that come from outside the author's hands (a picture file's metadata, a file name) reach
// the page as plain text: never expanded as placeholders, never markup.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "gallery/gallery.h"
#include "generator/build_run.h"
#include "generator/html_escape.h"
#include "metadata/exif_builder.h"
#include "output_fixture.h"

namespace lumivo {
namespace {

namespace fs = std::filesystem;
using namespace output_test;

struct HostileCase {
  const char* name;
  std::string file_name;  // of the picture, in the photo folder
  std::string model;      // EXIF Model of the picture
  std::string caption;    // IPTC caption of the picture
  std::string page_template;
  std::string expected;  // the picture page without the generator comment; {dir} is the folder
};

using HostileValues = WithSuiteProfile<::testing::TestWithParam<HostileCase>>;

// A picture page and an index page built from a picture made in the test, with the hostile
// values in its EXIF and IPTC data and in its name.
TEST_P(HostileValues, ReachThePageAsPlainText) {
  const HostileCase& c = GetParam();
  QTemporaryDir dir;
  const std::string root = dir.path().toStdString() + "/";
  fs::create_directories(root + "fotos");
  fs::create_directories(root + "web");
  const std::string photo = root + "fotos/" + c.file_name;
  lumivo::testing::ExifBuilder builder;
  if (!c.model.empty()) builder.Ascii(lumivo::testing::ExifIfd::k0, 0x0110, c.model);
  if (!c.caption.empty()) builder.Iptc(2, 120, c.caption);
  WriteAll(photo, builder.Jpeg());

  Gallery gallery;
  gallery.gallery_name = "Hafen";
  gallery.dest_dir = root + "web/";
  gallery.thumbs_dest_dir = root + "web/";
  gallery.img_dest_dir = root + "web/";
  gallery.dest_index_filename = "index.htm";
  gallery.html_template_index = root + "index.tpl";
  gallery.html_template_page = root + "bild.tpl";
  gallery.thumbs_horz = 3;
  gallery.thumbtable_starttag = "<table>";
  gallery.thumbtable_endtag = "</table>";
  gallery.thumbrow_starttag = "<tr>";
  gallery.thumbrow_endtag = "</tr>";
  gallery.thumb_cell_html = "<td>" + c.page_template + "</td>";
  WriteAll(gallery.html_template_index, "##GALLERYNAME##:##THUMBS##");
  WriteAll(gallery.html_template_page, c.page_template);
  Picture* picture = gallery.AddImage();
  picture->filename = photo;
  picture->caption = "Bild";
  gallery.MakeDestNames(false);

  MakeGallery(gallery, BuildMode::HtmlOnly, {}, {});

  std::string expected = c.expected;
  for (std::size_t at; (at = expected.find("{dir}")) != std::string::npos;) {
    expected.replace(at, 5, HtmlPlainText(root + "fotos/"));
  }
  EXPECT_EQ(ReadAll(root + "web/" + picture->dest_page_filename), expected + kPageEnd);
  // In a thumbnail cell the value is scanned again with the whole index page: still text.
  EXPECT_EQ(ReadAll(root + "web/index.htm"), "Hafen:<table>\r\n  <tr>\r\n<td>" + expected +
                                                 "</td>  </tr>\r\n</table>\r\n" + kPageEnd);
}

const HostileCase kCases[] = {
    {"unclosed marker in a model", "a.jpg", "Canon ##", "",
     "[##EXIF-MODEL##] ##CAPTION## [##EXIF-MODEL##] ##CAPTION##",
     "[Canon ##] Bild [Canon ##] Bild"},
    {"placeholder in a model", "a.jpg", "##ORIGPATH##", "", "##EXIF-MODEL##|##GALLERYNAME##",
     "##ORIGPATH##|Hafen"},
    {"marker across a value and the template", "a.jpg", "x#", "", "##EXIF-MODEL###CAPTION##",
     "x##CAPTION##"},
    {"placeholder in an IPTC caption", "a.jpg", "", "<b>##ORIGPATH##</b>",
     "<p>##IPTC-IMAGE-CAPTION##</p>", "<p>&lt;b&gt;##ORIGPATH##&lt;/b&gt;</p>"},
    {"single quote in a model", "a.jpg", "x' onerror='alert(1)", "", "<img alt='##EXIF-MODEL##'>",
     "<img alt='x&#39; onerror=&#39;alert(1)'>"},
    {"markup in a file name", "<img src=x onerror=alert(1)>.jpg", "", "",
     "##ORIGFILE##|##ORIGFILEONLY##",
     "&lt;img src=x onerror=alert(1)&gt;.jpg|&lt;img src=x onerror=alert(1)&gt;"},
    {"placeholder in a file name", "##GALLERYNAME## 'x'.jpg", "", "", "##ORIGFILE##|##ORIGPATH##",
     "##GALLERYNAME## &#39;x&#39;.jpg|{dir}"},
    {"the author's default is still expanded", "a.jpg", "", "",
     "##EXIF-ARTIST default=\"<i>kein</i>\"##", "<i>kein</i>"},
};

INSTANTIATE_TEST_SUITE_P(FromOutside, HostileValues, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<HostileCase>& info) {
                           std::string name;
                           for (const char ch : std::string(info.param.name)) {
                             name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           }
                           return name;
                         });

TEST(HostileValuesEscaping, PlainTextEscapesSingleQuotes) {
  EXPECT_EQ(HtmlPlainText("O'Brien \"<&>\""), "O&#39;Brien &quot;&lt;&amp;&gt;&quot;");
}

}  // namespace
}  // namespace lumivo
