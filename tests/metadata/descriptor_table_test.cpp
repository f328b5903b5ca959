#include "metadata/descriptor_table.h"

#include <gtest/gtest.h>

#include <string>

#include "metadata/value_formatters.h"

namespace lumivo {
namespace {

TEST(DescriptorTable, HasAllRowsInGroups) {
  EXPECT_EQ(DescriptorTable().size(), 434u);
  struct Group {
    TDescriptorGroup group;
    std::size_t rows;
    std::string_view prefix;
  };
  const Group groups[] = {
      {TDescriptorGroup::kStandard, 251, ""}, {TDescriptorGroup::kGps, 31, ""},
      {TDescriptorGroup::kNikon2, 11, "NIKON"}, {TDescriptorGroup::kNikon3, 28, "NIKON"},
      {TDescriptorGroup::kOlympus, 33, "OLYMPUS"}, {TDescriptorGroup::kCasio, 26, "CASIO"},
      {TDescriptorGroup::kFuji, 18, "FUJI"}, {TDescriptorGroup::kCanon, 16, "CANON"},
      {TDescriptorGroup::kEpson, 12, "EPSON"}, {TDescriptorGroup::kSanyo, 6, "SANYO"},
      {TDescriptorGroup::kMinolta, 2, "MINOLTA"},
  };
  const TEXIFFrmtDesc* next = DescriptorTable().data();
  for (const Group& g : groups) {
    const auto rows = DescriptorGroupRows(g.group);
    EXPECT_EQ(rows.size(), g.rows) << g.prefix;
    EXPECT_EQ(rows.data(), next) << "groups follow each other in table order";
    next = rows.data() + rows.size();
    for (const TEXIFFrmtDesc& row : rows) {
      EXPECT_EQ(row.Prefix, g.prefix) << row.Name;
      EXPECT_LE(row.Kind, 6) << row.Name;
    }
  }
}

TEST(DescriptorTable, SampleRowsOfEveryGroup) {
  struct Row {
    TDescriptorGroup group;
    std::size_t position;  // within its group
    std::uint16_t tag;
    std::string_view name;
    std::uint8_t kind;
    std::string_view format;
  };
  const Row rows[] = {
      {TDescriptorGroup::kStandard, 0, 0x0001, "InteroperabilityIndex", 1, ""},
      {TDescriptorGroup::kStandard, 1, 0x0002, "InteroperabilityVersion", 4, "VX.00"},
      {TDescriptorGroup::kStandard, 5, 0x0100, "ImageWidth", 4, "XXX,XXX,XXX \"pixels\""},
      {TDescriptorGroup::kStandard, 16, 0x0112, "Orientation", 6, ""},
      {TDescriptorGroup::kStandard, 38, 0x0132, "DateTime", 5, ""},
      {TDescriptorGroup::kStandard, 161, 0x829d, "FNumber", 4, "\"f/\"XXX,XXX,XXX.XX"},
      {TDescriptorGroup::kStandard, 162, 0x83bb, "IPTC/NAA", 0, ""},
      {TDescriptorGroup::kStandard, 214, 0x9c9e, "Keywords", 1, ""},
      {TDescriptorGroup::kStandard, 232, 0xa216, "TIFF/EPStandardID", 0, ""},
      {TDescriptorGroup::kStandard, 241, 0xa405, "FocalLengthin35mmFilm", 4,
       "XXX,XXX,XXX.XX \"mm\""},
      {TDescriptorGroup::kStandard, 250, 0x0000, "Unknown", 1, ""},
      {TDescriptorGroup::kGps, 0, 0x0000, "GPSVersionID", 4, ""},
      {TDescriptorGroup::kGps, 2, 0x0002, "GPSLatitude", 4, "XX0.XXXXXX"},
      {TDescriptorGroup::kGps, 6, 0x0006, "GPSAltitude", 4, "XX0.XX"},
      {TDescriptorGroup::kGps, 23, 0x0017, "GPSDestBearingkRef", 1, ""},
      {TDescriptorGroup::kGps, 30, 0x001e, "GPSDifferential", 6, ""},
      {TDescriptorGroup::kNikon2, 0, 0x0002, "FamilyID", 1, ""},
      {TDescriptorGroup::kNikon2, 6, 0x0008, "Focus", 3, ""},
      {TDescriptorGroup::kNikon2, 10, 0x0f00, "Skip", 0, ""},
      {TDescriptorGroup::kNikon3, 1, 0x0002, "ISOSpeed", 4, "\"ISO\" XXX,XXX,XXX"},
      {TDescriptorGroup::kNikon3, 17, 0x0084, "LensInformation", 1, ""},
      {TDescriptorGroup::kNikon3, 27, 0x0f00, "Skip", 0, ""},
      {TDescriptorGroup::kOlympus, 1, 0x0201, "JpegQual", 6, ""},
      {TDescriptorGroup::kOlympus, 32, 0x1034, "CompressionRatio", 0, ""},
      {TDescriptorGroup::kCasio, 5, 0x0006, "ObjectDistance", 4, "XXX,XXX,XXX \"mm\""},
      {TDescriptorGroup::kCasio, 25, 0x001a, "Skip", 0, ""},
      {TDescriptorGroup::kFuji, 0, 0x0000, "Version", 4, "VX.00"},
      {TDescriptorGroup::kFuji, 13, 0x1100, "ContTake/Bracket", 6, ""},
      {TDescriptorGroup::kCanon, 1, 0x0001, "ExposureInfo1", 1, ""},
      {TDescriptorGroup::kCanon, 11, 0x000c, "CameraSerialNumber", 4, ""},
      {TDescriptorGroup::kEpson, 0, 0x0200, "Special Mode", 0, ""},
      {TDescriptorGroup::kEpson, 10, 0x0300, "??", 0, ""},
      {TDescriptorGroup::kEpson, 11, 0x0f00, "skip", 0, ""},
      {TDescriptorGroup::kSanyo, 5, 0x0f00, "DataDump", 0, ""},
      {TDescriptorGroup::kMinolta, 0, 0x0000, "ModelID", 0, ""},
      {TDescriptorGroup::kMinolta, 1, 0x0e00, "PIMdata", 0, ""},
  };
  for (const Row& r : rows) {
    const auto group = DescriptorGroupRows(r.group);
    ASSERT_LT(r.position, group.size()) << r.name;
    const TEXIFFrmtDesc& row = group[r.position];
    EXPECT_EQ(row.Tag, r.tag) << r.name;
    EXPECT_EQ(row.Name, r.name);
    EXPECT_EQ(row.Kind, r.kind) << r.name;
    EXPECT_EQ(row.Format, r.format) << r.name;
  }
}

TEST(DescriptorTable, OnlyExposureRowsHaveTheSecondsFormatter) {
  int with_formatter = 0;
  for (const TEXIFFrmtDesc& row : DescriptorTable()) {
    if (row.Formatter == nullptr) continue;
    ++with_formatter;
    EXPECT_TRUE(row.Name == "ExposureTime" || row.Name == "ShutterSpeedValue") << row.Name;
    EXPECT_EQ(row.Formatter, &FormatExposureSeconds);
  }
  EXPECT_EQ(with_formatter, 2);
}

TEST(DescriptorTable, FindsTheFirstRowByTagAndNameIgnoringCase) {
  const TEXIFFrmtDesc* make = FindFormatDescriptor(0x010f, "MAKE");
  ASSERT_NE(make, nullptr);
  EXPECT_EQ(make->Name, "Make");
  EXPECT_EQ(FindFormatDescriptor(0x010f, "Model"), nullptr);
  EXPECT_EQ(FindFormatDescriptor(0x1234, "Make"), nullptr);

  // CASIO WhiteBalance 0007 comes after NIKON WhiteBalance 0007: the plain search finds the
  // Nikon row, the search by maker the Casio one.
  const TEXIFFrmtDesc* first = FindFormatDescriptor(0x0007, "WHITEBALANCE");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Prefix, "NIKON");
  const TEXIFFrmtDesc* casio = FindFormatDescriptor(0x0007, "WhiteBalance", "CASIO");
  ASSERT_NE(casio, nullptr);
  EXPECT_EQ(casio->Prefix, "CASIO");
  EXPECT_EQ(casio->Kind, 6);
  EXPECT_EQ(FindFormatDescriptor(0x0007, "WhiteBalance", ""), nullptr);

  const TEXIFFrmtDesc* gps = FindGroupDescriptor(TDescriptorGroup::kGps, 0x0002);
  ASSERT_NE(gps, nullptr);
  EXPECT_EQ(gps->Name, "GPSLatitude");
  EXPECT_EQ(FindGroupDescriptor(TDescriptorGroup::kStandard, 0x0002)->Name,
            "InteroperabilityVersion");
  EXPECT_EQ(FindGroupDescriptor(TDescriptorGroup::kMinolta, 0x0001), nullptr);
}

TEST(DescriptorTable, FixedDescriptors) {
  EXPECT_EQ(kIptcDateTimeDescriptor.Name, "DateTime");
  EXPECT_EQ(kIptcDateTimeDescriptor.Kind, 5);
  EXPECT_EQ(kCalcExposureRawDescriptor.Name, "CalcExposureTimeRaw");
  EXPECT_EQ(kCalcExposureRawDescriptor.Kind, 3);
  EXPECT_EQ(kCalcExposureRawDescriptor.Formatter, &FormatExposure);
  EXPECT_EQ(kGpsDegreesMinutesDescriptor.Format, "XX0");
  EXPECT_EQ(kGpsSecondsDescriptor.Format, "XX0.XX");
  EXPECT_EQ(kGpsSignedDescriptor.Format, "XX0.XXXXXX");
  for (const TEXIFFrmtDesc* d : {&kIptcDateTimeDescriptor, &kCalcExposureRawDescriptor,
                                 &kGpsDegreesMinutesDescriptor, &kGpsSecondsDescriptor,
                                 &kGpsSignedDescriptor}) {
    EXPECT_EQ(d->Tag, 0);
    EXPECT_TRUE(d->Prefix.empty());
  }
}

}  // namespace
}  // namespace lumivo
