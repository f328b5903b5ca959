/*
 * Checks that BuildProgress turns the events of a real build into one percentage. The percentage
 * starts at 0, never goes back, and reaches fixed marks where each pass begins. ReadingsOfABuild
 * sets up the sample gallery in a temporary directory and builds a BuildProgress from the mode,
 * the picture count and whether the gallery has variants. It then pairs each event of a BuildJob
 * run with the value Advance returns for it.
 */
#include "app/build_progress.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/build_job.h"
#include "foundation/foundation_init.h"
#include "gallery/gallery.h"
#include "generator/picture_variants.h"
#include "support/sample_gallery.h"

namespace lumivo {
namespace {

namespace fs = std::filesystem;

struct Reading {
  BuildEvent event;
  int percent;
};

// The bar's readings over a real build of four real pictures.
std::vector<Reading> ReadingsOfABuild(BuildMode mode, const std::string& web_formats) {
  QTemporaryDir dir;
  const std::string root = dir.path().toStdString() + "/";
  const std::string web = root + "web/";
  test::WriteSampleGallery(root, web, root + "galerie.gdf", 4, 2);
  fs::create_directories(web + "thumbs");
  fs::create_directories(web + "bilder");
  Gallery gallery;
  EXPECT_TRUE(gallery.LoadFromFile(root + "galerie.gdf"));
  gallery.MakeDestNames(false);
  gallery.web_formats = web_formats;
  // For HtmlOnly, a Full build runs first, so the measured run starts from a gallery that was
  // already built.
  if (mode == BuildMode::HtmlOnly) BuildJob(gallery, BuildMode::Full, BuildOptions(), {}).Run();
  // The third argument is true only when web_formats yields variants, as with "webp".
  BuildProgress progress(mode, gallery.Count(), !GalleryVariants(gallery).empty());
  std::vector<Reading> readings;
  BuildJob(gallery, mode, BuildOptions(), [&](const BuildEvent& event) {
    readings.push_back({event, progress.Advance(event)});
  }).Run();
  return readings;
}

// Where the bar stands at the first event of each kind.
int FirstPercent(const std::vector<Reading>& readings, BuildStep step, bool variant = false) {
  for (const Reading& r : readings) {
    if (r.event.step == step && r.event.variant == variant) return r.percent;
  }
  // -1 marks that no event of that step and variant flag occurred, as the cases expect when there
  // are no variants or no thumbnails.
  return -1;
}

TEST(BuildProgressTest, OneBarRunsOnceOverEveryPassOfARealBuild) {
  TemporaryProfile profile;
  const struct {
    BuildMode mode;
    const char* web_formats;
    int jpeg_from, variants_from, pages_from;
  } cases[] = {
      {BuildMode::Full, "", 10, -1, 90},
      {BuildMode::Full, "webp", 5, 30, 90},
      {BuildMode::HtmlOnly, "", -1, -1, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.web_formats);
    const std::vector<Reading> readings = ReadingsOfABuild(c.mode, c.web_formats);
    ASSERT_FALSE(readings.empty());
    EXPECT_EQ(readings.front().percent, 0);
    for (std::size_t i = 1; i < readings.size(); ++i) {
      EXPECT_GE(readings[i].percent, readings[i - 1].percent) << "event " << i;
    }
    EXPECT_EQ(FirstPercent(readings, BuildStep::WriteThumbnail), c.jpeg_from);
    EXPECT_EQ(FirstPercent(readings, BuildStep::WriteThumbnail, true), c.variants_from);
    EXPECT_EQ(FirstPercent(readings, BuildStep::WriteIndexPage), c.pages_from);
    // The last picture page: all but its own share of the pages.
    EXPECT_EQ(readings.back().event.step, BuildStep::WritePage);
    // Integer arithmetic: Full gives 90 + 10*3/4 = 90 + 7 = 97, and HtmlOnly gives 30 + 70*3/4 =
    // 30 + 52 = 82.
    EXPECT_EQ(readings.back().percent, c.pages_from + (100 - c.pages_from) * 3 / 4);
  }
}

}  // namespace
}  // namespace lumivo
