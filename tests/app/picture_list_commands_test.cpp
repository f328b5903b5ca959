/*
 * Tests the commands on a gallery's picture list: where added files go and what is selected
 * afterwards, adding on several threads with the same result as one thread, cancelling, removing,
 * moving by command or by drag, reloading, and scanning a folder. Fill captions the rows "1", "2"
 * and so on, so that Captions shows the list order as one string. Pictures without a caption
 * appear there as "-". The fixture writes small JPEG files into its temporary folder under a
 * temporary profile. Each command returns the new selection, or nullopt when the list did not
 * change.
 */
#include "app/picture_list_commands.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/new_gallery.h"
#include "app_fixture.h"
#include "foundation/foundation_init.h"
#include "gallery/gallery.h"
#include "gallery/picture_list_observer.h"
#include "imaging/jpeg_codec.h"

namespace lumivo {
namespace {

using test::Captions;

// A gallery of `count` pictures captioned "1", "2", ... in list order.
void Fill(Gallery& gallery, int count) {
  for (int i = 1; i <= count; ++i) gallery.AddImage()->caption = std::to_string(i);
}

class PictureListCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  // Parent folders are created first, so names such as "tree/x.JPG" work. The full path is
  // returned.
  std::string Jpeg(const std::string& name, int width, int height) {
    const std::string path = dir_.filePath(QString::fromStdString(name)).toStdString();
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    WriteJpegFile(Bitmap(width, height, {90, 140, 200}), path, 90);
    return path;
  }

  TemporaryProfile profile_;
  QTemporaryDir dir_;
};

TEST_F(PictureListCommandsTest, AddedPicturesGoBehindTheLastSelectedRowAndAreSelected) {
  Gallery gallery;
  Fill(gallery, 10);
  // Rows 2 and 5 (counted from 1) are selected.
  const int row = InsertionRow(gallery, {1, 4});
  EXPECT_EQ(row, 5);
  std::vector<std::string> paths = {Jpeg("c.jpg", 8, 8), Jpeg("A.jpg", 8, 8), Jpeg("b.jpg", 8, 8)};
  SortPicturePaths(paths);
  const int added = AddPictureFiles(gallery, row, paths, {}, nullptr);
  EXPECT_EQ(added, 3);
  EXPECT_EQ(InsertedSelection(row, added), (ListSelection{{5, 6, 7}, 5}));
  // The three added pictures have no caption and show as "-" between "5" and "6".
  EXPECT_EQ(Captions(gallery), "1 2 3 4 5 - - - 6 7 8 9 10");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(gallery.ImageAt(5 + i)->filename, paths[std::size_t(i)]);

  Gallery empty;
  EXPECT_EQ(InsertionRow(empty, {}), 0);
  EXPECT_EQ(AddPictureFiles(empty, InsertionRow(empty, {}), paths, {}, nullptr), 3);
  EXPECT_EQ(InsertedSelection(0, 3), (ListSelection{{0, 1, 2}, 0}));
  // A selection outside the list counts as none, and then insertion goes to the end. Adding
  // nothing selects nothing.
  EXPECT_EQ(InsertionRow(gallery, {99}), gallery.Count()) << "rows outside the list count as none";
  EXPECT_EQ(InsertedSelection(4, 0), ListSelection{});
}

// The pictures are made on several threads but come out as one thread makes them, in the order
// of the paths: same files, rotations, sizes, mini-thumbnails and preset fields.
TEST_F(PictureListCommandsTest, ParallelAddingGivesTheSameGalleryAsOneThread) {
  const std::string samples =
      std::string(LUMIVO_SOURCE_DIR) + "/../shared/testdata/exif-samples/jpg/";
  if (!std::filesystem::exists(samples)) GTEST_SKIP() << "no EXIF samples at " << samples;
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(samples)) {
    if (entry.path().extension() == ".jpg") paths.push_back(entry.path().string());
  }
  SortPicturePaths(paths);
  // More than 20 samples give the four workers real work to share.
  ASSERT_GT(paths.size(), 20u);

  AddPicturesOptions options;
  options.preset_image_fields = true;
  // The one-worker run is the reference the four-worker gallery is compared with.
  options.workers = 1;
  Gallery one;
  one.SetHandleGridThumbs(true);
  ASSERT_EQ(AddPictureFiles(one, 0, paths, options, nullptr), int(paths.size()));
  options.workers = 4;
  Gallery four;
  four.SetHandleGridThumbs(true);
  std::vector<std::string> reported;
  ASSERT_EQ(AddPictureFiles(four, 0, paths, options,
                            [&](const std::string& path) {
                              reported.push_back(path);
                              return true;
                            }),
            int(paths.size()));
  // Progress must come in path order even though four threads decode the files.
  EXPECT_EQ(reported, paths) << "progress in the order of the paths";
  // The saved text compares files, rotations, sizes and preset fields in one go.
  EXPECT_EQ(four.SaveToText(), one.SaveToText());
  const int with_mini =
      int(std::count_if(four.Images().begin(), four.Images().end(),
                        [](const Picture* p) { return p->MiniThumbnail != nullptr; }));
  EXPECT_GT(with_mini, 20) << "the samples are real pictures";
  const int turned = int(std::count_if(four.Images().begin(), four.Images().end(),
                                       [](const Picture* p) { return p->rotate != 0; }));
  EXPECT_GT(turned, 0) << "the orientation samples turn";
}

TEST_F(PictureListCommandsTest, CancellingKeepsThePicturesPreparedBeforeInTheirOrder) {
  std::vector<std::string> paths;
  for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg", "f.jpg"}) {
    paths.push_back(Jpeg(name, 30, 20));
  }
  Gallery gallery;
  Fill(gallery, 2);
  AddPicturesOptions options;
  options.workers = 3;
  int asked = 0;
  // The fourth progress call refuses, so only the first three paths are inserted, at row 1 and in
  // order, and the old second picture "2" moves to row 4.
  const int added =
      AddPictureFiles(gallery, 1, paths, options, [&](const std::string&) { return ++asked <= 3; });
  EXPECT_EQ(added, 3);
  ASSERT_EQ(gallery.Count(), 5);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(gallery.ImageAt(1 + i)->filename, paths[std::size_t(i)]);
  EXPECT_EQ(gallery.ImageAt(4)->caption, "2");
}

TEST_F(PictureListCommandsTest, PresetFieldsWithoutMiniThumbnailsGiveNoSize) {
  Gallery gallery;
  gallery.SetHandleGridThumbs(false);
  AddPicturesOptions options;
  options.preset_image_fields = true;
  const std::string path = Jpeg("Herbst.jpg", 40, 30);
  AddPictureFiles(gallery, 0, {path}, options, nullptr);
  // Without grid thumbnails the 40 x 30 file reports 0 x 0.
  EXPECT_TRUE(gallery.ImageAt(0)->technicals.starts_with(path + "\r\n0 x 0 - "))
      << gallery.ImageAt(0)->technicals;
}

TEST_F(PictureListCommandsTest, AFolderTreeGivesItsPicturesAndNothingElse) {
  const std::string x = Jpeg("tree/x.JPG", 8, 8);
  test::WriteText(dir_.filePath("tree/y.txt").toStdString(), "y");
  const std::string z = dir_.filePath("tree/sub/z.png").toStdString();
  std::filesystem::create_directories(dir_.filePath("tree/sub").toStdString());
  test::WriteText(z, "not decoded while scanning");
  std::vector<std::string> found =
      ScanPictureFolder(dir_.filePath("tree").toStdString(), {}, nullptr);
  SortPicturePaths(found);
  EXPECT_EQ(found, (std::vector<std::string>{z, x}));
}

TEST_F(PictureListCommandsTest, TheChosenFolderAsTheFileSystemSpellsItWithATrailingSlash) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir("Fotos"));
  // The lower-case "fotos" comes back in the spelling of the folder on disk, "Fotos", with a slash
  // added.
  EXPECT_EQ(ChosenPictureFolder(dir_.filePath("fotos").toStdString()),
            dir_.filePath("Fotos").toStdString() + "/");
}

struct RemoveCase {
  const char* name;
  int count;
  std::vector<int> selected;
  ListSelection after;
  const char* captions;
};

TEST(PictureListCommands, RemovingSelectsTheFirstRemovedRowOrTheOneBefore) {
  // The selection becomes the first removed row, or the row before it when nothing follows.
  // Removing 2, 5 and 6 from ten leaves "4" at row 2. Removing the last two of ten leaves row 7.
  // Removing all rows, or nothing, gives an empty selection.
  const RemoveCase cases[] = {
      {"the last two", 10, {8, 9}, {{7}, 7}, "1 2 3 4 5 6 7 8"},
      {"all", 3, {0, 1, 2}, {}, ""},
      {"scattered", 10, {2, 5, 6}, {{2}, 2}, "1 2 4 5 8 9 10"},
      {"the first", 3, {0}, {{0}, 0}, "2 3"},
      {"nothing", 3, {}, {}, "1 2 3"},
  };
  for (const RemoveCase& c : cases) {
    Gallery gallery;
    Fill(gallery, c.count);
    EXPECT_EQ(RemovePictures(gallery, c.selected), c.after) << c.name;
    EXPECT_EQ(Captions(gallery), c.captions) << c.name;
  }
}

struct MoveCase {
  const char* name;
  MoveCommand command;
  std::vector<int> selected;
  std::optional<ListSelection> after;
  const char* captions;
};

TEST(PictureListCommands, MovesKeepTheOrderAndTheSelection) {
  // Up and Down move each selected row one step, and a row at the edge stays where it is. The
  // current row is the topmost moved row for Up and the lowest for Down. When no row can move, the
  // result is nullopt. Top and Bottom gather the rows in their order, with the current row first
  // for Top and last for Bottom.
  const MoveCase cases[] = {
      {"rows 3 and 4 up", MoveCommand::Up, {2, 3}, ListSelection{{1, 2}, 1}, "1 3 4 2 5 6"},
      {"up scattered", MoveCommand::Up, {1, 4}, ListSelection{{0, 3}, 0}, "2 1 3 5 4 6"},
      {"up held at the top", MoveCommand::Up, {0, 3}, ListSelection{{0, 2}, 2}, "1 2 4 3 5 6"},
      {"up at the top", MoveCommand::Up, {0, 1}, std::nullopt, "1 2 3 4 5 6"},
      {"down scattered", MoveCommand::Down, {1, 3}, ListSelection{{2, 4}, 4}, "1 3 2 5 4 6"},
      {"down held at the end", MoveCommand::Down, {1, 5}, ListSelection{{2, 5}, 2}, "1 3 2 4 5 6"},
      {"rows 2 and 5 to the top",
       MoveCommand::Top,
       {1, 4},
       ListSelection{{0, 1}, 0},
       "2 5 1 3 4 6"},
      {"top in place", MoveCommand::Top, {0, 1}, std::nullopt, "1 2 3 4 5 6"},
      {"rows 2 and 5 to the bottom",
       MoveCommand::Bottom,
       {1, 4},
       ListSelection{{4, 5}, 5},
       "1 3 4 6 2 5"},
      {"nothing selected", MoveCommand::Bottom, {}, std::nullopt, "1 2 3 4 5 6"},
  };
  for (const MoveCase& c : cases) {
    Gallery gallery;
    Fill(gallery, 6);
    EXPECT_EQ(MovePictures(gallery, c.command, c.selected), c.after) << c.name;
    EXPECT_EQ(Captions(gallery), c.captions) << c.name;
  }
}

TEST(PictureListCommands, DraggedRowsGoInFrontOfTheDropRow) {
  struct Case {
    std::vector<int> selected;
    int row;
    std::optional<ListSelection> after;
    const char* captions;
  };
  const Case cases[] = {
      {{1, 4}, 0, ListSelection{{0, 1}, 0}, "2 5 1 3 4 6"},
      {{0, 1}, 4, ListSelection{{2, 3}, 2}, "3 4 1 2 5 6"},
      {{2}, 6, ListSelection{{5}, 5}, "1 2 4 5 6 3"},
      {{2}, 99, ListSelection{{5}, 5}, "1 2 4 5 6 3"},
      {{2, 3}, 3, std::nullopt, "1 2 3 4 5 6"},
      {{}, 0, std::nullopt, "1 2 3 4 5 6"},
  };
  for (const Case& c : cases) {
    Gallery gallery;
    Fill(gallery, 6);
    EXPECT_EQ(MovePicturesTo(gallery, c.selected, c.row), c.after) << c.row;
    EXPECT_EQ(Captions(gallery), c.captions) << c.row;
  }
}

class ChangedRows : public PictureListObserver {
 public:
  // Records each row the gallery reports as changed.
  void RowChanged(int row) override { rows.push_back(row); }
  std::vector<int> rows;
};

TEST_F(PictureListCommandsTest, ReloadingForgetsTheBuildAndLeavesTheMiniThumbnailToTheView) {
  Gallery gallery;
  gallery.SetHandleGridThumbs(true);
  AddPictureFiles(gallery, 0, {Jpeg("a.jpg", 40, 20), Jpeg("b.jpg", 40, 20)}, {}, nullptr);
  for (Picture* picture : gallery.Images()) {
    ASSERT_TRUE(picture->MiniThumbnail);
    // The rotation and the last_ build fields are set, so the reload can be seen clearing the
    // build fields and keeping the rotation.
    picture->rotate = 90;
    picture->last_image_filename = "a.jpg";
    picture->last_page_filename = "a.html";
    picture->last_image_filesize = 1234;
    picture->last_thumb_width = 120;
  }
  ChangedRows changed;
  gallery.SetObserver(&changed);
  EXPECT_TRUE(ReloadPictures(gallery, {1}));
  // The observer is detached before changed, declared after the gallery, is destroyed, so the
  // gallery keeps no pointer to it.
  gallery.SetObserver(nullptr);
  EXPECT_EQ(changed.rows, std::vector<int>{1});
  const Picture& reloaded = *gallery.ImageAt(1);
  // Reloading drops the mini-thumbnail and zeroes original_width, which leaves the view to decode
  // the thumbnail again.
  EXPECT_FALSE(reloaded.MiniThumbnail);
  EXPECT_EQ(reloaded.original_width, 0);
  EXPECT_EQ(reloaded.rotate, 90) << "the file has no EXIF orientation";
  EXPECT_EQ(reloaded.last_image_filename + reloaded.last_page_filename, "");
  EXPECT_EQ(reloaded.last_image_filesize + reloaded.last_thumb_width, 0);
  EXPECT_TRUE(gallery.ImageAt(0)->MiniThumbnail) << "an unselected row stays";
  // With no selected rows there is nothing to reload, and false is returned.
  EXPECT_FALSE(ReloadPictures(gallery, {}));
}

}  // namespace
}  // namespace lumivo
