// The save question at the end of a build, answered on a terminal: after Ctrl-C, at Ctrl-C, and
// when the gallery file was changed while the build ran.

#include <sys/stat.h>

#include "cli_fixture.h"
#include "foundation/settings_store.h"
#include "terminal_session.h"

namespace lumivo::test {
namespace {

constexpr int kPictures = 10;
constexpr char kEditedName[] = "Von Hand geändert";

// Where the build's records end up.
enum class Saved { Nothing, GalleryFile, Beside };

struct Case {
  const char* name;
  bool interrupt_build;  // Ctrl-C once the second picture is being written
  bool edit_gallery;     // the gallery file is changed before the question is answered
  bool aside_exists;     // a NAME.neu.gdf of an earlier run is there already
  const char* answer;    // typed at "Änderungen speichern?"
  int status;
  Saved saved;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// A written file: replaced files get a new inode, so an unchanged inode and time mean untouched.
struct FileStamp {
  ino_t inode;
  fs::file_time_type time;
  bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const std::string& path) {
  struct stat status {};
  EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
  return {status.st_ino, fs::last_write_time(path)};
}

class CliTerminalTest : public CliTest, public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    CliTest::SetUp();
    // One picture after the other, each decoded whole: the pictures are written in the order
    // they are announced, and the big ones leave time for Ctrl-C to land among them.
    ASSERT_EQ(Profile().FileName(), profile_.IniPath());
    Profile().WriteInteger("Build", "Picture Workers", 1);
    Profile().WriteBool("Build", "Shrink On Load", false);
  }

  TerminalSession Start(const QStringList& arguments) {
    std::vector<std::string> args;
    for (const QString& argument : arguments) args.push_back(argument.toStdString());
    return TerminalSession(LUMIVO_CLI, args, {"LUMIVO_INI=" + profile_.IniPath()});
  }

  // Every picture record in `gallery_file` that names a written picture; fails on a record
  // whose picture is missing or of another size.
  int RecordsOfWrittenPictures(const std::string& gallery_file) {
    Gallery saved;
    EXPECT_TRUE(saved.LoadFromFile(gallery_file)) << gallery_file;
    int records = 0;
    for (int i = 0; i < saved.Count(); ++i) {
      const Picture& picture = *saved.ImageAt(i);
      if (picture.last_image_filename.empty()) continue;
      const std::string path = web_ + "bilder/" + picture.last_image_filename;
      EXPECT_TRUE(fs::exists(path)) << path;
      if (fs::exists(path)) {
        EXPECT_EQ(static_cast<std::int64_t>(fs::file_size(path)), picture.last_image_filesize)
            << path;
      }
      ++records;
    }
    return records;
  }
};

TEST_P(CliTerminalTest, TheSaveQuestionKeepsWhatTheUserMeant) {
  const Case& c = GetParam();
  MakeGallery(kPictures, 0);
  if (c.interrupt_build) {
    for (int i = 2; i < kPictures; ++i) {
      WriteJpegFile(SamplePicture(1600, 1200, i),
                    root_ + "fotos/foto" + std::to_string(100 + i) + ".jpg", 90);
    }
  }
  fs::create_directories(web_ + "thumbs");
  fs::create_directories(web_ + "bilder");
  const std::string original = ReadAll(gallery_file_);
  const std::string earlier_aside = root_ + "galerie.neu.gdf";
  if (c.aside_exists) WriteAll(earlier_aside, "<!-- ein früherer Lauf -->");

  TerminalSession cli = Start({GalleryFile(), "/B"});
  if (c.interrupt_build) {
    // The second picture is announced once the first is written.
    ASSERT_TRUE(cli.WaitFor("Erzeuge thumbnail-0002.jpg")) << cli.Output();
    cli.Type("\x03");
    ASSERT_TRUE(cli.WaitFor("Abgebrochen.")) << cli.Output();
  }
  ASSERT_TRUE(cli.WaitFor("Änderungen speichern? [j/n] ")) << cli.Output();
  std::string edited = original;
  if (c.edit_gallery) {
    Gallery gallery;
    ASSERT_TRUE(gallery.LoadFromFile(gallery_file_));
    gallery.gallery_name = kEditedName;
    gallery.SaveToFile(gallery_file_);
    edited = ReadAll(gallery_file_);
  }
  cli.Type(c.answer);
  EXPECT_EQ(cli.Finish(), c.status) << cli.Output();

  const auto pictures = Files(web_ + "bilder", ".jpg");
  if (c.interrupt_build) {
    EXPECT_GE(pictures.size(), 1u);
    EXPECT_LT(pictures.size(), static_cast<std::size_t>(kPictures)) << cli.Output();
    EXPECT_TRUE(Files(web_, ".html").empty());
  } else {
    EXPECT_EQ(pictures.size(), static_cast<std::size_t>(kPictures));
  }
  if (c.aside_exists) {
    EXPECT_EQ(ReadAll(earlier_aside), "<!-- ein früherer Lauf -->");
  }

  switch (c.saved) {
    case Saved::Nothing:
      EXPECT_EQ(ReadAll(gallery_file_), edited);
      EXPECT_FALSE(fs::exists(root_ + "galerie.neu.gdf"));
      break;
    case Saved::GalleryFile: {
      EXPECT_EQ(RecordsOfWrittenPictures(gallery_file_), static_cast<int>(pictures.size()));
      // The next completion keeps what was written and writes only the rest.
      std::map<std::string, FileStamp> stamps;
      for (const auto& [path, bytes] : pictures) stamps[path] = StampOf(path);
      const CliRun complete = Run({"--yes", GalleryFile(), "/M"});
      EXPECT_EQ(complete.status, 0) << complete.err;
      const auto after = Files(web_ + "bilder", ".jpg");
      EXPECT_EQ(after.size(), static_cast<std::size_t>(kPictures));
      for (const auto& [path, stamp] : stamps) EXPECT_EQ(StampOf(path), stamp) << path;
      break;
    }
    case Saved::Beside: {
      const std::string aside = root_ + (c.aside_exists ? "galerie.neu2.gdf" : "galerie.neu.gdf");
      EXPECT_EQ(ReadAll(gallery_file_), edited);
      EXPECT_NE(cli.Output().find("wird nicht überschrieben"), std::string::npos) << cli.Output();
      EXPECT_NE(cli.Output().find("\"" + aside + "\""), std::string::npos) << cli.Output();
      EXPECT_EQ(RecordsOfWrittenPictures(aside), static_cast<int>(pictures.size()));
      Gallery run;
      ASSERT_TRUE(run.LoadFromFile(aside));
      EXPECT_NE(run.gallery_name, kEditedName);
      break;
    }
  }
}

const Case kCases[] = {
    {"CtrlCDuringTheBuildThenYes", true, false, false, "j\n", 3, Saved::GalleryFile},
    {"CtrlCAtTheQuestion", false, false, false, "\x03", 3, Saved::Nothing},
    {"GalleryFileChangedThenYes", false, true, false, "j\n", 1, Saved::Beside},
    {"GalleryFileChangedBesideAnEarlierRun", false, true, true, "j\n", 1, Saved::Beside},
    {"GalleryFileChangedThenNo", false, true, false, "n\n", 0, Saved::Nothing},
};

INSTANTIATE_TEST_SUITE_P(Answers, CliTerminalTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumivo::test
