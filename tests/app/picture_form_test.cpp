/*
 * Tests the picture edit form. PictureToForm copies a Picture and the head values into a
 * PictureForm. StorePictureForm writes the form back and reports whether the picture changed,
 * whether the form's edits were refilled and whether the thumbnail was dropped. Further tests
 * cover the mappings between rotation angles and buttons and between check boxes and size or JPEG
 * choices, the enabling of controls, the metadata row helpers and the fitting of columns and
 * pictures into a view. The fixture owns one gallery, and each new picture is appended to it and
 * then used by reference.
 */
#include "app/picture_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "gallery/gallery.h"
#include "gallery/picture.h"

namespace lumivo {
namespace {

// Width 750, height 550 and quality 75, which the picture takes when switching to Specify with
// none of its own.
const PictureHeadValues kHead{750, 550, 75};

class PictureFormTest : public ::testing::Test {
 protected:
  Picture& NewPicture() {
    auto picture = std::make_unique<Picture>(&gallery_);
    picture->filename = "/fotos/IMG_0001.JPG";
    picture->caption = "Strand";
    picture->description = "Erste Zeile\r\nzweite Zeile";
    // The gallery owns the picture. The returned reference stays valid while gallery_ lives.
    return *gallery_.Append(std::move(picture));
  }

  Gallery gallery_;
};

TEST_F(PictureFormTest, EveryFieldGoesToTheFormAndBackUnchanged) {
  Picture& p = NewPicture();
  // Every field gets a non-default value, so a round trip that loses any of them would show.
  p.date = "2024";
  p.image_id = "A-1";
  p.technicals = "f/8";
  p.alt_text = "Meer";
  p.guid = "{0}";
  p.rotate = 90;
  p.img_size_type = ImageSizeType::Specify;
  p.img_size_maxwidth = 640;
  p.img_size_maxheight = 480;
  p.img_jpeg_type = ImageJpegType::OnlyCopy;
  p.img_jpeg_quality = 60;
  p.dest_thumb_filename = "t.jpg";
  p.dest_img_filename = "i.jpg";
  p.dest_page_filename = "p.htm";

  PictureForm form = PictureToForm(&p, kHead);
  EXPECT_EQ(form.image_file, "/fotos/IMG_0001.JPG");
  // The form holds LF line ends, and storing it back restores CRLF.
  EXPECT_EQ(form.description, "Erste Zeile\nzweite Zeile") << "as a text edit holds it";
  EXPECT_EQ(form.rotation, RotationButton::Left90);
  EXPECT_EQ(form.size_choice, ImageSizeType::Specify);
  EXPECT_EQ(form.max_width, 640);
  EXPECT_EQ(form.jpeg_choice, ImageJpegType::OnlyCopy);
  EXPECT_EQ(form.jpeg_quality, 60);
  EXPECT_EQ(form.guid, "{0}");
  EXPECT_EQ(form.dest_page_filename, "p.htm");

  const PictureStoreResult result = StorePictureForm(form, p, kHead);
  // Storing an untouched form must report no change, or merely showing a picture would mark it
  // modified.
  EXPECT_FALSE(result.changed) << "showing a picture does not modify it";
  EXPECT_EQ(p.description, "Erste Zeile\r\nzweite Zeile");

  form.description = "Nur eine Zeile\nund noch eine";
  form.guid = "{typed}";
  EXPECT_TRUE(StorePictureForm(form, p, kHead).changed);
  EXPECT_EQ(p.description, "Nur eine Zeile\r\nund noch eine") << "keeps the picture's line ends";
  EXPECT_EQ(p.guid, "{0}") << "the GUID changes only through Erzeugen";
}

TEST_F(PictureFormTest, FileNameAndCaptionChangeAlsoByLetterCase) {
  struct Case {
    const char* file;
    const char* caption;
    bool changed;
    const char* expected_file;
    const char* expected_caption;
  };
  // The comparison is case-sensitive, so lower-casing the file name or upper-casing the caption
  // counts as a change.
  const Case cases[] = {
      {"/fotos/img_0001.jpg", "Strand", true, "/fotos/img_0001.jpg", "Strand"},
      {"/fotos/IMG_0001.JPG", "Strand", false, "/fotos/IMG_0001.JPG", "Strand"},
      {"/fotos/IMG_0001.JPG", "STRAND", true, "/fotos/IMG_0001.JPG", "STRAND"},
      {"/fotos/IMG_0002.JPG", "Strand", true, "/fotos/IMG_0002.JPG", "Strand"},
  };
  for (const Case& c : cases) {
    Picture& p = NewPicture();
    p.original_width = 100;
    PictureForm form = PictureToForm(&p, kHead);
    form.image_file = c.file;
    form.caption = c.caption;
    const PictureStoreResult result = StorePictureForm(form, p, kHead);
    EXPECT_EQ(result.changed, c.changed) << c.file << " " << c.caption;
    EXPECT_EQ(p.filename, c.expected_file);
    EXPECT_EQ(p.caption, c.expected_caption);
    // Only a new file name drops the thumbnail, and it also resets original_width from 100 to 0. A
    // caption change does neither.
    EXPECT_EQ(result.thumbnail_forgotten, p.filename != "/fotos/IMG_0001.JPG");
    EXPECT_EQ(p.original_width, result.thumbnail_forgotten ? 0 : 100);
  }
}

TEST_F(PictureFormTest, SwitchingToSpecifyTakesTheHeadValuesOnlyWhenThePictureHasNone) {
  struct Case {
    int width, height, quality;  // the picture's before the switch
    int expected_width, expected_height, expected_quality;
    bool form_changed;
  };
  // A picture with 0/0/0 takes 750/550/75 and its form edits are refilled (form_changed). A
  // picture with 800 wide and quality 90 keeps those values, with its height still 0, and the form
  // is left alone.
  const Case cases[] = {
      {0, 0, 0, 750, 550, 75, true},
      {800, 0, 90, 800, 0, 90, false},
  };
  for (const Case& c : cases) {
    Picture& p = NewPicture();
    p.img_size_maxwidth = c.width;
    p.img_size_maxheight = c.height;
    p.img_jpeg_quality = c.quality;
    PictureForm form = PictureToForm(&p, kHead);
    form.size_choice = ImageSizeType::Specify;
    form.jpeg_choice = ImageJpegType::Specify;
    const PictureStoreResult result = StorePictureForm(form, p, kHead);
    EXPECT_TRUE(result.changed);
    EXPECT_EQ(result.form_changed, c.form_changed);
    EXPECT_EQ(p.img_size_type, ImageSizeType::Specify);
    EXPECT_EQ(p.img_size_maxwidth, c.expected_width);
    EXPECT_EQ(p.img_size_maxheight, c.expected_height);
    EXPECT_EQ(p.img_jpeg_quality, c.expected_quality);
    EXPECT_EQ(form.max_width, c.expected_width) << "the edits show what the picture took";
    EXPECT_EQ(form.max_height, c.expected_height);
    EXPECT_EQ(form.jpeg_quality, c.expected_quality);
  }
}

TEST_F(PictureFormTest, SizeAndQualityAreTakenOnlyUnderSpecify) {
  Picture& p = NewPicture();
  PictureForm form = PictureToForm(&p, kHead);
  form.max_width = 123;
  form.jpeg_quality = 42;
  // While the choices are not Specify, the typed 123 and 42 are ignored and nothing changes.
  EXPECT_FALSE(StorePictureForm(form, p, kHead).changed);
  EXPECT_EQ(p.img_size_maxwidth, 0);
  EXPECT_EQ(p.img_jpeg_quality, 0);

  p.img_size_type = ImageSizeType::Specify;
  p.img_jpeg_type = ImageJpegType::Specify;
  form.size_choice = ImageSizeType::Specify;
  form.jpeg_choice = ImageJpegType::Specify;
  EXPECT_TRUE(StorePictureForm(form, p, kHead).changed);
  EXPECT_EQ(p.img_size_maxwidth, 123);
  // The form's height edit still held 0, so 0 is stored.
  EXPECT_EQ(p.img_size_maxheight, 0) << "an empty edit gives 0";
  EXPECT_EQ(p.img_jpeg_quality, 42);
}

TEST_F(PictureFormTest, WithoutPictureEverythingIsEmptyAndLikeTheHead) {
  const PictureForm form = PictureToForm(nullptr, kHead);
  PictureForm expected;
  expected.max_width = 750;
  expected.max_height = 550;
  // With no picture the edits show the head width and height, but quality 80 rather than the
  // head's 75.
  expected.jpeg_quality = 80;
  EXPECT_EQ(form, expected);
  EXPECT_EQ(form.rotation, RotationButton::None);

  // When not editable, every state is off, the same as a default-constructed PictureControlStates.
  EXPECT_EQ(ComputePictureControlStates(false, ImageSizeType::Specify, ImageJpegType::Specify),
            PictureControlStates{});
  const PictureControlStates reduce =
      ComputePictureControlStates(true, ImageSizeType::Specify, ImageJpegType::OnlyCopy);
  // A Specify size makes the maximum edits writable, while OnlyCopy disables the quality edit.
  EXPECT_TRUE(reduce.texts_writable && reduce.commands_enabled && reduce.max_size_writable &&
              reduce.max_size_window_colour);
  EXPECT_FALSE(reduce.quality_enabled);
  const PictureControlStates like =
      ComputePictureControlStates(true, ImageSizeType::LikeHeader, ImageJpegType::Specify);
  // LikeHeader keeps the size edits read-only but still gives them the window colour.
  EXPECT_FALSE(like.max_size_writable);
  EXPECT_TRUE(like.max_size_window_colour && like.quality_enabled);
}

TEST(PictureChoiceTest, RotationAndChoicesMapBothWays) {
  const struct {
    int rotate;
    RotationButton button;
    int back;
  } rotations[] = {{0, RotationButton::Rotate0, 0},       {90, RotationButton::Left90, 90},
                   {180, RotationButton::Rotate180, 180}, {270, RotationButton::Right90, 270},
                   {45, RotationButton::Rotate0, 0},      {-90, RotationButton::Rotate0, 0}};
  for (const auto& r : rotations) {
    EXPECT_EQ(RotationButtonFor(r.rotate), r.button) << r.rotate;
    EXPECT_EQ(RotationFromButtons(r.button), r.back) << r.rotate;
  }
  EXPECT_EQ(RotationFromButtons(RotationButton::None), 0);

  // The first flag wins whenever it is set. Specify needs the second flag alone, and neither flag
  // gives LikeHeader.
  EXPECT_EQ(PictureSizeChoice(false, false), ImageSizeType::LikeHeader);
  EXPECT_EQ(PictureSizeChoice(true, false), ImageSizeType::Unchanged);
  EXPECT_EQ(PictureSizeChoice(false, true), ImageSizeType::Specify);
  EXPECT_EQ(PictureSizeChoice(true, true), ImageSizeType::Unchanged);
  EXPECT_EQ(PictureJpegChoice(false, false), ImageJpegType::LikeHeader);
  EXPECT_EQ(PictureJpegChoice(true, false), ImageJpegType::OnlyCopy);
  EXPECT_EQ(PictureJpegChoice(false, true), ImageJpegType::Specify);
  EXPECT_EQ(PictureJpegChoice(true, true), ImageJpegType::OnlyCopy);
}

TEST_F(PictureFormTest, TurningToTheRightSets270AndForgetsTheThumbnail) {
  Picture& p = NewPicture();
  p.MiniThumbnail = std::make_unique<Bitmap>(4, 4);
  p.last_image_width = 5;
  // Rotate0 on an unturned picture reports no turn and keeps the mini-thumbnail. Right90 stores
  // 270, drops the mini-thumbnail and zeroes last_image_width.
  EXPECT_FALSE(TurnPicture(p, RotationButton::Rotate0));
  EXPECT_TRUE(p.MiniThumbnail);
  EXPECT_TRUE(TurnPicture(p, RotationButton::Right90));
  EXPECT_EQ(p.rotate, 270);
  EXPECT_FALSE(p.MiniThumbnail);
  EXPECT_EQ(p.last_image_width, 0);

  PictureForm form = PictureToForm(&p, kHead);
  form.rotation = RotationButton::Rotate180;
  // A rotation changed in the form is also stored and reported as a dropped thumbnail.
  const PictureStoreResult result = StorePictureForm(form, p, kHead);
  EXPECT_TRUE(result.changed && result.thumbnail_forgotten);
  EXPECT_EQ(p.rotate, 180);
}

TEST(MetadataRowsTest, SplitIndexSuffix) {
  const struct {
    const char* text;
    const char* name;
    const char* index;
  } cases[] = {{"EXIF-MAKE", "EXIF-MAKE", ""},
               {"EXIF-GPSLATITUDE [2]", "EXIF-GPSLATITUDE", "2"},
               {"  IPTC-KEYWORDS [10]", "IPTC-KEYWORDS", "10"},
               {"A[1", "A", ""},
               {"[", "", ""}};
  for (const auto& c : cases) {
    const IndexSplit split = SplitIndexSuffix(c.text);
    EXPECT_EQ(split.name, c.name) << c.text;
    EXPECT_EQ(split.index, c.index) << c.text;
  }
}

TEST(MetadataRowsTest, PlaceholderCarriesIndexAndTagIdWhereNeeded) {
  // Each row holds a placeholder, its content and a tag id.
  const std::vector<MetadataRow> rows = {
      {"EXIF-GPSLATITUDE [0]", "52", "2"},           {"EXIF-GPSLATITUDE [1]", "31", "2"},
      {"EXIF-GPSLATITUDE [2]", "12", "2"},           {"EXIF-IMAGEDESCRIPTION", "Hafen", "270"},
      {"EXIF-ImageDescription", "Harbour", "37510"}, {"EXIF-MAKE", "Canon", "271"},
  };
  const struct {
    int row;
    const char* expected;
  } cases[] = {{1, "##EXIF-GPSLATITUDE index=\"1\"##"},
               {3, "##EXIF-IMAGEDESCRIPTION tagid=\"270\"##"},
               {4, "##EXIF-ImageDescription tagid=\"37510\"##"},
               {5, "##EXIF-MAKE##"},
               {6, ""},
               {-1, ""}};
  for (const auto& c : cases) EXPECT_EQ(PlaceholderCopyText(rows, c.row), c.expected) << c.row;

  // Each row copies as the placeholder, a tab, the content and CRLF.
  EXPECT_EQ(MetadataCopyText({rows[5]}), "EXIF-MAKE\tCanon\r\n");
  EXPECT_EQ(MetadataCopyText({}), "");
}

TEST(MetadataRowsTest, RowsOfARealCameraPicture) {
  const std::string file =
      std::string(LUMIVO_SOURCE_DIR) + "/../shared/testdata/exif-samples/jpg/Canon_40D.jpg";
  // The test is skipped rather than failed when the sample pictures are absent.
  if (!std::filesystem::exists(file)) GTEST_SKIP() << "no EXIF samples at " << file;
  const std::vector<MetadataRow> rows = ReadMetadataRows(file);
  ASSERT_FALSE(rows.empty());
  const auto make = std::find_if(rows.begin(), rows.end(), [](const MetadataRow& row) {
    return row.placeholder == "EXIF-MAKE";
  });
  ASSERT_NE(make, rows.end());
  EXPECT_EQ(make->content, "Canon");
  EXPECT_EQ(make->tag_id, "271");
  const auto calc = std::find_if(rows.begin(), rows.end(), [](const MetadataRow& row) {
    return row.placeholder == "CALC-FNUMBER";
  });
  ASSERT_NE(calc, rows.end());
  // Derived CALC- rows carry tag id "1".
  EXPECT_EQ(calc->tag_id, "1") << "derived values carry their own tag ids";
  const auto multi = std::find_if(rows.begin(), rows.end(), [](const MetadataRow& row) {
    return row.placeholder.find(" [1]") != std::string::npos;
  });
  if (multi != rows.end()) {
    const IndexSplit split = SplitIndexSuffix(multi->placeholder);
    // A multi-valued placeholder's "[1]" row directly follows its "[0]" row.
    EXPECT_EQ((multi - 1)->placeholder, split.name + " [0]");
  }
  EXPECT_TRUE(ReadMetadataRows(file + ".missing").empty());
}

TEST(PictureViewFitTest, ColumnsAndPictureFitWithoutGoingBeyond) {
  // With no rows the heading alone decides, even past the limit of 30. Once rows are measured the
  // result stays within the limit, as the 900-wide cell and the limit of 60 show.
  EXPECT_EQ(FitColumnWidth(50, {}, 2, 30), 58) << "no rows: the heading alone";
  EXPECT_EQ(FitColumnWidth(50, {20, 70}, 2, 500), 78);
  EXPECT_EQ(FitColumnWidth(50, {20, 900}, 2, 500), 460) << "a long cell stops at the table";
  EXPECT_EQ(FitColumnWidth(50, {10}, 2, 60), 20) << "the limit holds once a row is looked at";

  const struct {
    Size picture, box, shown;
  } cases[] = {{{4000, 3000}, {800, 800}, {800, 600}},
               {{300, 200}, {800, 800}, {300, 200}},
               {{3000, 4000}, {600, 400}, {300, 400}},
               {{0, 0}, {600, 400}, {0, 0}}};
  // Pictures are scaled down keeping their aspect and never up. 4000x3000 in 800x800 scales by 0.2
  // to 800x600, 3000x4000 in 600x400 is limited by height to 300x400, 300x200 stays as it is, and
  // 0x0 stays 0x0.
  for (const auto& c : cases) {
    const Size shown = FitWithoutEnlarging(c.picture, c.box);
    EXPECT_EQ(shown, c.shown) << c.picture.width << "x" << c.picture.height;
  }
}

}  // namespace
}  // namespace lumivo
