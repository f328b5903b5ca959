/*
 * Runs the command-line program as a child process through the CliTest fixture. Each test checks
 * the exit status, the error output, and the files left in the web folder and the gallery file.
 * The cases show status 0 for success, 1 when a build finishes with errors, 2 when a question is
 * answered no or an HTML-only build lacks records, 3 after Ctrl-C, and 4 for bad arguments or an
 * unreadable gallery file. "--yes" answers every question with yes; without it and without a
 * terminal each answer is no.
 */
#include <signal.h>

#include <algorithm>

#include "cli_fixture.h"

namespace lumivo::test {
namespace {

using FileTimes = std::map<std::string, fs::file_time_type>;

// Maps each path of a Files result to its modification time; the file contents in the map are
// ignored.
FileTimes Times(const std::map<std::string, std::string>& files) {
  FileTimes times;
  for (const auto& [path, bytes] : files) times[path] = fs::last_write_time(path);
  return times;
}

bool EndsWithGeneratorComment(const std::string& page) { return page.ends_with(kPageEnd); }

TEST_F(CliTest, FullBuildWritesEverythingAndCompleteWritesOnlyWhatIsMissing) {
  MakeGallery(25, 10);
  const CliRun full = Run({"--yes", GalleryFile(), "/B"});
  ASSERT_EQ(full.status, 0) << full.err;

  // Files maps each path to its bytes, so comparing two results checks names and contents
  // together.
  const auto pictures = Files(web_ + "bilder", ".jpg");
  const auto thumbnails = Files(web_ + "thumbs", ".jpg");
  const auto pages = Files(web_, ".html");
  EXPECT_EQ(pictures.size(), 25u);
  EXPECT_EQ(thumbnails.size(), 25u);
  // 25 picture pages and three index pages of 10, 10 and 5 thumbnails.
  EXPECT_EQ(pages.size(), 28u);
  EXPECT_TRUE(pages.count(web_ + "index.html"));
  for (const auto& [path, bytes] : pages) EXPECT_TRUE(EndsWithGeneratorComment(bytes)) << path;

  // "--yes" saved the records, so the second run finds them.
  Gallery saved;
  ASSERT_TRUE(saved.LoadFromFile(gallery_file_));
  EXPECT_TRUE(saved.HasBuildRecords());

  // The times are taken before all pages and one thumbnail are deleted, so the complete run (/M)
  // can be seen to write only what is missing.
  const FileTimes picture_times = Times(pictures);
  const FileTimes thumbnail_times = Times(thumbnails);
  for (const auto& [path, bytes] : pages) fs::remove(path);
  const std::string dropped = thumbnails.begin()->first;
  fs::remove(dropped);

  const CliRun complete = Run({"--yes", GalleryFile(), "/M"});
  ASSERT_EQ(complete.status, 0) << complete.err;
  EXPECT_EQ(Files(web_, ".html").size(), 28u);
  EXPECT_EQ(Files(web_ + "bilder", ".jpg"), pictures);
  EXPECT_EQ(Times(pictures), picture_times);
  const auto thumbnails_after = Files(web_ + "thumbs", ".jpg");
  EXPECT_EQ(thumbnails_after, thumbnails);
  // The dropped thumbnail is written anew, so it is left out of the time check.
  for (const auto& [path, time] : thumbnail_times) {
    if (path != dropped) {
      EXPECT_EQ(fs::last_write_time(path), time) << path;
    }
  }

  // A second full build gives the same pictures and thumbnails, byte for byte.
  ASSERT_EQ(Run({"--yes", GalleryFile(), "/B"}).status, 0);
  EXPECT_EQ(Files(web_ + "bilder", ".jpg"), pictures);
  EXPECT_EQ(Files(web_ + "thumbs", ".jpg"), thumbnails);

  // /H needs the saved build records, which it finds here without "--yes"; it must leave the
  // pictures untouched.
  const CliRun html = Run({GalleryFile(), "/H"});
  EXPECT_EQ(html.status, 0) << html.err;
  EXPECT_EQ(Times(Files(web_ + "bilder", ".jpg")), Times(pictures));
}

TEST_F(CliTest, HtmlOnlyWithoutBuildRecordsIsRefused) {
  MakeGallery(3, 0);
  const std::string before = ReadAll(gallery_file_);
  const CliRun run = Run({"--yes", GalleryFile(), "/H"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("Die alleinige Erzeugung der HTML-Dateien ist nicht möglich, da hierzu "
                         "Bild-Informationen fehlen."),
            std::string::npos)
      << run.err;
  // The refusal comes before anything is written to the web folder.
  EXPECT_FALSE(fs::exists(web_));
  // The new destination names were offered for saving and "--yes" took them.
  Gallery saved;
  ASSERT_TRUE(saved.LoadFromFile(gallery_file_));
  EXPECT_FALSE(saved.ImageAt(0)->dest_page_filename.empty());
  EXPECT_NE(ReadAll(gallery_file_), before);
}

TEST_F(CliTest, WithoutATerminalEveryQuestionIsAnsweredNo) {
  MakeGallery(2, 0);
  const std::string before = ReadAll(gallery_file_);
  // Without a terminal, the question about creating the web folder is answered no, which ends the
  // run with status 2. The later save question is also declined, so the gallery file keeps its
  // bytes.
  const CliRun refused = Run({GalleryFile(), "/B"});
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("Das Ziel-Verzeichnis \"" + web_ +
                             "\" existiert nicht.\n\nSoll es angelegt werden?"),
            std::string::npos)
      << refused.err;
  EXPECT_NE(refused.err.find("Änderungen speichern?"), std::string::npos);
  EXPECT_FALSE(fs::exists(web_));
  EXPECT_EQ(ReadAll(gallery_file_), before);

  // With both folders present, no question blocks the build, so it succeeds without "--yes".
  fs::create_directories(web_ + "thumbs");
  fs::create_directories(web_ + "bilder");
  const CliRun built = Run({GalleryFile(), "/B"});
  EXPECT_EQ(built.status, 0) << built.err;
  EXPECT_EQ(Files(web_ + "bilder", ".jpg").size(), 2u);
  // The build's records were not saved: the gallery file is as it was.
  EXPECT_EQ(ReadAll(gallery_file_), before);
  // Because the records were not saved, /H is still refused, just as before any build.
  EXPECT_EQ(Run({GalleryFile(), "/H"}).status, 2);
}

TEST_F(CliTest, ExitStatusesTellTheOutcomesApart) {
  MakeGallery(3, 0);
  WriteAll(root_ + "kaputt.gdf", "<?xml version=\"1.0\"?><anderes>Text</anderes>");
  struct Case {
    const char* name;
    QStringList args;
    int status;
    std::string message;
  };
  // Argument errors share status 4, including a gallery file that is missing or not readable as a
  // gallery; the message names the offending part.
  const Case cases[] = {
      {"lower-case switch", {GalleryFile(), "/b"}, 4, "/b"},
      {"no switch", {GalleryFile()}, 4, "/B, /M, /H oder /U"},
      {"unknown option", {"--schnell", GalleryFile(), "/B"}, 4, "--schnell"},
      {"wrong third argument", {GalleryFile(), "/B", "/X"}, 4, "/X"},
      {"missing gallery file",
       {QString::fromStdString(root_ + "fehlt.gdf"), "/B"},
       4,
       "existiert nicht"},
      {"not a gallery file",
       {QString::fromStdString(root_ + "kaputt.gdf"), "/B"},
       4,
       "kann nicht gelesen werden"},
      {"help", {"--help"}, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CliRun run = Run(c.args);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
  // A failed read leaves the file as it was, and no case gets as far as creating the web folder.
  EXPECT_EQ(ReadAll(root_ + "kaputt.gdf"), "<?xml version=\"1.0\"?><anderes>Text</anderes>");
  EXPECT_FALSE(fs::exists(web_));
}

TEST_F(CliTest, APictureThatCannotBeReadIsReportedAndTheRestIsBuilt) {
  MakeGallery(3, 0);
  const std::string broken = root_ + "fotos/foto101.jpg";
  // Bytes that cannot be read as a picture replace one of the three photos.
  const std::string broken_bytes = "\xFF\xD8\xFF\xE0 kein JPEG";
  WriteAll(broken, broken_bytes);
  const CliRun run = Run({"--yes", GalleryFile(), "/B"});
  // One unreadable picture gives status 1, but the two others are still written and the source
  // file is left unchanged.
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("Fehler beim Lesen von " + broken), std::string::npos) << run.err;
  EXPECT_EQ(Files(web_ + "bilder", ".jpg").size(), 2u);
  EXPECT_EQ(Files(web_, ".html").size(), 4u);
  EXPECT_EQ(ReadAll(broken), broken_bytes);
}

// The system's reasons reach the user in German, whatever language the C library speaks.
TEST_F(CliTest, FilesThatCannotBeWrittenAreReportedInGerman) {
  MakeGallery(2, 0);
  fs::create_directories(web_ + "bilder");
  // A plain file where the thumbnail folder belongs makes writing fail for the system's "not a
  // directory" reason. That reason must appear in German and never in the C library's English.
  WriteAll(web_ + "thumbs", "eine Datei, wo das Verzeichnis sein soll");
  const CliRun run = Run({"--yes", GalleryFile(), "/B"});
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.err.find("Fertig, mit "), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("Ein Teil des Pfades ist kein Verzeichnis."), std::string::npos)
      << run.err;
  EXPECT_EQ(run.err.find("Not a directory"), std::string::npos) << run.err;
  EXPECT_EQ(Files(web_ + "bilder", ".jpg").size(), 2u);
}

TEST_F(CliTest, CtrlCCancelsBeforeAnyPageIsWritten) {
  // Twelve large pictures keep the build busy long enough to interrupt it. The folders exist
  // beforehand, so no question blocks the run.
  MakeGallery(12, 0, 1600, 1200);
  fs::create_directories(web_ + "thumbs");
  fs::create_directories(web_ + "bilder");
  QProcess process;
  Start(process, {GalleryFile(), "/B"});
  // Closing the write channel leaves the child with no input to read.
  process.closeWriteChannel();
  process.setReadChannel(QProcess::StandardError);
  std::string err;
  // Reads error output until the first progress line with "Erzeuge" appears, waiting at most a
  // minute per read, so the signal arrives while pictures are being made.
  while (err.find("Erzeuge") == std::string::npos && process.waitForReadyRead(60000)) {
    err += process.readAllStandardError().toStdString();
  }
  ASSERT_NE(err.find("Erzeuge"), std::string::npos) << err;
  ::kill(static_cast<pid_t>(process.processId()), SIGINT);
  ASSERT_TRUE(process.waitForFinished(120000));
  err += process.readAllStandardError().toStdString();
  // A normal exit with code 3 shows that the program caught SIGINT and ended itself, rather than
  // being killed by the signal.
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(process.exitCode(), 3) << err;
  EXPECT_NE(err.find("Abgebrochen."), std::string::npos) << err;
  // Cancelling while pictures are being made leaves no page and fewer than twelve pictures.
  EXPECT_TRUE(Files(web_, ".html").empty());
  EXPECT_LT(Files(web_ + "bilder", ".jpg").size(), 12u);
}

TEST_F(CliTest, AFolderOfPhotosBecomesAGalleryInTwoCommands) {
  fs::create_directories(root_ + "Urlaub/Tag 2");
  const std::vector<std::string> names = {"Urlaub/b.jpg", "Urlaub/Tag 2/a.jpg", "Urlaub/A.jpg"};
  for (std::size_t i = 0; i < names.size(); ++i) {
    WriteJpegFile(SamplePicture(40, 30, static_cast<int>(i)), root_ + names[i], 90);
  }
  // The text file is not a picture and stays out of the gallery.
  WriteAll(root_ + "Urlaub/liesmich.txt", "kein Bild");

  const QString folder = QString::fromStdString(root_ + "Urlaub");
  const QString web = QString::fromStdString(web_);
  // --new scans the folder including its subfolder; the pictures are expected in the order A.jpg,
  // b.jpg, Tag 2/a.jpg.
  const CliRun made =
      Run({"--new", GalleryFile(), folder, web, "--name", "Sommer & Meer", "--per-row", "2"});
  ASSERT_EQ(made.status, 0) << made.err;
  Gallery gallery;
  ASSERT_TRUE(gallery.LoadFromFile(gallery_file_));
  EXPECT_EQ(gallery.gallery_name, "Sommer & Meer");
  EXPECT_EQ(gallery.thumbs_horz, 2);
  EXPECT_EQ(gallery.dest_dir, web_);
  ASSERT_EQ(gallery.Count(), 3);
  EXPECT_EQ(gallery.ImageAt(0)->filename, root_ + "Urlaub/A.jpg");
  EXPECT_EQ(gallery.ImageAt(1)->filename, root_ + "Urlaub/b.jpg");
  EXPECT_EQ(gallery.ImageAt(2)->filename, root_ + "Urlaub/Tag 2/a.jpg");

  const std::string gallery_bytes = ReadAll(gallery_file_);
  // --new refuses an existing gallery file with status 4 and leaves it unchanged. The request with
  // per-row 3 and per-page 4 ends with status 2 and writes no file.
  EXPECT_EQ(Run({"--new", GalleryFile(), folder, web}).status, 4);
  EXPECT_EQ(ReadAll(gallery_file_), gallery_bytes);
  EXPECT_EQ(Run({"--new", QString::fromStdString(root_ + "x.gdf"), folder, web, "--per-row", "3",
                 "--per-page", "4"})
                .status,
            2);
  EXPECT_FALSE(fs::exists(root_ + "x.gdf"));

  const CliRun built = Run({"--yes", GalleryFile(), "/B"});
  ASSERT_EQ(built.status, 0) << built.err;
  const std::string index = ReadAll(web_ + gallery.dest_index_filename);
  EXPECT_TRUE(EndsWithGeneratorComment(index));
  // The ampersand in the gallery name is escaped as &amp; in the index page's heading.
  EXPECT_NE(index.find("<h1>Sommer &amp; Meer</h1>"), std::string::npos) << index.substr(0, 2000);
}

TEST_F(CliTest, AMissingTemplateIsAnErrorAndKeepsItsPages) {
  MakeGallery(2, 0);
  // A first build makes pages that the failing /H run must leave untouched.
  ASSERT_EQ(Run({"--yes", GalleryFile(), "/B"}).status, 0);
  const auto pages = Files(web_, ".html");
  Gallery gallery;
  ASSERT_TRUE(gallery.LoadFromFile(gallery_file_));
  gallery.html_template_page = root_ + "fehlt.htm";
  gallery.SaveToFile(gallery_file_);

  const CliRun run = Run({"--yes", GalleryFile(), "/H"});

  EXPECT_EQ(run.status, 1) << run.err;
  // The missing template is reported with status 1, and the earlier pages keep their bytes.
  EXPECT_NE(run.err.find(root_ + "fehlt.htm\" existiert nicht"), std::string::npos) << run.err;
  EXPECT_EQ(Files(web_, ".html"), pages);
}

}  // namespace
}  // namespace lumivo::test
