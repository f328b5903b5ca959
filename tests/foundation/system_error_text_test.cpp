#include "foundation/system_error_text.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

#include "foundation/file_replace.h"

namespace lumivo {
namespace {

TEST(SystemErrorTextTest, CommonErrorsHaveGermanSentencesAndFoldersAreNamed) {
  const int common[] = {ENOSPC, EDQUOT,  EACCES, EPERM, EROFS,
                        ENOENT, ENOTDIR, EISDIR, EIO,   ENAMETOOLONG};
  for (const int error : common) {
    SCOPED_TRACE(error);
    const std::string text = SystemErrorText(error);
    EXPECT_NE(text, std::strerror(error));
    EXPECT_TRUE(text.ends_with(".")) << text;
  }
  // Others keep the C library's words rather than a vague "unknown error".
  EXPECT_EQ(SystemErrorText(EPIPE), std::strerror(EPIPE));

  for (const int error : {EACCES, EPERM, EROFS}) {
    EXPECT_NE(FolderWriteErrorText("/srv/web/bilder/a.jpg", error).find("\"/srv/web/bilder\""),
              std::string::npos)
        << error;
  }
  EXPECT_EQ(FolderWriteErrorText("/srv/web/a.jpg", ENOSPC), SystemErrorText(ENOSPC));
}

// What a user reads when a file cannot be written: the German sentence, and for a folder that
// refuses new files, the folder.
TEST(SystemErrorTextTest, WritingAFileReportsTheReasonInGerman) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string root = dir.path().toStdString() + "/";
  std::ofstream(root + "datei.txt") << "x";
  struct Case {
    const char* name;
    std::string path;
    std::string expected;
  };
  const Case cases[] = {
      {"below a file", root + "datei.txt/neu.html", SystemErrorText(ENOTDIR)},
      {"name too long", root + std::string(300, 'n') + ".html", SystemErrorText(ENAMETOOLONG)},
      {"missing folder", root + "fehlt/neu.html", SystemErrorText(ENOENT)},
      // sysfs refuses new files even to root.
      {"a folder that refuses new files", "/sys/lumivo-probe.html", "\"/sys\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      ReplaceFile(std::string("<p>"), c.path);
      ADD_FAILURE() << "written";
    } catch (const FileReplaceError& error) {
      const std::string what = error.what();
      EXPECT_NE(what.find(c.expected), std::string::npos) << what;
      EXPECT_EQ(what.find(std::strerror(ENOENT)), std::string::npos) << what;
    }
  }
}

}  // namespace
}  // namespace lumivo
