/*
 * Pins the contents of the EXIF descriptor table and its lookups. The table is one array split
 * into consecutive groups, the standard and GPS rows first and then the maker groups;
 * DescriptorGroupRows returns each group as a span over that array. Find functions look rows up by
 * tag and name, optionally restricted to a maker prefix, or by group and tag. Fixed descriptors
 * outside the table are checked separately.
 */
#include "metadata/descriptor_table.h"

#include <gtest/gtest.h>

#include <string>

#include "metadata/value_formatters.h"

namespace lumivo {
namespace {

// The group sizes add up to the 434 table rows, and each span must start where the previous one
// ended, so together the groups cover the whole table with no gap or overlap.
TEST(DescriptorTable, HasAllRowsInGroups) {
  EXPECT_EQ(DescriptorTable().size(), 434u);
  struct Group {
    DescriptorGroup group;
    std::size_t rows;
    std::string_view prefix;
  };
  const Group groups[] = {
      {DescriptorGroup::kStandard, 251, ""},      {DescriptorGroup::kGps, 31, ""},
      {DescriptorGroup::kNikon2, 11, "NIKON"},    {DescriptorGroup::kNikon3, 28, "NIKON"},
      {DescriptorGroup::kOlympus, 33, "OLYMPUS"}, {DescriptorGroup::kCasio, 26, "CASIO"},
      {DescriptorGroup::kFuji, 18, "FUJI"},       {DescriptorGroup::kCanon, 16, "CANON"},
      {DescriptorGroup::kEpson, 12, "EPSON"},     {DescriptorGroup::kSanyo, 6, "SANYO"},
      {DescriptorGroup::kMinolta, 2, "MINOLTA"},
  };
  // Walks the table's storage alongside the groups to prove that contiguity.
  const ExifFormatDescriptor* next = DescriptorTable().data();
  for (const Group& g : groups) {
    const auto rows = DescriptorGroupRows(g.group);
    EXPECT_EQ(rows.size(), g.rows) << g.prefix;
    EXPECT_EQ(rows.data(), next) << "groups follow each other in table order";
    next = rows.data() + rows.size();
    for (const ExifFormatDescriptor& row : rows) {
      // Standard and GPS rows have an empty prefix, and every maker row carries its group's
      // prefix.
      EXPECT_EQ(row.Prefix, g.prefix) << row.Name;
      // Kind is bounded by 6 in every row.
      EXPECT_LE(row.Kind, 6) << row.Name;
    }
  }
}

// Spot checks at fixed positions inside each group, first and last rows included, so that
// inserting, dropping or reordering a row shows up here.
TEST(DescriptorTable, SampleRowsOfEveryGroup) {
  struct Row {
    DescriptorGroup group;
    // Counted from the start of its group, not of the whole table.
    std::size_t position;  // within its group
    std::uint16_t tag;
    std::string_view name;
    std::uint8_t kind;
    std::string_view format;
  };
  const Row rows[] = {
      {DescriptorGroup::kStandard, 0, 0x0001, "InteroperabilityIndex", 1, ""},
      {DescriptorGroup::kStandard, 1, 0x0002, "InteroperabilityVersion", 4, "VX.00"},
      {DescriptorGroup::kStandard, 5, 0x0100, "ImageWidth", 4, "XXX,XXX,XXX \"pixels\""},
      {DescriptorGroup::kStandard, 16, 0x0112, "Orientation", 6, ""},
      {DescriptorGroup::kStandard, 38, 0x0132, "DateTime", 5, ""},
      {DescriptorGroup::kStandard, 161, 0x829d, "FNumber", 4, "\"f/\"XXX,XXX,XXX.XX"},
      {DescriptorGroup::kStandard, 162, 0x83bb, "IPTC/NAA", 0, ""},
      {DescriptorGroup::kStandard, 214, 0x9c9e, "Keywords", 1, ""},
      {DescriptorGroup::kStandard, 232, 0xa216, "TIFF/EPStandardID", 0, ""},
      {DescriptorGroup::kStandard, 241, 0xa405, "FocalLengthin35mmFilm", 4,
       "XXX,XXX,XXX.XX \"mm\""},
      {DescriptorGroup::kStandard, 250, 0x0000, "Unknown", 1, ""},
      {DescriptorGroup::kGps, 0, 0x0000, "GPSVersionID", 4, ""},
      {DescriptorGroup::kGps, 2, 0x0002, "GPSLatitude", 4, "XX0.XXXXXX"},
      {DescriptorGroup::kGps, 6, 0x0006, "GPSAltitude", 4, "XX0.XX"},
      {DescriptorGroup::kGps, 23, 0x0017, "GPSDestBearingkRef", 1, ""},
      {DescriptorGroup::kGps, 30, 0x001e, "GPSDifferential", 6, ""},
      {DescriptorGroup::kNikon2, 0, 0x0002, "FamilyID", 1, ""},
      {DescriptorGroup::kNikon2, 6, 0x0008, "Focus", 3, ""},
      {DescriptorGroup::kNikon2, 10, 0x0f00, "Skip", 0, ""},
      {DescriptorGroup::kNikon3, 1, 0x0002, "ISOSpeed", 4, "\"ISO\" XXX,XXX,XXX"},
      {DescriptorGroup::kNikon3, 17, 0x0084, "LensInformation", 1, ""},
      {DescriptorGroup::kNikon3, 27, 0x0f00, "Skip", 0, ""},
      {DescriptorGroup::kOlympus, 1, 0x0201, "JpegQual", 6, ""},
      {DescriptorGroup::kOlympus, 32, 0x1034, "CompressionRatio", 0, ""},
      {DescriptorGroup::kCasio, 5, 0x0006, "ObjectDistance", 4, "XXX,XXX,XXX \"mm\""},
      {DescriptorGroup::kCasio, 25, 0x001a, "Skip", 0, ""},
      {DescriptorGroup::kFuji, 0, 0x0000, "Version", 4, "VX.00"},
      {DescriptorGroup::kFuji, 13, 0x1100, "ContTake/Bracket", 6, ""},
      {DescriptorGroup::kCanon, 1, 0x0001, "ExposureInfo1", 1, ""},
      {DescriptorGroup::kCanon, 11, 0x000c, "CameraSerialNumber", 4, ""},
      {DescriptorGroup::kEpson, 0, 0x0200, "Special Mode", 0, ""},
      {DescriptorGroup::kEpson, 10, 0x0300, "??", 0, ""},
      {DescriptorGroup::kEpson, 11, 0x0f00, "skip", 0, ""},
      {DescriptorGroup::kSanyo, 5, 0x0f00, "DataDump", 0, ""},
      {DescriptorGroup::kMinolta, 0, 0x0000, "ModelID", 0, ""},
      {DescriptorGroup::kMinolta, 1, 0x0e00, "PIMdata", 0, ""},
  };
  // The bounds assertion stops the test before indexing past a shorter group.
  for (const Row& r : rows) {
    const auto group = DescriptorGroupRows(r.group);
    ASSERT_LT(r.position, group.size()) << r.name;
    const ExifFormatDescriptor& row = group[r.position];
    EXPECT_EQ(row.Tag, r.tag) << r.name;
    // Names are compared exactly as stored, spaces and unusual spellings included, because entries
    // and lookups use these exact strings.
    EXPECT_EQ(row.Name, r.name);
    EXPECT_EQ(row.Kind, r.kind) << r.name;
    EXPECT_EQ(row.Format, r.format) << r.name;
  }
}

// Exactly two rows carry a formatter, both pointing at FormatExposureSeconds; every other row has
// a null Formatter.
TEST(DescriptorTable, OnlyExposureRowsHaveTheSecondsFormatter) {
  int with_formatter = 0;
  for (const ExifFormatDescriptor& row : DescriptorTable()) {
    if (row.Formatter == nullptr) continue;
    ++with_formatter;
    EXPECT_TRUE(row.Name == "ExposureTime" || row.Name == "ShutterSpeedValue") << row.Name;
    EXPECT_EQ(row.Formatter, &FormatExposureSeconds);
  }
  EXPECT_EQ(with_formatter, 2);
}

TEST(DescriptorTable, FindsTheFirstRowByTagAndNameIgnoringCase) {
  // The name is matched ignoring case, but the row's stored spelling is returned.
  const ExifFormatDescriptor* make = FindFormatDescriptor(0x010f, "MAKE");
  ASSERT_NE(make, nullptr);
  EXPECT_EQ(make->Name, "Make");
  // Tag and name must both match: a known tag with another row's name finds nothing.
  EXPECT_EQ(FindFormatDescriptor(0x010f, "Model"), nullptr);
  EXPECT_EQ(FindFormatDescriptor(0x1234, "Make"), nullptr);

  // CASIO WhiteBalance 0007 comes after NIKON WhiteBalance 0007: the plain search finds the
  // Nikon row, the search by maker the Casio one.
  const ExifFormatDescriptor* first = FindFormatDescriptor(0x0007, "WHITEBALANCE");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Prefix, "NIKON");
  const ExifFormatDescriptor* casio = FindFormatDescriptor(0x0007, "WhiteBalance", "CASIO");
  ASSERT_NE(casio, nullptr);
  EXPECT_EQ(casio->Prefix, "CASIO");
  EXPECT_EQ(casio->Kind, 6);
  // An empty prefix only matches rows whose prefix is empty, and none of those is this tag and
  // name, so the result is null rather than the first match from the plain search.
  EXPECT_EQ(FindFormatDescriptor(0x0007, "WhiteBalance", ""), nullptr);

  // Lookup by group uses the tag alone, so the same tag 0x0002 gives different rows in the GPS and
  // standard groups.
  const ExifFormatDescriptor* gps = FindGroupDescriptor(DescriptorGroup::kGps, 0x0002);
  ASSERT_NE(gps, nullptr);
  EXPECT_EQ(gps->Name, "GPSLatitude");
  EXPECT_EQ(FindGroupDescriptor(DescriptorGroup::kStandard, 0x0002)->Name,
            "InteroperabilityVersion");
  EXPECT_EQ(FindGroupDescriptor(DescriptorGroup::kMinolta, 0x0001), nullptr);
}

// Descriptors defined outside the table: all of them have tag 0 and an empty prefix, so table
// lookups never return them.
TEST(DescriptorTable, FixedDescriptors) {
  EXPECT_EQ(kIptcDateTimeDescriptor.Name, "DateTime");
  EXPECT_EQ(kIptcDateTimeDescriptor.Kind, 5);
  EXPECT_EQ(kCalcExposureRawDescriptor.Name, "CalcExposureTimeRaw");
  EXPECT_EQ(kCalcExposureRawDescriptor.Kind, 3);
  EXPECT_EQ(kCalcExposureRawDescriptor.Formatter, &FormatExposure);
  EXPECT_EQ(kGpsDegreesMinutesDescriptor.Format, "XX0");
  EXPECT_EQ(kGpsSecondsDescriptor.Format, "XX0.XX");
  EXPECT_EQ(kGpsSignedDescriptor.Format, "XX0.XXXXXX");
  for (const ExifFormatDescriptor* d :
       {&kIptcDateTimeDescriptor, &kCalcExposureRawDescriptor, &kGpsDegreesMinutesDescriptor,
        &kGpsSecondsDescriptor, &kGpsSignedDescriptor}) {
    EXPECT_EQ(d->Tag, 0);
    EXPECT_TRUE(d->Prefix.empty());
  }
}

}  // namespace
}  // namespace lumivo
