/*
 * Checks the build-state marks, tool tips and footer counts the picture list shows for the sample
 * gallery through builds, edits, a retouched photo, an added photo and a removal. It also tests
 * PictureStateChecker, which works in the global thread pool on a copy of the gallery taken when
 * Check starts. The model reports each result through buildStatesChanged, so the tests wait until
 * no check is pending before reading states.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <optional>
#include <string>

#include "foundation/foundation_init.h"
#include "foundation/settings_store.h"
#include "gallery/gallery.h"
#include "support/sample_gallery.h"
#include "window/gallery_document.h"
#include "window/head_data_tab.h"
#include "window/int_edit.h"
#include "window/picture_list_footer.h"
#include "window/picture_list_model.h"
#include "window/picture_state_checker.h"
#include "window_fixture.h"

namespace lumivo {
namespace {

using test::ScriptedMainWindow;

// The build states as the picture list shows them, on the sample gallery of three real JPEGs
// open in the shown window.
class BuildStatesTest : public test::BuildableGalleryTest {
 protected:
  void SetUp() override {
    BuildableGalleryTest::SetUp();
    if (HasFatalFailure()) return;
    Profile().PutBool("General\rShow Welcome Window\r1", false);
    // With the browser off, a build ends without side effects, so Build can require that no
    // message appeared.
    Profile().PutBool("General\rStart Browser After Generator\r1", false);
    window_.SetStartupArguments({});
    QSignalSpy handled(&window_, &DocumentWindow::startupHandled);
    window_.show();
    ASSERT_TRUE(handled.wait());
    window_.OpenDocumentFile(gallery_file_);
    // This switches to the picture list page, whose model and footer the tests read.
    window_.Pages().setCurrentIndex(1);
  }

  void TearDown() override {
    ui_.answers = {ButtonCode::No};
    window_.close();
  }

  PictureListModel& Model() { return window_.GridModel(); }
  Gallery& List() { return window_.galleryDocument().gallery(); }

  // The spy exists before pending is first tested, so no signal is lost. The loop waits again when
  // a newer check is still pending after a signal.
  void WaitForStates() {
    QSignalSpy changed(&Model(), &PictureListModel::buildStatesChanged);
    while (Model().BuildStatesPending()) ASSERT_TRUE(changed.wait());
  }

  void Build(MainAction command) {
    QSignalSpy finished(&window_, &MainWindow::buildFinished);
    window_.Action(command)->trigger();
    ASSERT_TRUE(finished.wait());
    // Any message fails the test, and the first one is printed.
    ASSERT_TRUE(ui_.messages.empty()) << ui_.messages.front();
  }

  // The mark of each row ('+' current, '!' outdated, 'o' not built, '?' none) and its tool tip.
  std::string Marks() {
    std::string marks;
    for (int row = 0; row < Model().rowCount(); ++row) {
      const QVariant state =
          Model().data(Model().index(row, PictureListModel::Pos), PictureListModel::BuildStateRole);
      // An invalid QVariant means the model holds no state for the row. Any state other than
      // Current or Outdated is shown as 'o'.
      marks += !state.isValid()                                          ? '?'
               : state.toInt() == static_cast<int>(BuildState::Current)  ? '+'
               : state.toInt() == static_cast<int>(BuildState::Outdated) ? '!'
                                                                         : 'o';
    }
    return marks;
  }
  std::string Tip(int row) {
    return Model()
        .data(Model().index(row, PictureListModel::Pos), Qt::ToolTipRole)
        .toString()
        .toStdString();
  }
  std::string Footer() { return window_.PictureList().Footer().StateCountText().toStdString(); }

  TemporaryProfile profile_;
  test::ScriptedUi ui_;
  ScriptedMainWindow window_;
};

TEST_F(BuildStatesTest, MarksTipsAndCountsFollowBuildsEditsAndSourceFiles) {
  WaitForStates();
  EXPECT_EQ(Marks(), "ooo");
  EXPECT_EQ(Tip(0), "noch nicht erzeugt");
  EXPECT_EQ(Footer(), "3 noch nicht erzeugt");

  Build(MainAction::Build);
  WaitForStates();
  EXPECT_EQ(Marks(), "+++");
  EXPECT_EQ(Tip(2), "aktuell");
  EXPECT_EQ(Footer(), "");

  // One photo retouched outside the program, one added and never built.
  WriteJpegFile(test::SamplePicture(48, 36, 77), List().ImageAt(1)->filename, 80);
  const std::string added = root_ + "fotos/neu.jpg";
  WriteJpegFile(test::SamplePicture(48, 36, 5), added, 90);
  // The new photo is inserted at row 3, after the three built ones, so the marks read +!+o.
  test::RunAndWaitForJob(window_, [&] { window_.PictureList().InsertPictureFiles({added}, 3); });
  WaitForStates();
  EXPECT_EQ(Marks(), "+!+o");
  EXPECT_EQ(Tip(1), "veraltet: Quelldatei geändert");
  EXPECT_EQ(Model()
                .data(Model().index(1, PictureListModel::Pos), Qt::AccessibleDescriptionRole)
                .toString(),
            QString::fromStdString(Tip(1)));
  EXPECT_EQ(Tip(3), "noch nicht erzeugt");
  EXPECT_EQ(Footer(), "1 veraltet, 1 noch nicht erzeugt");

  // An edit: the old numbers go at once, and the check tells what the edit did.
  window_.HeadTab().ThumbWidthEdit().setText("8");
  EXPECT_TRUE(Model().BuildStatesPending());
  EXPECT_EQ(Footer(), "");
  WaitForStates();
  EXPECT_EQ(Marks(), "!!!o");
  EXPECT_EQ(Tip(0), "veraltet: Größe geändert (Thumbnail)");
  EXPECT_EQ(Footer(), "3 veraltet, 1 noch nicht erzeugt");

  // The never-built row 3 is removed after answering Yes, so the footer counts only the three
  // outdated pictures.
  window_.PictureList().SelectRows({3}, 3);
  ui_.answers = {ButtonCode::Yes};
  window_.PictureList().RemoveSelected();
  // This clears what the removal showed, so Build's no-message check starts empty.
  ui_.messages.clear();
  WaitForStates();
  EXPECT_EQ(Footer(), "3 veraltet");

  // Update rebuilds the three outdated pictures, and every mark turns current.
  Build(MainAction::Update);
  WaitForStates();
  EXPECT_EQ(Marks(), "+++");
  EXPECT_EQ(Footer(), "");
}

// A check reads a copy of the gallery made when it starts, and only the newest check's result
// is delivered.
TEST_F(BuildStatesTest, ACheckSeesItsCopyAndOnlyTheNewestIsDelivered) {
  // PictureStateChecker is tested without the model. An Invalidate before the pool drains drops
  // the first result, and a later Check still delivers from the copy it took when it started.
  std::vector<PictureStateChecker::Result> results;
  PictureStateChecker checker(
      [&results](PictureStateChecker::Result&& result) { results.push_back(std::move(result)); });
  // Draining the global thread pool ends the background work, and processing events then delivers
  // any result posted back to this thread.
  const auto settle = [] {
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
  };

  checker.Check(List(), {});
  const std::uint64_t first = checker.Generation();
  checker.Invalidate();
  EXPECT_FALSE(checker.IsChecking());
  settle();
  EXPECT_TRUE(results.empty());

  // Each Check gets a higher generation than the one before.
  checker.Check(List(), {});
  EXPECT_GT(checker.Generation(), first);
  EXPECT_TRUE(checker.IsChecking());
  const Picture* kept = List().ImageAt(0);
  // The deletion comes after Check started, so the result still lists three states. Its first
  // picture is the kept pointer, and the third reads NotBuilt because nothing was built.
  List().Delete(List().ImageAt(2));
  settle();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_FALSE(checker.IsChecking());
  ASSERT_EQ(results[0].states.size(), 3u);
  EXPECT_EQ(results[0].pictures[0], kept);
  EXPECT_EQ(results[0].states[2].Overall(), BuildState::NotBuilt);
}

}  // namespace
}  // namespace lumivo
