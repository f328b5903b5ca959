// "Galerie aktualisieren" (/U) next to "Galerie vervollständigen" (/M), and what --status says
// before them, run through the real program on a real gallery.
#include <chrono>
#include <functional>
#include <set>

#include "cli_fixture.h"

namespace lumivo::test {
namespace {

// A year before the tests start; Built stamps every output file with it and Rewritten compares
// against it exactly, so any later write shows.
const auto kOld = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365);

class CliStatusTest : public CliTest {
 public:
  // Three photos built with /B, their files marked old.
  void Built() {
    MakeGallery(3, 0);
    ASSERT_EQ(Run({"--yes", GalleryFile(), "/B"}).status, 0);
    // Every thumbnail and picture now carries kOld, so later rewrites stand out.
    for (const auto& [path, bytes] : Jpegs()) fs::last_write_time(path, kOld);
  }

  // Every .jpg in thumbs/ and bilder/, keyed by path.
  std::map<std::string, std::string> Jpegs() const {
    std::map<std::string, std::string> files = Files(web_ + "thumbs", ".jpg");
    // Keys are full paths, so the files of the two folders never collide in the merge.
    files.merge(Files(web_ + "bilder", ".jpg"));
    return files;
  }

  // The thumbnails ("t1") and pictures ("b1") written since Built, by picture number.
  std::set<std::string> Rewritten() const {
    std::set<std::string> rewritten;
    Gallery gallery;
    EXPECT_TRUE(gallery.LoadFromFile(gallery_file_));
    // Numbered from 1 by gallery position: the first picture gives t1 and b1.
    for (int i = 0; i < gallery.Count(); ++i) {
      const Picture& p = *gallery.ImageAt(i);
      const std::string number = std::to_string(i + 1);
      // Paths come from the gallery's own folders and the names it stored for each picture.
      if (fs::last_write_time(gallery.ThumbsDir() + p.dest_thumb_filename) != kOld) {
        rewritten.insert("t" + number);
      }
      if (fs::last_write_time(gallery.ImagesDir() + p.dest_img_filename) != kOld) {
        rewritten.insert("b" + number);
      }
    }
    return rewritten;
  }

  void EditGallery(const std::function<void(Gallery&)>& edit) {
    Gallery gallery;
    ASSERT_TRUE(gallery.LoadFromFile(gallery_file_));
    edit(gallery);
    // Saved back, since the program reads the gallery file and not this object.
    gallery.SaveToFile(gallery_file_);
  }

  const std::string& Web() const { return web_; }

  std::string Photo(int number) const {
    // Sample photos are numbered from 100, so Photo(1) is fotos/foto100.jpg.
    return root_ + "fotos/foto" + std::to_string(99 + number) + ".jpg";
  }

  // --status, which must leave the gallery file as it is.
  CliRun Status() {
    // Bytes and time are taken before the run to prove that --status writes nothing.
    const std::string bytes = ReadAll(gallery_file_);
    const auto time = fs::last_write_time(gallery_file_);
    CliRun run = Run({"--status", GalleryFile()});
    EXPECT_EQ(ReadAll(gallery_file_), bytes);
    EXPECT_EQ(fs::last_write_time(gallery_file_), time);
    return run;
  }

  std::string Lines(const std::string& state1, const std::string& state2,
                    const std::string& state3) const {
    // One stdout line per picture: its number, a tab, its state, a tab, its source path.
    return "1\t" + state1 + "\t" + Photo(1) + "\n2\t" + state2 + "\t" + Photo(2) + "\n3\t" +
           state3 + "\t" + Photo(3) + "\n";
  }
};

TEST_F(CliStatusTest, StatusBeforeAndAfterTheFirstBuild) {
  MakeGallery(3, 0);
  const CliRun before = Status();
  // Exit status 1 while any picture is not current.
  EXPECT_EQ(before.status, 1) << before.err;
  EXPECT_EQ(before.out, Lines("noch nicht erzeugt", "noch nicht erzeugt", "noch nicht erzeugt"));
  EXPECT_NE(before.err.find("3 Bilder: 0 aktuell, 0 veraltet, 3 noch nicht erzeugt"),
            std::string::npos)
      << before.err;

  // /U on a never-built gallery writes all three, after which every picture is current and the
  // exit status is 0.
  ASSERT_EQ(Run({"--yes", GalleryFile(), "/U"}).status, 0);
  const CliRun after = Status();
  EXPECT_EQ(after.status, 0) << after.err;
  EXPECT_EQ(after.out, Lines("aktuell", "aktuell", "aktuell"));

  struct Case {
    QStringList args;
    std::string message;
  };
  // An XML file cut off after its opening tags: present but damaged.
  WriteAll(root_ + "kaputt.gdf", "<?xml version=\"1.0\"?><lumivo><data>");
  // Each wrong call exits with 4, names its problem on standard error and prints nothing on
  // standard output.
  const Case wrong[] = {
      {{"--status"}, "--status braucht genau die Galerie-Datei."},
      {{"--status", GalleryFile(), "/M"}, "--status braucht genau die Galerie-Datei."},
      {{"--status", QString::fromStdString(root_ + "fehlt.gdf")}, "existiert nicht"},
      {{"--status", QString::fromStdString(root_ + "kaputt.gdf")}, "beschädigt"},
  };
  for (const Case& c : wrong) {
    const CliRun run = Run(c.args);
    EXPECT_EQ(run.status, 4) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

TEST_F(CliStatusTest, WhatStatusSaysAndWhatMAndUThenRedo) {
  struct Case {
    const char* name;
    std::function<void(CliStatusTest&)> change;
    std::string states[3];           // --status before the builds
    std::set<std::string> complete;  // rewritten by /M
    std::set<std::string> update;    // rewritten by /U after /M
    bool current_after;              // --status then exits with 0
  };
  // /M only fills gaps such as a missing thumbnail; changed sources, sizes and rotations wait for
  // /U.
  const Case cases[] = {
      {"nothing changed", [](CliStatusTest&) {}, {"aktuell", "aktuell", "aktuell"}, {}, {}, true},
      {"retouched source",
       [](CliStatusTest& t) { WriteJpegFile(SamplePicture(48, 36, 9), t.Photo(2), 90); },
       {"aktuell", "veraltet: Quelldatei geändert", "aktuell"},
       {},
       {"t2", "b2"},
       true},
      {"thumbnail size",
       [](CliStatusTest& t) { t.EditGallery([](Gallery& g) { g.thumb_width = 12; }); },
       {"veraltet: Größe geändert (Thumbnail)", "veraltet: Größe geändert (Thumbnail)",
        "veraltet: Größe geändert (Thumbnail)"},
       {},
       {"t1", "t2", "t3"},
       true},
      {"rotation",
       [](CliStatusTest& t) { t.EditGallery([](Gallery& g) { g.ImageAt(0)->rotate = 90; }); },
       {"veraltet: Drehung geändert", "aktuell", "aktuell"},
       {},
       {"t1", "b1"},
       true},
      {"old gallery without fingerprints, retouched source",
       [](CliStatusTest& t) {
         // Without stored fingerprints a changed source goes unseen: status says current and
         // neither /M nor /U rewrites anything.
         t.EditGallery([](Gallery& g) {
           for (Picture* p : g.Images()) p->last_image_fingerprint = p->last_thumb_fingerprint = {};
         });
         WriteJpegFile(SamplePicture(48, 36, 9), t.Photo(2), 90);
       },
       {"aktuell", "aktuell", "aktuell"},
       {},
       {},
       true},
      {"missing thumbnail",
       [](CliStatusTest& t) { fs::remove(t.Web() + "thumbs/thumbnail-0003.jpg"); },
       {"aktuell", "aktuell", "veraltet: Thumbnail fehlt"},
       {"t3"},
       {},
       true},
      {"missing source",
       [](CliStatusTest& t) { fs::remove(t.Photo(1)); },
       {"veraltet: Quelldatei fehlt", "aktuell", "aktuell"},
       {},
       {},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case in a folder of its own.
    root_ = dir_.path().toStdString() + "/" + std::to_string(&c - cases) + "/";
    web_ = root_ + "web/";
    gallery_file_ = root_ + "galerie.gdf";
    Built();
    c.change(*this);
    const CliRun status = Status();
    EXPECT_EQ(status.out, Lines(c.states[0], c.states[1], c.states[2])) << status.err;
    // Exit status expected from the states: 0 only when all three are current.
    const bool current =
        c.states[0] == "aktuell" && c.states[1] == "aktuell" && c.states[2] == "aktuell";
    EXPECT_EQ(status.status, current ? 0 : 1);

    // /M must succeed in every case, even with a source missing.
    const CliRun complete = Run({"--yes", GalleryFile(), "/M"});
    EXPECT_EQ(complete.status, 0) << complete.err;
    // Rewritten counts from Built on, so this is the set that /M alone rewrote.
    EXPECT_EQ(Rewritten(), c.complete);
    const CliRun update = Run({"--yes", GalleryFile(), "/U"});
    // A photo that is gone cannot be made anew: the update says so.
    EXPECT_EQ(update.status, c.current_after ? 0 : 1) << update.err;
    // After /U, the rewrites since Built are those of /M and /U together.
    std::set<std::string> both = c.complete;
    both.insert(c.update.begin(), c.update.end());
    EXPECT_EQ(Rewritten(), both);
    // A missing source stays missing, so only that case still ends with 1.
    EXPECT_EQ(Status().status, c.current_after ? 0 : 1);
  }
}

}  // namespace
}  // namespace lumivo::test
