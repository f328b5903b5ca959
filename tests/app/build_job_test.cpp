/*
 * Checks that a full build over the sample gallery finishes with an outcome that says what went
 * wrong. A missing photo or template is counted in the tally and does not end the run, a cancel
 * from the event sink stops it, and an exception becomes the outcome's failure. The fixture writes
 * the sample gallery into a temporary directory, creates the thumbs and bilder output folders,
 * loads the gallery and makes its destination names. Build then runs one BuildJob in Full mode
 * with default options and the given sink.
 */
#include "app/build_job.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <memory>

#include "app_fixture.h"
#include "foundation/foundation_init.h"
#include "gallery/gallery.h"
#include "support/sample_gallery.h"

namespace lumivo {
namespace {

namespace fs = std::filesystem;

// A real build of four real pictures, five thumbnails per row, two per index page.
class BuildJobTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    root_ = dir_.path().toStdString() + "/";
    web_ = root_ + "web/";
    test::WriteSampleGallery(root_, web_, root_ + "galerie.gdf", 4, 2);
    fs::create_directories(web_ + "thumbs");
    fs::create_directories(web_ + "bilder");
    gallery_ = std::make_unique<Gallery>();
    ASSERT_TRUE(gallery_->LoadFromFile(root_ + "galerie.gdf"));
    gallery_->MakeDestNames(false);
  }

  BuildOutcome Build(const BuildJob::EventSink& sink = {}) {
    BuildJob job(*gallery_, BuildMode::Full, BuildOptions(), sink);
    return job.Run();
  }

  TemporaryProfile profile_;
  QTemporaryDir dir_;
  std::string root_;
  std::string web_;
  std::unique_ptr<Gallery> gallery_;
};

TEST_F(BuildJobTest, TheOutcomeCountsFailedPicturesAndPages) {
  struct Case {
    const char* name;
    std::function<void()> spoil;
    int failed_pictures;
    int failed_pages;
    std::size_t failures;
  };
  const Case cases[] = {
      {"intact", [] {}, 0, 0, 0},
      {"a photo deleted while the gallery is open",
       [this] { fs::remove(gallery_->ImageAt(2)->filename); }, 1, 0, 1},
      {"all photos missing", [this] { fs::remove_all(root_ + "fotos"); }, 4, 0, 4},
      // Both index pages still link to four picture pages that are not there.
      {"no page template", [this] { gallery_->html_template_page = root_ + "fehlt.htm"; }, 0, 4, 1},
      {"no index template", [this] { gallery_->html_template_index = root_ + "fehlt.htm"; }, 0, 2,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp runs again for every case, so the sample files are rewritten and a fresh gallery is
    // loaded, and one case's spoiling does not carry into the next.
    SetUp();
    c.spoil();
    int events = 0;
    const BuildOutcome outcome = Build([&](const BuildEvent&) { ++events; });
    EXPECT_GT(events, 0);
    // In every case, spoiled pictures and pages go into the tally, not into failure. The streamed
    // message is evaluated only when failure holds a value.
    EXPECT_FALSE(outcome.failure) << *outcome.failure;
    EXPECT_FALSE(outcome.cancelled);
    EXPECT_EQ(outcome.tally.FailedPictures(), c.failed_pictures);
    EXPECT_EQ(outcome.tally.FailedPages(), c.failed_pages);
    // The failure list is not the sum of the counts. With no page template, four picture pages
    // fail but a single failure is listed.
    ASSERT_EQ(outcome.tally.Failures().size(), c.failures);
    for (const BuildFailure& failure : outcome.tally.Failures()) {
      EXPECT_FALSE(failure.error.empty());
    }
    EXPECT_EQ(outcome.Succeeded(), c.failures == 0);
    EXPECT_EQ(outcome.tally.HasErrors(), c.failures != 0);
  }
}

TEST_F(BuildJobTest, ACancelStopsAtTheNextEventAndIsNoSuccess) {
  BuildJob* running = nullptr;
  int events = 0;
  BuildJob job(*gallery_, BuildMode::Full, BuildOptions(), [&](const BuildEvent&) {
    // The sink reaches the job through a pointer because the lambda is built before the job
    // exists. The pointer is set before Run.
    if (++events == 2) running->Cancel();
  });
  running = &job;
  const BuildOutcome outcome = job.Run();
  EXPECT_TRUE(outcome.cancelled);
  EXPECT_FALSE(outcome.Succeeded());
  // No event reaches the sink after the cancelling one.
  EXPECT_EQ(events, 2);
  EXPECT_FALSE(fs::exists(web_ + "index.html"));
}

TEST_F(BuildJobTest, AnExceptionThatEndsTheRunBecomesItsFailure) {
  // A folder where the first index page goes cannot be replaced by the page.
  fs::create_directories(web_ + "index.html");
  const BuildOutcome outcome = Build();
  // The run ended by the exception still returns an outcome, with a non-empty message in failure.
  ASSERT_TRUE(outcome.failure);
  EXPECT_FALSE(outcome.failure->empty());
  EXPECT_FALSE(outcome.Succeeded());
}

}  // namespace
}  // namespace lumivo
