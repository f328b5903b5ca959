/*
 * Tests the expansion of per-picture placeholders: text fields, image tags, sizes with add and mul
 * arithmetic, neighbour navigation, source file facts and metadata attributes. The fixture adds
 * three pictures and fills the middle one with fields holding markup characters, line breaks and a
 * set GUID, so escaping and break handling show in the output. Each case passes a picture to
 * Expand and compares the text. MetadataPlaceholders extends the fixture by attaching an ImageInfo
 * to the picture's record in the build run, which the metadata names read.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "engine_fixture.h"
#include "metadata/image_info.h"

namespace lumivo {
namespace {

class PicturePlaceholders : public EngineTest {
 protected:
  PicturePlaceholders() {
    AddPictures(3);
    // Index 1 is the second of three pictures, so it has neighbours on both sides and its page is
    // page-0002.htm.
    middle = gallery.ImageAt(1);
    middle->caption = "Tom & Jerry <3";
    // With an empty alt text, IMGALTTEXT falls back to the caption, while IMGALT and the image
    // tag's alt and title stay empty.
    middle->alt_text = "";
    middle->date = "17.05.2024";
    middle->description = "a\nb";
    middle->technicals = "f/8\r\n1/250 s\r\n";
    middle->image_id = "ID<7>";
    middle->guid = "{6F9619FF-8B86-D011-B42D-00C04FC964FF}";
  }
  Picture* middle;
};

TEST_F(PicturePlaceholders, EveryPicturePlaceholderOfTheMiddlePicture) {
  // Names match regardless of letter case and of spaces or tabs inside the markers. Arithmetic
  // works on the stored sizes: width 700 with mul 0.5 and add 10 gives 360. A thumbnail height of
  // 100 plus 2147483647 gives 2147483747, so the sum does not wrap at 32 bits. IMGORIGWIDTH mul
  // 0.1 giving 300 means an original width of 3000.
  const ExpandCase cases[] = {
      {"##CAPTION##", "Tom &amp; Jerry &lt;3"},
      {"##caption##", "Tom &amp; Jerry &lt;3"},
      {"## CAPTION ##", "Tom &amp; Jerry &lt;3"},
      {"[##Caption\t##]", "[Tom &amp; Jerry &lt;3]"},
      {"##DATE##", "17.05.2024"},
      {"##DESCRIPTION##", "a<br>\r\nb"},
      {"##TECHNICALS##", "f/8<br>\r\n1/250 s"},
      {"##IMGID##", "ID&lt;7&gt;"},
      {"##IMGALT##", ""},
      {"##IMGALTTEXT##", "Tom &amp; Jerry &lt;3"},
      {"##IMGGUID##", "{6F9619FF-8B86-D011-B42D-00C04FC964FF}"},
      {"##IMAGE##",
       "<img src=\"bilder/picture-0002.jpg\" alt=\"\" title=\"\" width=\"700\" height=\"466\" "
       "border=\"0\">"},
      {"##IMGSRC##", "bilder/picture-0002.jpg"},
      {"##IMGURL##", "page-0002.htm"},
      {"##THUMBURL##", "thumbs/thumbnail-0002.jpg"},
      {"##IMGWIDTH##", "700"},
      {"##IMGWIDTH add=\"-2\"##", "698"},
      {"##IMGWIDTH mul=\"0.5\" add=\"10\"##", "360"},
      {"##IMGHEIGHT mul=\"0.75\"##", "350"},  // 349.5 goes to the even 350
      {"##IMGORIGWIDTH mul=\"0.1\"##", "300"},
      {"##IMGORIGHEIGHT##", "2000"},
      {"##THUMBWIDTH##", "150"},
      {"##THUMBHEIGHT add=\"2147483647\"##", "2147483747"},
      {"##IMGINDEX##", "2"},
      {"##IMGINDEX add=\"9\"##", "11"},
      {"##IMGSIZE##", "120,6 KB"},
      {"##IMGSIZE decsep=\".\"## ##IMGSIZE##", "120.6 KB 120,6 KB"},
      {"##IMGJPEGQUALITY##", "80"},
      {"##OVERVIEW##", "index.htm"},
      {"##NEXT##", "page-0003.htm"},
      {"##BACK##", "page-0001.htm"},
      {"##NEXTLINK text=\"weiter\" class=\"nav\" none=\"&nbsp;\"##",
       "<a href=\"page-0003.htm\" class=\"nav\">weiter</a>"},
      {"##NEXTLINK a-class=\"x\" text=\"weiter\"##",
       "<a href=\"page-0003.htm\" class=\"x\">weiter</a>"},
      {"##BACKLINK text=\"zur&uuml;ck\"##", "<a href=\"page-0001.htm\">zur&uuml;ck</a>"},
      {"##FIRSTLINK pre=\"(\" post=\")\"##", "(<a href=\"page-0001.htm\"></a>)"},
      {"##LASTLINK##", "<a href=\"page-0003.htm\"></a>"},
      {"##NEXTTHUMB##",
       "<img src=\"thumbs/thumbnail-0003.jpg\" alt=\"Alt 3\" width=\"150\" height=\"100\" "
       "border=\"1\">"},
      {"##PREVTHUMB##",
       "<img src=\"thumbs/thumbnail-0001.jpg\" alt=\"Bild 1\" width=\"150\" height=\"100\" "
       "border=\"1\">"},
      {"##NEXTTHUMBURL##", "thumbs/thumbnail-0003.jpg"},
      {"##PREVTHUMBURL##", "thumbs/thumbnail-0001.jpg"},
      {"##EXIF-MAKE default=\"unbekannt\"##", "unbekannt"},
      {"##EXIF-MAKE##", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Expand(c.text, middle), c.expected) << c.text;
  // Expanding while the GUID is already set must not mark the run changed.
  EXPECT_FALSE(maker.Changed);
}

TEST_F(PicturePlaceholders, SizesRoundHalfToEven) {
  const struct {
    int width;
    const char* text;
    const char* expected;
  } cases[] = {
      {375, "##IMGWIDTH mul=\"0.5\"##", "188"}, {125, "##IMGWIDTH mul=\"0.5\"##", "62"},
      {700, "##IMGWIDTH add=\"-2\"##", "698"},  {700, "##IMGWIDTH mul=\"zwei\" add=\"x\"##", "700"},
      {0, "##IMGWIDTH add=\"5\"##", "5"},
  };
  // 375 x 0.5 = 187.5 goes up to the even 188 and 125 x 0.5 = 62.5 down to the even 62. A
  // non-numeric mul or add is ignored, leaving 700, and width 0 plus 5 gives 5.
  for (const auto& c : cases) {
    middle->last_image_width = c.width;
    EXPECT_EQ(Expand(c.text, middle), c.expected) << c.width << " " << c.text;
  }
}

TEST_F(PicturePlaceholders, XhtmlClosesElementsAndBreaks) {
  // In XHTML mode empty elements end in " />" and breaks become "<br />". Quotes in the alt text
  // are escaped in both alt and title.
  gallery.xhtml = true;
  middle->alt_text = "Am \"Hafen\"";
  EXPECT_EQ(Expand("##IMAGE##", middle),
            "<img src=\"bilder/picture-0002.jpg\" alt=\"Am &quot;Hafen&quot;\" "
            "title=\"Am &quot;Hafen&quot;\" width=\"700\" height=\"466\" border=\"0\" />");
  EXPECT_EQ(Expand("##DESCRIPTION##", middle), "a<br />\r\nb");
  EXPECT_EQ(Expand("##PREVTHUMB##", middle),
            "<img src=\"thumbs/thumbnail-0001.jpg\" alt=\"Bild 1\" width=\"150\" height=\"100\" "
            "border=\"1\" />");
}

TEST_F(PicturePlaceholders, MarkupInAnAltTextCannotBreakTheAttribute) {
  // Only the quotes are escaped inside the attributes, and angle brackets pass through. Each
  // attribute still ends at its own closing quote.
  middle->alt_text = "<b class=\"x\">Hafen</b>";
  EXPECT_EQ(
      Expand("##IMAGE##", middle),
      "<img src=\"bilder/picture-0002.jpg\" alt=\"<b class=&quot;x&quot;>Hafen</b>\" "
      "title=\"<b class=&quot;x&quot;>Hafen</b>\" width=\"700\" height=\"466\" border=\"0\">");
}

TEST_F(PicturePlaceholders, EmptyFieldsGiveEmptyValues) {
  // This picture has no file and no fields. Text placeholders give empty values, sizes give 0, the
  // unknown source size gives "?" and IMGSIZE formats zero bytes.
  Picture* bare = gallery.AddImage();
  const ExpandCase cases[] = {
      {"[##CAPTION##]", "[]"},      {"[##IMGSRC##]", "[]"},           {"[##THUMBURL##]", "[]"},
      {"[##IMGURL##]", "[]"},       {"[##IMGALTTEXT##]", "[]"},       {"[##DESCRIPTION##]", "[]"},
      {"[##ORIGFILE##]", "[]"},     {"[##ORIGPATH##]", "[]"},         {"[##IMGWIDTH##]", "[0]"},
      {"[##ORIGIMGSIZE##]", "[?]"}, {"[##IMGSIZE##]", "[0,0 Bytes]"},
  };
  for (const auto& c : cases) EXPECT_EQ(Expand(c.text, bare), c.expected) << c.text;
}

TEST_F(PicturePlaceholders, JpegQualityFollowsThePicturesSetting) {
  const struct {
    ImageJpegType type;
    int quality;
    const char* expected;
  } cases[] = {
      {ImageJpegType::LikeHeader, 65, "80"},
      {ImageJpegType::OnlyCopy, 65, "100"},
      {ImageJpegType::Specify, 65, "65"},
  };
  // LikeHeader takes the gallery's quality of 80, OnlyCopy reports 100, and Specify gives the
  // picture's own 65.
  for (const auto& c : cases) {
    middle->img_jpeg_type = c.type;
    middle->img_jpeg_quality = c.quality;
    EXPECT_EQ(Expand("##IMGJPEGQUALITY##", middle), c.expected);
  }
}

TEST_F(PicturePlaceholders, SourceFileNameAndSize) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // The folder name holds an ampersand, so ORIGPATH shows that the path is HTML-escaped.
  const std::string dir = folder.path().toStdString() + "/Urlaub & Meer/";
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(dir)));
  QFile file(QString::fromStdString(dir + "hafen.bild.jpg"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // 1536 bytes is 1.5 KB at 1024 bytes per KB, shown with the default decimal comma.
  ASSERT_EQ(file.write(std::string(1536, 'x').c_str(), 1536), 1536);
  file.close();
  middle->filename = dir + "hafen.bild.jpg";

  const std::string escaped_dir = folder.path().toStdString() + "/Urlaub &amp; Meer/";
  const ExpandCase cases[] = {
      {"##ORIGFILE##", "hafen.bild.jpg"},
      {"##ORIGFILEONLY##", "hafen.bild"},
      {"##ORIGIMGSIZE##", "1,5 KB"},
      {"##ORIGIMGSIZE decsep=\"\xC2\xB7\"##", "1&middot;5 KB"},
  };
  for (const auto& c : cases) EXPECT_EQ(Expand(c.text, middle), c.expected) << c.text;
  EXPECT_EQ(Expand("##ORIGPATH##", middle), escaped_dir);

  // Once the file is gone the size is "?", so ORIGIMGSIZE reads the file at each expansion instead
  // of keeping the earlier size.
  ASSERT_TRUE(file.remove());
  EXPECT_EQ(Expand("##ORIGIMGSIZE##", middle), "?");
}

TEST_F(PicturePlaceholders, GuidIsCreatedOnceAndMarksTheRunChanged) {
  // With the GUID cleared, the first expansion creates a braced 38-character GUID, stores it in
  // the picture and marks the run changed. Later expansions, whatever the letter case of the name,
  // return the stored value.
  middle->guid.clear();
  const std::string first = Expand("##IMGGUID##", middle);
  EXPECT_TRUE(maker.Changed);
  ASSERT_EQ(first.size(), 38u);
  EXPECT_EQ(first.front(), '{');
  EXPECT_EQ(first, middle->guid);
  EXPECT_EQ(Expand("##imgguid##", middle), first);
}

TEST_F(PicturePlaceholders, NeighboursAtTheEndsOfTheList) {
  Picture* first = gallery.ImageAt(0);
  Picture* last = gallery.ImageAt(2);
  const char* kNone = " none=\"-\"##";
  const auto with_none = [&](const char* name) { return std::string("##") + name + kNone; };
  // AfterLast changes only the plain NEXT, BACK and thumbnail placeholders. With FirstImage they
  // wrap to the other end of the list. With Overview, NEXT and BACK lead to the index page and the
  // thumbnail ones are empty.
  for (const bool wrap : {false, true}) {
    SCOPED_TRACE(wrap ? "firstimg" : "overview");
    gallery.afterlast = wrap ? AfterLast::FirstImage : AfterLast::Overview;
    // The link placeholders look at the direct neighbours and give `none` at both ends.
    for (const char* name : {"BACKLINK", "FIRSTLINK"})
      EXPECT_EQ(Expand(with_none(name), first), "-");
    for (const char* name : {"NEXTLINK", "LASTLINK"}) EXPECT_EQ(Expand(with_none(name), last), "-");
    EXPECT_EQ(Expand("##NEXT##", last), wrap ? "page-0001.htm" : "index.htm");
    EXPECT_EQ(Expand("##BACK##", first), wrap ? "page-0003.htm" : "index.htm");
    EXPECT_EQ(Expand("##NEXTTHUMBURL##", last), wrap ? "thumbs/thumbnail-0001.jpg" : "");
    EXPECT_EQ(Expand("##PREVTHUMBURL##", first), wrap ? "thumbs/thumbnail-0003.jpg" : "");
    EXPECT_EQ(Expand("##NEXTTHUMB##", last).empty(), !wrap);
    EXPECT_EQ(Expand("##PREVTHUMB##", first).empty(), !wrap);
  }
  // IMGINDEX counts from 1, so the first picture plus 9 is 10.
  EXPECT_EQ(Expand("##IMGINDEX##", first), "1");
  EXPECT_EQ(Expand("##IMGINDEX add=\"9\"##", first), "10");
}

TEST_F(PicturePlaceholders, OverviewIsTheIndexPageShowingThePicture) {
  // With one picture per index page, picture 2 sits on index page 2, named index-0002.htm.
  gallery.thumbs_per_page = 1;
  EXPECT_EQ(Expand("##OVERVIEW##", gallery.ImageAt(0)), "index.htm");
  EXPECT_EQ(Expand("##OVERVIEW##", middle), "index-0002.htm");
}

TEST_F(PicturePlaceholders, UrlsArePercentEncodedAndLowerCased) {
  // A page name set in the run's record replaces the default name. It is lower-cased, and its
  // space, non-ASCII letter and ampersand are percent-encoded, also where the first picture's
  // NEXTLINK points to it.
  maker.Record(*middle).page_name = "Seite Ä&1.htm";
  EXPECT_EQ(Expand("##IMGURL##", middle), "seite%20%C3%A4%261.htm");
  EXPECT_EQ(Expand("##NEXTLINK##", gallery.ImageAt(0)), "<a href=\"seite%20%C3%A4%261.htm\"></a>");
}

class MetadataPlaceholders : public PicturePlaceholders {
 protected:
  MetadataPlaceholders() {
    // Four attributes are attached: two single-valued strings, a number, and a two-valued keyword
    // list with id -1. The model value holds markup to check escaping.
    auto info = std::make_unique<ImageInfo>();
    auto make = std::make_unique<ImageAttributeString>("EXIF-MAKE", 0x010F, 1, nullptr);
    make->SetValue(0, "Tom & Jerry Optik");
    info->AddAttribute(std::move(make));
    auto model = std::make_unique<ImageAttributeString>("EXIF-MODEL", 0x0110, 1, nullptr);
    model->SetValue(0, "<script>alert(1)</script>");
    info->AddAttribute(std::move(model));
    auto fnumber = std::make_unique<ImageAttributeNumber>("EXIF-FNUMBER", 0x829D, 1, nullptr);
    fnumber->SetAsFloat(0, 2.8);
    info->AddAttribute(std::move(fnumber));
    auto keywords = std::make_unique<ImageAttributeString>("IPTC-KEYWORDS", -1, 2, nullptr);
    keywords->SetValue(0, "Hafen");
    keywords->SetValue(1, "Boot");
    info->AddAttribute(std::move(keywords));
    maker.Record(*middle).metadata = std::move(info);
  }
};

TEST_F(MetadataPlaceholders, NamesFormatsIndexesTagsAndDefaults) {
  // tagid 271 equals 0x010F, the make's id, so it matches; 272 does not and gives the default, and
  // a non-numeric tagid is ignored. A default goes in with its angle brackets unescaped, while
  // non-ASCII letters become named entities. index counts from 0. A non-numeric index gives the
  // whole list joined by ", ", and an index past the end gives empty text even with a default.
  const ExpandCase cases[] = {
      {"##EXIF-MAKE##", "Tom &amp; Jerry Optik"},
      {"##exif-make##", "Tom &amp; Jerry Optik"},
      {"##EXIF-MAKE tagid=\"271\" default=\"?\"##", "Tom &amp; Jerry Optik"},
      {"##EXIF-MAKE tagid=\"272\" default=\"?\"##", "?"},
      {"##EXIF-MAKE tagid=\"x\" default=\"?\"##", "Tom &amp; Jerry Optik"},
      {"##EXIF-ARTIST default=\"<unbekannt>\"##", "<unbekannt>"},
      {"##EXIF-ARTIST default=\"Gr\xC3\xB6\xC3\x9F"
       "e\"##",
       "Gr&ouml;&szlig;e"},
      {"##EXIF-MODEL##", "&lt;script&gt;alert(1)&lt;/script&gt;"},
      {"##EXIF-FNUMBER format=\"0.0\"##", "2,8"},
      {"##EXIF-FNUMBER format=\"0.0\" decsep=\".\"##", "2.8"},
      {"##EXIF-FNUMBER format=\"0.0\" decsep=\".\"## ##EXIF-FNUMBER format=\"0.0\"##", "2.8 2,8"},
      {"##IPTC-KEYWORDS##", "Hafen, Boot"},
      {"##IPTC-KEYWORDS index=\"1\"##", "Boot"},
      {"##IPTC-KEYWORDS index=\"eins\"##", "Hafen, Boot"},
      {"##IPTC-KEYWORDS index=\"5\" default=\"?\"##", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Expand(c.text, middle), c.expected) << c.text;
  // Without a picture a metadata name is nothing, whatever its default.
  EXPECT_EQ(Expand("[##EXIF-MAKE default=\"unbekannt\"##]", nullptr, 1), "[]");
}

TEST_F(PicturePlaceholders, MetadataOfARealPhotograph) {
  const std::string path =
      std::string(LUMIVO_SOURCE_DIR) + "/../shared/testdata/exif-samples/jpg/Canon_40D.jpg";
  // The sample lives in a shared folder, so its absence skips the test.
  if (!QFile::exists(QString::fromStdString(path))) GTEST_SKIP() << "sample missing: " << path;
  auto& metadata = maker.Record(*middle).metadata;
  metadata = std::make_unique<ImageInfo>();
  metadata->ReadFromFile(path);
  EXPECT_EQ(Expand("##EXIF-MAKE## / ##EXIF-MODEL##", middle), "Canon / Canon EOS 40D");
  // An attribute the file does not hold gives its default.
  EXPECT_EQ(Expand("##EXIF-LENSMAKE default=\"-\"##", middle), "-");
}

}  // namespace
}  // namespace lumivo
