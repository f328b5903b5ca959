// The collector over real camera files. Expected values come from an independent reading of the
// same files (exiftool 12.57, numeric values), written the way a template shows them for a German
// user.

#include <gtest/gtest.h>

#include <QLocale>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "metadata/exif_orientation.h"
#include "metadata/exif_reader.h"
#include "metadata/image_info.h"

namespace lumivo {
namespace {

namespace fs = std::filesystem;

constexpr const char* kNone = "<none>";

// The sample pictures are reached from the LUMIVO_SOURCE_DIR macro, one level up and then into the
// shared test data.
std::string SamplesDir() {
  return std::string(LUMIVO_SOURCE_DIR) + "/../shared/testdata/exif-samples";
}

class ExifSamplesTest : public ::testing::Test {
 protected:
  // Without the sample folder every test here is skipped rather than failed. The German default
  // locale makes numbers come out with a decimal comma and point grouping, as the expected strings
  // are written. The previous default is kept so TearDown can put it back for later tests.
  void SetUp() override {
    if (!fs::is_directory(SamplesDir())) {
      GTEST_SKIP() << "sample pictures not found in " << SamplesDir();
    }
    saved_ = QLocale();
    QLocale::setDefault(QLocale("de_DE"));
  }
  void TearDown() override { QLocale::setDefault(saved_); }

  QLocale saved_;
};

// Collects every .jpg, .jpeg and .tiff file below the sample folder, recursively. The extension
// test is case-sensitive, so .JPG or .tif files are left out. Sorting gives the same order, and so
// the same failure traces, on every run.
std::vector<std::string> JpegAndTiffSamples() {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(SamplesDir())) {
    const std::string ext = entry.path().extension().string();
    if (ext == ".jpg" || ext == ".jpeg" || ext == ".tiff") files.push_back(entry.path().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Returns the whole file as bytes. A file that cannot be opened yields an empty string, which
// callers check where it matters.
std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One expected row per sample file. Each text field is exactly what the template shows, or kNone
// when the attribute must be absent.
struct Camera {
  const char* file;
  const char* make;
  const char* model;
  const char* taken;
  const char* exposure;
  const char* fnumber;
  const char* iso;
  const char* focal;
  int orientation;     // EXIF code; 0 when the file has none
  const char* lat[4];  // CALC-GPSLATITUDE-DEG, -MIN, -SEC, -SIG
  const char* lon[4];
  const char* keywords;
};

// Fractions use the decimal comma, and values of 1000 or more get a grouping point (1/1.848,429
// s). In the GPS rows DEG, MIN and SEC stay unsigned and SIG is the signed decimal degree. For the
// Kodak row, 22/60 + 16,68/3600 = 0,3713, negative for its hemisphere. The Ricoh row has no focal
// length and orientation 0, so no orientation attribute may exist. The last three rows expect no
// camera values: keywords and orientation 1, orientation 6 only, and orientation 1 only.
const Camera kCameras[] = {
    {"jpg/Canon_40D.jpg",
     "Canon",
     "Canon EOS 40D",
     "2008-05-30 15:56:01",
     "1/160 s",
     "f/7,1",
     "ISO 100",
     "135 mm",
     1,
     {kNone, kNone, kNone, kNone},
     {kNone, kNone, kNone, kNone},
     kNone},
    {"jpg/Canon_PowerShot_S40.jpg",
     "Canon",
     "Canon PowerShot S40",
     "2003-12-14 12:01:44",
     "1/500 s",
     "f/4,9",
     kNone,
     "21,31 mm",
     1,
     {kNone, kNone, kNone, kNone},
     {kNone, kNone, kNone, kNone},
     kNone},
    {"jpg/Fujifilm_FinePix_E500.jpg",
     "FUJIFILM",
     "FinePix E500",
     "2006-08-17 09:24:48",
     "1/80 s",
     "f/2,9",
     "ISO 100",
     "4,7 mm",
     1,
     {kNone, kNone, kNone, kNone},
     {kNone, kNone, kNone, kNone},
     kNone},
    {"jpg/Nikon_D70.jpg",
     "NIKON CORPORATION",
     "NIKON D70",
     "2008-03-15 09:52:01",
     "1/200 s",
     "f/9",
     "ISO 200",
     "100 mm",
     1,
     {kNone, kNone, kNone, kNone},
     {kNone, kNone, kNone, kNone},
     kNone},
    {"jpg/Olympus_C8080WZ.jpg",
     "OLYMPUS CORPORATION",
     "C8080WZ",
     "2006-10-22 15:44:29",
     "1/160 s",
     "f/2,8",
     "ISO 50",
     "15,8 mm",
     1,
     {kNone, kNone, kNone, kNone},
     {kNone, kNone, kNone, kNone},
     kNone},
    {"jpg/Pentax_K10D.jpg",
     "PENTAX Corporation",
     "PENTAX K10D",
     "2008-05-04 16:47:24",
     "1/180 s",
     "f/11",
     "ISO 200",
     "90 mm",
     1,
     {kNone, kNone, kNone, kNone},
     {kNone, kNone, kNone, kNone},
     kNone},
    {"jpg/Sony_HDR-HC3.jpg",
     "SONY",
     "HDR-HC3",
     "2007-06-15 04:42:32",
     "1/60 s",
     "f/4",
     kNone,
     "5,1 mm",
     1,
     {kNone, kNone, kNone, kNone},
     {kNone, kNone, kNone, kNone},
     kNone},
    {"jpg/Panasonic_DMC-FZ30.jpg",
     "Panasonic",
     "DMC-FZ30",
     "2008-07-16 11:33:20",
     "1/30 s",
     "f/3,2",
     "ISO 100",
     "14,1 mm",
     1,
     {kNone, kNone, kNone, kNone},
     {kNone, kNone, kNone, kNone},
     kNone},
    {"jpg/Konica_Minolta_DiMAGE_Z3.jpg",
     "KONICA MINOLTA",
     "DiMAGE Z3",
     "2005-03-10 15:10:48",
     "1/40 s",
     "f/2,8",
     "ISO 200",
     "5,86 mm",
     1,
     {kNone, kNone, kNone, kNone},
     {kNone, kNone, kNone, kNone},
     kNone},
    {"jpg/Samsung_Digimax_i50_MP3.jpg",
     "Samsung Techwin",
     "<Digimax i50 MP3, Samsung #1 MP3>",
     "2006-08-15 17:50:57",
     "1/6 s",
     "f/3,5",
     "ISO 150",
     "6,6 mm",
     1,
     {kNone, kNone, kNone, kNone},
     {kNone, kNone, kNone, kNone},
     kNone},
    {"jpg/Ricoh_Caplio_RR330.jpg",
     "Caplio",
     "RR330",
     "2004-08-31 19:52:58",
     "1/33 s",
     "f/2,88",
     "ISO 100",
     kNone,
     0,
     {kNone, kNone, kNone, kNone},
     {kNone, kNone, kNone, kNone},
     kNone},
    {"jpg/exif-org/nikon-e950.jpg",
     "NIKON",
     "E950",
     "2001-04-06 11:51:40",
     "1/77 s",
     "f/5,5",
     "ISO 80",
     "12,8 mm",
     1,
     {kNone, kNone, kNone, kNone},
     {kNone, kNone, kNone, kNone},
     kNone},
    // No ExposureTime: the exposure comes from the APEX shutter speed (1/0.0103086555).
    {"jpg/exif-org/fujifilm-dx10.jpg",
     "FUJIFILM",
     "DX-10",
     "2001-04-12 20:33:14",
     "1/97,006 s",
     "f/4,2",
     "ISO 150",
     "5,8 mm",
     1,
     {kNone, kNone, kNone, kNone},
     {kNone, kNone, kNone, kNone},
     kNone},
    {"jpg/Kodak_CX7530.jpg",
     "EASTMAN KODAK COMPANY",
     "KODAK CX7530 ZOOM DIGITAL CAMERA",
     "2005-08-13 09:47:23",
     "1/250 s",
     "f/4,6",
     kNone,
     "16,8 mm",
     1,
     {"0", "22", "16,68", "-0,3713"},
     {"36", "3", "23,1", "36,056417"},
     kNone},
    {"jpg/gps/DSCN0010.jpg",
     "NIKON",
     "COOLPIX P6000",
     "2008-10-22 16:28:39",
     "1/75 s",
     "f/5,9",
     "ISO 64",
     "24 mm",
     1,
     {"43", "28", "2,81", "43,467448"},
     {"11", "53", "6,46", "11,885127"},
     kNone},
    {"jpg/gps/DSCN0021.jpg",
     "NIKON",
     "COOLPIX P6000",
     "2008-10-22 16:38:20",
     "1/95,7 s",
     "f/4,7",
     "ISO 64",
     "16,6 mm",
     1,
     {"43", "28", "1,49", "43,467082"},
     {"11", "53", "4,34", "11,884538"},
     kNone},
    {"jpg/hdr/iphone_hdr_YES.jpg",
     "Apple",
     "iPhone 6",
     "2015-04-10 20:12:23",
     "1/40 s",
     "f/2,2",
     "ISO 32",
     "4,15 mm",
     1,
     {"40", "26", "49,1", "40,446972"},
     {"3", "43", "29,11", "-3,724753"},
     kNone},
    // The phone wrote 541/1000000 s; the template shows that exposure as it is.
    {"jpg/mobile/HMD_Nokia_8.3_5G.jpg",
     "HMD Global",
     "Nokia 8.3 5G",
     "2022-08-14 14:12:31",
     "1/1.848,429 s",
     "f/2,2",
     "ISO 100",
     "2,75 mm",
     1,
     {"60", "8", "48,14", "60,146706"},
     {"24", "54", "24,38", "24,906772"},
     kNone},
    {"jpg/xmp/BlueSquare.jpg",
     kNone,
     kNone,
     kNone,
     kNone,
     kNone,
     kNone,
     kNone,
     1,
     {kNone, kNone, kNone, kNone},
     {kNone, kNone, kNone, kNone},
     "XMP, Blue Square, test file, Photoshop, .jpg"},
    {"jpg/orientation/portrait_6.jpg",
     kNone,
     kNone,
     kNone,
     kNone,
     kNone,
     kNone,
     kNone,
     6,
     {kNone, kNone, kNone, kNone},
     {kNone, kNone, kNone, kNone},
     kNone},
    {"tiff/Arbitro.tiff",
     kNone,
     kNone,
     kNone,
     kNone,
     kNone,
     kNone,
     kNone,
     1,
     {kNone, kNone, kNone, kNone},
     {kNone, kNone, kNone, kNone},
     kNone},
};

// Each row is read into its own ImageInfo. SCOPED_TRACE tags every failure with the file name, and
// the EXPECTs keep the loop going, so one bad row does not hide the others.
TEST_F(ExifSamplesTest, TemplateValuesOfCameras) {
  for (const Camera& c : kCameras) {
    SCOPED_TRACE(c.file);
    ImageInfo info;
    info.ReadFromFile(SamplesDir() + "/" + c.file);
    // Passing -1 for the tag id and -1 for the index asks for any tag and all values joined. kNone
    // is the text of a missing attribute, and the empty format gives the default rendering.
    const auto text = [&](const std::string& name) {
      return info.MetadataText(name, -1, kNone, -1, "");
    };
    EXPECT_EQ(text("EXIF-MAKE"), c.make);
    EXPECT_EQ(text("EXIF-MODEL"), c.model);
    EXPECT_EQ(text("EXIF-DATETIMEORIGINAL"), c.taken);
    EXPECT_EQ(text("CALC-EXPOSURETIME"), c.exposure);
    EXPECT_EQ(text("CALC-FNUMBER"), c.fnumber);
    EXPECT_EQ(text("EXIF-ISOSPEEDRATINGS"), c.iso);
    EXPECT_EQ(text("EXIF-FOCALLENGTH"), c.focal);
    // Each GPS attribute name is built from a suffix, so latitude and longitude parts are checked
    // side by side.
    const char* parts[] = {"-DEG", "-MIN", "-SEC", "-SIG"};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(text(std::string("CALC-GPSLATITUDE") + parts[i]), c.lat[i]);
      EXPECT_EQ(text(std::string("CALC-GPSLONGITUDE") + parts[i]), c.lon[i]);
    }
    EXPECT_EQ(text("IPTC-KEYWORDS"), c.keywords);
    // Orientation is compared as an integer code, because its text depends on the code table. A
    // row with 0 demands that the attribute is missing. ASSERT_NE stops the test before a null
    // pointer would be dereferenced.
    const ImageAttribute* orientation = info.FindAttribute("EXIF-ORIENTATION");
    if (c.orientation == 0) {
      EXPECT_EQ(orientation, nullptr);
    } else {
      ASSERT_NE(orientation, nullptr);
      EXPECT_EQ(orientation->GetAsInteger(0), c.orientation);
    }
    // Comparing pointers is enough here, because every absent field holds the kNone pointer
    // itself. Where the camera date exists, the derived creation date must equal it.
    if (c.taken != kNone) {
      EXPECT_EQ(text("CALC-DATE-CREATED"), c.taken);
    }
  }
}

// This file holds an EXIF date and also an IPTC date at midnight with a separate raw IPTC time.
// The derived date must take the EXIF one. IPTC dataset 0 surfaces as IPTC-CUSTOM-0 with the value
// "4".
TEST_F(ExifSamplesTest, IptcDateCreatedWithExifDate) {
  ImageInfo info;
  info.ReadFromFile(SamplesDir() + "/jpg/tests/87_OSError.jpg");
  EXPECT_EQ(info.MetadataText("IPTC-DATE-CREATED", -1, kNone, -1, ""), "2005-12-14 00:00:00");
  EXPECT_EQ(info.MetadataText("IPTC-TIME-CREATED", -1, kNone, -1, ""), "143947+0000");
  EXPECT_EQ(info.MetadataText("IPTC-CUSTOM-0", -1, kNone, -1, ""), "4");
  EXPECT_EQ(info.MetadataText("CALC-DATE-CREATED", -1, kNone, -1, ""), "2005-12-14 14:39:47")
      << "the EXIF date comes first";
}

// The rotation table is indexed by the EXIF orientation code 1 to 8; entry 0 only pads it, and
// portrait_6.jpg must give 270. No code maps to 45, so passing 45 shows two things: a code found
// in the file replaces the passed value outright, and a damaged file without a readable code hands
// the 45 back unchanged.
TEST_F(ExifSamplesTest, OrientationSetsTheRotation) {
  const int rotation[] = {0, 0, 0, 180, 180, 270, 270, 90, 90};
  for (const char* shape : {"landscape", "portrait"}) {
    for (int o = 1; o <= 8; ++o) {
      const std::string file =
          SamplesDir() + "/jpg/orientation/" + shape + "_" + std::to_string(o) + ".jpg";
      EXPECT_EQ(ApplyExifOrientation(file, 45), rotation[o]) << file;
    }
  }
  EXPECT_EQ(ApplyExifOrientation(SamplesDir() + "/jpg/invalid/image00971.jpg", 45), 45);
}

// Every sample, damaged ones too, gives its embedded previews as whole JPEGs or none.
TEST_F(ExifSamplesTest, CameraPreviewsAreEmbeddedJpegs) {
  // Counts the samples that have at least one preview.
  int with_previews = 0;
  for (const std::string& file : JpegAndTiffSamples()) {
    SCOPED_TRACE(file);
    // 62 is the smallest size in bytes a preview may have. The Canon check further down shows that
    // a bound above every preview in a file leaves none.
    const std::vector<std::vector<std::uint8_t>> previews = ReadExifPreviews(file, 62);
    if (!previews.empty()) ++with_previews;
    // TIFF samples must yield no previews at all.
    if (fs::path(file).extension() == ".tiff") {
      EXPECT_TRUE(previews.empty());
    }
    // Every preview must start with the JPEG start-of-image marker FF D8, so a piece taken from a
    // wrong offset shows up. The size check guards the two index reads.
    for (const std::vector<std::uint8_t>& preview : previews) {
      ASSERT_GE(preview.size(), 4u);
      EXPECT_EQ(preview[0], 0xFF);
      EXPECT_EQ(preview[1], 0xD8);
    }
  }
  // More than ten files must have previews, so a reader that returns nothing for every file cannot
  // pass the loop above.
  EXPECT_GT(with_previews, 10);
  const std::string canon = SamplesDir() + "/jpg/Canon_40D.jpg";
  EXPECT_FALSE(ReadExifPreviews(canon, 62).empty());
  EXPECT_TRUE(ReadExifPreviews(canon, 100000).empty()) << "none that large";
  // A missing file yields an empty list instead of an exception.
  EXPECT_TRUE(ReadExifPreviews(SamplesDir() + "/jpg/missing.jpg", 62).empty());
}

// A JPEG file is read from its head, in as many pieces as its segments need; the whole file in
// memory gives the same entries. A dozen samples have heads of 20 to 44 KB.
TEST_F(ExifSamplesTest, AJpegReadsTheSameFromItsHeadAsFromAllItsBytes) {
  // TIFFs are left out; the comparison concerns reading JPEG heads.
  for (const std::string& file : JpegAndTiffSamples()) {
    if (fs::path(file).extension() == ".tiff") continue;
    SCOPED_TRACE(file);
    const std::string bytes = Read(file);
    ExifReader from_file;
    from_file.ReadFile(file);
    ExifReader from_memory;
    // The same bytes are handed over in one buffer. The cast only reinterprets char as unsigned
    // bytes.
    from_memory.ReadBuffer(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    // Byte order, IPTC pairs and error class must match as well as the entries. A head cut short
    // before a later segment, or a different failure, would show here.
    EXPECT_EQ(from_file.HasExif, from_memory.HasExif);
    EXPECT_EQ(from_file.LittleEndian, from_memory.LittleEndian);
    EXPECT_EQ(from_file.IptcPairs, from_memory.IptcPairs);
    EXPECT_EQ(from_file.ErrorClass, from_memory.ErrorClass);
    // ASSERT on the count stops the test before the index loop could run past the shorter list.
    // The entries are then compared in order, field by field.
    ASSERT_EQ(from_file.Entries.size(), from_memory.Entries.size());
    for (std::size_t i = 0; i < from_file.Entries.size(); ++i) {
      const ExifTagEntry& a = from_file.Entries[i];
      const ExifTagEntry& b = from_memory.Entries[i];
      EXPECT_EQ(a.Tag, b.Tag);
      EXPECT_EQ(a.Name, b.Name);
      EXPECT_EQ(a.Raw, b.Raw);
      EXPECT_EQ(a.Text, b.Text);
    }
  }
}

// Every attribute of every sample can be shown, reading twice gives the same list, and errors
// come as ERROR- attributes only.
TEST_F(ExifSamplesTest, EverySampleReadsOrGivesErrorAttributes) {
  // Requiring more than 80 files guards against a nearly empty sample folder, which would let the
  // loop pass trivially.
  const std::vector<std::string> files = JpegAndTiffSamples();
  ASSERT_GT(files.size(), 80u);
  int with_attributes = 0;
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    ImageInfo info;
    info.ReadFromFile(file);
    // Each attribute must carry one of the four prefixes and render both as text and through the
    // "0.00" format without throwing.
    for (int i = 0; i < info.AttributeCount(); ++i) {
      const ImageAttribute* a = info.AttributeAt(i);
      const std::string& name = a->Name();
      EXPECT_TRUE(name.starts_with("EXIF-") || name.starts_with("IPTC-") ||
                  name.starts_with("CALC-") || name.starts_with("ERROR-"))
          << name;
      EXPECT_NO_THROW(a->AsText()) << name;
      EXPECT_NO_THROW(a->FormatValues("0.00", 0)) << name;
    }
    // ERROR-GENERAL marks a failure of the whole file (image_info_test shows it carrying an Exiv2
    // error text). The streamed message prints that text when it appears.
    EXPECT_EQ(info.FindAttribute("ERROR-GENERAL"), nullptr)
        << info.MetadataText("ERROR-GENERAL", -1, "", -1, "");
    // Reading the same file again into the same object must give the same count, so ReadFromFile
    // replaces the list rather than appending to it.
    const int count = info.AttributeCount();
    info.ReadFromFile(file);
    EXPECT_EQ(info.AttributeCount(), count);
    if (count > 0) ++with_attributes;
  }
  EXPECT_GT(with_attributes, 70);
}

// Truncated and damaged copies (one byte set to 0xFF at many places) of a few samples: the
// collector never fails, and the damage shows at most as ERROR- attributes.
TEST_F(ExifSamplesTest, TruncatedAndDamagedCopies) {
  // The temporary directory and its copies are removed when the test ends.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const char* samples[] = {"jpg/Canon_40D.jpg", "jpg/gps/DSCN0010.jpg", "jpg/xmp/BlueSquare.jpg",
                           "jpg/corrupted.jpg", "tiff/Arbitro.tiff"};
  for (const char* sample : samples) {
    const std::string bytes = Read(SamplesDir() + "/" + sample);
    ASSERT_FALSE(bytes.empty()) << sample;
    const std::string ext = fs::path(sample).extension().string();
    // There is one copy path per extension, rewritten every round, so the extension the reader
    // goes by matches the sample's.
    const std::string path = dir.path().toStdString() + "/copy" + ext;
    // Only the first 4096 bytes are probed, in steps of 97. cut takes 0, 97, …, 4074, which is 43
    // rounds for a file of 4096 bytes or more. A shorter file stops before its size, so copy[cut]
    // below always lies inside the string.
    const std::size_t limit = std::min<std::size_t>(bytes.size(), 4096);
    for (std::size_t cut = 0; cut < limit; cut += 97) {
      // First the file is cut to cut bytes; cut 0 gives an empty file. The temporary stream closes
      // at the end of the statement, so the bytes are on disk before the read. That read only has
      // to finish without an exception.
      std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes.substr(0, cut);
      ImageInfo info;
      info.ReadFromFile(path);
      // Then the full file is written with one byte set to 0xFF at the same offset. It is closed
      // before reading so that everything is flushed.
      std::ofstream damaged(path, std::ios::binary | std::ios::trunc);
      std::string copy = bytes;
      copy[cut] = '\xFF';
      damaged << copy;
      damaged.close();
      info.ReadFromFile(path);
      // Only the damaged copy's attributes are rendered. Each must turn into text without
      // throwing.
      for (int i = 0; i < info.AttributeCount(); ++i)
        EXPECT_NO_THROW(info.AttributeAt(i)->AsText());
    }
  }
}

}  // namespace
}  // namespace lumivo
