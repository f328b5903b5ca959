/*
 * Checks ImageInfo, which turns EXIF entries and IPTC values into named attributes found
 * case-insensitively and derives CALC- attributes from them, under a German locale. Most tests
 * feed hand-made ExifTagEntry values straight into AddEXIFTag and AddIptcValue, then call
 * AddDerived to get the CALC- attributes. These direct calls throw on bad input. The last tests
 * build whole JPEG and TIFF files with ExifBuilder and read them with ReadFromFile. There the same
 * failures become ERROR- attributes and reading goes on. ApplyExifOrientation is checked on the
 * same built files.
 */
#include "metadata/image_info.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QTemporaryDir>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "metadata/exif_builder.h"
#include "metadata/exif_orientation.h"
#include "metadata/exif_reader.h"

namespace lumivo {
namespace {

using testing::ExifBuilder;
using testing::ExifIfd;

constexpr const char* kNone = "<none>";

// A German user: decimal comma, point grouping.
class ImageInfoTest : public ::testing::Test {
 protected:
  // The locale gives the decimal comma and point grouping of the expected strings. The temporary
  // directory must exist for Write.
  void SetUp() override {
    saved_ = QLocale();
    QLocale::setDefault(QLocale("de_DE"));
    ASSERT_TRUE(dir_.isValid());
  }
  void TearDown() override { QLocale::setDefault(saved_); }

  // The file's extension decides how ReadFromFile treats it. The temporary stream closes at the
  // end of the statement, so the file is complete when the path is returned.
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = dir_.path().toStdString() + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  // A tag id of -1 matches any tag, an index of -1 joins all values with ", ", and an empty format
  // gives the default rendering.
  static std::string Text(const ImageInfo& info, const std::string& name, int index = -1,
                          const std::string& format = "") {
    return info.MetadataText(name, -1, kNone, index, format);
  }

  QLocale saved_;
  QTemporaryDir dir_;
};

// Raw bytes of little-endian values.
std::vector<std::uint8_t> Le(std::initializer_list<std::uint32_t> values, int size = 4) {
  std::vector<std::uint8_t> out;
  for (std::uint32_t v : values) {
    for (int i = 0; i < size; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  return out;
}

// UndefinedLength is filled only for the undefined type, where it equals the raw size. Text stands
// for the reader's own rendering, which some tags show instead of their raw numbers.
ExifTagEntry Entry(std::uint16_t tag, std::uint16_t type, const std::string& name,
                   std::vector<std::uint8_t> raw, const std::string& text = "") {
  ExifTagEntry e;
  e.Tag = tag;
  e.Type = type;
  e.Name = name;
  e.Raw = std::move(raw);
  e.UndefinedLength = type == kExifUndefined ? e.Raw.size() : 0;
  e.Text = text;
  return e;
}

// 10/2500 is shown reduced, as 1/250 s, and 2/1 as a whole "2 s". The RAW variant is the same text
// without the trailing " s", which the resize by two removes.
TEST_F(ImageInfoTest, ExposureTimesAndApertureFromApex) {
  struct Case {
    std::uint32_t n, d;
    const char* shown;
  };
  for (const Case& c : {Case{1, 250, "1/250 s"}, Case{2, 1, "2 s"}, Case{10, 2500, "1/250 s"}}) {
    ImageInfo info;
    ExifReader reader;
    info.AddEXIFTag(reader, Entry(0x829a, kExifRational, "ExposureTime", Le({c.n, c.d})), 1, 0);
    info.AddDerived();
    EXPECT_EQ(Text(info, "EXIF-EXPOSURETIME"), c.shown);
    EXPECT_EQ(Text(info, "CALC-EXPOSURETIME"), c.shown);
    std::string raw = c.shown;
    raw.resize(raw.size() - 2);
    EXPECT_EQ(Text(info, "CALC-EXPOSURETIME-RAW"), raw);
  }

  ImageInfo info;
  ExifReader reader;
  // APEX aperture 4970854/1000000 ≈ 4,97 gives an f-number of 2^(4,97/2) ≈ 5,6. Shutter speed APEX
  // 8 gives 1/2^8 = 1/256 s, which serves as the exposure because no ExposureTime is present.
  info.AddEXIFTag(reader, Entry(0x9202, kExifRational, "ApertureValue", Le({4970854, 1000000})), 1,
                  0);
  info.AddEXIFTag(reader, Entry(0x9201, kExifSRational, "ShutterSpeedValue", Le({8, 1})), 1, 0);
  info.AddDerived();
  EXPECT_EQ(Text(info, "CALC-FNUMBER"), "f/5,6");
  EXPECT_EQ(info.FindAttribute("CALC-FNUMBER")->TagId(), 1);
  EXPECT_EQ(Text(info, "EXIF-SHUTTERSPEEDVALUE"), "1/256 s");
  EXPECT_EQ(Text(info, "CALC-EXPOSURETIME"), "1/256 s")
      << "ShutterSpeedValue when there is no ExposureTime";

  // A zero denominator makes AddEXIFTag itself throw ZeroDivideError. It leaves no attribute
  // behind, not even an error one.
  ImageInfo zero;
  EXPECT_THROW(
      zero.AddEXIFTag(reader, Entry(0x9202, kExifRational, "ApertureValue", Le({5, 0})), 1, 0),
      ZeroDivideError);
  EXPECT_EQ(zero.AttributeCount(), 0);
}

TEST_F(ImageInfoTest, ValueRulesByTypeAndName) {
  ExifReader reader;
  ImageInfo info;
  // ASCII entries carry their value in Text, with empty raw bytes.
  info.AddEXIFTag(reader, Entry(0x010f, kExifAscii, "Make", {}, "Canon"), 1, 0);
  info.AddEXIFTag(reader, Entry(0x0132, kExifAscii, "DateTime", {}, "2006:08:15 14:03:27"), 1, 0);
  info.AddEXIFTag(reader,
                  Entry(0x9000, kExifUndefined, "ExifVersion", {'0', '2', '2', '0'}, "2.20"), 1, 0);
  info.AddEXIFTag(reader, Entry(0xa300, kExifUndefined, "FileSource", {3}, "Digital still camera"),
                  1, 0);
  info.AddEXIFTag(reader, Entry(0x011a, kExifRational, "XResolution", Le({72, 1})), 1, 0);
  // A tag with several values is added once per value: count 2, then index 0 and index 1. Both
  // fill the same attribute; the three BitsPerSample values below work the same way.
  info.AddEXIFTag(reader,
                  Entry(0x013e, kExifRational, "WhitePoint", Le({3127, 10000, 3290, 10000})), 2, 0);
  info.AddEXIFTag(reader,
                  Entry(0x013e, kExifRational, "WhitePoint", Le({3127, 10000, 3290, 10000})), 2, 1);
  ExifTagEntry bits = Entry(0x0102, kExifShort, "BitsPerSample", Le({8, 8, 8}, 2));
  for (int i = 0; i < 3; ++i) info.AddEXIFTag(reader, bits, 3, i);
  // CodeText pairs the code with its default text. A format made of code:text pairs replaces that
  // text, as checked further down, while GetAsInteger still returns code 6.
  ExifTagEntry orientation = Entry(0x0112, kExifShort, "Orientation", Le({6}, 2), "right, top");
  orientation.CodeText = "6:right, top";
  info.AddEXIFTag(reader, orientation, 1, 0);
  // With empty raw bytes, the reader's text "112.5" is what gets shown, localized to "112,5" and
  // given its unit.
  info.AddEXIFTag(reader, Entry(0xa405, kExifShort, "FocalLengthIn35mmFilm", {}, "112.5"), 1, 0);
  ExifTagEntry flash = Entry(0x9209, kExifShort, "Flash", Le({1}, 2), "Yes, compulsory");
  // kOther shows the reader's text instead of the number.
  flash.Formatting = ExifFormatting::kOther;
  info.AddEXIFTag(reader, flash, 1, 0);

  EXPECT_EQ(Text(info, "EXIF-MAKE"), "Canon");
  // The date's colons become dashes. A format built from DD, MM, YYYY, HH, NN and SS rearranges
  // the fields.
  EXPECT_EQ(Text(info, "EXIF-DATETIME"), "2006-08-15 14:03:27");
  EXPECT_EQ(Text(info, "EXIF-DATETIME", -1, "DD.MM.YYYY HH:NN:SS"), "15.08.2006 14:03:27");
  // The version bytes "0220" are shown as V2,20, with the decimal comma between the two digit
  // pairs.
  EXPECT_EQ(Text(info, "EXIF-EXIFVERSION"), "V2,20");
  EXPECT_EQ(Text(info, "EXIF-FILESOURCE"), "Digital still camera");
  EXPECT_EQ(Text(info, "EXIF-XRESOLUTION"), "72");
  // WhitePoint rationals stay unreduced fractions, each number with a grouping point.
  EXPECT_EQ(Text(info, "EXIF-WHITEPOINT"), "3.127/10.000, 3.290/10.000");
  EXPECT_EQ(Text(info, "EXIF-BITSPERSAMPLE"), "8, 8, 8");
  EXPECT_EQ(Text(info, "EXIF-BITSPERSAMPLE", 1), "8");
  EXPECT_EQ(Text(info, "EXIF-ORIENTATION"), "right, top");
  EXPECT_EQ(Text(info, "EXIF-ORIENTATION", -1, "1:normal,6:nach links gedreht"),
            "nach links gedreht");
  EXPECT_EQ(info.FindAttribute("EXIF-ORIENTATION")->GetAsInteger(0), 6);
  EXPECT_EQ(Text(info, "EXIF-FOCALLENGTHIN35MMFILM"), "112,5 mm");
  EXPECT_EQ(Text(info, "EXIF-FLASH"), "Yes, compulsory");
}

// 48/1, 8/1 and 1500/100 are 48° 8' 15", and 48 + 8/60 + 15/3600 = 48,1375. EXIF-GPSLATITUDE shows
// that value unsigned. SIG takes its sign from the reference, so S gives a negative value.
TEST_F(ImageInfoTest, GpsPositionAndItsParts) {
  struct Case {
    const char* reference;
    const char* sig;
  };
  for (const Case& c : {Case{"N", "48,1375"}, Case{"S", "-48,1375"}}) {
    ExifReader reader;
    ImageInfo info;
    ExifTagEntry lat = Entry(0x0002, kExifRational, "GPSLatitude", Le({48, 1, 8, 1, 1500, 100}));
    lat.Formatting = ExifFormatting::kGpsPosition;
    info.AddEXIFTag(reader, lat, 1, 0);
    info.AddEXIFTag(reader, Entry(0x0001, kExifAscii, "GPSLatitudeRef", {}, c.reference), 1, 0);
    info.AddDerived();
    EXPECT_EQ(Text(info, "EXIF-GPSLATITUDE"), "48,1375");
    EXPECT_EQ(Text(info, "CALC-GPSLATITUDE-DEG"), "48");
    EXPECT_EQ(Text(info, "CALC-GPSLATITUDE-MIN"), "8");
    EXPECT_EQ(Text(info, "CALC-GPSLATITUDE-SEC"), "15");
    EXPECT_EQ(Text(info, "CALC-GPSLATITUDE-SIG"), c.sig);
    EXPECT_EQ(Text(info, "CALC-GPSLONGITUDE-DEG"), kNone) << "no longitude, no parts";
  }

  // Receivers write 0/0 for seconds they do not know.
  ExifReader reader;
  ImageInfo info;
  // The 0/0 seconds count as zero: 11 + 30/60 = 11,5. Unlike the APEX case, nothing is thrown
  // here.
  ExifTagEntry lon = Entry(0x0004, kExifRational, "GPSLongitude", Le({11, 1, 30, 1, 0, 0}));
  lon.Formatting = ExifFormatting::kGpsPosition;
  info.AddEXIFTag(reader, lon, 1, 0);
  EXPECT_EQ(Text(info, "EXIF-GPSLONGITUDE"), "11,5");
}

TEST_F(ImageInfoTest, TagZeroUnknownTagsAndMakerPrefixes) {
  ExifReader reader;
  ImageInfo info;
  // Tag number 0 never yields an attribute, whatever its name or prefix.
  info.AddEXIFTag(reader, Entry(0x0000, kExifByte, "GPSVersionID", {2, 2, 0, 0}), 4, 0);
  EXPECT_EQ(info.AttributeCount(), 0);

  // Neither lens tag has a format descriptor. Each adds one ERROR-TImageInfo-AddEXIFTag attribute
  // instead of a value, hence the count of 2. Error attributes carry tag id -1, and lookup ignores
  // case.
  info.AddEXIFTag(reader, Entry(0xa434, kExifAscii, "LensModel", {}, "EF50mm"), 1, 0);
  info.AddEXIFTag(reader, Entry(0xa433, kExifAscii, "LensMake", {}, "Canon"), 1, 0);
  ASSERT_EQ(info.AttributeCount(), 2);
  EXPECT_EQ(Text(info, "ERROR-TImageInfo-AddEXIFTag"),
            "Format descriptor for tag LENSMAKE not found")
      << "the last one added is found";
  EXPECT_EQ(info.FindAttribute("error-timageinfo-addexiftag")->TagId(), -1);

  // A maker prefix goes between EXIF- and the tag name. The same tag name under another maker's
  // prefix is not found.
  ExifTagEntry casio = Entry(0x0007, kExifShort, "WhiteBalance", Le({1}, 2), "Auto");
  casio.Prefix = "CASIO";
  casio.CodeText = "1:Auto";
  info.AddEXIFTag(reader, casio, 1, 0);
  EXPECT_EQ(Text(info, "EXIF-CASIO-WHITEBALANCE"), "Auto");
  EXPECT_EQ(Text(info, "EXIF-NIKON-WHITEBALANCE"), kNone);

  ExifTagEntry fuji = Entry(0x0000, kExifUndefined, "Version", {'0', '1', '3', '0'});
  fuji.Prefix = "FUJI";
  info.AddEXIFTag(reader, fuji, 1, 0);
  EXPECT_EQ(Text(info, "EXIF-FUJI-VERSION"), kNone) << "tag 0 gives nothing, whoever's it is";
}

TEST_F(ImageInfoTest, SameTagInTwoDirectoriesKeepsBothValueSets) {
  // IFD1 (the thumbnail) repeats tag numbers of IFD0; filling the second must not overwrite the
  // first one's values.
  ExifReader reader;
  ImageInfo info;
  ExifTagEntry main = Entry(0x0102, kExifShort, "BitsPerSample", Le({8, 8, 8}, 2));
  ExifTagEntry thumb = Entry(0x0102, kExifShort, "BitsPerSample", Le({4, 4, 4}, 2));
  for (int i = 0; i < 3; ++i) info.AddEXIFTag(reader, main, 3, i);
  for (int i = 0; i < 3; ++i) info.AddEXIFTag(reader, thumb, 3, i);
  // A lookup with a tag id finds the first attribute, which is IFD0's. A lookup by name alone
  // finds the one added last.
  EXPECT_EQ(info.FindAttribute("EXIF-BITSPERSAMPLE", 0x0102)->AsText(), "8, 8, 8");
  EXPECT_EQ(Text(info, "EXIF-BITSPERSAMPLE"), "4, 4, 4");
}

// A repeated keyword adds a value, so Count is 2. The date 20060815 becomes midnight of that day.
// The slash and the underscore in names become dashes. IPTC attributes carry tag id -1.
TEST_F(ImageInfoTest, IptcValues) {
  ImageInfo info;
  info.AddIptcValue("Keywords", "Hafen");
  info.AddIptcValue("Keywords", "Boot");
  info.AddIptcValue("Date Created", "20060815");
  info.AddIptcValue("Province/State", "Bayern");
  info.AddIptcValue("Custom_200", "x");
  info.AddDerived();
  EXPECT_EQ(Text(info, "IPTC-KEYWORDS"), "Hafen, Boot");
  EXPECT_EQ(Text(info, "IPTC-KEYWORDS", 1), "Boot");
  EXPECT_EQ(info.FindAttribute("IPTC-KEYWORDS")->Count(), 2);
  EXPECT_EQ(Text(info, "IPTC-DATE-CREATED"), "2006-08-15 00:00:00");
  EXPECT_EQ(Text(info, "CALC-DATE-CREATED"), "2006-08-15 00:00:00");
  EXPECT_EQ(Text(info, "IPTC-PROVINCE-STATE"), "Bayern");
  EXPECT_EQ(Text(info, "IPTC-CUSTOM-200"), "x");
  EXPECT_EQ(info.FindAttribute("IPTC-KEYWORDS")->TagId(), -1);

  ImageInfo bad;
  // Letters in the date, or a month of 13, make AddIptcValue throw ConvertError.
  EXPECT_THROW(bad.AddIptcValue("Date Created", "2006ab15"), ConvertError);
  EXPECT_THROW(bad.AddIptcValue("Date Created", "20061315"), ConvertError);
}

TEST_F(ImageInfoTest, DerivedDatePrefersTheFirstSourceThatHoldsADate) {
  ExifReader reader;
  ImageInfo info;
  // An all-zero DateTimeOriginal is shown as empty text and counts as no date. DateTime therefore
  // wins, and the IPTC date of 2005 is not used.
  info.AddEXIFTag(reader, Entry(0x9003, kExifAscii, "DateTimeOriginal", {}, "0000:00:00 00:00:00"),
                  1, 0);
  info.AddEXIFTag(reader, Entry(0x0132, kExifAscii, "DateTime", {}, "2006:08:15 14:03:27"), 1, 0);
  info.AddIptcValue("Date Created", "20050101");
  info.AddDerived();
  EXPECT_EQ(Text(info, "EXIF-DATETIMEORIGINAL"), "");
  EXPECT_EQ(Text(info, "CALC-DATE-CREATED"), "2006-08-15 14:03:27");

  ImageInfo wrong_class;
  wrong_class.AddIptcValue("Keywords", "x");
  // An EXIF-EXPOSURETIME that is a string attribute, and not the class AddDerived works with,
  // makes AddDerived throw MetadataError.
  auto exposure = std::make_unique<ImageAttributeString>("EXIF-EXPOSURETIME", 0x829a, 1, nullptr);
  exposure->SetValue(0, "1/250");
  wrong_class.AddAttribute(std::move(exposure));
  EXPECT_THROW(wrong_class.AddDerived(), MetadataError);
}

TEST_F(ImageInfoTest, FindAttributeAndNames) {
  ImageInfo info;
  info.AddIptcValue("City", "Kiel");
  // Two errors from the same source both stay in the list; reading ERROR-EXIF by name gives the
  // later one.
  info.AddError("EXIF", "first");
  info.AddError("EXIF", "second");
  auto a = std::make_unique<ImageAttributeString>("EXIF-MAKE", 0x010f, 1, nullptr);
  a->SetValue(0, "A");
  info.AddAttribute(std::move(a));
  auto b = std::make_unique<ImageAttributeString>("EXIF-MAKE", 0x0110, 1, nullptr);
  b->SetValue(0, "B");
  info.AddAttribute(std::move(b));

  EXPECT_EQ(info.FindAttribute("exif-make")->AsText(), "B");
  EXPECT_EQ(info.FindAttribute("exif-make", 0x010f)->AsText(), "A");
  // A tag id that no attribute carries gives null, and a shortened name does not match.
  EXPECT_EQ(info.FindAttribute("EXIF-MAKE", 0x9999), nullptr);
  EXPECT_EQ(info.FindAttribute("EXIF-MAK"), nullptr);
  EXPECT_EQ(Text(info, "ERROR-EXIF"), "second");
  // IPTC attributes carry tag id -1, so asking with 5 finds nothing, and the "-" fallback comes
  // back.
  EXPECT_EQ(info.MetadataText("IPTC-CITY", 5, "-", -1, ""), "-");
  // The list stays sorted by name, ignoring case, whatever the insertion order.
  for (int i = 1; i < info.AttributeCount(); ++i) {
    EXPECT_LE(
        QString::fromStdString(info.AttributeAt(i - 1)->Name())
            .compare(QString::fromStdString(info.AttributeAt(i)->Name()), Qt::CaseInsensitive),
        0);
  }

  // Slash, dot and space become '-', and so does each non-ASCII letter: "Größe 1" gives "Gr--e-1",
  // one dash each for ö and ß.
  EXPECT_EQ(ImageInfo::AttributeName("IPTC-PROVINCE/STATE"), "IPTC-PROVINCE-STATE");
  EXPECT_EQ(ImageInfo::AttributeName("EXIF-TIFF/EPSTANDARDID"), "EXIF-TIFF-EPSTANDARDID");
  EXPECT_EQ(ImageInfo::AttributeName("ERROR-TImageInfo.AddEXIFTag"), "ERROR-TImageInfo-AddEXIFTag");
  EXPECT_EQ(ImageInfo::AttributeName("Größe 1"), "Gr--e-1");
  // The descriptor is found by tag and a name that ignores case. Its Name keeps the canonical
  // spelling.
  EXPECT_EQ(ImageInfo::FindFormatDescriptor(0x829d, "fnumber")->Name, "FNumber");
}

TEST_F(ImageInfoTest, ParseExifDateTime) {
  struct Case {
    const char* text;
    int year, month, day, hour, minute, second;  // year 0: result 0
  };
  // Seconds that are not digits count as 0 and still give a date. An impossible day, a zero date,
  // a missing time, a double space, hour 24 and empty text all give 0.
  const Case cases[] = {
      {"2006:08:15 14:03:27", 2006, 8, 15, 14, 3, 27},
      {"2000:02:29 00:00:00", 2000, 2, 29, 0, 0, 0},
      {"2006:08:15 14:03:xx", 2006, 8, 15, 14, 3, 0},
      {"2001:02:29 00:00:00", 0, 0, 0, 0, 0, 0},
      {"0000:00:00 00:00:00", 0, 0, 0, 0, 0, 0},
      {"2006:08:15", 0, 0, 0, 0, 0, 0},
      {"2006:08:15  14:03:27", 0, 0, 0, 0, 0, 0},
      {"2006:08:15 24:00:00", 0, 0, 0, 0, 0, 0},
      {"", 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const DateTime expected =
        c.year == 0 ? 0 : *DateTimeValueOf(c.year, c.month, c.day, c.hour, c.minute, c.second);
    EXPECT_DOUBLE_EQ(ImageInfo::ParseExifDateTime(c.text), expected) << c.text;
  }
}

// The same content is built in both byte orders, and each must read back identically.
TEST_F(ImageInfoTest, ReadsABuiltJpegInBothByteOrders) {
  for (const bool little : {true, false}) {
    ExifBuilder b(little);
    b.Ascii(ExifIfd::k0, 0x010f, "Canon")
        .Ascii(ExifIfd::k0, 0x0110, "Canon EOS 5D")
        .Ascii(ExifIfd::k0, 0x010e, "Caf\xE9 am Hafen")  // Windows-1252
        .Ascii(ExifIfd::k0, 0x013b, "J\xC3\xBCrgen")     // UTF-8
        .Short(ExifIfd::k0, 0x0112, {8})
        .Bytes(ExifIfd::k0, 0x9c9b, 1, ExifBuilder::Ucs2Le(u"Möwe über dem Meer"))
        .Ascii(ExifIfd::kExif, 0x9003, "2006:08:15 14:03:27")
        .Rational(ExifIfd::kExif, 0x829a, {{1, 250}})
        .Rational(ExifIfd::kExif, 0x9202, {{4970854, 1000000}})
        .Short(ExifIfd::kExif, 0x8827, {400})
        .Rational(ExifIfd::kExif, 0x920a, {{50, 1}})
        .Rational(ExifIfd::kExif, 0x9204, {{-2, 3}}, true)
        .Bytes(ExifIfd::kExif, 0x9000, 7, {'0', '2', '3', '0'})
        .Short(ExifIfd::kExif, 0xa434, {1})
        .Ascii(ExifIfd::kGps, 0x0001, "S")
        .Rational(ExifIfd::kGps, 0x0002, {{48, 1}, {8, 1}, {1500, 100}})
        .Ascii(ExifIfd::kGps, 0x0003, "W")
        .Rational(ExifIfd::kGps, 0x0004, {{11, 1}, {30, 1}, {0, 1}})
        .Short(ExifIfd::k1, 0x0112, {1})
        .Rational(ExifIfd::k1, 0x011a, {{180, 1}});
    // The comment starts with an 8-byte "UNICODE" header followed by UTF-16 units in the file's
    // own byte order, so the reader has to swap them per file.
    std::vector<std::uint8_t> comment = {'U', 'N', 'I', 'C', 'O', 'D', 'E', 0};
    for (char16_t c : std::u16string(u"Grüße")) {
      if (little) {
        comment.insert(comment.end(),
                       {static_cast<std::uint8_t>(c & 0xFF), static_cast<std::uint8_t>(c >> 8)});
      } else {
        comment.insert(comment.end(),
                       {static_cast<std::uint8_t>(c >> 8), static_cast<std::uint8_t>(c & 0xFF)});
      }
    }
    b.Bytes(ExifIfd::kExif, 0x9286, 7, comment);
    // Dataset 2:25 appears twice and gives two keywords. The UTF-8 bytes of 2:90 must read as
    // Köln, and 2:200 becomes IPTC-CUSTOM-200.
    b.Iptc(1, 90, "\x1B%G")
        .Iptc(2, 25, "Hafen")
        .Iptc(2, 25, "Boot")
        .Iptc(2, 55, "20060815")
        .Iptc(2, 90, "K\xC3\xB6ln")
        .Iptc(2, 200, "custom");

    ImageInfo info;
    // be.JPEG is still read as a JPEG, so the extension is matched here without regard to case.
    info.ReadFromFile(Write(little ? "le.jpg" : "be.JPEG", b.Jpeg()));
    SCOPED_TRACE(little ? "little-endian" : "big-endian");
    EXPECT_EQ(Text(info, "EXIF-MAKE"), "Canon");
    EXPECT_EQ(Text(info, "EXIF-MODEL"), "Canon EOS 5D");
    EXPECT_EQ(Text(info, "EXIF-IMAGEDESCRIPTION"), "Café am Hafen");
    EXPECT_EQ(Text(info, "EXIF-ARTIST"), "Jürgen");
    EXPECT_EQ(Text(info, "EXIF-TITLE"), "Möwe über dem Meer");
    EXPECT_EQ(Text(info, "EXIF-USERCOMMENT"), "Grüße");
    EXPECT_EQ(Text(info, "EXIF-DATETIMEORIGINAL"), "2006-08-15 14:03:27");
    EXPECT_EQ(Text(info, "CALC-DATE-CREATED"), "2006-08-15 14:03:27");
    EXPECT_EQ(Text(info, "CALC-EXPOSURETIME"), "1/250 s");
    EXPECT_EQ(Text(info, "CALC-FNUMBER"), "f/5,6");
    EXPECT_EQ(Text(info, "EXIF-ISOSPEEDRATINGS"), "ISO 400");
    EXPECT_EQ(Text(info, "EXIF-FOCALLENGTH"), "50 mm");
    EXPECT_EQ(Text(info, "EXIF-EXPOSUREBIASVALUE"), "-0,667");
    EXPECT_EQ(Text(info, "EXIF-EXIFVERSION"), "V2,30");
    EXPECT_EQ(info.FindAttribute("EXIF-ORIENTATION")->GetAsInteger(0), 8) << "IFD0's, not IFD1's";
    EXPECT_EQ(Text(info, "EXIF-XRESOLUTION"), "180");
    EXPECT_EQ(Text(info, "CALC-GPSLATITUDE-SIG"), "-48,1375");
    EXPECT_EQ(Text(info, "CALC-GPSLONGITUDE-SIG"), "-11,5");
    EXPECT_EQ(Text(info, "CALC-GPSLONGITUDE-MIN"), "30");
    EXPECT_EQ(Text(info, "IPTC-KEYWORDS"), "Hafen, Boot");
    EXPECT_EQ(Text(info, "IPTC-DATE-CREATED"), "2006-08-15 00:00:00");
    EXPECT_EQ(Text(info, "IPTC-CITY"), "Köln");
    EXPECT_EQ(Text(info, "IPTC-CUSTOM-0"), kNone) << "no record version dataset in this file";
    EXPECT_EQ(Text(info, "IPTC-CUSTOM-200"), "custom");
    EXPECT_EQ(Text(info, "ERROR-TImageInfo-AddEXIFTag"),
              "Format descriptor for tag LENSMODEL not found");
    // Orientation 8 gives 90, whatever value is passed in.
    EXPECT_EQ(ApplyExifOrientation(Write("o.jpg", b.Jpeg()), 0), 90);
  }
}

// A big-endian TIFF is read under the .tif, .TIFF and .nef extensions alike. The width of 3008
// shows with a grouping point and the unit "pixels", and FNumber 28/10 gives f/2,8. Orientation 3
// gives 180, replacing the 90 passed in.
TEST_F(ImageInfoTest, ReadsABuiltTiff) {
  ExifBuilder b(false);
  b.Long(ExifIfd::k0, 0x0100, {3008})
      .Long(ExifIfd::k0, 0x0101, {2000})
      .Ascii(ExifIfd::k0, 0x010f, "NIKON CORPORATION")
      .Short(ExifIfd::k0, 0x0112, {3})
      .Rational(ExifIfd::kExif, 0x829d, {{28, 10}});
  for (const char* name : {"a.tif", "a.TIFF", "a.nef"}) {
    ImageInfo info;
    info.ReadFromFile(Write(name, b.Tiff()));
    EXPECT_EQ(Text(info, "EXIF-IMAGEWIDTH"), "3.008 pixels") << name;
    EXPECT_EQ(Text(info, "EXIF-MAKE"), "NIKON CORPORATION") << name;
    EXPECT_EQ(Text(info, "CALC-FNUMBER"), "f/2,8") << name;
  }
  EXPECT_EQ(ApplyExifOrientation(Write("b.tif", b.Tiff()), 90), 180);
}

TEST_F(ImageInfoTest, FilesThatAreNotReadGiveAnEmptyListOrAnError) {
  ExifBuilder b;
  b.Ascii(ExifIfd::k0, 0x010f, "Canon").Short(ExifIfd::k0, 0x0112, {6});
  ImageInfo info;
  // A .png is not read even though it holds JPEG bytes. A missing file gives an empty list, and
  // ApplyExifOrientation returns the value it was given.
  info.ReadFromFile(Write("photo.png", b.Jpeg()));
  EXPECT_EQ(info.AttributeCount(), 0) << "a .png is not read";
  info.ReadFromFile(dir_.path().toStdString() + "/missing.jpg");
  EXPECT_EQ(info.AttributeCount(), 0);
  EXPECT_EQ(ApplyExifOrientation(dir_.path().toStdString() + "/missing.jpg", 90), 90);
  EXPECT_EQ(ApplyExifOrientation(Write("photo2.png", b.Jpeg()), 90), 90);

  // Text under a .jpg name gives exactly one ERROR-GENERAL. rfind at position 0 checks that its
  // text starts with the Exiv2 error prefix.
  info.ReadFromFile(Write("text.jpg", "this is no picture"));
  ASSERT_EQ(info.AttributeCount(), 1);
  EXPECT_EQ(info.AttributeAt(0)->Name(), "ERROR-GENERAL");
  EXPECT_EQ(info.AttributeAt(0)->AsText().rfind("Exiv2::Error : ", 0), 0u)
      << info.AttributeAt(0)->AsText();

  // A bad IPTC date ends the IPTC step with an error; what came before it stays.
  ExifBuilder iptc;
  iptc.Iptc(2, 25, "Hafen").Iptc(2, 55, "2006xx15").Iptc(2, 90, "Kiel");
  info.ReadFromFile(Write("iptc.jpg", iptc.Jpeg()));
  EXPECT_EQ(Text(info, "IPTC-KEYWORDS"), "Hafen");
  // The error text names the exception class, then the message about the bad digits.
  EXPECT_EQ(Text(info, "ERROR-IPTC"), "EConvertError : 'xx' is not a valid integer value");
  EXPECT_EQ(Text(info, "IPTC-CITY"), kNone);

  // A zero APEX denominator costs that one tag.
  ExifBuilder apex;
  apex.Rational(ExifIfd::kExif, 0x9202, {{5, 0}}).Rational(ExifIfd::kExif, 0x920a, {{35, 1}});
  info.ReadFromFile(Write("apex.jpg", apex.Jpeg()));
  EXPECT_EQ(Text(info, "ERROR-EXIF"), "EZeroDivide : Floating point division by zero");
  // The focal length after the bad tag is still read. CALC-FNUMBER is missing because the
  // ApertureValue was lost.
  EXPECT_EQ(Text(info, "EXIF-FOCALLENGTH"), "35 mm");
  EXPECT_EQ(Text(info, "CALC-FNUMBER"), kNone);
}

}  // namespace
}  // namespace lumivo
