/*
 * Exercises ExifReader on IPTC dataset names, on byte-order decoding of single components, and on
 * entries read back from files. Most files are made by ExifBuilder and written into a temporary
 * directory, so every tag, type and byte order is known in advance. Maker-note checks use real
 * sample pictures, and that test is skipped when they are absent. After ReadFile or ReadBuffer,
 * the tests inspect the reader's public fields: Entries, HasExif, HasIptc, LittleEndian and the
 * error fields.
 */
#include "metadata/exif_reader.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "metadata/descriptor_table.h"
#include "metadata/exif_builder.h"
#include "metadata/image_info.h"

namespace lumivo {
namespace {

using testing::ExifBuilder;
using testing::ExifIfd;

// Returns the first entry with both tag and name, or null. The name is needed too, because one tag
// number means different things in different IFDs and groups.
const ExifTagEntry* FindEntry(const ExifReader& reader, std::uint16_t tag,
                              const std::string& name) {
  for (const ExifTagEntry& e : reader.Entries) {
    if (e.Tag == tag && e.Name == name) return &e;
  }
  return nullptr;
}

// Record 2 descriptions, uppercased and given the prefix IPTC-, must map through
// ImageInfo::AttributeName to these attribute names.
TEST(ExifReader, IptcDescriptionsGiveTheAttributeNames) {
  const std::pair<int, const char*> expected[] = {
      {3, "IPTC-OBJECT-TYPE-REF"},
      {4, "IPTC-OBJECT-ATTRIBUTE-REF"},
      {5, "IPTC-OBJECT-NAME"},
      {7, "IPTC-EDIT-STATUS"},
      {8, "IPTC-EDITORIAL-UPDATE"},
      {10, "IPTC-URGENCY"},
      {12, "IPTC-SUBJECT-REFERENCE"},
      {15, "IPTC-CATEGORY"},
      {20, "IPTC-SUPPLEMENTAL-CATEGORY"},
      {22, "IPTC-FIXTURE-ID"},
      {25, "IPTC-KEYWORDS"},
      {26, "IPTC-CONTENT-LOCATION-CODE"},
      {27, "IPTC-CONTENT-LOCATION-NAME"},
      {30, "IPTC-RELEASE-DATE"},
      {35, "IPTC-RELEASE-TIME"},
      {37, "IPTC-EXPIRATION-DATE"},
      {38, "IPTC-EXPIRATION-TIME"},
      {40, "IPTC-SPECIAL-INSTRUCTIONS"},
      {42, "IPTC-ACTION-ADVISED"},
      {45, "IPTC-REFERENCE-SERVICE"},
      {47, "IPTC-REFERENCE-DATE"},
      {50, "IPTC-REFERENCE-NUMBER"},
      {55, "IPTC-DATE-CREATED"},
      {60, "IPTC-TIME-CREATED"},
      {62, "IPTC-DIGITAL-CREATION-DATE"},
      {63, "IPTC-DIGITAL-CREATION-TIME"},
      {65, "IPTC-ORIGINATING-PROGRAM"},
      {70, "IPTC-PROGRAM-VERSION"},
      {75, "IPTC-OBJECT-CYCLE"},
      {80, "IPTC-BYLINE"},
      {85, "IPTC-BYLINE-TITLE"},
      {90, "IPTC-CITY"},
      {92, "IPTC-SUBLOCATION"},
      {95, "IPTC-PROVINCE-STATE"},
      {100, "IPTC-COUNTRY-PRIMARY-LOCATION-CODE"},
      {101, "IPTC-COUNTRY-PRIMARY-LOCATION-NAME"},
      {103, "IPTC-ORIGINAL-TRANSMISSION-REFERENCE"},
      {105, "IPTC-IMAGE-HEADLINE"},
      {110, "IPTC-IMAGE-CREDIT"},
      {115, "IPTC-SOURCE"},
      {116, "IPTC-COPYRIGHT-NOTICE"},
      {118, "IPTC-CONTACT"},
      {120, "IPTC-IMAGE-CAPTION"},
      {122, "IPTC-IMAGE-CAPTION-WRITER"},
      {130, "IPTC-IMAGE-TYPE"},
      {131, "IPTC-IMAGE-ORIENTATION"},
      {135, "IPTC-LANGUAGE-ID"},
  };
  EXPECT_EQ(std::size(expected), 47u);
  std::set<int> described;
  for (const auto& [dataset, name] : expected) {
    std::string upper = IptcDatasetDescription(2, dataset);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(ImageInfo::AttributeName("IPTC-" + upper), name) << dataset;
    described.insert(dataset);
  }
  // Every other dataset number in record 2 falls back to "Custom_" plus the number.
  for (int dataset = 0; dataset < 256; ++dataset) {
    if (described.count(dataset) == 0) {
      EXPECT_EQ(IptcDatasetDescription(2, dataset), "Custom_" + std::to_string(dataset));
    }
  }
  // Other records get the fallback as well, even for a dataset number that record 2 describes.
  EXPECT_EQ(IptcDatasetDescription(8, 10), "Custom_10");
}

TEST(ExifReader, ComponentValuesInTheFilesByteOrder) {
  ExifReader reader;
  const std::uint8_t bytes[] = {0x01, 0x02, 0x03, 0x84, 0, 0, 0, 0};
  // Big-endian reads 01 02 03 84 as 0x01020384, and the single byte 0x84 as a signed byte is -124.
  reader.LittleEndian = false;
  EXPECT_EQ(reader.Int32(bytes), 0x01020384);
  EXPECT_EQ(reader.ComponentValue(kExifShort, bytes), 0x0102);
  EXPECT_EQ(reader.ComponentValue(kExifSByte, std::span(bytes).subspan(3)), -124);
  reader.LittleEndian = true;
  EXPECT_EQ(reader.Int32(bytes), static_cast<std::int32_t>(0x84030201));
  // Little-endian reads bytes 03 84 as 0x8403 = 33795, which as a signed short is 33795 - 65536 =
  // -31741.
  EXPECT_EQ(reader.ComponentValue(kExifSShort, std::span(bytes).subspan(2)), -31741);
  EXPECT_EQ(reader.ComponentValue(kExifLong, bytes), 0x84030201u);
  // Too few bytes for the type, or a type that has no single numeric value, gives 0 instead of a
  // partial read.
  EXPECT_EQ(reader.ComponentValue(kExifDouble, std::span(bytes).first(7)), 0) << "too few bytes";
  EXPECT_EQ(reader.ComponentValue(kExifRational, bytes), 0) << "not a single component type";
  EXPECT_EQ(reader.Int32(std::span(bytes).first(3)), 0);
  // Sizes per TIFF type code; 0 and 13 are not valid types and map to 0.
  const int sizes[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 0};
  for (int type = 0; type < 14; ++type) EXPECT_EQ(ExifComponentSize(type), sizes[type]) << type;
}

TEST(ExifReader, EntriesCarryTableNamesRawBytesAndRoutines) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The same file is built in both byte orders, so every decoded value must be independent of byte
  // order.
  for (const bool little : {true, false}) {
    ExifBuilder b(little);
    b.Short(ExifIfd::k0, 0x0112, {6})
        .Short(ExifIfd::kExif, 0x8827, {0x0102})
        .Short(ExifIfd::kExif, 0x9209, {16})
        .Short(ExifIfd::kExif, 0xa405, {35})
        .Ascii(ExifIfd::kGps, 0x0001, "N")
        .Rational(ExifIfd::kGps, 0x0002, {{48, 1}, {8, 1}, {0, 1}})
        .Rational(ExifIfd::kGps, 0x0007, {{14, 1}, {3, 1}, {27, 1}})
        .Ascii(ExifIfd::kGps, 0x001d, "2006:08:15")
        .Bytes(ExifIfd::k0, 0x02bc, 1, std::vector<std::uint8_t>(300, 'x'))
        .Bytes(ExifIfd::kExif, 0xa302, 7, std::vector<std::uint8_t>(400, 1));
    const std::string path = dir.path().toStdString() + "/e.jpg";
    std::ofstream(path, std::ios::binary) << b.Jpeg();

    ExifReader reader;
    ASSERT_TRUE(reader.ReadFile(path));
    SCOPED_TRACE(little ? "little-endian" : "big-endian");
    EXPECT_TRUE(reader.HasExif);
    EXPECT_FALSE(reader.HasIptc);
    EXPECT_EQ(reader.LittleEndian, little);
    EXPECT_TRUE(reader.ErrorClass.empty()) << reader.ErrorMessage;

    const ExifTagEntry* iso = FindEntry(reader, 0x8827, "ISOSpeedRatings");
    ASSERT_NE(iso, nullptr);
    EXPECT_EQ(iso->Type, kExifShort);
    // Raw keeps the value bytes as they appear in the file, so 0x0102 is 02 01 in the
    // little-endian file.
    const std::vector<std::uint8_t> iso_bytes =
        little ? std::vector<std::uint8_t>{0x02, 0x01} : std::vector<std::uint8_t>{0x01, 0x02};
    EXPECT_EQ(iso->Raw, iso_bytes);
    EXPECT_TRUE(iso->CodeText.empty());

    const ExifTagEntry* orientation = FindEntry(reader, 0x0112, "Orientation");
    ASSERT_NE(orientation, nullptr);
    // Orientation is a coded value, so CodeText starts with the raw code 6 and a colon, while
    // uncoded ISO leaves CodeText empty.
    EXPECT_FALSE(orientation->CodeText.empty()) << "coded value";
    EXPECT_EQ(orientation->CodeText.substr(0, 2), "6:");

    ASSERT_NE(FindEntry(reader, 0xa405, "FocalLengthin35mmFilm"), nullptr)
        << "the table's spelling";
    // The EXIF and GPS pointer fields that the builder adds to IFD0 appear as entries of their
    // own.
    ASSERT_NE(FindEntry(reader, 0x8769, "ExifOffset"), nullptr);
    ASSERT_NE(FindEntry(reader, 0x8825, "GPSInfo"), nullptr);
    EXPECT_EQ(FindEntry(reader, 0x9209, "Flash")->Formatting, ExifFormatting::kOther);
    EXPECT_EQ(FindEntry(reader, 0x0002, "GPSLatitude")->Formatting, ExifFormatting::kGpsPosition);
    // Three rationals of 8 bytes each.
    EXPECT_EQ(FindEntry(reader, 0x0002, "GPSLatitude")->Raw.size(), 24u);
    // The time-stamp text carries the date from the date-stamp entry of the same file, while the
    // date stamp on its own shows midnight.
    EXPECT_EQ(FindEntry(reader, 0x0007, "GPSTimeStamp")->Text, "2006:08:15 14:03:27");
    EXPECT_EQ(FindEntry(reader, 0x001d, "GPSDateStamp")->Text, "2006:08:15 00:00:00");
    EXPECT_EQ(FindEntry(reader, 0x02bc, "ExtensibleMetadataPlatform")->Text, std::string(300, 'x'));
    const ExifTagEntry* cfa = FindEntry(reader, 0xa302, "CFAPattern");
    ASSERT_NE(cfa, nullptr);
    // Undefined-type data is not shown as text; its length is kept and the text only reports the
    // byte count.
    EXPECT_EQ(cfa->UndefinedLength, 400u);
    EXPECT_EQ(cfa->Text, "(400 bytes binary data)");
  }
}

TEST(ExifReader, MakerNotesUnderTheTablesGroups) {
  // LUMIVO_SOURCE_DIR comes from the build; the sample pictures sit beside the source tree and may
  // be missing.
  const std::string samples = std::string(LUMIVO_SOURCE_DIR) + "/../shared/testdata/exif-samples";
  if (!std::filesystem::is_directory(samples))
    GTEST_SKIP() << "sample pictures not found in " << samples;
  struct Case {
    const char* file;
    std::uint16_t tag;
    const char* prefix;
    const char* name;
    const char* text;  // start of the decoded text
  };
  const Case cases[] = {
      {"jpg/Canon_PowerShot_S40.jpg", 0x0009, "CANON", "OwnerName", "Andreas Huggel"},
      {"jpg/Canon_PowerShot_S40.jpg", 0x0001, "CANON", "ExposureInfo1",
       "Macro: Off, Selftimer: Off"},
      {"jpg/Fujifilm_FinePix_E500.jpg", 0x1001, "FUJI", "Sharpness", "Normal"},
      {"jpg/Fujifilm_FinePix_E500.jpg", 0x1100, "FUJI", "ContTake/Bracket", "Off"},
      {"jpg/exif-org/nikon-e950.jpg", 0x0004, "NIKON", "ColorMode", "Color"},
      {"jpg/gps/DSCN0010.jpg", 0x0004, "NIKON", "Quality", "FINE"},
      {"jpg/exif-org/olympus-c960.jpg", 0x0201, "OLYMPUS", "JpegQual", "High Quality (HQ)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ExifReader reader;
    ASSERT_TRUE(reader.ReadFile(samples + "/" + c.file));
    const ExifTagEntry* entry = FindEntry(reader, c.tag, c.name);
    ASSERT_NE(entry, nullptr) << c.name;
    EXPECT_EQ(entry->Prefix, c.prefix);
    // rfind at position 0 checks that Text starts with the expected text, so longer decoded
    // strings still pass.
    EXPECT_EQ(entry->Text.rfind(c.text, 0), 0u) << entry->Text;
    // Every entry with a maker prefix must match a table row under that prefix, so no maker entry
    // uses a name the table lacks.
    for (const ExifTagEntry& e : reader.Entries) {
      if (!e.Prefix.empty()) {
        EXPECT_NE(FindFormatDescriptor(e.Tag, e.Name, e.Prefix), nullptr) << e.Name;
      }
    }
  }
}

// Whether a file is read depends on its extension, matched ignoring case, not on its content: TIFF
// bytes named .nef are read, the same bytes named .cr2 are not, and a name with no dot is not.
TEST(ExifReader, OnlyJpegAndTiffExtensionsAreRead) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ExifBuilder b;
  b.Ascii(ExifIfd::k0, 0x010f, "Canon");
  struct Case {
    const char* name;
    bool tiff;
    bool read;
  };
  const Case cases[] = {{"a.jpg", false, true},  {"a.JPEG", false, true}, {"a.Jpe", false, true},
                        {"a.tif", true, true},   {"a.TIFF", true, true},  {"a.nef", true, true},
                        {"a.png", false, false}, {"a.cr2", true, false},  {"jpg", false, false}};
  for (const Case& c : cases) {
    const std::string path = dir.path().toStdString() + "/" + c.name;
    std::ofstream(path, std::ios::binary) << (c.tiff ? b.Tiff() : b.Jpeg());
    ExifReader reader;
    EXPECT_EQ(reader.ReadFile(path), c.read) << c.name;
    // A skipped file leaves Entries empty, so no earlier data leaks into the result.
    EXPECT_EQ(reader.Entries.empty(), !c.read) << c.name;
  }
  ExifReader reader;
  // A missing file fails without setting ErrorClass.
  EXPECT_FALSE(reader.ReadFile(dir.path().toStdString() + "/missing.jpg"));
  EXPECT_TRUE(reader.ErrorClass.empty());

  const std::string tiff = b.Tiff();
  // ReadBuffer takes TIFF bytes directly, with no file name and so no extension check; a null
  // buffer of size 0 fails.
  EXPECT_TRUE(reader.ReadBuffer(reinterpret_cast<const std::uint8_t*>(tiff.data()), tiff.size()));
  EXPECT_FALSE(reader.ReadBuffer(nullptr, 0));
}

}  // namespace
}  // namespace lumivo
