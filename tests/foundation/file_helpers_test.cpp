/*
 * Tests the path helpers on real files in temporary folders: BareFileName drops the folder and the
 * last extension, FileSize64 and FileDateTime report the first entry a wildcard pattern matches,
 * TrueCasePath respells existing path parts as they are on disk, FindInProgramTree searches below
 * the executable's folder, and FolderSetting, HomeFolder and PicturesFolder resolve folders from
 * settings and the environment. The working folder, HOME and the profile are redirected so that
 * results do not depend on the machine.
 */
#include "foundation/file_helpers.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "foundation/foundation_init.h"
#include "foundation/settings_store.h"
#include "support/scoped_environment.h"

namespace lumivo {
namespace {

// Flushes before setting the time so that no buffered write at close changes it again. An ASSERT
// failure here leaves only this helper, not the calling test.
void MakeFile(const QString& path, int size, qint64 mtime_secs = 1100000000) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  file.write(QByteArray(size, 'x'));
  file.flush();
  file.setFileTime(QDateTime::fromSecsSinceEpoch(mtime_secs), QFileDevice::FileModificationTime);
}

TEST(FileHelpers, BareFileName) {
  struct Case {
    const char* path;
    const char* expected;
  };
  // A name that is only a leading dot plus text counts as all extension and gives an empty result,
  // as does a path ending in a slash.
  const Case cases[] = {
      {"/home/anna/Bilder/foto.2004.jpg", "foto.2004"},
      {"foto", "foto"},
      {"/a.b/foto", "foto"},
      {"/bilder/.versteckt", ""},
      {"Grüße.jpeg", "Grüße"},
      {"/bilder/", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(BareFileName(c.path), c.expected) << c.path;
}

TEST(FileHelpers, DateAndSizeOfFirstMatch) {
  QTemporaryDir dir;
  const QString root = dir.path();
  MakeFile(root + "/b_foto.jpg", 20, 1200000000);
  MakeFile(root + "/a_foto.jpg", 10, 1100000000);
  MakeFile(root + "/.versteckt.png", 5, 1300000000);
  MakeFile(root + "/foto [1].jpg", 7);
  QDir().mkpath(root + "/Ordner");
  const std::string r = root.toStdString();

  struct Case {
    std::string path;
    std::int64_t size;
    qint64 mtime;  // 0: no match
  };
  // A pattern with no match gives size -1 and an invalid date. Matching is case-sensitive, so
  // B_FOTO.JPG finds nothing, and "[1]" is matched literally, not as a character set that would
  // look for "foto 1".
  const Case cases[] = {
      {r + "/b_foto.jpg", 20, 1200000000},
      {r + "/*.jpg", 10, 1100000000},  // the first in name order
      {r + "/?_foto.jpg", 10, 1100000000},
      {r + "/b*", 20, 1200000000},
      {r + "/*.png", 5, 1300000000},  // hidden files count
      {r + "/foto [1].jpg", 7, 1100000000},
      {r + "/foto [1]*", 7, 1100000000},
      {r + "/B_FOTO.JPG", -1, 0},
      {r + "/*.gif", -1, 0},
      {r + "/fehlt/*.jpg", -1, 0},
      {"", -1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FileSize64(c.path), c.size) << c.path;
    const QDateTime when = FileDateTime(c.path);
    if (c.mtime == 0) {
      EXPECT_FALSE(when.isValid()) << c.path;
    } else {
      EXPECT_EQ(when.toSecsSinceEpoch(), c.mtime) << c.path;
    }
  }
  EXPECT_EQ(FileSize64(r + "/Ordner"), 0);
  EXPECT_TRUE(FileDateTime(r + "/Ord*").isValid());
}

TEST(FileHelpers, TrueCasePath) {
  QTemporaryDir dir;
  const QString root = dir.path();
  MakeFile(root + "/Bilder/Urlaub 2004/Strand.JPG", 1);
  MakeFile(root + "/Bilder/FOTO.jpg", 1);
  MakeFile(root + "/Bilder/foto.jpg", 1);
  MakeFile(root + "/Bilder/Ärger.jpg", 1);
  const std::string r = root.toStdString();
  struct Case {
    std::string path;
    std::string expected;
  };
  // Each existing part becomes the entry that equals it ignoring case, an exact-case entry
  // winning. From the first part that does not exist, the text is kept as written, as are "..",
  // empty parts and the leading "/".
  const Case cases[] = {
      {r + "/bilder/urlaub 2004/strand.jpg", r + "/Bilder/Urlaub 2004/Strand.JPG"},
      {r + "/BILDER/foto.jpg", r + "/Bilder/foto.jpg"},  // exact match first
      {r + "/BILDER/Foto.jpg", r + "/Bilder/FOTO.jpg"},  // else the first in name order
      {r + "/bilder/ärger.JPG", r + "/Bilder/Ärger.jpg"},
      {r + "/bilder/neu/x.jpg", r + "/Bilder/neu/x.jpg"},  // the rest as written
      {r + "/bilder/../BILDER/", r + "/Bilder/../Bilder/"},
      {r + "//bilder", r + "//Bilder"},
      {"/", "/"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TrueCasePath(c.path), c.expected) << c.path;

  // Relative paths are resolved from the working folder, which is restored afterwards. The result
  // stays relative and keeps a leading "./".
  const QString saved = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(root));
  EXPECT_EQ(TrueCasePath("bilder/urlaub 2004"), "Bilder/Urlaub 2004");
  EXPECT_EQ(TrueCasePath("./bilder"), "./Bilder");
  QDir::setCurrent(saved);
}

TEST(FileHelpers, ProgramDirIsTheExecutablesFolder) {
  const std::string dir = ProgramDir();
  ASSERT_FALSE(dir.empty());
  EXPECT_EQ(dir.back(), '/');
  EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(dir + "lumivo_foundation_tests")));
}

TEST(FileHelpers, FindInProgramTreeGoesDepthFirst) {
  QTemporaryDir dir(QString::fromStdString(ProgramDir()) + "find-test-XXXXXX");
  ASSERT_TRUE(dir.isValid());
  const QString root = dir.path();
  MakeFile(root + "/a/deep/Unique_Find_Target.HTM", 1);
  MakeFile(root + "/b/unique_find_target.htm", 1);
  MakeFile(root + "/unique_find_folder/Unique_Find_Folder", 1);

  // Only the file name of the argument is compared, ignoring case; a/deep is searched fully before
  // b.
  EXPECT_EQ(FindInProgramTree("/somewhere/else/unique_find_target.htm"),
            (root + "/a/deep/Unique_Find_Target.HTM").toStdString());
  // A folder's content is searched before its own name is compared.
  EXPECT_EQ(FindInProgramTree("UNIQUE_FIND_FOLDER"),
            (root + "/unique_find_folder/Unique_Find_Folder").toStdString());
  EXPECT_EQ(FindInProgramTree("no_such_file_anywhere.htm"), "");
  EXPECT_EQ(FindInProgramTree(""), "");
}

TEST(FileHelpers, FindInProgramTreeReachesTheSourceDataFolder) {
  // The test is skipped when the templates folder has no files. Canonical paths are compared
  // because the found path may reach the file by another route.
  const QString templates = QStringLiteral(LUMIVO_SOURCE_DIR "/data/templates");
  const QStringList names = QDir(templates).entryList(QDir::Files);
  if (names.isEmpty()) GTEST_SKIP() << "no files in " << templates.toStdString();
  const std::string found = FindInProgramTree(names.first().toUpper().toStdString());
  EXPECT_EQ(QFileInfo(QString::fromStdString(found)).canonicalFilePath(),
            QFileInfo(templates + "/" + names.first()).canonicalFilePath());
}

TEST(FileHelpers, FolderSetting) {
  // A stored folder that exists is returned unchanged. A folder that no longer exists, or a key
  // with no value, gives HomeFolder(), and the missing key is then written back empty.
  TemporaryProfile temporary;
  const std::string existing = temporary.Folder();
  Profile().PutText("Folders\rLast Gallery", existing);
  EXPECT_EQ(FolderSetting("Folders\rLast Gallery"), existing);
  Profile().PutText("Folders\rLast Gallery", existing + "/gone");
  EXPECT_EQ(FolderSetting("Folders\rLast Gallery"), HomeFolder());
  EXPECT_EQ(FolderSetting("Folders\rLast Picture"), HomeFolder());
  EXPECT_TRUE(Profile().ValueExists("Folders", "Last Picture"));  // written back, empty
}

}  // namespace
}  // namespace lumivo

namespace lumivo {
namespace {

TEST(FileHelpers, FirstRunFoldersAreTheUsersNeverTheProgramsOwn) {
  // HOME and XDG_CONFIG_HOME point into a fresh folder. Without user-dirs.dirs the pictures folder
  // is home; once it names $HOME/Bilder, that existing folder is returned with $HOME expanded and
  // a trailing slash.
  QTemporaryDir home;
  const std::string root = home.path().toStdString();
  test::ScopedEnvironment environment;
  environment.Set("HOME", root.c_str());
  environment.Set("XDG_CONFIG_HOME", (root + "/.config").c_str());
  EXPECT_EQ(HomeFolder(), root + "/");
  EXPECT_EQ(PicturesFolder(), root + "/") << "no pictures folder yet";
  // The pictures folder as the desktop names it in the user's XDG folders.
  std::filesystem::create_directories(root + "/.config");
  std::filesystem::create_directories(root + "/Bilder");
  std::ofstream(root + "/.config/user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  EXPECT_EQ(PicturesFolder(), root + "/Bilder/");
  EXPECT_NE(HomeFolder(), ProgramDir());
}

}  // namespace
}  // namespace lumivo
