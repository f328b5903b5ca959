/*
 * Tests the picture preview dialog, the worker that lets a newer background request replace an
 * older one, the ShowImagePreview entry point and the main window's preview action. The worker
 * tests hold the first work on a binary semaphore, so later requests arrive while it runs. They
 * then compare which works ran with which deliveries came back. The dialog tests build a gallery
 * around a sample camera photo and wait for the dialog's idle signal. They check its labels
 * against a build made directly through PreviewImage with the same settings. The main window tests
 * drive selection, the head tab's quality control and a grid double-click, with DialogAnswer
 * rejecting each dialog that opens.
 */
#include "window/picture_preview_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QSlider>
#include <QSplitter>
#include <QTest>
#include <QThreadPool>
#include <filesystem>
#include <memory>
#include <mutex>
#include <semaphore>
#include <vector>

#include "app/preview_rules.h"
#include "foundation/file_helpers.h"
#include "foundation/foundation_init.h"
#include "foundation/settings_store.h"
#include "gallery/gallery.h"
#include "generator/picture_preview.h"
#include "window/gallery_document.h"
#include "window/head_data_tab.h"
#include "window/image_view.h"
#include "window/jpeg_quality_frame.h"
#include "window/picture_grid.h"
#include "window/superseding_worker.h"
#include "window_fixture.h"

namespace lumivo {
namespace {

constexpr int kWait = 20000;  // milliseconds; only reached when something is broken

// Waits until the worker has delivered everything asked of it.
void WaitUntilIdle(SupersedingWorker& worker) {
  // The loop checks IsBusy again after each busyChanged, since one signal alone does not prove the
  // worker is idle; a timed-out wait fails the assertion instead of hanging.
  QSignalSpy busy(&worker, &SupersedingWorker::busyChanged);
  while (worker.IsBusy()) ASSERT_TRUE(busy.wait(kWait));
}

// A work that records that it ran and delivers `value` into `delivered`.
SupersedingWorker::Work Recording(int value, std::vector<int>& ran, std::mutex& ran_mutex,
                                  std::vector<int>& delivered,
                                  std::binary_semaphore* hold = nullptr) {
  // The lambda captures the vectors and the mutex by reference, so they must outlive the work; the
  // tests wait on the global QThreadPool before their locals end.
  return [value, &ran, &ran_mutex, &delivered, hold]() -> SupersedingWorker::Delivery {
    // With a semaphore the work blocks until the test releases it, which keeps the worker busy;
    // without one it runs at once.
    if (hold) hold->acquire();
    {
      // The mutex guards `ran` because the work body runs on a pool thread while the test thread
      // reads the vector.
      const std::lock_guard lock(ran_mutex);
      ran.push_back(value);
    }
    // The work returns the delivery instead of touching `delivered` itself, so only deliveries the
    // worker passes on show up there.
    return [value, &delivered] { delivered.push_back(value); };
  };
}

// Trace: work 1 starts and blocks, 2 waits, then 3 replaces 2 as the waiting request. After the
// release, 1 finishes but its delivery is dropped because 3 is newer. Then 3 runs and delivers,
// giving ran {1, 3} and delivered {3}.
TEST(SupersedingWorkerTest, OnlyTheNewestRequestIsDelivered) {
  SupersedingWorker worker;
  std::binary_semaphore hold(0);
  std::vector<int> ran;
  std::mutex ran_mutex;
  std::vector<int> delivered;
  worker.Request(Recording(1, ran, ran_mutex, delivered, &hold));
  // Both come while the first still runs; the second never runs, the first is never shown.
  worker.Request(Recording(2, ran, ran_mutex, delivered));
  worker.Request(Recording(3, ran, ran_mutex, delivered));
  // Work 1 is still held on the semaphore, so the worker reports busy right after the requests.
  EXPECT_TRUE(worker.IsBusy());
  hold.release();
  WaitUntilIdle(worker);
  EXPECT_EQ(ran, (std::vector<int>{1, 3}));
  EXPECT_EQ(delivered, (std::vector<int>{3}));
}

// Drop cannot stop work 1, which is already running, so it still appears in `ran`. Its delivery is
// discarded, and the waiting work 2 never starts.
TEST(SupersedingWorkerTest, DropDiscardsTheRunningAndTheWaitingRequest) {
  SupersedingWorker worker;
  std::binary_semaphore hold(0);
  std::vector<int> ran;
  std::mutex ran_mutex;
  std::vector<int> delivered;
  worker.Request(Recording(1, ran, ran_mutex, delivered, &hold));
  worker.Request(Recording(2, ran, ran_mutex, delivered));
  worker.Drop();
  hold.release();
  WaitUntilIdle(worker);
  EXPECT_EQ(ran, std::vector<int>{1});
  EXPECT_TRUE(delivered.empty());
  worker.Request(Recording(3, ran, ran_mutex, delivered));
  WaitUntilIdle(worker);
  EXPECT_EQ(delivered, std::vector<int>{3}) << "a request after the drop is delivered";
}

// The message of the thrown exception reaches the handler as text, and the worker still serves the
// next request afterwards.
TEST(SupersedingWorkerTest, AnErrorOfTheNewestRequestGoesToTheHandler) {
  SupersedingWorker worker;
  std::vector<std::string> errors;
  worker.SetErrorHandler([&](const std::string& message) { errors.push_back(message); });
  bool delivered = false;
  worker.Request([]() -> SupersedingWorker::Delivery { throw std::runtime_error("kaputt"); });
  WaitUntilIdle(worker);
  worker.Request([&]() -> SupersedingWorker::Delivery { return [&] { delivered = true; }; });
  WaitUntilIdle(worker);
  EXPECT_EQ(errors, std::vector<std::string>{"kaputt"});
  EXPECT_TRUE(delivered);
}

// The held work keeps running on the pool after the worker is gone. waitForDone lets it finish,
// and processEvents flushes anything queued, so an empty `delivered` shows nothing was handed
// back.
TEST(SupersedingWorkerTest, DestroyedWhileWorkRunsDeliversNothingAndDoesNotWait) {
  auto worker = std::make_unique<SupersedingWorker>();
  std::binary_semaphore hold(0);
  std::vector<int> ran;
  std::mutex ran_mutex;
  std::vector<int> delivered;
  worker->Request(Recording(1, ran, ran_mutex, delivered, &hold));
  worker.reset();  // returns although the work is held
  hold.release();
  QThreadPool::globalInstance()->waitForDone();
  QCoreApplication::processEvents();
  EXPECT_EQ(ran, std::vector<int>{1});
  EXPECT_TRUE(delivered.empty());
}

// The path is relative to the source tree. The fixture skips its tests when the file is absent.
std::string CameraPicture() {
  return std::string(LUMIVO_SOURCE_DIR) +
         "/../shared/testdata/exif-samples/jpg/hdr/canon_hdr_NO.jpg";
}

class PicturePreviewDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(CameraPicture())) {
      GTEST_SKIP() << "sample picture not found: " << CameraPicture();
    }
    // These limits fix the expected sizes. A 2048 x 1536 source is bound by the width, because 550
    // * 2048 / 1536 is about 733, which exceeds 700. It scales to 700 x 525, and the 150-pixel
    // thumbnail becomes 150 x 112, from 112.5 truncated.
    gallery_.img_max_width = 700;
    gallery_.img_max_height = 550;
    gallery_.keepimagesize = false;
    gallery_.thumb_width = 150;
    gallery_.thumb_height = 150;
    gallery_.jpeg_quality = 80;
    picture_ = gallery_.AddImage();
    picture_->filename = CameraPicture();
  }

  // The byte count the build writes at `quality`.
  std::int64_t BuildBytes(int quality, bool sharpen) {
    SourcePicture memory;
    return static_cast<std::int64_t>(
        PreviewImage(MakePreviewJob(gallery_, *picture_, {}, quality, sharpen), memory)
            .bytes.size());
  }

  static void WaitUntilIdle(PicturePreviewDialog& dialog) {
    QSignalSpy idle(&dialog, &PicturePreviewDialog::idle);
    while (dialog.IsBusy()) ASSERT_TRUE(idle.wait(kWait));
  }

  // profile_ supplies the folder for written test files and the settings that the placement test
  // reads back, and ui_ records each message box text and icon.
  TemporaryProfile profile_;
  test::ScriptedUi ui_;
  Gallery gallery_;
  Picture* picture_ = nullptr;
};

TEST_F(PicturePreviewDialogTest, OpensAtOnceBusyThenShowsTheSourceAndTheBuildResult) {
  gallery_.sharpen_images = true;
  // The constructor returns before any build finishes, so the labels still show placeholders and
  // the cursor is busy.
  PicturePreviewDialog dialog(gallery_, *picture_, {});
  EXPECT_TRUE(dialog.IsBusy());
  EXPECT_EQ(dialog.cursor().shape(), Qt::BusyCursor);
  EXPECT_EQ(dialog.windowTitle().toStdString(), "Bild-Vorschau " + CameraPicture());
  EXPECT_EQ(dialog.ImageSizeLabel().text(), "-----");
  EXPECT_EQ(dialog.JpegSizeLabel().text(), "-----");
  EXPECT_EQ(dialog.SizeRatioLabel().text(), "xxx %");
  EXPECT_EQ(dialog.QualitySlider().value(), 80);
  EXPECT_EQ(dialog.QualityLabel().text(), "80 %");
  EXPECT_TRUE(dialog.SharpenCheck().isChecked());
  EXPECT_TRUE(dialog.ShowJpegCheck().isChecked());
  EXPECT_FALSE(dialog.ShowThumbnailCheck().isChecked());

  WaitUntilIdle(dialog);
  EXPECT_EQ(dialog.cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(dialog.ImageSizeLabel().text(), "2048 x 1536");
  const std::int64_t source_size = FileSize64(CameraPicture());
  EXPECT_EQ(dialog.FileSizeLabel().text().toStdString(), ByteCountText(source_size));
  EXPECT_EQ(dialog.SourceView().Image().size(), QSize(2048, 1536));
  // sharpen_images was set above, so the expected size is built with sharpening at the gallery
  // quality of 80.
  const std::int64_t jpeg_size = BuildBytes(80, true);
  EXPECT_EQ(dialog.JpegSizeLabel().text().toStdString(), ByteCountText(jpeg_size));
  EXPECT_EQ(dialog.SizeRatioLabel().text().toStdString(), SizeRatioText(jpeg_size, source_size));
  EXPECT_EQ(dialog.JpegView().Image().size(), QSize(700, 525));
}

// LikeHeader and OnlyCopy start at the gallery's 80, while Specify uses the picture's own 65.
TEST_F(PicturePreviewDialogTest, TheSliderStartsAtTheQualityTheBuildUses) {
  const struct {
    ImageJpegType type;
    int expected;
  } cases[] = {
      {ImageJpegType::LikeHeader, 80}, {ImageJpegType::Specify, 65}, {ImageJpegType::OnlyCopy, 80}};
  picture_->img_jpeg_quality = 65;
  for (const auto& c : cases) {
    picture_->img_jpeg_type = c.type;
    PicturePreviewDialog dialog(gallery_, *picture_, {});
    EXPECT_EQ(dialog.QualitySlider().value(), c.expected);
    // Waiting before each dialog leaves scope keeps the background work of one case from
    // overlapping the next.
    WaitUntilIdle(dialog);
  }
}

// Each setValue updates the label at once, but no request is made until the slider rests. Then a
// single request goes out with the last value, 20.
TEST_F(PicturePreviewDialogTest, ThreeQuickSliderMovesRecomputeOnceAfterTheSliderRests) {
  PicturePreviewDialog dialog(gallery_, *picture_, {});
  WaitUntilIdle(dialog);
  QSignalSpy requested(&dialog, &PicturePreviewDialog::jpegPreviewRequested);
  QSignalSpy shown(&dialog, &PicturePreviewDialog::jpegPreviewShown);
  dialog.QualitySlider().setValue(60);
  dialog.QualitySlider().setValue(40);
  dialog.QualitySlider().setValue(20);
  EXPECT_EQ(dialog.QualityLabel().text(), "20 %");
  EXPECT_EQ(requested.count(), 0);

  ASSERT_TRUE(shown.wait(kWait));
  WaitUntilIdle(dialog);
  ASSERT_EQ(requested.count(), 1);
  EXPECT_EQ(requested.at(0).at(0).toInt(), 20);
  ASSERT_EQ(shown.count(), 1);
  // The fixture leaves sharpen_images unset, and the expected size is built without sharpening.
  EXPECT_EQ(dialog.JpegSizeLabel().text().toStdString(), ByteCountText(BuildBytes(20, false)));
}

// The blocked slider emits nothing, so the rest timer never starts, and UpdateJpegPreview is
// called directly twice. The request for 90 replaces the one for 10, so only 90 is ever shown.
TEST_F(PicturePreviewDialogTest, ANewerRequestSupersedesAnOlderOneStillRunning) {
  PicturePreviewDialog dialog(gallery_, *picture_, {});
  WaitUntilIdle(dialog);
  QSignalSpy shown(&dialog, &PicturePreviewDialog::jpegPreviewShown);
  {
    // Set without the rest timer, so that only the two requests below are made.
    const QSignalBlocker quiet(&dialog.QualitySlider());
    dialog.QualitySlider().setValue(10);
    dialog.UpdateJpegPreview();
    dialog.QualitySlider().setValue(90);
    dialog.UpdateJpegPreview();
  }
  WaitUntilIdle(dialog);
  ASSERT_EQ(shown.count(), 1);
  EXPECT_EQ(shown.at(0).at(0).toInt(), 90);
  EXPECT_EQ(dialog.JpegSizeLabel().text().toStdString(), ByteCountText(BuildBytes(90, false)));
}

// While the JPEG display is unchecked, toggling sharpening starts no build and leaves the old size
// label. Checking it again makes one request, which now sharpens because the earlier click turned
// sharpening on.
TEST_F(PicturePreviewDialogTest, UncheckedAnzeigenKeepsTheLastResult) {
  PicturePreviewDialog dialog(gallery_, *picture_, {});
  WaitUntilIdle(dialog);
  const QString before = dialog.JpegSizeLabel().text();
  QSignalSpy requested(&dialog, &PicturePreviewDialog::jpegPreviewRequested);
  dialog.ShowJpegCheck().click();
  dialog.SharpenCheck().click();
  EXPECT_FALSE(dialog.IsBusy());
  EXPECT_EQ(requested.count(), 0);
  EXPECT_EQ(dialog.JpegSizeLabel().text(), before);
  dialog.ShowJpegCheck().click();
  WaitUntilIdle(dialog);
  EXPECT_EQ(requested.count(), 1);
  EXPECT_EQ(dialog.JpegSizeLabel().text().toStdString(), ByteCountText(BuildBytes(80, true)));
}

TEST_F(PicturePreviewDialogTest, TheThumbnailPanelGrowsAndShrinks) {
  PicturePreviewDialog dialog(gallery_, *picture_, {});
  dialog.show();
  // Without a thumbnail the panel ends 8 pixels below its check box.
  const int collapsed = dialog.ShowThumbnailCheck().geometry().bottom() + 1 + 8;
  EXPECT_EQ(dialog.ThumbnailPanel().height(), collapsed);
  dialog.ShowThumbnailCheck().click();
  WaitUntilIdle(dialog);
  EXPECT_EQ(dialog.ThumbnailView().Image().size(), QSize(150, 112));
  // The panel is the 112-pixel thumbnail plus 8 pixels above it, matching the view's y of 8, and 8
  // pixels below.
  EXPECT_EQ(dialog.ThumbnailPanel().height(), 112 + 16);
  EXPECT_EQ(dialog.ThumbnailView().y(), 8);
  dialog.ShowThumbnailCheck().click();
  // Unchecking clears the thumbnail at once, with no background work to wait for.
  EXPECT_TRUE(dialog.ThumbnailView().Image().isNull());
  EXPECT_EQ(dialog.ThumbnailPanel().height(), collapsed);
  dialog.reject();
}

// The thumbnail click starts background work, and the dialog is destroyed while that work runs. An
// empty message list shows that the abandoned work reported no error.
TEST_F(PicturePreviewDialogTest, ClosingWhileWorkRunsNeitherWaitsNorCrashes) {
  auto dialog = std::make_unique<PicturePreviewDialog>(gallery_, *picture_, ImagingOptions{});
  dialog->ShowThumbnailCheck().click();
  ASSERT_TRUE(dialog->IsBusy());
  dialog.reset();
  QThreadPool::globalInstance()->waitForDone();
  QCoreApplication::processEvents();
  EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(PicturePreviewDialogTest, EscClosesAndThePlacementAndSplitAreKept) {
  {
    PicturePreviewDialog dialog(gallery_, *picture_, {});
    dialog.show();
    // The initial size comes from the dialog's own defaults, because the temporary profile holds
    // no saved placement yet.
    EXPECT_EQ(dialog.size(), QSize(783, 540));
    // The resize rule: the two panels share the width evenly.
    dialog.resize(700, 500);
    EXPECT_LE(std::abs(dialog.LeftPanel().width() - dialog.RightPanel().width()), 1);
    QSplitter* splitter = dialog.findChild<QSplitter*>();
    ASSERT_NE(splitter, nullptr);
    // These splitter sizes are what the next dialog must restore; the left panel width of 300 is
    // read back below.
    splitter->setSizes({300, 396});
    QTest::keyClick(&dialog.QualitySlider(), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // The inner scope ends with the dialog's destruction, so the settings read below reflect what
    // the closed dialog stored.
    WaitUntilIdle(dialog);
  }
  EXPECT_EQ(Profile().ReadInteger("Forms", "FrmImagePreview.PnlLeft", 0), 300);
  EXPECT_FALSE(Profile().ReadString("Forms", "FrmImagePreview", "").empty());

  PicturePreviewDialog again(gallery_, *picture_, {});
  again.show();
  // The reopened dialog takes the stored size and left panel width instead of the defaults.
  EXPECT_EQ(again.size(), QSize(700, 500));
  EXPECT_EQ(again.LeftPanel().width(), 300);
  again.reject();
  WaitUntilIdle(again);
}

TEST_F(PicturePreviewDialogTest, InformationBoxesInsteadOfTheDialog) {
  const std::string folder = profile_.Folder() + "/";
  // The file exists but has an unknown extension, so it fails on the format and not on existence.
  test::WriteText(folder + "bild.xyz", "x");
  const struct {
    std::string file;
    const char* message;
  } cases[] = {
      {"", "Es ist keine Bilddatei angegeben oder gespeichert."},
      {folder + "geloescht.jpg", "Es ist keine Bilddatei angegeben oder gespeichert."},
      {folder + "bild.xyz", "Unbekanntes oder nicht unterstütztes Bildformat: .xyz"},
  };
  // With a null picture the call shows the "no file" text, so four messages are expected and the
  // first equals that of the empty file name.
  ShowImagePreview(nullptr, gallery_, nullptr, {});
  for (const auto& c : cases) {
    picture_->filename = c.file;
    ShowImagePreview(nullptr, gallery_, picture_, {});
  }
  ASSERT_EQ(ui_.messages.size(), 4u);
  EXPECT_EQ(ui_.messages[0], cases[0].message);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(ui_.messages[i + 1], cases[i].message);
    EXPECT_EQ(ui_.icons[i + 1], MessageIcon::Information);
  }
}

TEST_F(PicturePreviewDialogTest, ShowImagePreviewRunsTheDialogModally) {
  test::DialogAnswer<PicturePreviewDialog> answer([](PicturePreviewDialog& dialog) {
    EXPECT_TRUE(dialog.isModal());
    dialog.reject();
  });
  // ShowImagePreview returns only after the callback's reject ends the modal run; the pool is then
  // drained before the fixture is torn down.
  ShowImagePreview(nullptr, gallery_, picture_, {});
  EXPECT_TRUE(answer.answered());
  EXPECT_TRUE(ui_.messages.empty());
  QThreadPool::globalInstance()->waitForDone();
}

// Made in the test, so that these cases run without the sample photos.
TEST(PicturePreviewLoadTest, AnUnreadableFileGetsOneErrorBoxWithTheReasonAndNoDialog) {
  TemporaryProfile profile;
  test::ScriptedUi ui;
  const std::string folder = profile.Folder() + "/";
  // The file has a JPEG extension but holds text, so it passes the format check and then fails to
  // be read.
  test::WriteText(folder + "fake.jpg", "Hallo");
  QImage readable(64, 48, QImage::Format_RGB32);
  readable.fill(Qt::darkCyan);
  ASSERT_TRUE(readable.save(QString::fromStdString(folder + "echt.jpg"), "JPEG"));
  const struct {
    std::string file;
    bool opens;
  } cases[] = {{"fake.jpg", false}, {"echt.jpg", true}};
  Gallery gallery;
  Picture* picture = gallery.AddImage();
  for (const auto& c : cases) {
    ui.messages.clear();
    picture->filename = folder + c.file;
    QString size;
    test::DialogAnswer<PicturePreviewDialog> answer([&](PicturePreviewDialog& dialog) {
      size = dialog.ImageSizeLabel().text();
      dialog.reject();
    });
    ShowImagePreview(nullptr, gallery, picture, {});
    // Pool work started by the dialog must end before the next case changes the picture's file
    // name.
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(answer.answered(), c.opens) << c.file;
    if (c.opens) {
      EXPECT_TRUE(ui.messages.empty()) << c.file;
      // Loaded before the dialog opened: its size is there at once.
      EXPECT_EQ(size, "64 x 48");
      continue;
    }
    ASSERT_EQ(ui.messages.size(), 1u) << c.file;
    // The error text contains both the file name and the reason.
    EXPECT_NE(ui.messages[0].find(c.file), std::string::npos) << ui.messages[0];
    EXPECT_NE(ui.messages[0].find("kann nicht gelesen werden"), std::string::npos)
        << ui.messages[0];
    EXPECT_EQ(ui.icons[0], MessageIcon::Error);
  }
}

class MainWindowPreviewTest : public PicturePreviewDialogTest {
 protected:
  void SetUp() override {
    PicturePreviewDialogTest::SetUp();
    // GTEST_SKIP in the base SetUp only returns from that function, so the derived setup must
    // check for it itself.
    if (IsSkipped()) return;
    Profile().PutBool("General\rShow Welcome Window\r1", false);
    auto gallery = std::make_unique<Gallery>();
    gallery->handle_gridthumbs = false;
    gallery->AddImage()->filename = CameraPicture();
    // Row 1 points to a missing file, so it can be selected but fails when previewed.
    gallery->AddImage()->filename = "/nicht/da.jpg";
    window_.galleryDocument().ReplaceContent(std::move(gallery));
  }

  QAction& Preview() { return *window_.Action(MainAction::ImgPreview); }

  test::ScriptedMainWindow window_;
};

// An empty or multiple selection disables the action. A single row enables it even when its file
// is missing, since that file is checked only when the preview runs. The second argument of
// SelectRows is the current row, -1 when none.
TEST_F(MainWindowPreviewTest, OnlyExactlyOneSelectedRowCanBePreviewed) {
  const struct {
    std::vector<int> rows;
    bool enabled;
  } cases[] = {{{}, false}, {{0, 1}, false}, {{1}, true}, {{0}, true}};
  for (const auto& c : cases) {
    window_.PictureList().SelectRows(c.rows, c.rows.empty() ? -1 : c.rows.back());
    EXPECT_EQ(Preview().isEnabled(), c.enabled) << c.rows.size();
  }
}

// Triggering the preview first copies the head tab's quality, 42, into the gallery. The dialog's
// slider therefore starts at 42 and the gallery keeps that value afterwards.
TEST_F(MainWindowPreviewTest, TheControlsGoIntoTheGalleryFirst) {
  window_.PictureList().SelectRows({0}, 0);
  window_.HeadTab().ImageQuality().SetQuality(42);
  int slider = -1;
  std::string title;
  test::DialogAnswer<PicturePreviewDialog> answer([&](PicturePreviewDialog& dialog) {
    slider = dialog.QualitySlider().value();
    title = dialog.windowTitle().toStdString();
    dialog.reject();
  });
  Preview().trigger();
  ASSERT_TRUE(answer.answered());
  EXPECT_EQ(slider, 42);
  EXPECT_EQ(window_.galleryDocument().gallery().jpeg_quality, 42);
  EXPECT_EQ(title, "Bild-Vorschau " + CameraPicture());
  QThreadPool::globalInstance()->waitForDone();
}

TEST_F(MainWindowPreviewTest, ADoubleClickOnTheGridPreviewsThePicture) {
  PictureGrid& grid = window_.Grid();
  grid.resize(400, 300);
  test::DialogAnswer<PicturePreviewDialog> answer(
      [](PicturePreviewDialog& dialog) { dialog.reject(); });
  // The first click selects row 0, and the double click at the same point opens the preview for
  // it.
  const QRect row = grid.visualRect(grid.model()->index(0, 2));
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, row.center());
  QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, row.center());
  EXPECT_TRUE(answer.answered());
  QThreadPool::globalInstance()->waitForDone();
}

// The missing file in row 1 produces the information box, and no dialog opens.
TEST_F(MainWindowPreviewTest, AMissingPictureFileGetsTheInformationBox) {
  window_.PictureList().SelectRows({1}, 1);
  Preview().trigger();
  EXPECT_EQ(ui_.messages,
            std::vector<std::string>{"Es ist keine Bilddatei angegeben oder gespeichert."});
}

}  // namespace
}  // namespace lumivo
