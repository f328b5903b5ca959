/*
 * Tests GalleryFile, which opens gallery files and says why an open fails. It remembers the state
 * of the file it last opened or saved, so that CheckSave can report a conflict when that file
 * changed on disk in the meantime. The fixture saves a two-picture gallery named "Urlaub" to
 * path_. FileState::Of gives the state that is compared, including a content hash. AsideFileName
 * picks an unused name next to a file.
 */
#include "app/gallery_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <cerrno>
#include <filesystem>
#include <functional>

#include "app_fixture.h"
#include "gallery/gallery.h"
#include "support/sample_gallery.h"

namespace lumivo {
namespace {

namespace fs = std::filesystem;

class GalleryFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    root_ = dir_.path().toStdString() + "/";
    path_ = root_ + "galerie.gdf";
    Gallery gallery;
    gallery.gallery_name = "Urlaub";
    gallery.AddImage()->filename = "/fotos/a.jpg";
    gallery.AddImage()->filename = "/fotos/b.jpg";
    gallery.SaveToFile(path_);
  }

  QTemporaryDir dir_;
  std::string root_;
  std::string path_;
};

TEST_F(GalleryFileTest, OpeningTellsWhyAFileCannotBeRead) {
  // Kept so the end of the test can show that no failed open wrote to the file opened before.
  const std::string intact = test::ReadAll(path_);
  struct Case {
    const char* name;
    std::function<std::string()> make;  // answers the path to open
    OpenProblem problem;
    int system_error;
  };
  // A missing file is NotFound, and other system failures are SystemError with errno. Readable
  // content that is no gallery is NotAGallery with no system error. A gallery whose mini-thumbnail
  // data cannot be used is Damaged.
  const Case cases[] = {
      {"missing", [&] { return root_ + "fehlt.gdf"; }, OpenProblem::NotFound, ENOENT},
      {"a folder",
       [&] {
         fs::create_directory(root_ + "ordner.gdf");
         return root_ + "ordner.gdf";
       },
       OpenProblem::SystemError, EISDIR},
      {"below a file", [&] { return path_ + "/innen.gdf"; }, OpenProblem::SystemError, ENOTDIR},
      {"random bytes",
       [&] {
         // The length is given because the bytes contain a zero, which would end a C string.
         test::WriteAll(root_ + "zufall.gdf", std::string("\x89\x01\xff\x00zz", 6));
         return root_ + "zufall.gdf";
       },
       OpenProblem::NotAGallery, 0},
      {"a text file",
       [&] {
         test::WriteAll(root_ + "notiz.txt", "Einkaufsliste\n");
         return root_ + "notiz.txt";
       },
       OpenProblem::NotAGallery, 0},
      {"another XML file",
       [&] {
         test::WriteAll(root_ + "anderes.xml", "<?xml version=\"1.0\"?><anderes/>");
         return root_ + "anderes.xml";
       },
       OpenProblem::NotAGallery, 0},
      {"a damaged mini-thumbnail",
       [&] {
         test::WriteAll(root_ + "bild.gdf",
                        "<?xml version=\"1.0\"?><lumivo><data><image><filename>/a.jpg</filename>"
                        "</image></data><binary><mini-thumbnail index=\"0\">AAAA"
                        "</mini-thumbnail></binary></lumivo>");
         return root_ + "bild.gdf";
       },
       OpenProblem::Damaged, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GalleryFile file;
    // The good file is opened first in every case, so the case can check that a failed open leaves
    // it as the current file.
    ASSERT_FALSE(file.Open(path_, GalleryDefaults()).failure);
    const std::string path = c.make();
    const OpenedGallery opened = file.Open(path, GalleryDefaults());
    EXPECT_EQ(opened.gallery, nullptr);  // never half a gallery
    ASSERT_TRUE(opened.failure);
    EXPECT_EQ(opened.failure->problem, c.problem);
    EXPECT_EQ(opened.failure->path, path);
    EXPECT_EQ(opened.failure->system_error, c.system_error);
    // Only a damaged gallery comes with a reason text.
    EXPECT_EQ(opened.failure->reason.empty(), c.problem != OpenProblem::Damaged);
    EXPECT_EQ(file.Path(), path_);  // the file opened before is still the one to save to
  }
  EXPECT_EQ(test::ReadAll(path_), intact);
}

TEST_F(GalleryFileTest, AFileWithoutReadPermissionIsASystemError) {
  // The superuser bypasses permission bits, so the open would succeed and no EACCES could be seen.
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  // Mode 0 removes every read, write and execute permission.
  ASSERT_EQ(::chmod(path_.c_str(), 0), 0);
  const OpenedGallery opened = GalleryFile().Open(path_, GalleryDefaults());
  ASSERT_TRUE(opened.failure);
  EXPECT_EQ(opened.failure->problem, OpenProblem::SystemError);
  EXPECT_EQ(opened.failure->system_error, EACCES);
}

TEST_F(GalleryFileTest, ASaveAsksOnlyWhenTheFileOnDiskIsNoLongerWhatWasReadOrWritten) {
  struct Case {
    const char* name;
    std::function<void()> meanwhile;  // what another program does after the open
    bool conflict;
  };
  // The same bytes in a new file are no conflict, so content decides. A file of the same size with
  // other content is a conflict, so size alone is not used. A deleted file is a conflict too.
  const Case cases[] = {
      {"untouched", [] {}, false},
      {"rewritten with the same bytes",
       [&] {
         const std::string bytes = test::ReadAll(path_);
         fs::remove(path_);
         test::WriteAll(path_, bytes);
       },
       false},
      {"another gallery of the same size",
       [&] {
         std::string bytes = test::ReadAll(path_);
         bytes.replace(bytes.find("Urlaub"), 6, "Winter");
         test::WriteAll(path_, bytes);
       },
       true},
      {"a longer file",
       [&] {
         Gallery other;
         other.gallery_name = "Von einem anderen Fenster gespeichert";
         other.SaveToFile(path_);
       },
       true},
      {"deleted", [&] { fs::remove(path_); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp saves the original gallery again, since earlier cases changed or deleted the file.
    SetUp();
    GalleryFile file;
    OpenedGallery opened = file.Open(path_, GalleryDefaults());
    ASSERT_TRUE(opened.gallery);
    c.meanwhile();
    const std::optional<SaveConflict> conflict = file.CheckSave(path_);
    EXPECT_EQ(conflict.has_value(), c.conflict);
    if (conflict) {
      EXPECT_EQ(conflict->path, path_);
    }
    EXPECT_FALSE(file.CheckSave(root_ + "anderswo.gdf"));  // the save dialog asked for those

    // Once this gallery was written, the file is its own again.
    file.Save(*opened.gallery, path_);
    EXPECT_FALSE(file.CheckSave(path_));
    Gallery reread;
    ASSERT_TRUE(reread.LoadFromFile(path_));
    // The save wrote the opened gallery over what the other program left there.
    EXPECT_EQ(reread.gallery_name, "Urlaub");
    EXPECT_EQ(reread.Count(), 2);
  }
}

// The content is hashed a megabyte at a time: a change anywhere in a large file shows, and the
// same bytes always give the same state.
TEST_F(GalleryFileTest, TheContentOfALargeFileIsComparedToItsLastByte) {
  // 3 MiB + 5 bytes make four megabyte chunks, the last holding 5 bytes. The changed positions lie
  // in the first chunk, at the start of the second and at the very end.
  std::string bytes(3 * 1024 * 1024 + 5, 'x');
  test::WriteAll(path_, bytes);
  const FileState before = FileState::Of(path_);
  ASSERT_TRUE(before.hash);
  for (const std::size_t at : {std::size_t(0), std::size_t(1024 * 1024), bytes.size() - 1}) {
    SCOPED_TRACE(at);
    std::string changed = bytes;
    changed[at] = 'y';
    test::WriteAll(path_, changed);
    EXPECT_NE(FileState::Of(path_).hash, before.hash);
  }
  test::WriteAll(path_, bytes);
  EXPECT_EQ(FileState::Of(path_).hash, before.hash);
  // One byte more changes the hash even though every earlier byte matches.
  test::WriteAll(path_, bytes + "x");
  EXPECT_NE(FileState::Of(path_).hash, before.hash);
}

TEST_F(GalleryFileTest, AnUntitledGalleryAndAForgottenFileNeverConflict) {
  GalleryFile file;
  // Nothing was opened or saved yet, so there is no state to compare.
  EXPECT_FALSE(file.CheckSave(path_));
  ASSERT_TRUE(file.Open(path_, GalleryDefaults()).gallery);
  fs::remove(path_);
  file.Forget();
  // After Forget, the path is empty and a file deleted earlier is no conflict.
  EXPECT_FALSE(file.CheckSave(path_));
  EXPECT_EQ(file.Path(), "");
}

TEST_F(GalleryFileTest, AsideNamesSkipFilesThatExist) {
  // ".neu" goes before the extension, and later names are numbered from 2 while the earlier ones
  // exist. A name without an extension gets ".neu" appended.
  EXPECT_EQ(AsideFileName(path_), root_ + "galerie.neu.gdf");
  test::WriteAll(root_ + "galerie.neu.gdf", "");
  EXPECT_EQ(AsideFileName(path_), root_ + "galerie.neu2.gdf");
  EXPECT_EQ(AsideFileName(root_ + "ohne"), root_ + "ohne.neu");
}

}  // namespace
}  // namespace lumivo
