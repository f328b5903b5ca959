/*
 * Checks the gallery file format: a head of settings, a data section with one image element per
 * picture, and a binary section of Base64 mini-thumbnails, in UTF-8 with CR LF line breaks. A
 * hand-written file must load into every field and save back byte for byte, and save-load-save
 * must be stable. The rules for escaping on write and normalizing on read are pinned case by case,
 * including which elements are written only when set. Cut-off or NUL-ended files are refused with
 * the line where they end, wrong roots read nothing, and saving replaces the target atomically.
 * The GalleryTest fixture supplies NewGallery, Add, Folder and Profile.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/settings_store.h"
#include "gallery_fixture.h"

namespace lumivo {
namespace {

using testing::GalleryTest;

// Test texts are written with LF; the file has CR LF everywhere.
std::string Crlf(std::string_view text) {
  // Every LF gets a CR in front of it, so the input must not already hold CR LF, or it would gain
  // a second CR.
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Binary mode keeps CR LF intact; a file that cannot be opened reads as empty.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, std::string_view bytes) {
  // Writing with an explicit size keeps embedded NUL bytes.
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A minimal file around some head and picture lines.
std::string Doc(std::string_view head, std::string_view data = {}, std::string_view binary = {}) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n<lumivo>\r\n<head>" + std::string(head) +
         "</head>\r\n<data>" + std::string(data) + "</data>\r\n<binary>" + std::string(binary) +
         "</binary>\r\n</lumivo>\r\n";
}

// Written by hand in the file's layout: every head field away from its default, one picture
// with every optional element, one with none, and a 2 x 1 mini-thumbnail whose Base64 needs two
// lines.
constexpr std::string_view kFixture = R"(<?xml version="1.0" encoding="UTF-8" ?>
<lumivo>
  <head>
    <gallery-name>Tom &amp; Jerry&apos;s &lt;Bilder&gt; – Ärger</gallery-name>
    <gallery-description xml:space="preserve">Erste Zeile
  zweite  Zeile</gallery-description>
    <html-template-index>/vorlagen/index.htm</html-template-index>
    <html-template-page>/vorlagen/bild.htm</html-template-page>
    <dest-dir>/web/galerie/</dest-dir>
    <thumbs-dest-dir>/web/galerie/thumbs/</thumbs-dest-dir>
    <thumbs-url-prefix>thumbs/</thumbs-url-prefix>
    <img-dest-dir>:=THUMBS</img-dest-dir>
    <img-url-prefix>bilder/</img-url-prefix>
    <dest-index-filename>start.html</dest-index-filename>
    <calling-page>https://example.org/?a=1&amp;b=&quot;2&quot;</calling-page>
    <afterlast>firstimg</afterlast>
    <thumbs-horz>4</thumbs-horz>
    <thumb-width>160</thumb-width>
    <thumb-height>120</thumb-height>
    <thumb-border>1</thumb-border>
    <thumbs-per-page>12</thumbs-per-page>
    <keepimagesize>1</keepimagesize>
    <img-max-width>1024</img-max-width>
    <img-max-height>768</img-max-height>
    <img-border>2</img-border>
    <jpeg-quality>85</jpeg-quality>
    <thumbs-jpeg-quality>70</thumbs-jpeg-quality>
    <jpeg-onlycopy>1</jpeg-onlycopy>
    <sharpen-thumbnails>DavEV</sharpen-thumbnails>
    <sharpen-images></sharpen-images>
    <thumbtable-starttag>&lt;table class=&quot;t&quot;&gt;</thumbtable-starttag>
    <thumbtable-endtag>&lt;/table&gt;</thumbtable-endtag>
    <thumbrow-starttag></thumbrow-starttag>
    <thumbrow-endtag></thumbrow-endtag>
    <thumb-cell-html xml:space="preserve">&lt;td&gt;
  ##THUMB##
&lt;/td&gt;
</thumb-cell-html>
    <handle-gridthumbs>1</handle-gridthumbs>
    <nc-indexpages-prefix>seite-</nc-indexpages-prefix>
    <nc-indexpages-middle>posno</nc-indexpages-middle>
    <nc-indexpages-postfix></nc-indexpages-postfix>
    <nc-thumbnails-prefix>tn_</nc-thumbnails-prefix>
    <nc-thumbnails-middle>original</nc-thumbnails-middle>
    <nc-thumbnails-postfix>-klein</nc-thumbnails-postfix>
    <nc-imgpages-prefix></nc-imgpages-prefix>
    <nc-imgpages-middle>posno</nc-imgpages-middle>
    <nc-imgpages-postfix></nc-imgpages-postfix>
    <nc-images-prefix>bild-</nc-images-prefix>
    <nc-images-middle>posno</nc-images-middle>
    <nc-images-postfix></nc-images-postfix>
    <nc-leadingzeros>0</nc-leadingzeros>
    <nc-alllowercase>1</nc-alllowercase>
    <last-img-dir>/fotos/2004/</last-img-dir>
    <xhtml>1</xhtml>
  </head>

  <data>
    <image index="0" >
      <filename xml:space="preserve">/fotos/2004/IMG  0001.JPG</filename>
      <caption>Am See</caption>
      <description xml:space="preserve">Abends
am  Ufer</description>
      <date>12.06.2004</date>
      <image-id>A-17</image-id>
      <technicals xml:space="preserve">Stativ,  f/8</technicals>
      <alt-text>See</alt-text>
      <guid>{0F8FAD5B-D9CB-469F-A165-70867728950E}</guid>
<rotate>90</rotate>
      <img-size type="specify" maxwidth="800" maxheight="600" />
      <img-jpeg type="specify" quality="92" />
      <dest-thumb-filename>tn_img 0001-klein.jpg</dest-thumb-filename>
      <dest-img-filename>bild-1.jpg</dest-img-filename>
      <dest-page-filename>1.html</dest-page-filename>
      <original-width>3000</original-width>
      <original-height>4000</original-height>
      <last-image-filename>bild-1.jpg</last-image-filename>
      <last-image-width>576</last-image-width>
      <last-image-height>768</last-image-height>
      <last-image-filesize>5000000000</last-image-filesize>
      <last-thumb-filename>tn_img 0001-klein.jpg</last-thumb-filename>
      <last-thumb-width>90</last-thumb-width>
      <last-thumb-height>120</last-thumb-height>
      <last-page-filename>1.html</last-page-filename>
    </image>
    <image index="1" >
      <filename xml:space="preserve">/fotos/2004/zwei.png</filename>
      <img-size type="unchanged" />
      <img-jpeg type="onlycopy" />
      <dest-thumb-filename></dest-thumb-filename>
      <dest-img-filename></dest-img-filename>
      <dest-page-filename></dest-page-filename>
      <original-width>0</original-width>
      <original-height>0</original-height>
      <last-image-filename></last-image-filename>
      <last-image-width>0</last-image-width>
      <last-image-height>0</last-image-height>
      <last-image-filesize>0</last-image-filesize>
      <last-thumb-filename></last-thumb-filename>
      <last-thumb-width>0</last-thumb-width>
      <last-thumb-height>0</last-thumb-height>
      <last-page-filename></last-page-filename>
    </image>
  </data>
  <binary>
    <mini-thumbnail index="0" >
Qk0+AAAAAAAAADYAAAAoAAAAAgAAAAEAAAABABgAAAAAAAgAAAATCwAAEwsAAAAAAAAAAAAAAAD/
/wAAAAA=
      </mini-thumbnail>
  </binary>
</lumivo>
)";

TEST_F(GalleryTest, HandWrittenFileLoadsIntoFieldsAndSavesBackByteForByte) {
  const std::string path = Folder() + "/fixture.gdf";
  const std::string bytes = Crlf(kFixture);
  WriteBytes(path, bytes);
  Gallery& g = NewGallery();
  ASSERT_TRUE(g.LoadFromFile(path));

  // Entities are decoded, and text without xml:space="preserve" is collapsed.
  EXPECT_EQ(g.gallery_name, "Tom & Jerry's <Bilder> – Ärger");
  // With preserve, the line break that Crlf turned into CR LF and the double blanks both survive.
  EXPECT_EQ(g.gallery_description, "Erste Zeile\r\n  zweite  Zeile");
  EXPECT_EQ(g.dest_dir, "/web/galerie/");
  // The ":=THUMBS" marker makes the images share the thumbnails' folder and URL prefix.
  EXPECT_EQ(g.img_dest_dir, ":=THUMBS");
  EXPECT_EQ(g.ImagesDir(), "/web/galerie/thumbs/");
  EXPECT_EQ(g.ImagesUrl(), "thumbs/");
  EXPECT_EQ(g.calling_page, "https://example.org/?a=1&b=\"2\"");
  EXPECT_EQ(g.afterlast, AfterLast::FirstImage);
  EXPECT_EQ(g.thumbs_horz, 4);
  EXPECT_EQ(g.thumbs_per_page, 12);
  EXPECT_TRUE(g.keepimagesize);
  EXPECT_EQ(g.thumbs_jpeg_quality, 70);
  EXPECT_TRUE(g.jpeg_onlycopy);
  // Any non-empty sharpen text is on, and the empty one is off.
  EXPECT_TRUE(g.sharpen_thumbnails);
  EXPECT_FALSE(g.sharpen_images);
  EXPECT_EQ(g.thumbtable_starttag, "<table class=\"t\">");
  EXPECT_EQ(g.thumbrow_starttag, "");
  EXPECT_EQ(g.thumb_cell_html, "<td>\r\n  ##THUMB##\r\n</td>\r\n");
  EXPECT_EQ(g.nc_thumbnails, (NameConvention{"tn_", NameMiddle::Original, "-klein"}));
  EXPECT_EQ(g.nc_imgpages.Prefix, "");
  EXPECT_FALSE(g.nc_leadingzeros);
  EXPECT_TRUE(g.xhtml);
  ASSERT_EQ(g.Count(), 2);

  const Picture* p = g.ImageAt(0);
  EXPECT_EQ(p->filename, "/fotos/2004/IMG  0001.JPG");
  EXPECT_EQ(p->description, "Abends\r\nam  Ufer");
  EXPECT_EQ(p->technicals, "Stativ,  f/8");
  EXPECT_EQ(p->guid, "{0F8FAD5B-D9CB-469F-A165-70867728950E}");
  EXPECT_EQ(p->rotate, 90);
  EXPECT_EQ(p->img_size_type, ImageSizeType::Specify);
  EXPECT_EQ(p->img_size_maxwidth, 800);
  EXPECT_EQ(p->img_size_maxheight, 600);
  EXPECT_EQ(p->img_jpeg_type, ImageJpegType::Specify);
  EXPECT_EQ(p->img_jpeg_quality, 92);
  EXPECT_EQ(p->dest_thumb_filename, "tn_img 0001-klein.jpg");
  EXPECT_EQ(p->original_height, 4000);
  // 5000000000 needs more than 32 bits, so the file size is read as a 64-bit number.
  EXPECT_EQ(p->last_image_filesize, 5000000000LL);
  EXPECT_EQ(p->last_thumb_height, 120);
  // The mini-thumbnail with index 0 belongs to the first picture; the second picture has none.
  ASSERT_TRUE(p->MiniThumbnail);
  EXPECT_EQ(p->MiniThumbnail->width(), 2);
  EXPECT_EQ(p->MiniThumbnail->pixel(0, 0), (Rgb{255, 0, 0}));
  EXPECT_EQ(p->MiniThumbnail->pixel(1, 0), (Rgb{0, 0, 255}));
  const Picture* q = g.ImageAt(1);
  EXPECT_EQ(q->img_size_type, ImageSizeType::Unchanged);
  EXPECT_EQ(q->img_jpeg_type, ImageJpegType::OnlyCopy);
  EXPECT_FALSE(q->MiniThumbnail);

  // Saving reproduces even the unindented rotate line, which is the writer's own layout for that
  // element.
  EXPECT_EQ(g.SaveToText(), bytes);
  const std::string copy = Folder() + "/copy.gdf";
  g.SaveToFile(copy);
  EXPECT_EQ(ReadBytes(copy), bytes);
  EXPECT_EQ(ReadBytes(path), bytes) << "reading leaves the file alone";
}

TEST_F(GalleryTest, SaveLoadSaveIsByteIdentical) {
  Gallery& g = NewGallery();
  g.gallery_name = "Ünïcödé \"quoted\" 'name' <&>";
  g.gallery_description = "  leading\r\n\ttab\r\ntrailing  ";
  g.thumb_cell_html = "";
  g.dest_dir = "/web/";
  g.thumbs_url_prefix = "t/";
  g.img_dest_dir = "/web/img/";
  g.sharpen_images = true;
  g.thumbs_jpeg_quality = -1;
  g.thumb_border = -3;
  g.afterlast = AfterLast::FirstImage;
  g.handle_gridthumbs = true;
  for (int i = 0; i < 3; ++i) {
    Picture* p = Add(g, "/fotos/Bild " + std::to_string(i) + ".jpg");
    p->caption = "Bild Nr. " + std::to_string(i);
    p->rotate = i * 90;
    // Casting 0, 1 and 2 gives one picture for each of the first three size types and JPEG types.
    p->img_size_type = static_cast<ImageSizeType>(i);
    p->img_size_maxwidth = 640;
    p->img_size_maxheight = 480;
    p->img_jpeg_type = static_cast<ImageJpegType>(i);
    p->img_jpeg_quality = 50 + i;
    p->last_image_filesize = -1;
    // Picture 1 has no mini-thumbnail, so the binary section holds two entries.
    if (i != 1) {
      p->MiniThumbnail =
          std::make_unique<Bitmap>(62, 40 + i, Rgb{static_cast<std::uint8_t>(i), 200, 9});
    }
  }
  // Fills in the destination names before saving; the first page becomes "page-0001.htm".
  g.MakeDestNames(false);

  const std::string first = g.SaveToText();
  const std::string path = Folder() + "/round.gdf";
  g.SaveToFile(path);
  EXPECT_EQ(ReadBytes(path), first);

  Gallery h;
  ASSERT_TRUE(h.LoadFromFile(path));
  // Loading the saved file and saving it again must give the same bytes.
  EXPECT_EQ(h.SaveToText(), first);
  ASSERT_EQ(h.Count(), 3);
  EXPECT_EQ(h.gallery_name, g.gallery_name);
  EXPECT_EQ(h.gallery_description, g.gallery_description);
  EXPECT_EQ(h.thumb_cell_html, "");
  EXPECT_EQ(h.ImageAt(2)->img_size_type, ImageSizeType::Specify);
  EXPECT_EQ(h.ImageAt(2)->img_jpeg_quality, 52);
  EXPECT_EQ(h.ImageAt(1)->img_jpeg_quality, 80)
      << "not stored for onlycopy; a missing quality reads 80";
  EXPECT_FALSE(h.ImageAt(1)->MiniThumbnail);
  ASSERT_TRUE(h.ImageAt(2)->MiniThumbnail);
  // The bitmap survives the Base64 round trip pixel for pixel.
  EXPECT_EQ(*h.ImageAt(2)->MiniThumbnail, *g.ImageAt(2)->MiniThumbnail);
  EXPECT_EQ(h.ImageAt(0)->dest_page_filename, "page-0001.htm");

  // The empty gallery: empty data and binary sections, an empty line after the head.
  Gallery empty;
  const std::string text = empty.SaveToText();
  EXPECT_NE(text.find("  </head>\r\n\r\n  <data>\r\n  </data>\r\n  <binary>\r\n  </binary>\r\n"
                      "</lumivo>\r\n"),
            std::string::npos);
  // xhtml is off by default and is written only when it is on.
  EXPECT_EQ(text.find("<xhtml>"), std::string::npos);
  EXPECT_NE(text.find("\r\n    <thumb-width>150</thumb-width>\r\n"), std::string::npos);
  Gallery again;
  ASSERT_TRUE(again.LoadFromBuffer(text));
  EXPECT_EQ(again.SaveToText(), text);
}

TEST_F(GalleryTest, WrittenValues) {
  Gallery& g = NewGallery();
  g.gallery_name = "Tom & Jerry's <Bilder>";
  g.calling_page = "ä\x01\t";
  g.last_img_dir = "bad \xff utf";
  Picture* p = Add(g, "/a.jpg");
  p->rotate = -90;
  p->img_size_type = ImageSizeType::Specify;
  p->img_jpeg_type = ImageJpegType::Specify;
  p->img_jpeg_quality = 75;
  p->MiniThumbnail = std::make_unique<Bitmap>(1, 1, Rgb{3, 2, 1});
  const std::string text = g.SaveToText();
  // &, ', < and > are written as entity references.
  EXPECT_NE(text.find("    <gallery-name>Tom &amp; Jerry&apos;s &lt;Bilder&gt;</gallery-name>\r\n"),
            std::string::npos);
  EXPECT_NE(text.find("<calling-page>\xC3\xA4\t</calling-page>"), std::string::npos)
      << "UTF-8 kept, control characters other than TAB, CR, LF dropped";
  EXPECT_NE(text.find("<last-img-dir>bad \xC2\xBF utf</last-img-dir>"), std::string::npos)
      << "what reaches the file is valid UTF-8";
  // A rotation of -90 is written as "auto", on a line without indentation.
  EXPECT_NE(text.find("\r\n<rotate>auto</rotate>\r\n"), std::string::npos);
  // A specified size with no limits set writes zeros.
  EXPECT_NE(text.find("\r\n      <img-size type=\"specify\" maxwidth=\"0\" maxheight=\"0\" />\r\n"),
            std::string::npos);
  EXPECT_NE(text.find("\r\n      <img-jpeg type=\"specify\" quality=\"75\" />\r\n"),
            std::string::npos);
  // A 1 x 1 BMP is 58 bytes: one full line of 76 characters and one of 4 ending in "==".
  EXPECT_EQ(p->MiniThumbnailXmlText(0),
            "    <mini-thumbnail index=\"0\" >\r\n"
            "Qk06AAAAAAAAADYAAAAoAAAAAQAAAAEAAAABABgAAAAAAAQAAAATCwAAEwsAAAAAAAAAAAAAAQID\r\n"
            "AA==\r\n"
            "      </mini-thumbnail>\r\n");
  // After FreeMiniThumbnail there is nothing to write, so the picture contributes no binary entry.
  p->FreeMiniThumbnail();
  EXPECT_EQ(p->MiniThumbnailXmlText(0), "");

  Gallery h;
  ASSERT_TRUE(h.LoadFromBuffer(text));
  EXPECT_EQ(h.calling_page, "ä") << "the TAB went with the collapsed white space";
  EXPECT_EQ(h.ImageAt(0)->rotate, 0) << "\"auto\" reads as 0";
}

struct HeadCase {
  const char* name;
  const char* head;
  // Holds the assertions for the one head it belongs to.
  std::function<void(const Gallery&)> check;
};

TEST_F(GalleryTest, ReadingRules) {
  // Each head is wrapped by Doc and loaded into a fresh gallery with built-in defaults, and check
  // then asserts only the fields it concerns. Only text parts are read, so CDATA content leaves
  // its field empty.
  const HeadCase cases[] = {
      {"collapsed caption-like text", "<gallery-name>  a \r\n\t b  </gallery-name>",
       [](const Gallery& g) { EXPECT_EQ(g.gallery_name, "a b"); }},
      {"dest-dir collapsed and delimited", "<dest-dir>/web/my  gallery</dest-dir>",
       [](const Gallery& g) { EXPECT_EQ(g.dest_dir, "/web/my gallery/"); }},
      {"url prefixes get a slash",
       "<thumbs-url-prefix>t</thumbs-url-prefix><img-url-prefix>i/</img-url-prefix>",
       [](const Gallery& g) {
         // A missing trailing slash is added, and an existing one is not doubled.
         EXPECT_EQ(g.thumbs_url_prefix, "t/");
         EXPECT_EQ(g.img_url_prefix, "i/");
       }},
      {"marker in any case", "<img-dest-dir> :=thumbs </img-dest-dir>",
       [](const Gallery& g) { EXPECT_EQ(g.img_dest_dir, ":=THUMBS"); }},
      {"empty elements clear or keep defaults",
       "<thumbtable-starttag></thumbtable-starttag><gallery-name></gallery-name>"
       "<dest-index-filename/><dest-index-filename></dest-index-filename>"
       "<nc-images-prefix></nc-images-prefix><nc-images-postfix></nc-images-postfix>"
       "<thumb-cell-html xml:space=\"preserve\"></thumb-cell-html>",
       [](const Gallery& g) {
         // An empty element clears a string setting, except dest-index-filename, whose empty form,
         // self-closing or not, keeps "index.htm".
         EXPECT_EQ(g.thumbtable_starttag, "");
         EXPECT_EQ(g.gallery_name, "");
         EXPECT_EQ(g.dest_index_filename, "index.htm");
         EXPECT_EQ(g.nc_images.Prefix, "");
         EXPECT_EQ(g.nc_images.Postfix, "");
         EXPECT_EQ(g.thumb_cell_html, "");
       }},
      {"any sharpen text is on", "<sharpen-images>0</sharpen-images>",
       [](const Gallery& g) { EXPECT_TRUE(g.sharpen_images); }},
      {"numbers",
       "<thumb-width> 99 </thumb-width><thumb-height>12x</thumb-height>"
       "<img-max-width>99999999999</img-max-width><img-border>-4</img-border>"
       "<keepimagesize>7</keepimagesize><jpeg-onlycopy>yes</jpeg-onlycopy>",
       [](const Gallery& g) {
         // Blanks around a number are trimmed.
         EXPECT_EQ(g.thumb_width, 99);
         EXPECT_EQ(g.thumb_height, 0) << "not a number gives 0, not the default";
         // 99999999999 overflows an int and reads as 0.
         EXPECT_EQ(g.img_max_width, 0);
         EXPECT_EQ(g.img_border, -4);
         // Any nonzero number counts as on, while text that is not a number counts as off.
         EXPECT_TRUE(g.keepimagesize);
         EXPECT_FALSE(g.jpeg_onlycopy);
       }},
      {"text credited to the last tag",
       "<gallery-name>a</gallery-name>x<afterlast>FIRSTIMG</afterlast>",
       [](const Gallery& g) {
         // Text after the end tag is still credited to gallery-name, the last tag opened, so "x"
         // replaces "a".
         EXPECT_EQ(g.gallery_name, "x");
         EXPECT_EQ(g.afterlast, AfterLast::FirstImage);
       }},
      {"CDATA is not read",
       "<thumb-cell-html xml:space=\"preserve\"><![CDATA[<td>x</td>]]></thumb-cell-html>",
       [](const Gallery& g) { EXPECT_EQ(g.thumb_cell_html, ""); }},
      {"legacy middles",
       "<dest-filename>original</dest-filename><dest-pagename>same</dest-pagename>",
       [](const Gallery& g) {
         // The old dest-filename and dest-pagename elements set the image and page middles, and
         // "same" copies the image middle.
         EXPECT_EQ(g.nc_images.Middle, NameMiddle::Original);
         EXPECT_EQ(g.nc_imgpages.Middle, NameMiddle::Original);
       }},
      {"legacy page middle posno",
       "<dest-filename>original</dest-filename><dest-pagename>posno</dest-pagename>",
       [](const Gallery& g) { EXPECT_EQ(g.nc_imgpages.Middle, NameMiddle::PosNo); }},
      {"unknown elements and attributes are ignored",
       "<foo bar=\"1\">baz</foo><thumbs-horz unit=\"x\">5</thumbs-horz>",
       [](const Gallery& g) { EXPECT_EQ(g.thumbs_horz, 5); }},
  };
  for (const HeadCase& c : cases) {
    SCOPED_TRACE(c.name);
    Gallery g;
    // Loading must succeed for every head.
    ASSERT_TRUE(g.LoadFromBuffer(Doc(c.head)));
    c.check(g);
  }
}

TEST_F(GalleryTest, ElementsLeftOutOrEmptyKeepTheSettingsDefaults) {
  // The profile values feed ReadGalleryDefaults, so the gallery starts with the postfix "-web" and
  // with xhtml on.
  Profile().WriteString("Naming Convention Defaults", "Default Image Postfix", "-web");
  Profile().WriteString("Defaults", "XHTML", "1");
  Gallery g(ReadGalleryDefaults(Profile()));
  // The empty postfix element keeps that default instead of clearing it.
  ASSERT_TRUE(g.LoadFromBuffer(Doc("<nc-images-postfix></nc-images-postfix>")));
  EXPECT_EQ(g.nc_images.Postfix, "-web");
  EXPECT_TRUE(g.xhtml) << "xhtml is written only when on, so its absence means the default";
  Gallery off;
  // xhtml off is not written, so a gallery whose default is on reads such a file as on.
  off.xhtml = false;
  Gallery h(ReadGalleryDefaults(Profile()));
  ASSERT_TRUE(h.LoadFromBuffer(off.SaveToText()));
  EXPECT_TRUE(h.xhtml);
}

// The two output fields are written after everything else and only when set, so a gallery that
// never used them keeps its file; what a hand-edited file holds is read forgivingly.
TEST_F(GalleryTest, WebFormatsAndHidpiRoundTripAndStayAwayWhenUnset) {
  const struct {
    const char* head;
    const char* web_formats;
    bool hidpi;
    const char* written;  // the lines after <last-img-dir>, before </head>
  } cases[] = {
      {"", "", false, ""},
      {"<web-formats></web-formats><hidpi>0</hidpi>", "", false, ""},
      {"<web-formats>avif webp</web-formats>", "avif webp", false,
       "    <web-formats>avif webp</web-formats>\r\n"},
      {"<web-formats> WEBP  avif gif avif</web-formats><hidpi>1</hidpi>", "avif webp", true,
       "    <web-formats>avif webp</web-formats>\r\n    <hidpi>1</hidpi>\r\n"},
      {"<web-formats>webp</web-formats>", "webp", false, "    <web-formats>webp</web-formats>\r\n"},
      {"<hidpi>1</hidpi>", "", true, "    <hidpi>1</hidpi>\r\n"},
      {"<web-formats>jpeg</web-formats>", "", false, ""},
  };
  // Reading lower-cases the format names, drops duplicates and unknown names such as gif and jpeg,
  // and orders avif before webp. So " WEBP  avif gif avif" becomes "avif webp", while jpeg alone
  // leaves the list empty and writes nothing.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.head);
    Gallery g;
    ASSERT_TRUE(g.LoadFromBuffer(Doc(c.head)));
    EXPECT_EQ(g.web_formats, c.web_formats);
    EXPECT_EQ(g.hidpi, c.hidpi);
    const std::string text = g.SaveToText();
    // 17 is the length of "</last-img-dir>\r\n", so after points at the first line that follows
    // it.
    const std::size_t after = text.find("</last-img-dir>\r\n") + 17;
    EXPECT_EQ(text.substr(after, text.find("  </head>") - after), c.written);
    Gallery again;
    ASSERT_TRUE(again.LoadFromBuffer(text));
    EXPECT_EQ(again.web_formats, c.web_formats);
    EXPECT_EQ(again.hidpi, c.hidpi);
    // A second save must match the first one byte for byte.
    EXPECT_EQ(again.SaveToText(), text);
  }
}

// The fingerprints of the last build's files are written only where a build recorded one, each
// right after the records of its file, so that older files stay as they are, byte for byte.
TEST_F(GalleryTest, FingerprintsRoundTripAndStayAwayWhenUnset) {
  // The four elements hold size, time, hash and settings digest, in the order FileFingerprint is
  // initialized with below.
  const std::string image_fp =
      "<last-image-source-size>5000000000</last-image-source-size>"
      "<last-image-source-time>1718000000123456789</last-image-source-time>"
      "<last-image-source-hash>00ff</last-image-source-hash>"
      "<last-image-settings>a-b</last-image-settings>";
  const std::string thumb_fp =
      "<last-thumb-source-size>7</last-thumb-source-size>"
      "<last-thumb-source-time>-3</last-thumb-source-time>"
      "<last-thumb-source-hash>11</last-thumb-source-hash>"
      "<last-thumb-settings>c</last-thumb-settings>";
  // The time value needs 64 bits.
  const FileFingerprint image{5000000000LL, 1718000000123456789LL, "00ff", "a-b"};
  const FileFingerprint thumb{7, -3, "11", "c"};
  // The image's lines come after last-image-filesize and before last-thumb-filename, each indented
  // by six blanks.
  const std::string image_lines =
      "      <last-image-filesize>0</last-image-filesize>\r\n"
      "      <last-image-source-size>5000000000</last-image-source-size>\r\n"
      "      <last-image-source-time>1718000000123456789</last-image-source-time>\r\n"
      "      <last-image-source-hash>00ff</last-image-source-hash>\r\n"
      "      <last-image-settings>a-b</last-image-settings>\r\n"
      "      <last-thumb-filename>";
  // The thumbnail's lines come after last-thumb-height and before last-page-filename.
  const std::string thumb_lines =
      "      <last-thumb-height>0</last-thumb-height>\r\n"
      "      <last-thumb-source-size>7</last-thumb-source-size>\r\n"
      "      <last-thumb-source-time>-3</last-thumb-source-time>\r\n"
      "      <last-thumb-source-hash>11</last-thumb-source-hash>\r\n"
      "      <last-thumb-settings>c</last-thumb-settings>\r\n"
      "      <last-page-filename>";
  const struct {
    const char* name;
    std::string elements;
    FileFingerprint image, thumb;
  } cases[] = {
      {"none", "", {}, {}},
      {"both", image_fp + thumb_fp, image, thumb},
      {"thumbnail only", thumb_fp, {}, thumb},
      // A fingerprint without its settings digest is no fingerprint.
      {"no digest", "<last-image-source-size>9</last-image-source-size>", {9, 0, "", ""}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Gallery g;
    ASSERT_TRUE(
        g.LoadFromBuffer(Doc("", "<image><filename>/a.jpg</filename>" + c.elements + "</image>")));
    const Picture& p = *g.ImageAt(0);
    EXPECT_EQ(p.last_image_fingerprint, c.image);
    EXPECT_EQ(p.last_thumb_fingerprint, c.thumb);
    const std::string text = g.SaveToText();
    // The lines appear exactly when the fingerprint counts as set, which needs its settings
    // digest.
    EXPECT_EQ(text.find(image_lines) != std::string::npos, c.image.IsSet());
    EXPECT_EQ(text.find(thumb_lines) != std::string::npos, c.thumb.IsSet());
    if (!c.image.IsSet() && !c.thumb.IsSet()) {
      // With neither fingerprint set, no fingerprint element of any kind is written.
      EXPECT_EQ(text.find("-source-"), std::string::npos);
      EXPECT_EQ(text.find("-settings>"), std::string::npos);
    }
    Gallery again;
    ASSERT_TRUE(again.LoadFromBuffer(text));
    EXPECT_EQ(again.SaveToText(), text);
  }

  // Another source file makes them meaningless, another rotation is what they tell.
  Gallery g;
  ASSERT_TRUE(g.LoadFromBuffer(
      Doc("", "<image><filename>/a.jpg</filename>" + image_fp + thumb_fp + "</image>")));
  Picture& p = *g.ImageAt(0);
  p.Turn(90);
  EXPECT_EQ(p.last_image_fingerprint, image);
  EXPECT_EQ(p.last_thumb_fingerprint, thumb);
  // Setting the same name keeps the fingerprints, while a name that differs only in case clears
  // both the image and the thumbnail one.
  p.SetFileName("/a.jpg");
  EXPECT_EQ(p.last_image_fingerprint, image) << "the same file";
  p.SetFileName("/A.JPG");  // another file on this file system
  EXPECT_FALSE(p.last_image_fingerprint.IsSet());
  EXPECT_FALSE(p.last_thumb_fingerprint.IsSet());
  p.last_image_fingerprint = image;
  // Reload clears the image fingerprint as well.
  p.Reload();
  EXPECT_FALSE(p.last_image_fingerprint.IsSet());
}

TEST_F(GalleryTest, ReadingPictures) {
  const std::string data =
      "<image index=\"0\"><filename xml:space=\"preserve\"> /a/x y.jpg </filename>"
      "<caption>a  b</caption><description xml:space=\"preserve\">a\r\nb</description>"
      "<rotate>auto</rotate><img-size type=\"SPECIFY\"/><img-jpeg type=\"specify\"/>"
      "<last-image-filename>picture-0003.jpg</last-image-filename>"
      "<last-page-filename>p.htm</last-page-filename><dest-page-filename>own.htm</"
      "dest-page-filename>"
      "<original-width>-5</original-width><last-image-filesize>x</last-image-filesize></image>"
      // A hand-edited order: the file name after the build records clears them again.
      "<image><last-image-filename>i.jpg</last-image-filename><last-thumb-width>9</"
      "last-thumb-width>"
      "<last-page-filename>p2.htm</last-page-filename>"
      "<filename>/b.jpg</filename><rotate>270</rotate><img-jpeg type=\"specify\" "
      "quality=\"q\"/></image>";
  const std::string binary =
      "<mini-thumbnail index=\"7\">Qk0=</mini-thumbnail><mini-thumbnail "
      "index=\"x\">Qk0=</mini-thumbnail>"
      "<mini-thumbnail>Qk0=</mini-thumbnail>"
      "<mini-thumbnail "
      "index=\"1\">"
      "\r\nQk06AAAAAAAAADYAAAAoAAAAAQAAAAEAAAABABgAAAAAAAQAAAATCwAAEwsAAAAAAAAAAAAAAQID\r\n"
      "AA==\r\n</mini-thumbnail>";
  Gallery& g = NewGallery();
  ASSERT_TRUE(g.LoadFromBuffer(Doc("", data, binary)));
  ASSERT_EQ(g.Count(), 2);
  const Picture* p = g.ImageAt(0);
  // With preserve, the file name keeps its leading and trailing blanks.
  EXPECT_EQ(p->filename, " /a/x y.jpg ");
  EXPECT_EQ(p->caption, "a b");
  EXPECT_EQ(p->description, "a\r\nb");
  // "auto" reads as 0.
  EXPECT_EQ(p->rotate, 0);
  // The size type is matched regardless of case.
  EXPECT_EQ(p->img_size_type, ImageSizeType::Specify);
  // Missing maxwidth and maxheight attributes read as 0, and a missing quality reads as 80.
  EXPECT_EQ(p->img_size_maxwidth, 0);
  EXPECT_EQ(p->img_size_maxheight, 0);
  EXPECT_EQ(p->img_jpeg_type, ImageJpegType::Specify);
  EXPECT_EQ(p->img_jpeg_quality, 80);
  EXPECT_EQ(p->dest_img_filename, "picture-0003.jpg") << "taken from the last build";
  // An explicit dest-page-filename wins over the last build's page name.
  EXPECT_EQ(p->dest_page_filename, "own.htm");
  EXPECT_EQ(p->dest_thumb_filename, "");
  // A negative width is kept as written, and a file size that is not a number reads as 0.
  EXPECT_EQ(p->original_width, -5);
  EXPECT_EQ(p->last_image_filesize, 0);
  EXPECT_FALSE(p->MiniThumbnail);

  const Picture* q = g.ImageAt(1);
  // A filename that follows the build records clears the image and thumbnail records but keeps the
  // page record. That page record also becomes the page's destination name.
  EXPECT_EQ(q->last_image_filename, "");
  EXPECT_EQ(q->last_thumb_width, 0);
  EXPECT_EQ(q->last_page_filename, "p2.htm");
  EXPECT_EQ(q->dest_page_filename, "p2.htm");
  EXPECT_EQ(q->dest_img_filename, "");
  EXPECT_EQ(q->rotate, 270);
  // A quality that is not a number reads as 80.
  EXPECT_EQ(q->img_jpeg_quality, 80);
  // Binary entries whose index is 7, not a number or missing are skipped without error. The entry
  // with index 1, its Base64 broken over lines, loads into the second picture.
  ASSERT_TRUE(q->MiniThumbnail);
  EXPECT_EQ(q->MiniThumbnail->pixel(0, 0), (Rgb{3, 2, 1}));

  // With mini-thumbnails switched off the content is dropped.
  Gallery off;
  // With handle-gridthumbs 0, the mini-thumbnail content is dropped while reading.
  ASSERT_TRUE(off.LoadFromBuffer(Doc("<handle-gridthumbs>0</handle-gridthumbs>", data, binary)));
  EXPECT_FALSE(off.ImageAt(1)->MiniThumbnail);
}

TEST_F(GalleryTest, RefusedFilesReadNothing) {
  const std::string good =
      Doc("<gallery-name>n</gallery-name>", "<image><caption>c</caption></image>");
  // Only a file that starts with the exact lower-case declaration and whose first element is
  // lumivo counts as a gallery. A byte-order mark, a leading blank, another root or a cut-off
  // other root all make LoadFromBuffer return false rather than throw, with nothing read.
  const std::string cases[] = {
      "\xEF\xBB\xBF" + good,               // byte-order mark
      " " + good,                          // white space before the declaration
      "<?XML version=\"1.0\"?><lumivo/>",  // case matters
      "<?xml version=\"1.0\"?><gallery><head><gallery-name>n</gallery-name></head></gallery>",
      "<?xml version=\"1.0\"?><image><caption>c</caption></image>",
      "<?xml version=\"1.0\"?><anderes/>",  // an empty element is a first element too
      "<?xml version=\"1.0\"?><anderes",    // cut off, but never a gallery
  };
  for (const std::string& text : cases) {
    Gallery g;
    EXPECT_FALSE(g.LoadFromBuffer(text)) << text.substr(0, 40);
    EXPECT_EQ(g.gallery_name, "");
    EXPECT_EQ(g.Count(), 0);
  }
  Gallery g;
  // A missing file is refused the same way.
  EXPECT_FALSE(g.LoadFromFile(Folder() + "/missing.gdf"));
  EXPECT_FALSE(g.LoadFromFile(Folder())) << "a folder";
}

// The line of `position` counted from 1.
int LineOf(std::string_view text, std::size_t position) {
  // Counts the LFs before position.
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + position, '\n'));
}

// The reason of a refused load; empty when the gallery loaded. A refusal must leave the gallery
// as it was made.
std::string Refusal(const std::string& bytes) {
  // A successful load must have read both pictures. A DamagedGalleryError must leave the gallery
  // empty with its default settings, and its reason gets the reported line appended after " @".
  Gallery g;
  try {
    EXPECT_TRUE(g.LoadFromBuffer(bytes));
    EXPECT_EQ(g.Count(), 2);
    return {};
  } catch (const InvalidPictureError& e) {
    // Every cut must be reported as damage, so any mini-thumbnail error fails the test.
    ADD_FAILURE() << "not a mini-thumbnail fault: " << e.what();
    return e.what();
  } catch (const DamagedGalleryError& e) {
    EXPECT_EQ(g.Count(), 0);
    EXPECT_EQ(g.gallery_name, "");
    EXPECT_EQ(g.thumbs_horz, GalleryDefaults().thumbs_horz);
    return std::string(e.what()) + " @" + std::to_string(e.Line());
  }
}

TEST_F(GalleryTest, DocumentsEndingBeforeTheRootClosesReadNothing) {
  const std::string full = Crlf(kFixture);
  // "</lumivo>" has nine characters, so rfind plus 8 is the index of its ">".
  const std::size_t root_closed = full.rfind("</lumivo>") + 8;  // its ">"
  // Cut at every byte: up to the root's end tag it is a damaged file, never part of a gallery.
  for (std::size_t cut = 1; cut < full.size(); ++cut) {
    const std::string text = full.substr(0, cut);
    // The cut excludes the byte at index cut, so cut equal to root_closed still lacks the ">" and
    // counts as damaged, while one byte more completes the document. The reported line is that of
    // the last byte that is not a line break.
    const std::size_t last = text.find_last_not_of("\r\n");
    const std::string expected =
        cut > root_closed
            ? std::string()
            : "Die Galerie-Datei \"<buffer>\" ist beschädigt oder unvollständig (endet in Zeile " +
                  std::to_string(LineOf(text, last)) + ")." + " @" +
                  std::to_string(LineOf(text, last));
    ASSERT_EQ(Refusal(text), expected) << "cut at " << cut;
  }
  // A NUL byte anywhere before that ends the document there.
  for (std::size_t at = 0; at < full.size(); ++at) {
    std::string text = full;
    text[at] = '\0';
    const std::string line = std::to_string(LineOf(text, at));
    // A NUL at root_closed replaces the ">" and still counts as damage; any NUL after it leaves a
    // complete document.
    const std::string expected =
        at > root_closed ? std::string()
                         : "Die Galerie-Datei \"<buffer>\" ist beschädigt oder unvollständig "
                           "(endet mit einem Null-Byte in Zeile " +
                               line + ")." + " @" + line;
    ASSERT_EQ(Refusal(text), expected) << "NUL at " << at;
  }
  EXPECT_EQ(Refusal(""), "Die Galerie-Datei \"<buffer>\" ist leer. @1");
  // The file itself is named, and reading it changes nothing.
  const std::string path = Folder() + "/abgeschnitten.gdf";
  // Cuts 30 bytes into the second image tag; the message then names the file's path instead of
  // "<buffer>".
  const std::string cut = full.substr(0, full.find("<image index=\"1\"") + 30);
  WriteBytes(path, cut);
  Gallery g;
  try {
    g.LoadFromFile(path);
    ADD_FAILURE() << "read";
  } catch (const DamagedGalleryError& e) {
    // The cut ends inside a tag, so its very end and its last non-break byte lie on the same line.
    EXPECT_EQ(std::string(e.what()), "Die Galerie-Datei \"" + path +
                                         "\" ist beschädigt oder unvollständig (endet in Zeile " +
                                         std::to_string(LineOf(cut, cut.size())) + ").");
  }
  EXPECT_EQ(g.Count(), 0);
  EXPECT_EQ(ReadBytes(path), cut);
}

// Damage inside a document whose root closes is read as far as the scanner makes sense of it.
TEST_F(GalleryTest, CompleteDocumentsWithFaultsStillRead) {
  // Once the root closes, all of these still load: stray characters, a broken end tag, a missing
  // picture end tag, garbage or NULs after the root, and an empty root. In the blanks case,
  // Doc("") loses its last three bytes ">\r\n" and gains " \r\n>", which gives "</lumivo \r\n>".
  const struct {
    const char* name;
    std::string text;
    int pictures;
  } cases[] = {
      {"stray & and <",
       Doc("<gallery-name>Tom & Jerry</gallery-name><calling-page>a < b</calling-page>",
           "<image><caption>x</caption></image>"),
       1},
      {"broken end tag",
       Doc("<gallery-name>n</gallery-name<thumbs-horz>5</thumbs-horz>",
           "<image><caption>x</caption></image>"),
       1},
      {"picture without its end tag", Doc("", "<image><caption>x</caption>"), 1},
      {"garbage after the root", Doc("", "<image/>") + "<more>", 0},
      {"NUL bytes after the root", Doc("", "<image/>") + std::string(3, '\0') + "x", 0},
      {"end tag with blanks", Doc("").substr(0, Doc("").size() - 3) + " \r\n>", 0},
      {"empty root", "<?xml version=\"1.0\"?><lumivo/>", 0},
  };
  for (const auto& c : cases) {
    Gallery g;
    EXPECT_TRUE(g.LoadFromBuffer(c.text)) << c.name;
    EXPECT_EQ(g.Count(), c.pictures) << c.name;
  }
}

TEST_F(GalleryTest, UndecodableMiniThumbnailRaisesAndKeepsPictures) {
  const std::string data = "<image><caption>a</caption></image><image><caption>b</caption></image>";
  const std::string path = Folder() + "/bad.gdf";
  const std::string bytes =
      Doc("", data, "<mini-thumbnail index=\"1\">bm90IGEgcGljdHVyZQ==</mini-thumbnail>");
  WriteBytes(path, bytes);
  Gallery& g = NewGallery();
  try {
    g.LoadFromFile(path);
    ADD_FAILURE() << "no error";
  } catch (const InvalidPictureError& e) {
    // The document is complete; the message still says that the file is damaged, and where.
    EXPECT_TRUE(std::string(e.what()).starts_with(
        "Die Galerie-Datei \"" + path +
        "\" ist beschädigt: Das Mini-Thumbnail von Bild 2 () in Zeile 5 ist kein gültiges Bild."))
        << e.what();
    EXPECT_EQ(e.Line(), 5);
  }
  // The error comes after both pictures were read; only the bad mini-thumbnail is missing.
  EXPECT_EQ(g.Count(), 2);
  EXPECT_FALSE(g.ImageAt(1)->MiniThumbnail);
  EXPECT_EQ(ReadBytes(path), bytes);
}

// A mini-thumbnail's Base64 is read as it stands: blanks anywhere in it, and blank text beside a
// comment, change nothing; text after it is folded again as always.
TEST_F(GalleryTest, MiniThumbnailTextIsReadWithItsBlanks) {
  const std::string data = "<image><caption>a</caption></image>";
  // A blank line, a comment, and blanks inside and around the Base64 are all ignored when
  // decoding.
  const std::string binary =
      "<mini-thumbnail index=\"0\">\r\n  <!-- aus der Kamera -->\r\n\t"
      "Qk06AAAAAAAAADYAAAA oAAAAAQAAAAEAAAABABgAAAAAAAQAAAATCwAAEwsAAAAAAAAAAAAAAQID\r\n"
      "  AA==  \r\n</mini-thumbnail>"
      "<gallery-name>  Neue \r\n  Bilder </gallery-name>";
  Gallery& g = NewGallery();
  ASSERT_TRUE(g.LoadFromBuffer(Doc("", data, binary)));
  ASSERT_TRUE(g.ImageAt(0)->MiniThumbnail);
  EXPECT_EQ(*g.ImageAt(0)->MiniThumbnail, Bitmap(1, 1, Rgb{3, 2, 1}));
  // The gallery-name after the binary section is still read and collapsed.
  EXPECT_EQ(g.gallery_name, "Neue Bilder");
}

// Even when loading from a buffer, the gallery loader keeps external entities off, so the file's
// text reaches no field.
TEST_F(GalleryTest, ExternalEntitiesAreNotLoaded) {
  const std::string secret = Folder() + "/secret.txt";
  WriteBytes(secret, "geheim");
  const std::string text = "<?xml version=\"1.0\"?>\r\n<!DOCTYPE lumivo [<!ENTITY x SYSTEM \"" +
                           secret +
                           "\">]>\r\n<lumivo><head><gallery-name>a&x;b</gallery-name>"
                           "<calling-page>&x;</calling-page></head></lumivo>";
  Gallery g;
  ASSERT_TRUE(g.LoadFromBuffer(text));
  EXPECT_EQ(g.gallery_name.find("geheim"), std::string::npos) << g.gallery_name;
  EXPECT_EQ(g.calling_page.find("geheim"), std::string::npos) << g.calling_page;
}

TEST_F(GalleryTest, SaveIsAtomic) {
  Gallery& g = NewGallery();
  g.gallery_name = "neu";
  const std::string path = Folder() + "/g.gdf";
  WriteBytes(path, "old contents");
  g.SaveToFile(path);
  EXPECT_EQ(ReadBytes(path), g.SaveToText());
  // Only g.gdf matches the pattern, so no temporary file remains beside it.
  EXPECT_EQ(QDir(QString::fromStdString(Folder())).entryList({"g.gdf*"}, QDir::Files).size(), 1)
      << "no temporary file left behind";

  // A missing folder and a folder standing in the target's place both throw, and that folder is
  // left in place.
  EXPECT_THROW(g.SaveToFile(Folder() + "/no/such/folder/g.gdf"), std::runtime_error);
  const std::string folder_path = Folder() + "/a-folder.gdf";
  QDir().mkpath(QString::fromStdString(folder_path));
  EXPECT_THROW(g.SaveToFile(folder_path), std::runtime_error);
  EXPECT_TRUE(QFileInfo(QString::fromStdString(folder_path)).isDir());
}

}  // namespace
}  // namespace lumivo
