#include "window/picture_grid.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "foundation/foundation_init.h"
#include "foundation/settings_store.h"
#include "gallery/gallery.h"
#include "gallery/picture.h"
#include "window/gallery_document.h"
#include "window/picture_list_model.h"
#include "window_fixture.h"

namespace lumivo {
namespace {

using test::ScriptedMainWindow;

// Pictures named "p0" ... whose files do not exist, so that no mini-thumbnail is made.
std::unique_ptr<Gallery> GalleryOf(int count) {
  auto gallery = std::make_unique<Gallery>();
  for (int i = 0; i < count; ++i) {
    Picture* picture = gallery->AddImage();
    picture->filename = "/nonexistent/p" + std::to_string(i) + ".jpg";
    picture->caption = "p" + std::to_string(i);
  }
  return gallery;
}

// The captions of the list, in order, as the model shows them.
std::vector<std::string> ModelCaptions(const PictureListModel& model) {
  std::vector<std::string> captions;
  for (int row = 0; row < model.rowCount(); ++row) {
    captions.push_back(
        model.data(model.index(row, PictureListModel::Caption)).toString().toStdString());
  }
  return captions;
}

std::vector<std::string> ListCaptions(const Gallery& gallery) {
  std::vector<std::string> captions;
  for (const Picture* picture : gallery.Images()) captions.push_back(picture->caption);
  return captions;
}

class PictureGridTest : public ::testing::Test {
 protected:
  void SetUp() override { Profile().PutBool("General\rShow Welcome Window\r1", false); }

  // The window over a gallery of `count` pictures.
  void Show(int count) { window_.galleryDocument().ReplaceContent(GalleryOf(count)); }
  Gallery& List() { return window_.galleryDocument().gallery(); }
  PictureListModel& Model() { return window_.GridModel(); }

  TemporaryProfile profile_;
  test::ScriptedUi ui_;
  ScriptedMainWindow window_;
};

TEST_F(PictureGridTest, TheModelMirrorsTheListThroughEveryChange) {
  Show(10);
  QAbstractItemModelTester tester(&Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  ASSERT_EQ(ModelCaptions(Model()), ListCaptions(List()));

  auto inserted = std::make_unique<Picture>(&List());
  inserted->caption = "new";
  List().Insert(3, std::move(inserted));
  EXPECT_EQ(ModelCaptions(Model()), ListCaptions(List()));

  List().Delete(List().ImageAt(0));
  List().Delete(List().ImageAt(List().Count() - 1));
  EXPECT_EQ(ModelCaptions(Model()), ListCaptions(List()));

  // A block of two and a single picture to the top: two block moves in Qt's convention.
  EXPECT_TRUE(List().MoveToTop({List().ImageAt(4), List().ImageAt(5), List().ImageAt(7)}));
  EXPECT_EQ(ModelCaptions(Model()), ListCaptions(List()));
  EXPECT_TRUE(List().MoveToBottom({List().ImageAt(0), List().ImageAt(1)}));
  EXPECT_TRUE(List().MoveDown(List().ImageAt(2)));
  EXPECT_TRUE(List().MoveUp(List().ImageAt(6)));
  EXPECT_EQ(ModelCaptions(Model()), ListCaptions(List()));

  EXPECT_TRUE(List().SortImages(SortMode::Caption, false));
  EXPECT_EQ(ModelCaptions(Model()), ListCaptions(List()));

  List().Clear();
  EXPECT_EQ(Model().rowCount(), 0);
  Show(4);
  EXPECT_EQ(ModelCaptions(Model()), ListCaptions(List()));
}

TEST_F(PictureGridTest, TheCellsShowCaptionAndFileWithImageId) {
  Show(2);
  List().ImageAt(1)->image_id = "id-7";
  List().ImageAt(1)->caption = "Tom & Jerry";
  List().NotifyChanged(1);
  EXPECT_EQ(Model().data(Model().index(1, PictureListModel::Caption)).toString(), "Tom & Jerry");
  EXPECT_EQ(Model().data(Model().index(1, PictureListModel::Ident)).toString(), "p1.jpg\nid-7");
  EXPECT_EQ(Model().headerData(3, Qt::Horizontal).toString(), "Ident");
}

TEST_F(PictureGridTest, SelectingRowsPicksTheCurrentPictureOnlyForOneRow) {
  Show(6);
  QSignalSpy changes(window_.Grid().selectionModel(), &QItemSelectionModel::selectionChanged);
  window_.SelectRows({1, 2, 4}, 4);
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(window_.SelectedRows(), (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(window_.Grid().currentIndex().row(), 4);
  EXPECT_EQ(window_.CurrentPicture(), nullptr);
  EXPECT_EQ(window_.Selection().selected_rows, (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(window_.Selection().picture_count, 6);

  window_.SelectRows({3}, 3);
  EXPECT_EQ(window_.CurrentPicture(), List().ImageAt(3));
  {
    MainWindow::Reorganising reorganising(window_);
    EXPECT_EQ(window_.CurrentPicture(), nullptr);
  }
  window_.SyncPicture();
  EXPECT_EQ(window_.CurrentPicture(), List().ImageAt(3));

  // The removed current picture is forgotten at once.
  List().Delete(List().ImageAt(3));
  EXPECT_EQ(window_.CurrentPicture(), nullptr);

  window_.SelectRows({}, -1);
  EXPECT_TRUE(window_.SelectedRows().empty());
  EXPECT_EQ(window_.CurrentPicture(), nullptr);
}

}  // namespace
}  // namespace lumivo
