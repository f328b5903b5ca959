// What "Galerie aktualisieren" (Update) and "Galerie vervollständigen" (Complete) redo after one
// change to a built gallery, and what the state of its pictures says before: one table of
// changes, each run on a gallery built, saved and read back as a user's would be.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "gallery/gallery.h"
#include "generator/build_run.h"
#include "generator/picture_state.h"
#include "generator/picture_writer.h"
#include "generator/settings_digest.h"
#include "imaging/jpeg_codec.h"
#include "output_fixture.h"

namespace lumivo {
namespace {

namespace fs = std::filesystem;
using output_test::ReadAll;
using output_test::WriteAll;

Bitmap Noise(int w, int h, unsigned seed) {
  Bitmap b(w, h);
  std::mt19937 gen(seed);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      b.set_pixel(x, y,
                  {static_cast<std::uint8_t>(x * 255 / w), static_cast<std::uint8_t>(y * 255 / h),
                   static_cast<std::uint8_t>(gen() % 64 + seed * 50)});
    }
  }
  return b;
}

// The thumbnails and gallery pictures of the two pictures A and B.
const char* const kFiles[] = {"At", "Ai", "Bt", "Bi"};

// A gallery of two JPEG photos, A (300 x 200) and B (120 x 90), built into web/ with thumbnails
// scaled from their reduced gallery pictures.
class BuiltGallery {
 public:
  BuiltGallery() {
    root_ = dir_.path().toStdString() + "/";
    for (const char* d : {"quellen", "web/thumbs", "web/bilder"}) fs::create_directories(root_ + d);
    gallery_ = std::make_unique<Gallery>();
    Gallery& g = *gallery_;
    g.dest_dir = root_ + "web/";
    g.thumbs_dest_dir = root_ + "web/thumbs/";
    g.thumbs_url_prefix = "thumbs/";
    g.img_dest_dir = root_ + "web/bilder/";
    g.img_url_prefix = "bilder/";
    g.dest_index_filename = "index.htm";
    g.html_template_index = root_ + "index.tpl";
    g.html_template_page = root_ + "bild.tpl";
    g.thumbs_horz = 2;
    g.thumb_width = 40;
    g.thumb_height = 40;
    g.img_max_width = 70;
    g.img_max_height = 55;
    g.jpeg_quality = 80;
    g.thumbs_jpeg_quality = 70;
    g.sharpen_images = true;
    g.sharpen_thumbnails = true;
    g.thumb_cell_html = "<td>##THUMBURL##</td>";
    WriteAll(g.html_template_index, "##THUMBS##");
    WriteAll(g.html_template_page, "<img src=\"##IMGSRC##\" width=\"##IMGWIDTH##\">");
    WriteJpegFile(Noise(300, 200, 1), Source("a.jpg"), 92);
    WriteJpegFile(Noise(120, 90, 2), Source("b.jpg"), 92);
    for (const char* name : {"a.jpg", "b.jpg"}) g.AddImage()->filename = Source(name);
  }

  std::string Source(const std::string& name) const { return root_ + "quellen/" + name; }
  Gallery& gallery() { return *gallery_; }
  Picture& A() { return *gallery_->ImageAt(0); }

  std::string Path(const std::string& file) const {
    const Picture& p = *gallery_->ImageAt(file[0] == 'A' ? 0 : 1);
    return file[1] == 't' ? gallery_->ThumbsDir() + p.dest_thumb_filename
                          : gallery_->ImagesDir() + p.dest_img_filename;
  }

  // Builds; false when a picture could not be read or written.
  bool Build(BuildMode mode) {
    gallery_->MakeDestNames(false);
    bool clean = true;
    changed_ = MakeGallery(*gallery_, mode, options, [&](const BuildEvent& event, bool&) {
      if (event.IsError()) clean = false;
    });
    return clean;
  }
  bool changed() const { return changed_; }

  // Saved and read back, as the next run of the program finds the gallery.
  void Reload() {
    auto again = std::make_unique<Gallery>();
    ASSERT_TRUE(again->LoadFromBuffer(gallery_->SaveToText()));
    gallery_ = std::move(again);
  }

  // Every file made so far counts as old, so that a new write shows.
  void AgeFiles() {
    for (const char* file : kFiles) fs::last_write_time(Path(file), kOld);
  }
  std::set<std::string> Rewritten() const {
    std::set<std::string> files;
    for (const char* file : kFiles) {
      if (fs::exists(Path(file)) && fs::last_write_time(Path(file)) != kOld) files.insert(file);
    }
    return files;
  }

  // "At: Size" for each outdated file, in the order of kFiles.
  std::map<std::string, std::string> Outdated() {
    std::map<std::string, std::string> outdated;
    for (int i = 0; i < 2; ++i) {
      const PictureState state =
          CheckPicture(*gallery_, *gallery_->ImageAt(i), options.imaging, BuildMode::Update);
      const std::string name(1, static_cast<char>('A' + i));
      const std::pair<const char*, const OutputState*> files[] = {{"t", &state.thumbnail},
                                                                  {"i", &state.image}};
      for (const auto& [suffix, file] : files) {
        if (file->state == BuildState::Current) continue;
        outdated[name + suffix] =
            file->state == BuildState::NotBuilt ? "NotBuilt" : ReasonName(file->reason);
      }
    }
    return outdated;
  }

  std::map<std::string, std::string> WebFiles() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root_ + "web")) {
      if (entry.is_regular_file()) files[entry.path().string()] = ReadAll(entry.path().string());
    }
    return files;
  }

  BuildOptions options;

 private:
  static std::string ReasonName(OutdatedReason reason) {
    static const char* const kNames[] = {
        "None",          "FileMissing",   "FileRenamed", "FileChanged", "SizeUnknown",
        "SourceChanged", "SourceMissing", "Rotation",    "Size",        "Quality",
        "Sharpening",    "CopyRule",      "Colour",      "Formats",     "Imaging"};
    return kNames[static_cast<int>(reason)];
  }

  static inline const fs::file_time_type kOld =
      fs::file_time_type::clock::now() - std::chrono::hours(24 * 365);
  QTemporaryDir dir_;
  std::string root_;
  std::unique_ptr<Gallery> gallery_;
  bool changed_ = false;
};

void ForgetFingerprints(Gallery& g) {
  for (Picture* p : g.Images()) p->last_image_fingerprint = p->last_thumb_fingerprint = {};
}

void Retouch(BuiltGallery& s) { WriteJpegFile(Noise(300, 200, 7), s.Source("a.jpg"), 92); }

class UpdateBuildTest : public output_test::WithSuiteProfile<> {};

TEST_F(UpdateBuildTest, EachChangeRedoesWhatItDecidesAndTheStateSaysWhy) {
  using Files = std::set<std::string>;
  using Reasons = std::map<std::string, std::string>;
  const Files all{"At", "Ai", "Bt", "Bi"};
  const Files images{"Ai", "Bi"};
  const Files thumbs{"At", "Bt"};
  const auto each = [](const Files& files, const std::string& reason) {
    Reasons reasons;
    for (const std::string& f : files) reasons[f] = reason;
    return reasons;
  };
  struct Case {
    const char* name;
    std::function<void(BuiltGallery&)> change;
    Files complete;  // rewritten by "Galerie vervollständigen"
    Files update;    // rewritten by "Galerie aktualisieren"
    Reasons state;   // the outdated files before either build, with their reasons
    // Update then leaves every file as a full build writes it, and every picture current.
    bool update_as_full = true;
  };
  const Case cases[] = {
      {"nothing changed", [](BuiltGallery&) {}, {}, {}, {}},
      {"source retouched", Retouch, {}, {"At", "Ai"}, each({"At", "Ai"}, "SourceChanged")},
      {"source copied back unchanged (new time)",
       [](BuiltGallery& s) {
         fs::last_write_time(s.Source("a.jpg"),
                             fs::file_time_type::clock::now() + std::chrono::hours(1));
       },
       {},
       {},
       {}},
      {"thumbnail size",
       [](BuiltGallery& s) { s.gallery().thumb_width = 30; },
       {},
       thumbs,
       each(thumbs, "Size")},
      // The thumbnails are scaled from the gallery pictures, so they follow their size.
      {"picture size",
       [](BuiltGallery& s) {
         s.gallery().img_max_width = 60;
         s.gallery().img_max_height = 50;
       },
       {},
       all,
       each(all, "Size")},
      {"own picture size",
       [](BuiltGallery& s) {
         s.A().img_size_type = ImageSizeType::Specify;
         s.A().img_size_maxwidth = 50;
         s.A().img_size_maxheight = 50;
       },
       {},
       {"At", "Ai"},
       each({"At", "Ai"}, "Size")},
      {"JPEG quality",
       [](BuiltGallery& s) { s.gallery().jpeg_quality = 85; },
       {},
       images,
       each(images, "Quality")},
      {"thumbnail quality",
       [](BuiltGallery& s) { s.gallery().thumbs_jpeg_quality = 60; },
       {},
       thumbs,
       each(thumbs, "Quality")},
      {"own quality",
       [](BuiltGallery& s) {
         s.A().img_jpeg_type = ImageJpegType::Specify;
         s.A().img_jpeg_quality = 90;
       },
       {},
       {"Ai"},
       {{"Ai", "Quality"}}},
      {"sharpening of pictures",
       [](BuiltGallery& s) { s.gallery().sharpen_images = false; },
       {},
       images,
       each(images, "Sharpening")},
      {"sharpening of thumbnails",
       [](BuiltGallery& s) { s.gallery().sharpen_thumbnails = false; },
       {},
       thumbs,
       each(thumbs, "Sharpening")},
      // The window resets the recorded sizes, so that Complete redoes the picture too.
      {"rotation chosen in the window",
       [](BuiltGallery& s) { s.A().Turn(90); },
       {"At", "Ai"},
       {"At", "Ai"},
       each({"At", "Ai"}, "Rotation")},
      {"rotation changed in the file",
       [](BuiltGallery& s) { s.A().rotate = 180; },
       {},
       {"At", "Ai"},
       each({"At", "Ai"}, "Rotation")},
      // The pictures become copies, and the thumbnails are no longer scaled from them.
      {"copy rule",
       [](BuiltGallery& s) { s.gallery().jpeg_onlycopy = true; },
       {},
       all,
       {{"Ai", "CopyRule"}, {"Bi", "CopyRule"}, {"At", "Size"}, {"Bt", "Size"}}},
      {"colour management",
       [](BuiltGallery& s) { s.options.imaging.colour_management = false; },
       {},
       all,
       each(all, "Colour")},
      {"web formats",
       [](BuiltGallery& s) { s.gallery().web_formats = "webp"; },
       {},
       all,
       each(all, "Formats")},
      {"2x files",
       [](BuiltGallery& s) { s.gallery().hidpi = true; },
       {},
       all,
       each(all, "Formats")},
      {"shrink on load",
       [](BuiltGallery& s) { s.options.imaging.shrink_on_load = false; },
       {},
       all,
       each(all, "Imaging")},
      {"optimized JPEG tables",
       [](BuiltGallery& s) { s.options.imaging.optimize_jpeg = false; },
       {},
       all,
       each(all, "Imaging")},
      {"thumbnail deleted",
       [](BuiltGallery& s) { fs::remove(s.Path("At")); },
       {"At"},
       {"At"},
       {{"At", "FileMissing"}}},
      {"picture replaced",
       [](BuiltGallery& s) { WriteAll(s.Path("Ai"), ReadAll(s.Path("Ai")) + "x"); },
       {"Ai"},
       {"Ai"},
       {{"Ai", "FileChanged"}}},
      // Nothing to make it from: the build reports the source as unreadable, the files stay.
      {"source deleted",
       [](BuiltGallery& s) { fs::remove(s.Source("a.jpg")); },
       {},
       {},
       each({"At", "Ai"}, "SourceMissing"),
       false},
      // Files of an older version: current as far as Complete can tell.
      {"old gallery, source retouched",
       [](BuiltGallery& s) {
         ForgetFingerprints(s.gallery());
         Retouch(s);
       },
       {},
       {},
       {},
       false},
      {"old gallery, thumbnail deleted",
       [](BuiltGallery& s) {
         ForgetFingerprints(s.gallery());
         fs::remove(s.Path("At"));
       },
       {"At"},
       {"At"},
       {{"At", "FileMissing"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const BuildMode mode : {BuildMode::Complete, BuildMode::Update}) {
      SCOPED_TRACE(mode == BuildMode::Complete ? "Complete" : "Update");
      BuiltGallery s;
      ASSERT_TRUE(s.Build(BuildMode::Full));
      s.Reload();
      EXPECT_EQ(s.Outdated(), Reasons()) << "right after the full build";
      s.AgeFiles();
      c.change(s);
      s.Reload();
      EXPECT_EQ(s.Outdated(), c.state);

      const bool clean = s.Build(mode);
      EXPECT_EQ(clean, c.name != std::string("source deleted") || mode == BuildMode::Complete);
      EXPECT_EQ(s.Rewritten(), mode == BuildMode::Complete ? c.complete : c.update);
      if (mode != BuildMode::Update || !c.update_as_full) continue;

      s.Reload();
      EXPECT_EQ(s.Outdated(), Reasons()) << "after the update";
      const auto updated = s.WebFiles();
      ASSERT_TRUE(s.Build(BuildMode::Full));
      EXPECT_TRUE(s.WebFiles() == updated) << "the update wrote what a full build writes";
    }
  }
}

// A source whose time changed but not its content is read once to tell, and the update records
// its new time, so that the next look needs no reading.
TEST_F(UpdateBuildTest, UpdateRecordsTheTimeOfASourceTouchedWithoutChange) {
  BuiltGallery s;
  ASSERT_TRUE(s.Build(BuildMode::Full));
  const FileFingerprint before = s.A().last_image_fingerprint;
  ASSERT_TRUE(before.IsSet());
  EXPECT_EQ(before.source_size, static_cast<std::int64_t>(fs::file_size(s.Source("a.jpg"))));
  EXPECT_EQ(before.source_hash.size(), 32u);
  EXPECT_EQ(s.A().last_thumb_fingerprint.source_hash, before.source_hash);
  EXPECT_NE(s.A().last_thumb_fingerprint.settings, before.settings);

  s.Reload();
  ASSERT_TRUE(s.Build(BuildMode::Update));
  EXPECT_FALSE(s.changed()) << "nothing changed, nothing to save";

  fs::last_write_time(s.Source("a.jpg"), fs::file_time_type::clock::now() + std::chrono::hours(2));
  const std::int64_t touched = s.A().last_image_fingerprint.source_time;
  SourceStamp now;
  EXPECT_EQ(CheckSource(s.Source("a.jpg"), s.A().last_image_fingerprint, &now),
            SourceCheck::Touched);
  ASSERT_TRUE(s.Build(BuildMode::Update));
  EXPECT_TRUE(s.changed());
  EXPECT_EQ(s.A().last_image_fingerprint.source_time, now.time);
  EXPECT_EQ(s.A().last_thumb_fingerprint.source_time, now.time);
  EXPECT_NE(now.time, touched);
  EXPECT_EQ(s.A().last_image_fingerprint.source_hash, before.source_hash);
  EXPECT_EQ(CheckSource(s.Source("a.jpg"), s.A().last_image_fingerprint), SourceCheck::Same);
}

// A gallery of an older version gets fingerprints for the files a build writes, and only for
// them.
TEST_F(UpdateBuildTest, OldGalleriesGetFingerprintsAsFilesAreWritten) {
  BuiltGallery s;
  ASSERT_TRUE(s.Build(BuildMode::Full));
  ForgetFingerprints(s.gallery());
  s.Reload();
  EXPECT_EQ(s.gallery().SaveToText().find("-settings>"), std::string::npos);
  fs::remove(s.Path("At"));
  ASSERT_TRUE(s.Build(BuildMode::Update));
  EXPECT_TRUE(s.A().last_thumb_fingerprint.IsSet());
  EXPECT_FALSE(s.A().last_image_fingerprint.IsSet());
  EXPECT_FALSE(s.gallery().ImageAt(1)->last_thumb_fingerprint.IsSet());
  Retouch(s);
  EXPECT_EQ(s.Outdated(), (std::map<std::string, std::string>{{"At", "SourceChanged"}}));
}

// The digest is made of fixed texts: the same settings give the same digest in every run, and
// each part tells its own change.
TEST_F(UpdateBuildTest, SettingsDigestIsStableAndNamesTheChangedPart) {
  BuiltGallery s;
  ASSERT_TRUE(s.Build(BuildMode::Full));
  const std::string digest = s.A().last_image_fingerprint.settings;
  // 8 parts of 8 hexadecimal digits.
  EXPECT_EQ(digest.size(), 8u * 8 + 7);
  PictureJob job;
  job.rotate = 0;
  job.image_box = {70, 55};
  job.image_quality = 80;
  job.sharpen_image = true;
  job.only_copy = false;
  EXPECT_EQ(ImageSettingsDigest(job, s.gallery()), digest);
  EXPECT_EQ(ImageSettingsText(job, s.gallery(), SettingsPart::Size), "70x55");
  EXPECT_EQ(ImageSettingsText(job, s.gallery(), SettingsPart::Imaging),
            std::to_string(kImagingVersion) + " 1 1");
  s.gallery().web_formats = "avif webp";
  s.gallery().hidpi = true;
  EXPECT_EQ(ImageSettingsText(job, s.gallery(), SettingsPart::Formats), "avif webp 2x");
  EXPECT_EQ(ThumbnailSettingsText(job, s.gallery(), {300, 200}, SettingsPart::Size), "0x0 70x46");

  EXPECT_EQ(FirstChangedPart(digest, digest), std::nullopt);
  EXPECT_EQ(FirstChangedPart(digest, ""), SettingsPart::Rotation);
  EXPECT_EQ(FirstChangedPart(digest.substr(0, digest.size() - 9), digest), SettingsPart::Imaging);
  EXPECT_EQ(FirstChangedPart(digest + "-0badf00d", digest), SettingsPart::Imaging);
  std::string quality = digest;
  quality[2 * 9] = quality[2 * 9] == '0' ? '1' : '0';
  EXPECT_EQ(FirstChangedPart(digest, quality), SettingsPart::Quality);
}

}  // namespace
}  // namespace lumivo
