/*
 * Tests the new-gallery wizard helpers that work without a window. Answers start from
 * WizardDefaults for a gallery, are edited, checked page by page with the Check functions, and are
 * then written into the Gallery by ApplyWizardAnswers. Pictures reach the gallery either through
 * ScanPictureFolder, SortPicturePaths and AddPictureFiles, or through the wizard's own
 * WizardPictureList, which is edited by append, move and remove. Step labels and button states are
 * pure functions of the page, the paging flag and the list. Tests that read profile settings or
 * templates first create a TemporaryProfile, and the preset test then writes its setting through
 * Profile().
 */
#include "app/new_gallery.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app_fixture.h"
#include "foundation/foundation_init.h"
#include "foundation/settings_store.h"
#include "gallery/gallery.h"
#include "imaging/jpeg_codec.h"

namespace lumivo {
namespace {

// With thumbs_per_page 0 the proposal is four rows of three columns, so 3 × 4 = 12, and the index
// is not paged. A stored nonzero count such as 9 is proposed as it is.
TEST(NewGalleryTest, TheDefaultsProposeFourRowsPerPage) {
  TemporaryProfile profile;
  Gallery gallery;
  gallery.thumbs_horz = 3;
  gallery.thumbs_per_page = 0;
  EXPECT_EQ(WizardDefaults(gallery).thumbs_per_page, 12);
  EXPECT_FALSE(WizardDefaults(gallery).paged_index);
  gallery.thumbs_per_page = 9;
  EXPECT_EQ(WizardDefaults(gallery).thumbs_per_page, 9);
}

TEST(NewGalleryTest, ThumbnailAnswersAreChecked) {
  struct Case {
    int horz;
    bool paged;
    int per_page;
    std::optional<WizardField> field;
  };
  // Each case lists the columns, the paging flag, the count per page and the field the problem
  // must point at, or none. A count of 10 over 3 columns is refused only when paged. Columns of 0
  // or -1 are refused even unpaged, and also when the count would fit.
  const Case cases[] = {
      {3, true, 12, std::nullopt},
      {3, true, 10, WizardField::ThumbsPerPage},
      {3, false, 10, std::nullopt},
      {0, false, 12, WizardField::ThumbsHorz},
      {3, true, 0, WizardField::ThumbsPerPage},
      {-1, true, 12, WizardField::ThumbsHorz},
  };
  for (const Case& c : cases) {
    WizardAnswers answers;
    answers.thumbs_horz = c.horz;
    answers.paged_index = c.paged;
    answers.thumbs_per_page = c.per_page;
    const auto problem = CheckThumbnailAnswers(answers);
    // The ASSERT stops the case before *c.field is read when only one side has a value. The
    // streamed columns/per-page pair identifies the failing case.
    ASSERT_EQ(problem.has_value(), c.field.has_value()) << c.horz << "/" << c.per_page;
    if (problem) {
      EXPECT_EQ(problem->field, *c.field);
    }
  }
  WizardAnswers answers;
  answers.thumbs_horz = 3;
  answers.paged_index = true;
  answers.thumbs_per_page = 10;
  // The non-multiple case is the one that carries this message naming both dialog labels.
  EXPECT_EQ(CheckThumbnailAnswers(answers)->message,
            "Die Anzahl \"Thumbnails pro Seite\" muss ein Vielfaches der Anzahl \"Thumbnails pro "
            "Tabellen-Zeile\" sein.");
}

TEST(NewGalleryTest, TheDestinationMustBeGiven) {
  QTemporaryDir dir;
  WizardAnswers answers;
  // Only an empty dest_dir is refused. Both a missing subfolder and an existing folder pass the
  // check.
  EXPECT_EQ(CheckDestDirAnswers(answers)->message,
            "Bitte geben Sie ein Ziel-Verzeichnis an. In dieses werden alle HTML- und "
            "JPEG-Dateien der Galerie geschrieben.");
  // A missing folder is not refused here: the wizard offers to create it.
  answers.dest_dir = dir.filePath("neu").toStdString();
  EXPECT_FALSE(CheckDestDirAnswers(answers));
  answers.dest_dir = dir.path().toStdString();
  EXPECT_FALSE(CheckDestDirAnswers(answers));
}

TEST(NewGalleryTest, AnswersFillTheirFieldsAndLeaveTheRest) {
  TemporaryProfile profile;
  // Both paging settings are run because the stored count per page and the index template depend
  // on the flag.
  for (bool paged : {false, true}) {
    Gallery gallery;
    // A fresh Gallery supplies the defaults that untouched fields must keep.
    const Gallery defaults;
    WizardAnswers answers = WizardDefaults(gallery);
    answers.gallery_name = "Urlaub";
    answers.gallery_description = "Zeile 1\r\nZeile 2";
    answers.thumbs_horz = 4;
    answers.paged_index = paged;
    answers.thumbs_per_page = 8;
    answers.img_max_width = 0;
    answers.img_max_height = 0;
    answers.image_border = 2;
    answers.dest_dir = "/srv/web/";
    ApplyWizardAnswers(gallery, answers);

    EXPECT_EQ(gallery.gallery_name, "Urlaub");
    EXPECT_EQ(gallery.gallery_description, "Zeile 1\r\nZeile 2");
    EXPECT_EQ(gallery.thumbs_horz, 4);
    // Unpaged, the 8 is dropped and the gallery stores 0 per page.
    EXPECT_EQ(gallery.thumbs_per_page, paged ? 8 : 0);
    // Maximum width and height of 0 mean the images keep their size.
    EXPECT_TRUE(gallery.keepimagesize);
    // The single image_border answer fills both the thumbnail border and the image border.
    EXPECT_EQ(gallery.thumb_border, 2);
    EXPECT_EQ(gallery.img_border, 2);
    EXPECT_EQ(gallery.dest_dir, "/srv/web/");
    EXPECT_TRUE(gallery.sharpen_thumbnails);
    const std::string index_template = paged ? "template_index_pages.htm" : "template_index.htm";
    EXPECT_TRUE(gallery.html_template_index.ends_with("/" + index_template))
        << gallery.html_template_index;
    EXPECT_TRUE(gallery.html_template_page.ends_with("/template_image.htm"));
    // The template path names an existing file, not only a file name.
    EXPECT_TRUE(QFileInfo(QString::fromStdString(gallery.html_template_page)).isFile());
    // Untouched fields keep the defaults.
    EXPECT_EQ(gallery.jpeg_quality, defaults.jpeg_quality);
    EXPECT_EQ(gallery.thumb_width, defaults.thumb_width);
    EXPECT_EQ(gallery.dest_index_filename, defaults.dest_index_filename);
    // web_formats, hidpi and the picture/srcset thumbnail cell are set by applying the answers,
    // even though no answer holds them.
    EXPECT_EQ(gallery.web_formats, "avif");
    EXPECT_TRUE(gallery.hidpi);
    EXPECT_NE(gallery.thumb_cell_html.find("<picture>##THUMBSOURCES##<img src=\"##THUMBURL##\" "
                                           "srcset=\"##THUMBSRCSET##\""),
              std::string::npos);
  }
  // A thumbnail cell of the user's own is left as it is.
  Gallery own;
  // A thumbnail cell that differs from the default survives even an apply of unchanged defaults.
  own.thumb_cell_html = "<td>##THUMBURL##</td>";
  ApplyWizardAnswers(own, WizardDefaults(own));
  EXPECT_EQ(own.thumb_cell_html, "<td>##THUMBURL##</td>");
  Gallery gallery;
  WizardAnswers answers = WizardDefaults(gallery);
  // One nonzero maximum (800 wide, 0 high) is enough to turn keepimagesize off.
  answers.img_max_width = 800;
  answers.img_max_height = 0;
  ApplyWizardAnswers(gallery, answers);
  EXPECT_FALSE(gallery.keepimagesize);
}

TEST(NewGalleryTest, AFolderTreeGivesItsPicturesSortedWithoutRegardToCase) {
  TemporaryProfile profile;
  QTemporaryDir dir;
  const std::string root = dir.path().toStdString();
  // The tree has a nested folder, a dot-named folder and a web folder that becomes the
  // destination.
  for (const char* sub : {"/b-Reise", "/a/tief", "/.versteckt", "/web/thumbs"}) {
    QDir().mkpath(QString::fromStdString(root + sub));
  }
  const Bitmap picture(16, 12, {200, 100, 50});
  const std::vector<std::string> pictures = {"/Zebra.JPG",        "/apfel.jpg",
                                             "/b-Reise/Bild.png", "/a/tief/c.jpeg",
                                             "/.versteckt/x.jpg", "/Birne.jpg"};
  for (const std::string& name : pictures) WriteJpegFile(picture, root + name, 90);
  // These are a text file, two .jpg files under the destination, and a name without an extension.
  // None of them may be found.
  for (const char* other : {"/notiz.txt", "/web/index.jpg", "/web/thumbs/t.jpg", "/ohne"}) {
    test::WriteText(root + other, "x");
  }

  std::vector<std::string> folders;
  std::vector<std::string> found =
      ScanPictureFolder(root, root + "/web/", [&](const std::string& folder) {
        folders.push_back(folder);
        return true;
      });
  // The order ignores letter case. "/a/tief" precedes "/apfel" because '/' sorts below 'p', and
  // "/b-Reise" precedes "/Birne" because '-' sorts below 'i'. The dot-named folder is not skipped
  // and sorts first.
  SortPicturePaths(found);
  EXPECT_EQ(found, (std::vector<std::string>{root + "/.versteckt/x.jpg", root + "/a/tief/c.jpeg",
                                             root + "/apfel.jpg", root + "/b-Reise/Bild.png",
                                             root + "/Birne.jpg", root + "/Zebra.JPG"}));
  EXPECT_EQ(folders.front(), root + "/");
  EXPECT_EQ(std::count(folders.begin(), folders.end(), root + "/web/"), 0);

  // A callback that refuses the first folder ends the scan with nothing found.
  const std::vector<std::string> none =
      ScanPictureFolder(root, "", [](const std::string&) { return false; });
  EXPECT_TRUE(none.empty());

  Gallery gallery;
  int seen = 0;
  // The callback is asked once per file. The fifth call returns false, so adding stops at 4, and
  // those are the first four paths in order. Empty options add no caption.
  EXPECT_EQ(AddPictureFiles(gallery, 0, found, {}, [&](const std::string&) { return ++seen <= 4; }),
            4);
  ASSERT_EQ(gallery.Count(), 4);
  EXPECT_EQ(gallery.ImageAt(0)->filename, found[0]);
  EXPECT_EQ(gallery.ImageAt(3)->filename, found[3]);
  EXPECT_TRUE(gallery.ImageAt(0)->caption.empty());
}

TEST(NewGalleryTest, PresetFieldsComeFromTheFile) {
  TemporaryProfile profile;
  // This profile setting is what ReadAddPicturesOptions turns into preset image fields.
  Profile().PutBool("Defaults\rPreset Image Fields\r0", true);
  QTemporaryDir dir;
  const std::string path = dir.filePath("Sommer.jpg").toStdString();
  WriteJpegFile(Bitmap(40, 30, {1, 2, 3}), path, 90);
  Gallery gallery;
  // With grid thumbnails on, the decoded size (40 x 30) appears in technicals. Without them the
  // size reads 0 x 0, as the list-commands test shows.
  gallery.SetHandleGridThumbs(true);
  AddPictureFiles(gallery, 0, {path}, ReadAddPicturesOptions(Profile()), nullptr);
  const Picture& picture = *gallery.ImageAt(0);
  // The caption is the file name without its extension, and technicals starts with the full path
  // and a CRLF.
  EXPECT_EQ(picture.caption, "Sommer");
  EXPECT_TRUE(picture.technicals.starts_with(path + "\r\n40 x 30 - ")) << picture.technicals;
  EXPECT_TRUE(picture.technicals.ends_with("\r\n"));
  EXPECT_FALSE(picture.date.empty());
}

TEST(NewGalleryTest, StepLabelsOnTheFiveMiddlePages) {
  const std::pair<WizardPage, std::string> cases[] = {
      {WizardPage::Welcome, ""},         {WizardPage::GalleryName, "1 / 5"},
      {WizardPage::Thumbnails, "2 / 5"}, {WizardPage::ImageSize, "3 / 5"},
      {WizardPage::DestDir, "4 / 5"},    {WizardPage::Images, "5 / 5"},
      {WizardPage::GoodBye, ""},
  };
  // Only the five pages between Welcome and GoodBye get an "n / 5" label.
  for (const auto& [page, text] : cases) EXPECT_EQ(WizardStepText(page), text);
}

TEST(NewGalleryTest, WizardButtonStates) {
  // The list holds three pictures with no selection, and each case sets its own selection.
  WizardPictureList pictures{{"/a.jpg", "/b.jpg", "/c.jpg"}, -1};
  struct Case {
    WizardPage page;
    bool paged;
    int selected;
    WizardControlStates want;  // back, finishes, per page, delete, up, down
  };
  const Case cases[] = {
      {WizardPage::Welcome, false, -1, {false, false, false, false, false, false}},
      {WizardPage::Thumbnails, true, -1, {true, false, true, false, false, false}},
      {WizardPage::Images, false, 0, {true, false, false, true, false, true}},
      {WizardPage::Images, false, 1, {true, false, false, true, true, true}},
      {WizardPage::Images, false, 2, {true, false, false, true, true, false}},
      {WizardPage::GoodBye, false, -1, {true, true, false, false, false, false}},
  };
  for (const Case& c : cases) {
    pictures.selected = c.selected;
    const WizardControlStates got = ComputeWizardStates(c.page, c.paged, pictures);
    // The trace value page*10+selected tells the cases apart, for example 52 for row 2 on page 5.
    SCOPED_TRACE(static_cast<int>(c.page) * 10 + c.selected);
    EXPECT_EQ(got.back_enabled, c.want.back_enabled);
    EXPECT_EQ(got.next_finishes, c.want.next_finishes);
    EXPECT_EQ(got.per_page_enabled, c.want.per_page_enabled);
    EXPECT_EQ(got.delete_enabled, c.want.delete_enabled);
    EXPECT_EQ(got.move_up_enabled, c.want.move_up_enabled);
    EXPECT_EQ(got.move_down_enabled, c.want.move_down_enabled);
  }
}

// The batch is sorted ignoring case, so "A" comes before "b". With no selection before the append,
// the first row becomes selected.
TEST(NewGalleryTest, ThePictureListAddsSortedRemovesAndSwaps) {
  WizardPictureList list;
  AppendPictureFiles(list, {"/f/b.jpg", "/f/A.jpg"});
  EXPECT_EQ(list.files, (std::vector<std::string>{"/f/A.jpg", "/f/b.jpg"}));
  EXPECT_EQ(list.selected, 0);
  list.selected = 1;
  // Appended at the end, sorted among themselves; duplicates stay; the selection stays.
  AppendPictureFiles(list, {"/g/c.jpg", "/f/A.jpg"});
  EXPECT_EQ(list.files, (std::vector<std::string>{"/f/A.jpg", "/f/b.jpg", "/f/A.jpg", "/g/c.jpg"}));
  EXPECT_EQ(list.selected, 1);

  // false moves the selected entry down by swapping it with its neighbour, and true moves it up.
  // The selected index stays as it was, as the 1 here and the later removal of the last row show.
  MoveSelectedPicture(list, false);
  EXPECT_EQ(list.files, (std::vector<std::string>{"/f/A.jpg", "/f/A.jpg", "/f/b.jpg", "/g/c.jpg"}));
  EXPECT_EQ(list.selected, 1);
  list.selected = 3;
  MoveSelectedPicture(list, false);  // the last line stays
  EXPECT_EQ(list.files.back(), "/g/c.jpg");
  MoveSelectedPicture(list, true);
  EXPECT_EQ(list.files, (std::vector<std::string>{"/f/A.jpg", "/f/A.jpg", "/g/c.jpg", "/f/b.jpg"}));

  // Removing the last row moves the selection to the new last row. Removing row 0 keeps 0, and an
  // emptied list ends at -1.
  RemoveSelectedPicture(list);  // the last line: the selection moves to the new last one
  EXPECT_EQ(list.files, (std::vector<std::string>{"/f/A.jpg", "/f/A.jpg", "/g/c.jpg"}));
  EXPECT_EQ(list.selected, 2);
  list.selected = 0;
  RemoveSelectedPicture(list);
  EXPECT_EQ(list.files, (std::vector<std::string>{"/f/A.jpg", "/g/c.jpg"}));
  EXPECT_EQ(list.selected, 0);
  RemoveSelectedPicture(list);
  RemoveSelectedPicture(list);
  EXPECT_TRUE(list.files.empty());
  EXPECT_EQ(list.selected, -1);
  // On an empty list, move and remove change nothing.
  MoveSelectedPicture(list, true);
  RemoveSelectedPicture(list);
  EXPECT_TRUE(list.files.empty());
}

}  // namespace
}  // namespace lumivo
