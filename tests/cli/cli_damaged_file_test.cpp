/*
 * Checks, for each case from GalleryFileCases, that the gallery reader in this process and the
 * command-line program agree on a damaged gallery file. Every case gets its own numbered folder
 * and a three-picture gallery with mini thumbnails, and then the case's make function turns the
 * file's bytes into damaged ones. The reader's outcome must match the case. A /M run then either
 * builds and saves as usual, or exits with 4 and leaves the file, the picture folders and the
 * folder around it untouched.
 */
#include "cli_fixture.h"
#include "support/damaged_gallery_files.h"

namespace lumivo::test {
namespace {

// Each file as the reader sees it, and as "lumivo-cli --yes G.gdf /M" treats it: a file it cannot
// read whole is neither built nor saved, so it stays byte for byte as it was.
TEST_F(CliTest, DamagedGalleryFilesAreRefusedAndLeftAsTheyWere) {
  int n = 0;
  for (const GalleryFileCase& c : GalleryFileCases()) {
    SCOPED_TRACE(c.name);
    const std::string root = root_ + std::to_string(++n) + "/";
    const std::string web = root + "web/";
    const std::string file = root + "galerie.gdf";
    WriteSampleGallery(root, web, file, 3, 0);
    fs::create_directories(web + "thumbs");
    fs::create_directories(web + "bilder");
    AddMiniThumbnails(file);
    const std::string bytes = c.make(ReadAll(file));
    WriteAll(file, bytes);

    Gallery gallery;
    // Stays NotAGallery when LoadFromFile returns false without throwing.
    ReadOutcome outcome = ReadOutcome::NotAGallery;
    std::string reason;
    try {
      if (gallery.LoadFromFile(file)) outcome = ReadOutcome::Read;
    } catch (const InvalidPictureError& e) {
      // No case expects an invalid-picture error, so one fails the test instead of choosing an
      // outcome.
      ADD_FAILURE() << e.what();
    } catch (const DamagedGalleryError& e) {
      outcome = ReadOutcome::Damaged;
      reason = e.what();
    }
    EXPECT_EQ(outcome, c.outcome);
    EXPECT_EQ(gallery.Count(), outcome == ReadOutcome::Read ? 3 : 0);

    const CliRun run = Run({"--yes", QString::fromStdString(file), "/M"});
    if (c.outcome == ReadOutcome::Read) {
      EXPECT_EQ(run.status, 0) << run.err;
      EXPECT_TRUE(fs::exists(web + "index.html"));
      Gallery saved;
      ASSERT_TRUE(saved.LoadFromFile(file));
      EXPECT_EQ(saved.Count(), 3);
      continue;
    }
    EXPECT_EQ(run.status, 4) << run.err;
    EXPECT_EQ(ReadAll(file), bytes);
    EXPECT_TRUE(fs::is_empty(web + "thumbs"));
    EXPECT_TRUE(fs::is_empty(web + "bilder"));
    EXPECT_FALSE(fs::exists(web + "index.html"));
    EXPECT_EQ(Files(root, ".gdf").size(), 1u) << "nothing saved beside it";
    if (c.outcome == ReadOutcome::Damaged) {
      EXPECT_NE(run.err.find(reason), std::string::npos) << run.err;
    } else {
      EXPECT_NE(run.err.find("kann nicht gelesen werden"), std::string::npos) << run.err;
    }
    EXPECT_EQ(run.err.find("Fertig"), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace lumivo::test
