/*
 * Tests IniDocument, which keeps every line of an INI text and changes only the lines of entries
 * it sets or removes. It also tests the value helpers CleanIniValue and ParseIniInteger, and
 * SettingsStore with LoadIniFile and SaveIniFile on real files. The disk tests cover damaged,
 * missing, unreadable, oversized and blocked files: reads then give defaults, writes raise
 * IniWriteError naming the file, and an existing file is left as it was. SettingsStore names join
 * section, key and default with "\r".
 */
#include "foundation/ini_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "foundation/settings_store.h"

namespace lumivo {
namespace {

std::string ReadAll(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return "<missing>";
  return file.readAll().toStdString();
}

void WriteAll(const std::string& path, std::string_view bytes) {
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

TEST(IniDocument, ChangesTouchOnlyTheirLinesAndKeepEverythingElse) {
  // The text holds lines the parser must pass through untouched: a comment and an entry before any
  // section, padding around key and value, a line without "=", a duplicate key, a blank line and
  // non-UTF-8 bytes in a key. Parse followed by Serialize must give it back byte for byte.
  const std::string original =
      "; comment before any section\r\n"
      "stray=before section\r\n"
      "[General]\r\n"
      "  Key = old  \r\n"
      "junk line without equals\r\n"
      "key=duplicate\r\n"
      "\r\n"
      "[Other]\r\n"
      "\x01\x02\xff binary=x\r\n";
  IniDocument document = IniDocument::Parse(original);
  EXPECT_EQ(document.Serialize(), original);

  // Set matches section and key ignoring case and rewrites the first matching line. "  Key " keeps
  // its spelling and spacing; only the text after "=" is replaced. A new key goes after the
  // section's last non-blank line, and a new section is appended after a blank line.
  document.Set("GENERAL", "key", "new");
  document.Set("general", "Added", "1");
  document.Set("Third", "a", "b");
  EXPECT_EQ(document.Serialize(),
            "; comment before any section\r\n"
            "stray=before section\r\n"
            "[General]\r\n"
            "  Key =new\r\n"
            "junk line without equals\r\n"
            "key=duplicate\r\n"
            "Added=1\r\n"
            "\r\n"
            "[Other]\r\n"
            "\x01\x02\xff binary=x\r\n"
            "\r\n"
            "[Third]\r\n"
            "a=b\r\n");

  // Lines before the first section belong to none.
  EXPECT_FALSE(document.RawValue("", "stray"));
  // Remove drops every line of the key in the section, so a second Remove reports false.
  EXPECT_TRUE(document.Remove("General", "KEY"));
  EXPECT_FALSE(document.RawValue("General", "key"));  // the duplicate went as well
  EXPECT_FALSE(document.Remove("General", "key"));
  EXPECT_EQ(document.RawValue("Other", "\x01\x02\xff binary"), "x");
}

TEST(IniDocument, LineEndsOfAnyKindAndNoFinalLineEnd) {
  // LF, CR and CRLF each end a line, a missing final line end is accepted, and a leading byte
  // order mark is skipped.
  for (const char* text : {"[s]\na=1\nb=2", "[s]\ra=1\rb=2\r", "[s]\r\na=1\r\nb=2\r\n",
                           "\xEF\xBB\xBF[s]\na=1\r\nb=2"}) {
    const IniDocument document = IniDocument::Parse(text);
    EXPECT_EQ(document.RawValue("s", "a"), "1") << text;
    EXPECT_EQ(document.RawValue("s", "b"), "2") << text;
    // Re-reading the written form gives the same values and the same text again.
    const IniDocument again = IniDocument::Parse(document.Serialize());
    EXPECT_EQ(again.RawValue("s", "b"), "2");
    EXPECT_EQ(again.Serialize(), document.Serialize());
  }
}

TEST(IniDocument, NamesMatchWithoutRegardToUnicodeCase) {
  IniDocument document = IniDocument::Parse("[Größen]\r\nÄnderung=1\r\n");
  EXPECT_EQ(document.RawValue("größen", "ÄNDERUNG"), "1");
  EXPECT_TRUE(document.HasSection("GRÖßEN"));
}

TEST(IniDocument, DuplicateSectionsActAsOne) {
  // Lookups search every section of the name in file order: x comes from the first [a] and hides
  // x=3, while y comes from the later [A].
  IniDocument document = IniDocument::Parse("[a]\r\nx=1\r\n[b]\r\n[A]\r\ny=2\r\nx=3\r\n");
  EXPECT_EQ(document.RawValue("a", "x"), "1");
  EXPECT_EQ(document.RawValue("a", "y"), "2");
  document.Set("a", "z", "4");  // new keys go to the first section of the name
  EXPECT_EQ(document.Serialize(), "[a]\r\nx=1\r\nz=4\r\n[b]\r\n[A]\r\ny=2\r\nx=3\r\n");
}

TEST(IniDocument, LineBreaksInValuesCannotForgeEntries) {
  IniDocument document;
  // Each CR and LF in a value becomes a space, so "\r\n" turns into two spaces and no new line can
  // start.
  document.Set("s", "k", "one\r\n[evil]\nx=1");
  EXPECT_FALSE(document.HasSection("evil"));
  EXPECT_EQ(document.RawValue("s", "k"), "one  [evil] x=1");
}

TEST(IniValues, CleanAndParse) {
  // Outer spaces are trimmed, then one matching pair of single or double quotes is removed;
  // mismatched or lone quotes stay. Text that is not valid UTF-8 is read as Windows-1252.
  EXPECT_EQ(CleanIniValue("  ' a b '  "), " a b ");
  EXPECT_EQ(CleanIniValue("\"x\""), "x");
  EXPECT_EQ(CleanIniValue("''x''"), "'x'");  // only one pair goes
  EXPECT_EQ(CleanIniValue("'x\""), "'x\"");
  EXPECT_EQ(CleanIniValue("'"), "'");
  EXPECT_EQ(CleanIniValue("Gr\xf6\xdf"
                          "e"),
            "Größe");  // an old Windows-1252 file
  EXPECT_EQ(CleanIniValue("Größe"), "Größe");

  struct Case {
    const char* text;
    std::optional<int> expected;
  };
  // Accepts one optional sign and then decimal digits, or a 0x/0X hex prefix. The whole text must
  // be used, and anything beyond the int range, a fraction or a second sign gives nullopt.
  const Case cases[] = {{"150", 150},
                        {"-7", -7},
                        {"+7", 7},
                        {"0x1F", 31},
                        {"0XfF", 255},
                        {"0x", std::nullopt},
                        {"abc", std::nullopt},
                        {"12abc", std::nullopt},
                        {"", std::nullopt},
                        {"2147483647", 2147483647},
                        {"2147483648", std::nullopt},
                        {"1.5", std::nullopt},
                        {"0x-1", std::nullopt},
                        {"+-1", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(ParseIniInteger(c.text), c.expected) << c.text;
}

class IniFileOnDisk : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  std::string Path(const char* name) { return dir.path().toStdString() + "/" + name; }
};

TEST_F(IniFileOnDisk, BadInputReadsWithoutLoss) {
  // Each content is written, read through SettingsStore with a default that is written back, and
  // the file is compared with Parse of the old content plus that entry. The cases cover NUL and
  // stray bytes, a 1 MiB line, no sections, and duplicate sections and keys.
  const std::string megabyte_line(1 << 20, 'x');
  const std::string junk("\0\xff\xfe[\x80]=\0\r\r\n==\n[", 16);
  const std::string cases[] = {
      junk,
      "[s]\r\nlong=" + megabyte_line + "\r\nk=1",
      megabyte_line,
      "k=1\nno sections at all",
      "[s]\nk=1\nk=2\n[s]\nk=3",
      std::string("[s]\r\nk=\0\0\0", 10),
  };
  for (const std::string& content : cases) {
    const std::string path = Path("bad.ini");
    WriteAll(path, content);
    SettingsStore profile(path);
    EXPECT_EQ(profile.GetInt("Defaults\rDefault Thumb Width\r150"), 150);
    // Everything that was there is still there (apart from line ends), plus the new entry.
    const IniDocument before = IniDocument::Parse(content);
    const IniDocument after = IniDocument::Parse(ReadAll(path));
    IniDocument expected = before;
    expected.Set("Defaults", "Default Thumb Width", "150");
    EXPECT_EQ(after.Serialize(), expected.Serialize());
  }
}

TEST_F(IniFileOnDisk, MissingFileIsEmptyAndFolderIsCreatedOnWrite) {
  const std::string path = Path("sub/folder/lumivo.ini");
  // A missing file counts as readable and empty. SaveIniFile creates the missing folders and
  // writes CRLF line ends.
  const IniFileContent content = LoadIniFile(path);
  EXPECT_TRUE(content.readable);
  EXPECT_EQ(content.document.Serialize(), "");
  IniDocument document;
  document.Set("General", "Date Format", "DD.MM.YYYY");
  SaveIniFile(path, document);
  EXPECT_EQ(ReadAll(path), "[General]\r\nDate Format=DD.MM.YYYY\r\n");
}

TEST_F(IniFileOnDisk, RefusedWriteRaisesTheErrorWithTheFileName) {
  // A regular file where the folder should be refuses every write, also for root.
  WriteAll(Path("blocker"), "");
  const std::string path = Path("blocker") + "/lumivo.ini";
  SettingsStore profile(path);
  try {
    profile.PutText("s\rk", "new");
    ADD_FAILURE() << "no error raised";
  } catch (const IniWriteError& error) {
    EXPECT_STREQ(error.what(), ("In " + path + " kann nicht geschrieben werden").c_str());
  }
  // A typed read writes back, so it raises too.
  EXPECT_THROW(profile.GetText("s\rk\rold"), IniWriteError);
  // ReadString does not write, so it returns the default without an error.
  EXPECT_EQ(profile.ReadString("s", "k", "d"), "d");
}

TEST_F(IniFileOnDisk, RefusedWriteKeepsTheOldFile) {
  if (geteuid() == 0) GTEST_SKIP() << "root may write into read-only folders";
  const std::string folder = Path("locked");
  ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
  const std::string path = folder + "/lumivo.ini";
  WriteAll(path, "[s]\r\nk=old\r\n");
  // The folder is made read-only after the file exists. The failed PutText does not change the
  // value held in memory either, and restoring 0755 afterwards lets the folder be removed.
  ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
  SettingsStore profile(path);
  EXPECT_THROW(profile.PutText("s\rk", "new"), IniWriteError);
  EXPECT_EQ(profile.ReadString("s", "k", ""), "old");
  chmod(folder.c_str(), 0755);
  EXPECT_EQ(ReadAll(path), "[s]\r\nk=old\r\n");
}

TEST_F(IniFileOnDisk, UnreadableFileGivesDefaultsAndIsNeverOverwritten) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
  const std::string path = Path("secret.ini");
  WriteAll(path, "[s]\r\nk=42\r\n");
  // Mode 0200 lets the owner write but not read. The store gives defaults and refuses to write, so
  // the value 42 stays in the file.
  ASSERT_EQ(chmod(path.c_str(), 0200), 0);
  SettingsStore profile(path);
  EXPECT_EQ(profile.ReadInteger("s", "k", 7), 7);
  EXPECT_THROW(profile.GetInt("s\rk\r7"), IniWriteError);
  chmod(path.c_str(), 0600);
  EXPECT_EQ(ReadAll(path), "[s]\r\nk=42\r\n");
}

TEST_F(IniFileOnDisk, OversizedFileGivesDefaultsAndIsNeverOverwritten) {
  const std::string path = Path("huge.ini");
  WriteAll(path, "[s]\r\nk=42\r\n");
  QFile file(QString::fromStdString(path));
  // One byte over kMaxIniFileSize makes the file count as unreadable. Its unchanged size
  // afterwards shows that it was not rewritten.
  ASSERT_TRUE(file.resize(kMaxIniFileSize + 1));  // sparse: costs no disk space
  SettingsStore profile(path);
  EXPECT_EQ(profile.ReadInteger("s", "k", 7), 7);
  EXPECT_THROW(profile.GetInt("s\rk\r7"), IniWriteError);
  EXPECT_EQ(QFileInfo(QString::fromStdString(path)).size(), kMaxIniFileSize + 1);
}

TEST_F(IniFileOnDisk, AFolderInPlaceOfTheFileIsNotReplaced) {
  const std::string path = Path("dir.ini");
  ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
  SettingsStore profile(path);
  EXPECT_EQ(profile.ReadString("s", "k", "d"), "d");
  EXPECT_THROW(profile.PutText("s\rk", "v"), IniWriteError);
}

TEST_F(IniFileOnDisk, ASymbolicLinkStaysALink) {
  // Settings kept in a dotfiles folder and linked into place must not be cut off by a write.
  const std::string target = Path("target.ini");
  WriteAll(target, "[s]\r\nk=1\r\n");
  const std::string link = Path("lumivo.ini");
  ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
  SettingsStore(link).PutInt("s\rk", 2);
  EXPECT_TRUE(QFileInfo(QString::fromStdString(link)).isSymLink());
  EXPECT_EQ(ReadAll(target), "[s]\r\nk=2\r\n");
}

TEST_F(IniFileOnDisk, WriteReplacesTheFileAsAWhole) {
  // Replacement by rename gives the path a new inode; writing in place would keep the old one, and
  // a crash in the middle would leave a truncated file.
  const std::string path = Path("lumivo.ini");
  WriteAll(path, "[s]\r\nk=1\r\n");
  struct stat before {};
  ASSERT_EQ(stat(path.c_str(), &before), 0);
  SettingsStore(path).PutInt("s\rk", 2);
  struct stat after {};
  ASSERT_EQ(stat(path.c_str(), &after), 0);
  EXPECT_NE(before.st_ino, after.st_ino);
  EXPECT_EQ(ReadAll(path), "[s]\r\nk=2\r\n");
  // Only the settings file remains, so no temporary file from the replacement is left behind.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);  // no leftovers
}

}  // namespace
}  // namespace lumivo
