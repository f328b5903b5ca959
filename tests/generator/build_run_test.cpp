/*
 * Runs whole gallery builds in a temporary folder and checks the files, the reports and the
 * per-picture records they leave behind. The fixture gives each test a gallery with fixed sizes
 * and two small templates. Its Build step names the output files, calls MakeGallery and records
 * every event as a ReportLine, setting cancel once a chosen event comes up. Tests compare file
 * bytes and modification times across runs to see what a later build rewrote. The files also test
 * the text-file helpers and the captions of the build modes.
 */
#include "generator/build_run.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <span>
#include <string>
#include <vector>

#include "foundation/foundation_init.h"
#include "foundation/settings_store.h"
#include "foundation/version.h"
#include "gallery/gallery.h"
#include "generator/build_run.h"
#include "generator/text_files.h"
#include "imaging/jpeg_codec.h"
#include "support/jpeg_icc.h"
#include "support/picture_quality.h"

namespace lumivo {
namespace {

namespace fs = std::filesystem;

// Every generated page, index or picture page, must end with this trailer; several tests check for
// it with ends_with.
constexpr char kPageEnd[] = "\r\n<!-- Erstellt mit Lumivo " LUMIVO_VERSION " -->";

// A build event as the tests compare it: the file, or the error's message for a write error.
struct ReportLine {
  // index is -1 and page 0 by default, as in the events that concern no picture or no index page.
  BuildStep step = BuildStep::ReadMetadata;
  std::string file;
  int index = -1;
  int page = 0;
  friend bool operator==(const ReportLine&, const ReportLine&) = default;
};

// Lets gtest print a ReportLine when an EXPECT_EQ on reports fails.
std::ostream& operator<<(std::ostream& out, const ReportLine& line) {
  return out << "{" << static_cast<int>(line.step) << ", " << line.file << ", " << line.index
             << ", " << line.page << "}";
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// A picture with smooth gradients and some noise, the same for the same seed.
Bitmap TestPicture(int w, int h, unsigned seed) {
  Bitmap b(w, h);
  std::mt19937 gen(seed);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      b.set_pixel(x, y,
                  {static_cast<std::uint8_t>(x * 255 / w), static_cast<std::uint8_t>(y * 255 / h),
                   static_cast<std::uint8_t>(seed * 40 + gen() % 16)});
    }
  }
  return b;
}

// Decodes bytes held in a string, as read by ReadAll, for pixel comparisons.
Bitmap DecodeJpegText(const std::string& bytes) {
  return DecodeJpeg(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

// The regular files below `dir` with their bytes.
std::map<std::string, std::string> FilesBelow(const std::string& dir) {
  // Keyed by full path, so two maps compare equal only when both runs wrote the same set of files
  // with the same bytes.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (entry.is_regular_file()) files[entry.path().string()] = ReadAll(entry.path().string());
  }
  return files;
}

// Every case once with the pictures made on one thread and once on three.
template <typename Case, std::size_t N>
std::vector<std::pair<const Case*, int>> CasesTimesWorkers(const Case (&cases)[N]) {
  // Each case appears twice in a row, first with 1 worker and then with 3, so every case also
  // checks that the threads leave the result unchanged.
  std::vector<std::pair<const Case*, int>> runs;
  for (const Case& c : cases) {
    for (const int workers : {1, 3}) runs.emplace_back(&c, workers);
  }
  return runs;
}

// A gallery in a temporary folder: sources in "quellen/", output in "web/" with the
// thumbnails in "web/thumbs/" and the pictures in "web/bilder/", and two small templates.
class BuildRunTest : public ::testing::Test {
 protected:
  // The profile is made once for the whole suite and deleted in TearDownTestSuite.
  static void SetUpTestSuite() {
    profile_ = new TemporaryProfile;
    Profile().WriteDefaults = false;
  }
  static void TearDownTestSuite() {
    delete profile_;
    profile_ = nullptr;
  }

  // Each test gets its own temporary root, so no test sees another's files.
  BuildRunTest() {
    root_ = dir_.path().toStdString();
    sources_ = root_ + "/quellen/";
    web_ = root_ + "/web/";
    // The output folders already exist before every build.
    for (const std::string& d : {sources_, web_, web_ + "thumbs", web_ + "bilder"}) {
      fs::create_directories(d);
    }
    gallery.gallery_name = "Hafen";
    gallery.dest_dir = root_ + "/web";
    gallery.thumbs_dest_dir = web_ + "thumbs";
    gallery.thumbs_url_prefix = "thumbs";
    gallery.img_dest_dir = web_ + "bilder";
    gallery.img_url_prefix = "bilder";
    gallery.dest_index_filename = "index.htm";
    gallery.html_template_index = root_ + "/index.tpl";
    gallery.html_template_page = root_ + "/bild.tpl";
    gallery.thumbs_horz = 3;
    // Zero puts every thumbnail on a single index page, as the IndexPageCount cases confirm.
    gallery.thumbs_per_page = 0;
    gallery.thumb_width = 40;
    gallery.thumb_height = 40;
    gallery.keepimagesize = false;
    // Pictures larger than 70 x 55 are reduced to fit; smaller ones, as in the full-build test,
    // are copied unchanged.
    gallery.img_max_width = 70;
    gallery.img_max_height = 55;
    gallery.jpeg_quality = 80;
    gallery.thumbs_jpeg_quality = 70;
    gallery.jpeg_onlycopy = false;
    gallery.sharpen_thumbnails = true;
    gallery.sharpen_images = true;
    gallery.thumbtable_starttag = "<table>";
    gallery.thumbtable_endtag = "</table>";
    gallery.thumbrow_starttag = "<tr>";
    gallery.thumbrow_endtag = "</tr>";
    gallery.thumb_cell_html = "<td>##THUMBURL##</td>";
    // The index template shows the gallery name and "page/count", so tests can read the page
    // number straight from its first line.
    WriteAll(gallery.html_template_index,
             "<h1>##GALLERYNAME##</h1> ##PAGEINDEX##/##PAGECOUNT##\r\n##THUMBS##");
    WriteAll(gallery.html_template_page,
             "<img src=\"##IMGSRC##\" width=\"##IMGWIDTH##\" height=\"##IMGHEIGHT##\">"
             " ##CAPTION## ##IMGORIGWIDTH##x##IMGORIGHEIGHT##");
  }

  // A source JPEG of w x h written under `name`, added as a picture.
  Picture* AddSource(const std::string& name, int w, int h) {
    const std::string path = sources_ + name;
    // The seed is the picture's number once added: 1 for the first source, 2 for the second, and
    // so on, so the sources differ in content.
    WriteJpegFile(TestPicture(w, h, static_cast<unsigned>(gallery.Count() + 1)), path, 92);
    return AddPicture(path);
  }

  Picture* AddPicture(const std::string& path) {
    Picture* picture = gallery.AddImage();
    picture->filename = path;
    // Captions are "Bild N" with N the count after adding, so the first picture's caption is "Bild
    // 1".
    picture->caption = "Bild " + std::to_string(gallery.Count());
    return picture;
  }

  bool Build(BuildMode mode, const std::optional<ReportLine>& cancel_at = std::nullopt) {
    // Names already set by hand must survive this call: the renaming, template and overwrite tests
    // set names after an earlier MakeDestNames and rely on them.
    gallery.MakeDestNames(false);
    reports.clear();
    // The callback runs for every event; the reports vector is cleared first, so it only holds the
    // events of this run.
    return MakeGallery(gallery, mode, options, [&](const BuildEvent& event, bool& cancel) {
      reports.push_back({event.step, event.step == BuildStep::WriteError ? event.error : event.file,
                         event.picture, event.page});
      // Setting cancel on the matching event is how the cancel test stops the run at a chosen
      // file.
      if (cancel_at && reports.back() == *cancel_at) cancel = true;
    });
  }

  std::string Thumb(const Picture* p) const { return web_ + "thumbs/" + p->dest_thumb_filename; }
  std::string Image(const Picture* p) const { return web_ + "bilder/" + p->dest_img_filename; }
  std::string Page(const Picture* p) const { return web_ + p->dest_page_filename; }

  std::vector<std::string> Jpegs() const {
    std::vector<std::string> files;
    for (const Picture* p : gallery.Images()) {
      files.push_back(Thumb(p));
      files.push_back(Image(p));
    }
    return files;
  }
  std::vector<std::string> Pages() const {
    std::vector<std::string> files{web_ + "index.htm"};
    for (const Picture* p : gallery.Images()) files.push_back(Page(p));
    return files;
  }

  // Marks files as old, so that a later write shows in their modification time.
  static void Age(const std::vector<std::string>& files) {
    // Missing files are skipped, so tests may age lists that include files a build did not make.
    for (const std::string& f : files) {
      if (fs::exists(f)) fs::last_write_time(f, kOld);
    }
  }
  // An exact match with kOld means nothing has written the file since it was aged; any write moves
  // the time to the present.
  static bool IsOld(const std::string& file) { return fs::last_write_time(file) == kOld; }

  // Computed once, a year back, so it cannot match a time a build sets.
  static inline const fs::file_time_type kOld =
      fs::file_time_type::clock::now() - std::chrono::hours(24 * 365);
  static inline TemporaryProfile* profile_ = nullptr;
  QTemporaryDir dir_;
  std::string root_;
  std::string sources_;
  std::string web_;
  Gallery gallery;
  BuildOptions options;
  std::vector<ReportLine> reports;
};

TEST_F(BuildRunTest, FullBuildWritesEverythingInOrderAndLeavesSourcesAlone) {
  Picture* big = AddSource("Hafen.jpg", 300, 200);  // reduced into 70 x 55
  Picture* small = AddSource("Boot.jpg", 64, 48);   // fits: copied
  Picture* tall = AddSource("Turm.jpeg", 40, 120);  // reduced to 18 x 55
  const auto sources_before = FilesBelow(sources_);

  EXPECT_TRUE(Build(BuildMode::Full));

  // The build adds a trailing slash to the destination folder it was given.
  EXPECT_EQ(gallery.dest_dir, root_ + "/web/");
  // Every picture's metadata is read first, then each thumbnail is written before its picture in
  // gallery order, then the single index page, then the picture pages.
  const std::vector<ReportLine> expected = {
      {BuildStep::ReadMetadata, "", 0},
      {BuildStep::ReadMetadata, "", 1},
      {BuildStep::ReadMetadata, "", 2},
      {BuildStep::WriteThumbnail, big->dest_thumb_filename, 0},
      {BuildStep::WriteImage, big->dest_img_filename, 0},
      {BuildStep::WriteThumbnail, small->dest_thumb_filename, 1},
      {BuildStep::WriteImage, small->dest_img_filename, 1},
      {BuildStep::WriteThumbnail, tall->dest_thumb_filename, 2},
      {BuildStep::WriteImage, tall->dest_img_filename, 2},
      {BuildStep::WriteIndexPage, "", -1, 1},
      {BuildStep::WritePage, big->dest_page_filename, 0},
      {BuildStep::WritePage, small->dest_page_filename, 1},
      {BuildStep::WritePage, tall->dest_page_filename, 2},
  };
  EXPECT_EQ(reports, expected);

  struct Expect {
    const Picture* picture;
    int orig_w, orig_h, img_w, img_h, thumb_w, thumb_h;
  };
  // 300 x 200 within 70 x 55 gives 70 x 46 and within 40 x 40 gives 40 x 26; 40 x 120 gives 18 x
  // 55 and 13 x 40; 64 x 48 keeps its size and makes a 40 x 30 thumbnail.
  for (const Expect& e :
       {Expect{big, 300, 200, 70, 46, 40, 26}, Expect{small, 64, 48, 64, 48, 40, 30},
        Expect{tall, 40, 120, 18, 55, 13, 40}}) {
    const Picture& p = *e.picture;
    SCOPED_TRACE(p.filename);
    EXPECT_EQ(p.original_width, e.orig_w);
    EXPECT_EQ(p.original_height, e.orig_h);
    EXPECT_EQ(p.last_image_filename, p.dest_img_filename);
    EXPECT_EQ(p.last_thumb_filename, p.dest_thumb_filename);
    EXPECT_EQ(p.last_page_filename, p.dest_page_filename);
    EXPECT_EQ(p.last_image_filesize, static_cast<std::int64_t>(fs::file_size(Image(&p))));
    const std::string image_bytes = ReadAll(Image(&p));
    const Bitmap image = DecodeJpeg(
        std::span(reinterpret_cast<const std::uint8_t*>(image_bytes.data()), image_bytes.size()));
    EXPECT_EQ(image.width(), e.img_w);
    EXPECT_EQ(image.height(), e.img_h);
    EXPECT_EQ(p.last_image_width, e.img_w);
    EXPECT_EQ(p.last_image_height, e.img_h);
    const std::string thumb_bytes = ReadAll(Thumb(&p));
    const Bitmap thumb = DecodeJpeg(
        std::span(reinterpret_cast<const std::uint8_t*>(thumb_bytes.data()), thumb_bytes.size()));
    EXPECT_EQ(thumb.width(), e.thumb_w);
    EXPECT_EQ(thumb.height(), e.thumb_h);
    EXPECT_EQ(p.last_thumb_width, e.thumb_w);
    EXPECT_EQ(p.last_thumb_height, e.thumb_h);
  }
  // A picture that already fits is copied byte for byte, not re-encoded.
  EXPECT_EQ(ReadAll(Image(small)), ReadAll(small->filename));

  const std::string page = ReadAll(Page(big));
  // The page template's placeholders turn into the URL prefix plus file name, the written size 70
  // x 46, the caption and the source size 300 x 200, followed by the trailer.
  EXPECT_EQ(page, "<img src=\"bilder/" + big->dest_img_filename +
                      "\" width=\"70\" height=\"46\"> Bild 1 300x200" + kPageEnd);
  const std::string index = ReadAll(web_ + "index.htm");
  EXPECT_TRUE(index.starts_with("<h1>Hafen</h1> 1/1\r\n<table>"));
  EXPECT_NE(index.find("thumbs/" + tall->dest_thumb_filename), std::string::npos);
  for (const std::string& f : Pages()) {
    const std::string text = ReadAll(f);
    EXPECT_TRUE(text.ends_with(kPageEnd)) << f;
  }
  EXPECT_EQ(FilesBelow(sources_), sources_before);
}

TEST_F(BuildRunTest, CompleteAfterBuildWritesNoPictureButAllPages) {
  AddSource("a.jpg", 120, 90);
  AddSource("b.jpg", 50, 40);
  Build(BuildMode::Full);
  const auto before = FilesBelow(web_);
  Age(Jpegs());
  Age(Pages());

  // With every picture already in place, this run returns false.
  EXPECT_FALSE(Build(BuildMode::Complete));

  // No thumbnail or picture was rewritten, while every page was written again with the same bytes
  // as before.
  for (const std::string& f : Jpegs()) EXPECT_TRUE(IsOld(f)) << f;
  for (const std::string& f : Pages()) EXPECT_FALSE(IsOld(f)) << f;
  EXPECT_EQ(FilesBelow(web_), before);
  for (const ReportLine& r : reports) EXPECT_FALSE(r.file.ends_with(".jpg")) << r;
}

// A build that redoes only missing thumbnails writes them as the full build did, whether they
// are scaled from the gallery picture or from the source.
TEST_F(BuildRunTest, CompleteRemakesMissingThumbnailsByteForByte) {
  // A 30 x 30 thumbnail box makes the two sources take different scaling paths, as the comments
  // below say.
  gallery.thumb_width = 30;
  gallery.thumb_height = 30;
  AddSource("breit.jpg", 900, 640);  // the thumbnail is scaled from the 70 x 50 picture
  AddSource("hoch.jpg", 90, 400);    // a 12 x 55 picture is too small for that
  ASSERT_TRUE(Build(BuildMode::Full));
  const std::map<std::string, std::string> full = FilesBelow(web_);
  // Only the thumbnails are removed, so the Complete run must remake exactly those, and the whole
  // output must match the full build again.
  for (const Picture* p : gallery.Images()) fs::remove(Thumb(p));
  Build(BuildMode::Complete);
  EXPECT_TRUE(FilesBelow(web_) == full);
}

TEST_F(BuildRunTest, CompleteRedoesJustWhatIsMissingRenamedOrOfAnotherSize) {
  Picture* a = AddSource("a.jpg", 120, 90);
  Picture* b = AddSource("b.jpg", 120, 90);
  Picture* c = AddSource("c.jpg", 120, 90);
  Build(BuildMode::Full);
  Age(Jpegs());
  // Three ways a file counts as out of date: a's thumbnail is gone, b's picture has a new name,
  // and c's picture no longer has the size recorded after the last build.
  fs::remove(Thumb(a));
  b->dest_img_filename = "umbenannt.jpg";
  // Appending one byte is enough: the file size no longer equals last_image_filesize.
  WriteAll(Image(c), ReadAll(Image(c)) + "x");  // not what the last build wrote

  Build(BuildMode::Complete);

  EXPECT_FALSE(IsOld(Thumb(a)));
  EXPECT_TRUE(IsOld(Image(a)));
  EXPECT_TRUE(IsOld(Thumb(b)));
  // The renamed picture is written under its new name and the record follows it, while b's
  // thumbnail stays untouched.
  EXPECT_FALSE(IsOld(Image(b)));
  EXPECT_EQ(b->last_image_filename, "umbenannt.jpg");
  EXPECT_TRUE(IsOld(Thumb(c)));
  EXPECT_FALSE(IsOld(Image(c)));
  // After remaking c's picture, the recorded size agrees with the file again.
  EXPECT_EQ(c->last_image_filesize, static_cast<std::int64_t>(fs::file_size(Image(c))));
  std::vector<std::string> made;
  for (const ReportLine& r : reports) {
    if (r.file.ends_with(".jpg")) made.push_back(r.file);
  }
  // Exactly three JPEGs are made, in gallery order, and nothing else that was current.
  EXPECT_EQ(made, (std::vector<std::string>{a->dest_thumb_filename, "umbenannt.jpg",
                                            c->dest_img_filename}));
}

TEST_F(BuildRunTest, FullBuildRewritesCurrentFilesReproducibly) {
  AddSource("a.jpg", 200, 150);
  // AddSource writes a JPEG here, which the next line replaces with text, so the entry stays in
  // the gallery but cannot be read.
  AddSource("b.png", 1, 1);  // not a picture: reported, skipped
  WriteAll(sources_ + "b.png", "kein Bild");
  AddSource("c.jpg", 30, 20);
  Build(BuildMode::Full);
  const auto first = FilesBelow(web_);
  Age(Jpegs());

  // A second full build rewrites every readable picture even though they are current, and the
  // bytes come out identical.
  Build(BuildMode::Full);

  for (const Picture* p : gallery.Images()) {
    if (p->filename.ends_with(".png")) continue;
    EXPECT_FALSE(IsOld(Thumb(p)));
    EXPECT_FALSE(IsOld(Image(p)));
  }
  EXPECT_EQ(FilesBelow(web_), first);
}

TEST_F(BuildRunTest, HtmlOnlyWritesPagesButNoPicture) {
  Picture* a = AddSource("a.jpg", 120, 90);
  AddSource("b.jpg", 120, 90);

  Build(BuildMode::HtmlOnly);

  // Both picture folders stay empty, yet every page is written.
  EXPECT_TRUE(fs::is_empty(web_ + "thumbs"));
  EXPECT_TRUE(fs::is_empty(web_ + "bilder"));
  for (const std::string& f : Pages()) EXPECT_TRUE(ReadAll(f).ends_with(kPageEnd)) << f;
  // No picture was written, so the image record stays 0 while the page record is set.
  EXPECT_EQ(a->last_image_width, 0);
  EXPECT_EQ(a->last_page_filename, a->dest_page_filename);
  // Metadata is still read in HTML-only mode.
  EXPECT_EQ(reports.front(), (ReportLine{BuildStep::ReadMetadata, "", 0}));
}

TEST_F(BuildRunTest, CancelStopsAtTheAnnouncedFile) {
  struct Case {
    const char* name;
    ReportLine cancel_at;  // the event that cancels
    int jpegs;             // JPEG files written
    std::vector<std::string> pages;
    std::optional<ReportLine> last_report;  // when not the cancelling one
  };
  Picture* a = AddSource("a.jpg", 60, 40);
  Picture* b = AddSource("b.jpg", 60, 40);
  // One thumbnail per page gives two index pages for the two pictures, so a cancel can fall
  // between them.
  gallery.thumbs_per_page = 1;
  gallery.MakeDestNames(false);
  const std::string index2 = gallery.IndexPageName(2);
  // The cancelling event is announced before its file is written, so that file is missing:
  // cancelling at b's picture leaves 3 JPEGs (a's thumbnail and picture, b's thumbnail), and at
  // the second index page leaves all 4 JPEGs and only index.htm.
  const Case cases[] = {
      {"while reading metadata", {BuildStep::ReadMetadata, "", 0}, 0, {}, {}},
      {"at the first thumbnail", {BuildStep::WriteThumbnail, a->dest_thumb_filename, 0}, 0, {}, {}},
      {"at a picture", {BuildStep::WriteImage, b->dest_img_filename, 1}, 3, {}, {}},
      {"at the second index page", {BuildStep::WriteIndexPage, "", -1, 2}, 4, {"index.htm"}, {}},
      {"at the second picture page",
       {BuildStep::WritePage, b->dest_page_filename, 1},
       4,
       {"index.htm", index2, a->dest_page_filename},
       {}},
  };
  for (const auto& [c, workers] : CasesTimesWorkers(cases)) {
    SCOPED_TRACE(std::string(c->name) + ", workers " + std::to_string(workers));
    // Each run starts from empty output folders, so the counts come from this run alone.
    fs::remove_all(web_);
    for (const std::string& d : {web_, web_ + "thumbs", web_ + "bilder"}) fs::create_directories(d);

    options.picture_workers = workers;
    Build(BuildMode::Full, c->cancel_at);

    int jpegs = 0;
    std::vector<std::string> pages;
    for (const auto& [path, bytes] : FilesBelow(web_)) {
      if (path.ends_with(".jpg")) {
        ++jpegs;
      } else {
        pages.push_back(fs::path(path).filename().string());
      }
    }
    std::sort(pages.begin(), pages.end());
    std::vector<std::string> expected_pages = c->pages;
    std::sort(expected_pages.begin(), expected_pages.end());
    EXPECT_EQ(jpegs, c->jpegs);
    EXPECT_EQ(pages, expected_pages);
    // Every case leaves last_report empty, so no event may follow the one that cancelled, not even
    // with 3 workers.
    EXPECT_EQ(reports.back(), c->last_report.value_or(c->cancel_at));
  }
}

// "Optimize JPEG" changes only the Huffman tables of the thumbnails and pictures: the same pixels
// in fewer bytes.
TEST_F(BuildRunTest, OptimizedHuffmanTablesKeepThePixelsInFewerBytes) {
  const Picture* picture = AddSource("Hafen.jpg", 300, 200);
  std::string standard[2];
  std::string optimized[2];
  // The same gallery is built twice, first with standard and then with optimized tables, and the
  // outputs are kept side by side.
  for (const bool optimize : {false, true}) {
    options.imaging.optimize_jpeg = optimize;
    ASSERT_TRUE(Build(BuildMode::Full));
    std::string* files = optimize ? optimized : standard;
    files[0] = ReadAll(Thumb(picture));
    files[1] = ReadAll(Image(picture));
  }
  for (const int i : {0, 1}) {
    SCOPED_TRACE(i == 0 ? "thumbnail" : "picture");
    EXPECT_LT(optimized[i].size(), standard[i].size());
    // Equal decoded bitmaps show only the entropy coding differed.
    EXPECT_EQ(DecodeJpegText(optimized[i]), DecodeJpegText(standard[i]));
  }
}

// Whatever the number of threads making the pictures, the files, their order of reports and the
// records are those of a run on one thread; and the reduced-scale decoding of big JPEGs stays
// within 40 dB of decoding them whole.
TEST_F(BuildRunTest, PicturesComeOutTheSameForAnyNumberOfWorkers) {
  // A larger box than the fixture's, so the seven wide sources are reduced to sizes where decoding
  // at reduced scale can apply.
  gallery.img_max_width = 200;
  gallery.img_max_height = 150;
  // Widths run from 900 down to 660 in steps of 40, all 640 high.
  for (int i = 0; i < 7; ++i) AddSource("foto" + std::to_string(i) + ".jpg", 900 - 40 * i, 640);
  gallery.ImageAt(2)->rotate = 90;
  gallery.ImageAt(4)->rotate = 180;
  // This source is never written, so the eighth picture goes through the read-error path in every
  // run.
  AddPicture(sources_ + "fehlt.jpg");
  gallery.ImageAt(5)->img_jpeg_type = ImageJpegType::OnlyCopy;  // copied, decoded for the thumbnail

  struct Run {
    std::map<std::string, std::string> files;
    std::vector<ReportLine> reports;
    std::vector<std::string> records;
  };
  auto build = [&](int workers, bool shrink) {
    options.picture_workers = workers;
    options.imaging.shrink_on_load = shrink;
    fs::remove_all(web_);
    for (const std::string& d : {web_, web_ + "thumbs", web_ + "bilder"}) fs::create_directories(d);
    // Clearing the original sizes makes every run read them anew instead of reusing the previous
    // run's records.
    for (Picture* p : gallery.Images()) p->original_width = p->original_height = 0;
    Build(BuildMode::Full);
    Run run{FilesBelow(web_), reports, {}};
    for (const Picture* p : gallery.Images()) {
      run.records.push_back(
          std::to_string(p->original_width) + "x" + std::to_string(p->original_height) + " " +
          std::to_string(p->last_image_width) + "x" + std::to_string(p->last_image_height) + " " +
          std::to_string(p->last_image_filesize) + " " + std::to_string(p->last_thumb_width) + "x" +
          std::to_string(p->last_thumb_height));
    }
    return run;
  };
  // The single-worker run with reduced-scale decoding is the reference for all other runs.
  const Run one = build(1, true);
  for (const int workers : {2, 5}) {
    const Run many = build(workers, true);
    EXPECT_EQ(many.reports, one.reports) << workers;
    EXPECT_EQ(many.records, one.records) << workers;
    EXPECT_TRUE(many.files == one.files) << workers << " workers wrote other files";
  }
  // Picture 2 is 820 x 640 turned by 90 degrees, so 640 x 820; within 200 x 150 that gives 117 x
  // 150, and within 40 x 40 it gives 31 x 40.
  EXPECT_EQ(one.records[2], "640x820 117x150 " +
                                std::to_string(one.files.at(Image(gallery.ImageAt(2))).size()) +
                                " 31x40");

  // The exact path decodes every picture whole: same sizes and records but for the byte sizes,
  // pixels within 40 dB.
  const Run whole = build(2, false);
  EXPECT_EQ(whole.reports, one.reports);
  // Differing bytes show that shrink_on_load actually changed how the sources were decoded.
  EXPECT_FALSE(whole.files == one.files) << "the faster path was not taken";
  for (const Picture* p : gallery.Images()) {
    // The missing source has no output files to compare.
    if (p->filename.ends_with("fehlt.jpg")) continue;
    for (const std::string& file : {Image(p), Thumb(p)}) {
      SCOPED_TRACE(file);
      const Bitmap exact = DecodeJpegText(whole.files.at(file));
      const Bitmap fast = DecodeJpegText(one.files.at(file));
      ASSERT_EQ(fast.width(), exact.width());
      ASSERT_EQ(fast.height(), exact.height());
      // Sizes must match exactly; the pixels only need a PSNR of at least 40 dB.
      EXPECT_GE(testing::PsnrDb(fast, exact), 40.0);
    }
  }
}

TEST_F(BuildRunTest, IndexPageCount) {
  struct Case {
    int pictures;
    int per_page;
    const char* index_name;
    int pages;
  };
  // Index pages count as the pictures divided by the per-page count, rounded up: 25 by 10 gives 3
  // and 20 by 10 gives 2. Zero per page gives one page, even empty; no pictures with a per-page
  // count gives none, and an empty index name gives none.
  const Case cases[] = {
      {25, 10, "index.htm", 3}, {20, 10, "index.htm", 2}, {25, 0, "index.htm", 1},
      {0, 10, "index.htm", 0},  {0, 0, "index.htm", 1},   {3, 10, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.pictures) + " pictures, " + std::to_string(c.per_page) +
                 " per page, index \"" + c.index_name + "\"");
    gallery.Clear();
    fs::remove_all(web_);
    fs::create_directories(web_);
    // The sources do not exist, but HTML-only mode still writes one page per picture, so the
    // folder holds pages plus pictures files.
    for (int i = 0; i < c.pictures; ++i)
      AddPicture(sources_ + "fehlt" + std::to_string(i) + ".jpg");
    gallery.thumbs_per_page = c.per_page;
    gallery.dest_index_filename = c.index_name;

    Build(BuildMode::HtmlOnly);

    int index_reports = 0;
    for (const ReportLine& r : reports) index_reports += r.step == BuildStep::WriteIndexPage;
    EXPECT_EQ(index_reports, c.pages);
    EXPECT_EQ(FilesBelow(web_).size(), static_cast<std::size_t>(c.pages + c.pictures));
    for (int page = 1; page <= c.pages; ++page) {
      const std::string text = ReadAll(web_ + gallery.IndexPageName(page));
      EXPECT_TRUE(text.starts_with("<h1>Hafen</h1> " + std::to_string(page) + "/" +
                                   std::to_string(c.pages) + "\r\n<table>"));
      EXPECT_TRUE(text.ends_with(kPageEnd));
    }
    if (c.pictures == 0 && c.pages == 1) {
      // An empty gallery still gets the table tags, each followed by CR LF, and the trailer.
      EXPECT_EQ(ReadAll(web_ + "index.htm"),
                std::string("<h1>Hafen</h1> 1/1\r\n<table>\r\n</table>\r\n") + kPageEnd);
    }
  }
}

TEST_F(BuildRunTest, UnreadableOrMissingPictureIsReportedAndSkipped) {
  Picture* good = AddSource("gut.jpg", 60, 40);
  Picture* broken = AddPicture(sources_ + "kaputt.jpg");
  WriteAll(broken->filename, std::string("\xFF\xD8\xFF\xE0 kein JPEG", 14));
  Picture* gone = AddPicture(sources_ + "geloescht.jpg");
  // A value left from an earlier build must survive a failed read.
  broken->last_thumb_width = 7;  // records of an earlier build stay

  Build(BuildMode::Full);

  // The read errors carry the picture's path and its index in the gallery.
  EXPECT_NE(std::find(reports.begin(), reports.end(),
                      ReportLine{BuildStep::ReadError, broken->filename, 1}),
            reports.end());
  EXPECT_NE(std::find(reports.begin(), reports.end(),
                      ReportLine{BuildStep::ReadError, gone->filename, 2}),
            reports.end());
  EXPECT_TRUE(fs::exists(Image(good)));
  EXPECT_FALSE(fs::exists(Thumb(broken)));
  EXPECT_FALSE(fs::exists(Image(gone)));
  EXPECT_EQ(broken->last_thumb_width, 7);
  // A picture that fails does not stop the run: every page is still written.
  for (const std::string& f : Pages()) EXPECT_TRUE(fs::exists(f)) << f;
}

TEST_F(BuildRunTest, UnusableColourProfileIsNotedAndThePictureBuiltAsStored) {
  Picture* tagged = AddSource("profil.jpg", 120, 80);
  const std::string stored = ReadAll(tagged->filename);
  // The source gets an ICC profile of 300 repeated bytes that the build cannot use.
  const std::vector<std::uint8_t> damaged = testing::WithIccChunks(
      {stored.begin(), stored.end()}, std::vector<std::uint8_t>(300, 0x5A), 1);
  WriteAll(tagged->filename, {damaged.begin(), damaged.end()});
  std::vector<BuildEvent> warnings;
  gallery.MakeDestNames(false);
  // The callback fails the test on any error and collects warnings, so exactly one warning must
  // show up.
  EXPECT_TRUE(MakeGallery(gallery, BuildMode::Full, options, [&](const BuildEvent& event, bool&) {
    EXPECT_FALSE(event.IsError()) << event.error;
    if (event.IsWarning()) warnings.push_back(event);
  }));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].step, BuildStep::ColourWarning);
  EXPECT_EQ(warnings[0].picture, 0);
  EXPECT_EQ(warnings[0].file, tagged->filename);
  // The picture is still built at the usual size: 120 x 80 within 70 x 55 is 70 wide.
  EXPECT_TRUE(warnings[0].error.starts_with("Farbprofil beschädigt")) << warnings[0].error;
  EXPECT_TRUE(fs::exists(Thumb(tagged)));
  EXPECT_EQ(tagged->last_image_width, 70);
}

TEST_F(BuildRunTest, MissingTemplateWritesNoneOfItsPages) {
  Picture* a = AddSource("a.jpg", 60, 40);
  WriteAll(web_ + "a-alt.htm", "alte Seite");
  gallery.MakeDestNames(false);
  // The page file already exists with other text, so an unchanged file shows the page was not
  // written.
  a->dest_page_filename = "a-alt.htm";
  gallery.html_template_page = root_ + "/fehlt.tpl";

  Build(BuildMode::Full);

  EXPECT_EQ(ReadAll(Page(a)), "alte Seite");
  // No page was written, so the record is cleared, while the index page, with its own template, is
  // still made.
  EXPECT_TRUE(a->last_page_filename.empty());
  EXPECT_TRUE(ReadAll(web_ + "index.htm").starts_with("<h1>Hafen</h1>"));
  // The template error ends the reports, naming the template path with no picture and no page.
  EXPECT_EQ(reports.back(), (ReportLine{BuildStep::PageError, root_ + "/fehlt.tpl", -1, 0}));
}

TEST_F(BuildRunTest, UnwritablePictureFolderIsReportedAndTheRunGoesOn) {
  Picture* a = AddSource("a.jpg", 120, 90);
  Picture* b = AddSource("b.jpg", 30, 20);  // copied
  WriteAll(root_ + "/datei", "");
  // Writing a picture there fails for both pictures, the scaled one and the copied one.
  gallery.img_dest_dir = root_ + "/datei/bilder";  // a folder below a file cannot exist
  a->last_image_width = 5;
  a->last_image_height = 5;

  Build(BuildMode::Full);

  int errors = 0;
  for (const ReportLine& r : reports) {
    if (r.step != BuildStep::WriteError) continue;
    ++errors;
    EXPECT_NE(r.file.find("datei/bilder"), std::string::npos) << r;
  }
  EXPECT_EQ(errors, 2);
  // Failed picture writes zero the image records, even the old 5 x 5 values, while the thumbnails
  // succeed.
  EXPECT_EQ(a->last_image_width, 0);
  EXPECT_EQ(a->last_image_height, 0);
  EXPECT_EQ(b->last_image_width, 0);
  EXPECT_GT(a->last_thumb_width, 0);
  EXPECT_TRUE(fs::exists(Thumb(b)));
  for (const std::string& f : Pages()) EXPECT_TRUE(fs::exists(f)) << f;
}

TEST_F(BuildRunTest, UnwritablePageFolderEndsTheRunWithTheError) {
  AddSource("a.jpg", 60, 40);
  WriteAll(root_ + "/datei", "");
  gallery.dest_dir = root_ + "/datei";

  // A page that cannot be written throws TextFileError out of MakeGallery instead of being
  // reported and skipped.
  try {
    Build(BuildMode::Full);
    FAIL() << "no error";
  } catch (const TextFileError& error) {
    EXPECT_NE(std::string(error.what()).find(root_ + "/datei/index.htm"), std::string::npos);
  }
  // The last event seen is the announcement of index page 1, the file that failed.
  EXPECT_EQ(reports.back(), (ReportLine{BuildStep::WriteIndexPage, "", -1, 1}));
}

TEST_F(BuildRunTest, NoGeneratedFileReplacesASourcePicture) {
  Picture* a = AddSource("a.jpg", 120, 90);
  Picture* b = AddSource("b.jpg", 120, 90);
  gallery.MakeDestNames(false);
  gallery.thumbs_dest_dir = sources_;
  gallery.img_dest_dir = sources_;
  // Two clashes: a's thumbnail would replace a's own source, and b's picture would replace it as
  // well.
  a->dest_thumb_filename = "a.jpg";  // its own source
  b->dest_img_filename = "a.jpg";    // another picture's source
  const auto sources_before = FilesBelow(sources_);

  Build(BuildMode::Full);

  EXPECT_EQ(FilesBelow(sources_).at(a->filename), sources_before.at(a->filename));
  std::vector<std::string> errors;
  for (const ReportLine& r : reports) {
    if (r.step == BuildStep::WriteError) errors.push_back(r.file);
  }
  // Both refusals carry the same message naming the source path, and neither write changes the
  // file.
  const std::string refusal =
      "Datei \"" + sources_ + "a.jpg\" ist ein Quellbild der Galerie und wird nicht überschrieben";
  EXPECT_EQ(errors, (std::vector<std::string>{refusal, refusal}));
  EXPECT_EQ(a->last_thumb_width, 0);
  EXPECT_EQ(b->last_image_width, 0);
  // a's picture has a name of its own, so it is still written.
  EXPECT_GT(a->last_image_width, 0);

  gallery.dest_dir = sources_;
  // Picture pages are checked as well: a page named after b's source is refused with a PageError
  // for picture 0.
  a->dest_page_filename = "b.jpg";
  Build(BuildMode::HtmlOnly);
  EXPECT_NE(
      std::find(reports.begin(), reports.end(), ReportLine{BuildStep::PageError, "b.jpg", 0, 0}),
      reports.end());
  EXPECT_EQ(FilesBelow(sources_).at(b->filename), sources_before.at(b->filename));
}

TEST_F(BuildRunTest, ExampleTemplatesMakeCompletePages) {
  // Uses the real example templates from the source tree rather than the fixture's small ones.
  const std::string templates = std::string(LUMIVO_SOURCE_DIR) + "/data/templates/";
  gallery.html_template_index = templates + "template_index_pages.htm";
  gallery.html_template_page = templates + "template_image.htm";
  gallery.thumbs_per_page = 2;
  for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) AddSource(name, 90, 60);

  Build(BuildMode::Full);

  const std::string index2 = ReadAll(web_ + gallery.IndexPageName(2));
  EXPECT_TRUE(index2.starts_with("<!DOCTYPE html>"));
  // With two thumbnails per page, the third picture's thumbnail lands on the second index page.
  EXPECT_NE(index2.find(gallery.ImageAt(2)->dest_thumb_filename), std::string::npos);
  EXPECT_TRUE(index2.ends_with(kPageEnd));
  for (const Picture* p : gallery.Images()) {
    const std::string page = ReadAll(Page(p));
    EXPECT_NE(page.find("bilder/" + p->dest_img_filename), std::string::npos);
    EXPECT_NE(page.find("</html>"), std::string::npos);
    EXPECT_TRUE(page.ends_with(kPageEnd));
  }
}

// The attribute values `name="..."` of the tags of an HTML page (scripts and styles hold no
// tags the example templates would need checked).
std::vector<std::string> AttributeValues(const std::string& html, const std::string& name) {
  // Only the text inside each tag is searched, and the attribute must follow whitespace, so a name
  // such as "data-href" does not match "href".
  static const std::regex tag("<[A-Za-z][^>]*>");
  const std::regex attribute("\\s" + name + "=\"([^\"]*)\"");
  std::vector<std::string> values;
  for (auto t = std::sregex_iterator(html.begin(), html.end(), tag); t != std::sregex_iterator();
       ++t) {
    const std::string text = t->str();
    for (auto a = std::sregex_iterator(text.begin(), text.end(), attribute);
         a != std::sregex_iterator(); ++a) {
      values.push_back((*a)[1]);
    }
  }
  return values;
}

// Why a link of the page has no accessible name, or "" when every link has one: its text, an
// image's alt text, its title or its aria-label.
std::string UnnamedLink(const std::string& html) {
  // The lazy match pairs each opening tag with the nearest closing tag, so links must not be
  // nested.
  static const std::regex link("<a\\b([^>]*)>([\\s\\S]*?)</a>");
  // A title or aria-label counts only if it holds at least one non-space character.
  static const std::regex label("\\s(title|aria-label)=\"[^\"]*\\S[^\"]*\"");
  static const std::regex alt("<img\\b[^>]*\\salt=\"[^\"]*\\S[^\"]*\"");
  static const std::regex tags("<[^>]*>");
  for (auto l = std::sregex_iterator(html.begin(), html.end(), link); l != std::sregex_iterator();
       ++l) {
    const std::string attributes = (*l)[1];
    const std::string content = (*l)[2];
    // Tags are stripped from the content, so text inside child elements counts as the link's name.
    const std::string text = std::regex_replace(content, tags, "");
    if (text.find_first_not_of(" \t\r\n") == std::string::npos &&
        !std::regex_search(attributes, label) && !std::regex_search(content, alt)) {
      // Returns the whole link, so a failing test shows which one lacks a name.
      return l->str();
    }
  }
  return "";
}

// The example templates with the cell HTML a new gallery starts with and with the demo's, for
// pictures without caption or alt text: every page has a plain-text description and an inline
// icon, names every link, and refers to no file that the build does not write.
TEST_F(BuildRunTest, ExampleTemplatesMakePagesThatStandAlone) {
  Gallery demo;
  ASSERT_TRUE(demo.LoadFromFile(std::string(LUMIVO_SOURCE_DIR) + "/examples/demo.gdf.in"));
  const std::string templates = std::string(LUMIVO_SOURCE_DIR) + "/data/templates/";
  struct Case {
    const char* index_template;
    int per_page;
    bool demo_cells;
  };
  for (const Case& c :
       {Case{"template_index.htm", 0, false}, Case{"template_index_pages.htm", 2, false},
        Case{"template_index_pages.htm", 2, true}}) {
    SCOPED_TRACE(std::string(c.index_template) + (c.demo_cells ? ", demo cells" : ", new cells"));
    fs::remove_all(web_);
    // Creating the two subfolders also creates web_ again after remove_all.
    for (const std::string& d : {web_ + "thumbs", web_ + "bilder"}) fs::create_directories(d);
    gallery.Clear();
    gallery.html_template_index = templates + c.index_template;
    gallery.html_template_page = templates + "template_image.htm";
    gallery.thumbs_per_page = c.per_page;
    // A newly made Gallery supplies the cell HTML a new gallery starts with; demo supplies the
    // demo's.
    const Gallery cells;
    const Gallery& from = c.demo_cells ? demo : cells;
    gallery.thumbtable_starttag = from.thumbtable_starttag;
    gallery.thumbtable_endtag = from.thumbtable_endtag;
    gallery.thumbrow_starttag = from.thumbrow_starttag;
    gallery.thumbrow_endtag = from.thumbrow_endtag;
    gallery.thumb_cell_html = from.thumb_cell_html;
    // Captions are cleared, so descriptions and link names cannot come from them.
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) AddSource(name, 90, 60)->caption.clear();

    ASSERT_TRUE(Build(BuildMode::Full));

    std::vector<std::string> pages;
    for (const auto& entry : fs::directory_iterator(web_)) {
      if (entry.path().extension() == ".htm") pages.push_back(entry.path().string());
    }
    // One index page and three picture pages without paging; with two per page, two index pages
    // and three picture pages.
    EXPECT_EQ(pages.size(), c.per_page == 0 ? 4u : 5u);
    for (const std::string& page : pages) {
      SCOPED_TRACE(page);
      const std::string html = ReadAll(page);
      static const std::regex description(
          "<meta name=\"description\" content=\"([^\"<]*\\S[^\"<]*)\">");
      EXPECT_TRUE(std::regex_search(html, description));
      EXPECT_NE(html.find("<link rel=\"icon\" href=\"data:"), std::string::npos);
      EXPECT_EQ(UnnamedLink(html), "");
      std::vector<std::string> urls = AttributeValues(html, "href");
      for (const std::string& url : AttributeValues(html, "src")) urls.push_back(url);
      // Each srcset entry is split at commas and only its URL is kept, dropping the width or
      // density part.
      static const std::regex candidate("(?:^|,)\\s*([^\\s,]+)");
      for (const std::string& set : AttributeValues(html, "srcset")) {
        for (auto u = std::sregex_iterator(set.begin(), set.end(), candidate);
             u != std::sregex_iterator(); ++u) {
          urls.push_back((*u)[1]);
        }
      }
      for (const std::string& url : urls) {
        // Empty and data URLs point at no file; every other URL is taken relative to web_ and must
        // be a file the build wrote.
        if (url.empty() || url.starts_with("data:")) continue;
        EXPECT_TRUE(fs::is_regular_file(web_ + url)) << url;
      }
    }
  }
}

TEST(TextFilesTest, RoundTripMissingFileAndErrors) {
  QTemporaryDir dir;
  const std::string path = dir.path().toStdString() + "/seite.htm";
  // Seven bytes including a NUL, CR LF and non-ASCII bytes, so the round trip must be exact byte
  // for byte.
  const std::string bytes("a\0b\r\n\xE4\xFF", 7);
  SaveTextFile(bytes, path);
  EXPECT_EQ(LoadTextFile(path), bytes);
  // Saving shorter text replaces the file instead of leaving old bytes behind.
  SaveTextFile("kurz", path);
  EXPECT_EQ(LoadTextFile(path), "kurz");
  // A missing file reads as empty text, while a folder or a path below a file throws.
  EXPECT_EQ(LoadTextFile(dir.path().toStdString() + "/fehlt.htm"), "");
  EXPECT_THROW(LoadTextFile(dir.path().toStdString()), TextFileError);
  EXPECT_THROW(SaveTextFile("x", dir.path().toStdString()), TextFileError);
  EXPECT_THROW(SaveTextFile("x", path + "/unter"), TextFileError);
}

TEST(BuildModeTest, CaptionsAndHints) {
  EXPECT_EQ(BuildModeCaption(BuildMode::Full), "Galerie erzeugen");
  EXPECT_EQ(BuildModeCaption(BuildMode::Complete), "Galerie vervollständigen");
  EXPECT_EQ(BuildModeCaption(BuildMode::HtmlOnly), "HTML neu erzeugen");
  EXPECT_EQ(BuildModeHint(BuildMode::Full), "Galerie komplett neu aufbauen");
  EXPECT_EQ(BuildModeHint(BuildMode::Complete), "Nur die neuen Teile der Galerie erstellen");
  EXPECT_EQ(BuildModeHint(BuildMode::HtmlOnly), "Nur die HTML-Seiten der Galerie neu erzeugen");
}

}  // namespace
}  // namespace lumivo
