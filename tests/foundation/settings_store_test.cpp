/*
 * Checks the INI-backed settings store: typed reads addressed as "section\rkey\rdefault" that
 * write the default back, plain reads and puts, numbered lists with a Count key, and saved window
 * placements. Every test gets a fresh temporary folder and reads the raw file bytes, so the CRLF
 * line ends, the blank line between sections and the key order are all part of what is checked.
 */
#include "foundation/settings_store.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "foundation/ini_file.h"

namespace lumivo {
namespace {

// Members are initialised in declaration order, so dir must come before path and path before
// profile.
class SettingsStoreTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  std::string path = dir.path().toStdString() + "/lumivo.ini";
  SettingsStore profile{path};

  // Overwrites the whole file with the given bytes and creates it if needed.
  void SetFile(std::string_view text) {
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
  }
  // "<missing>" lets a test tell an absent file from an empty one.
  std::string FileText() {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return "<missing>";
    return file.readAll().toStdString();
  }
  QDateTime Modified() { return QFileInfo(QString::fromStdString(path)).lastModified(); }
};

// WriteDefaults starts true, yet constructing the store creates no file.
TEST_F(SettingsStoreTest, ConstructorDoesNotTouchTheFile) {
  EXPECT_TRUE(profile.WriteDefaults);
  EXPECT_EQ(profile.FileName(), path);
  EXPECT_EQ(FileText(), "<missing>");
}

// A missing key makes the typed read return the default and store it; a second section follows
// after an empty line.
TEST_F(SettingsStoreTest, TypedReadWritesTheDefaultBack) {
  EXPECT_EQ(profile.GetInt("Defaults\rDefault Thumb Width\r150"), 150);
  EXPECT_EQ(FileText(), "[Defaults]\r\nDefault Thumb Width=150\r\n");
  EXPECT_EQ(profile.GetText("Folders\rLast Template"), "");
  EXPECT_EQ(FileText(),
            "[Defaults]\r\nDefault Thumb Width=150\r\n\r\n[Folders]\r\nLast Template=\r\n");
}

// A read value equal to the default is stored again in its plain form, so a quoted spelling is
// rewritten; a different stored value is returned and the file stays unchanged.
TEST_F(SettingsStoreTest, TypedReadsTable) {
  struct Case {
    const char* stored;   // file content, nullptr: key missing
    const char* address;  // read with the typed read named by `kind`
    char kind;            // 'i' GetInt, 'b' GetBool, 't' GetText
    std::string expected_value;
    const char* file_after;  // nullptr: unchanged
  };
  // Section and key names match regardless of case, and 0x20 is read as 32; for booleans only 0
  // and 1 count, so 5 and "yes" fall back to the default.
  const Case cases[] = {
      // A stored value other than the default is returned and nothing is written.
      {"[Defaults]\r\nDefault Thumb Width=200\r\n", "Defaults\rDefault Thumb Width\r150", 'i',
       "200", nullptr},
      // Unreadable as a number: the default, which then replaces it in the file.
      {"[Defaults]\r\nDefault Thumb Width=abc\r\n", "Defaults\rDefault Thumb Width\r150", 'i',
       "150", "[Defaults]\r\nDefault Thumb Width=150\r\n"},
      {"[defaults]\r\ndefault thumb width=0x20\r\n", "Defaults\rDefault Thumb Width\r150", 'i',
       "32", nullptr},
      {"[General]\r\nShow Welcome Window=0\r\n", "General\rShow Welcome Window\r1", 'b', "0",
       nullptr},
      {"[General]\r\nShow Welcome Window=5\r\n", "General\rShow Welcome Window\r1", 'b', "1",
       "[General]\r\nShow Welcome Window=1\r\n"},
      {"[General]\r\nShow Welcome Window=yes\r\n", "General\rShow Welcome Window\r0", 'b', "0",
       "[General]\r\nShow Welcome Window=0\r\n"},
      // A non-numeric default counts as 0.
      {nullptr, "S\rK\rzehn", 'i', "0", "[S]\r\nK=0\r\n"},
      // Text: blanks and one pair of quotes go; the comparison with the default is exact.
      {"[S]\r\nK=  \"Bilder\"  \r\n", "S\rK\rbilder", 't', "Bilder", nullptr},
      {"[S]\r\nK='Bilder'\r\n", "S\rK\rBilder", 't', "Bilder", "[S]\r\nK=Bilder\r\n"},
      {nullptr, "S\rK\rÄrger mit ß", 't', "Ärger mit ß", "[S]\r\nK=Ärger mit ß\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    // The same store object serves every case, so the file is removed first and each case starts
    // from its own content.
    QFile::remove(QString::fromStdString(path));
    if (c.stored) SetFile(c.stored);
    const std::string before = FileText();
    std::string value;
    switch (c.kind) {
      case 'i':
        value = std::to_string(profile.GetInt(c.address));
        break;
      case 'b':
        value = profile.GetBool(c.address) ? "1" : "0";
        break;
      default:
        value = profile.GetText(c.address);
    }
    EXPECT_EQ(value, c.expected_value);
    EXPECT_EQ(FileText(), c.file_after ? std::string(c.file_after) : before);
  }
}

// The file time is set far into the past so any rewrite shows as a later modification time.
TEST_F(SettingsStoreTest, WriteBackThatChangesNothingLeavesTheFileAlone) {
  const QDateTime long_ago = QDateTime::fromSecsSinceEpoch(1000000000);
  const auto age_file = [&] {
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.setFileTime(long_ago, QFileDevice::FileModificationTime);
  };
  SetFile("[Defaults]\r\nDefault Thumb Width=150\r\n");
  age_file();
  EXPECT_EQ(profile.GetInt("Defaults\rDefault Thumb Width\r150"), 150);
  EXPECT_EQ(Modified(), long_ago);
  // The same value in another spelling is rewritten in the canonical form.
  SetFile("[Defaults]\r\nDefault Thumb Width='150'\r\n");
  age_file();
  EXPECT_EQ(profile.GetInt("Defaults\rDefault Thumb Width\r150"), 150);
  EXPECT_GT(Modified(), long_ago);
  EXPECT_EQ(FileText(), "[Defaults]\r\nDefault Thumb Width=150\r\n");
  // An empty default entry still creates the file.
  QFile::remove(QString::fromStdString(path));
  // Even an empty list writes its Count key, so the file appears.
  profile.PutList("Empty", {}, false, false);
  EXPECT_EQ(FileText(), "[Empty]\r\nCount=0\r\n");
}

// With WriteDefaults off the defaults are only returned, for lists as well, and no file is
// created.
TEST_F(SettingsStoreTest, WriteDefaultsOffWritesNothing) {
  profile.WriteDefaults = false;
  EXPECT_EQ(profile.GetInt("Defaults\rDefault Thumb Width\r150"), 150);
  EXPECT_EQ(profile.GetList("L", "a\r\n"), std::vector<std::string>{"a"});
  EXPECT_EQ(FileText(), "<missing>");
}

// PutText ignores the default part of the address and stores the text untouched, while ReadString
// trims the blanks on reading.
TEST_F(SettingsStoreTest, PutsAndPlainReads) {
  profile.PutBool("General\rFlag\r1", false);
  profile.PutInt("General\rNumber", -12);
  profile.PutText("General\rText\rignored", "  padded  ");
  EXPECT_EQ(FileText(), "[General]\r\nFlag=0\r\nNumber=-12\r\nText=  padded  \r\n");
  EXPECT_FALSE(profile.ReadBool("general", "flag", true));
  EXPECT_EQ(profile.ReadInteger("GENERAL", "NUMBER", 0), -12);
  EXPECT_EQ(profile.ReadString("General", "Text", "d"), "padded");
  EXPECT_EQ(profile.ReadString("General", "Missing", "d"), "d");
  EXPECT_EQ(profile.ReadString("Missing", "Text", "d"), "d");
  EXPECT_TRUE(profile.ValueExists("General", "Text"));
  EXPECT_TRUE(profile.SectionExists("general"));
  profile.DeleteKey("General", "Text");
  EXPECT_FALSE(profile.ValueExists("General", "Text"));
  EXPECT_EQ(FileText(), "[General]\r\nFlag=0\r\nNumber=-12\r\n");
}

// Count decides the length: a missing number gives an empty item, and one pair of quotes is
// removed while the blanks inside them stay.
TEST_F(SettingsStoreTest, ListReadKeepsGapsAsEmptyItems) {
  SetFile("[Most Recently Used Files]\r\nCount=3\r\n1=/a.gdf\r\n3=' /c.gdf '\r\n");
  EXPECT_EQ(profile.GetList("Most Recently Used Files", ""),
            (std::vector<std::string>{"/a.gdf", "", " /c.gdf "}));
  EXPECT_EQ(profile.GetList("Nothing", ""), std::vector<std::string>{});
}

// Keys 3 to 5 of section L are removed, but the key 3 of section M is kept.
TEST_F(SettingsStoreTest, PutListRemovesTheSurplusKeys) {
  SetFile("[L]\r\nCount=5\r\n1=a\r\n2=b\r\n3=c\r\n4=d\r\n5=e\r\n[M]\r\n3=other\r\n");
  profile.PutList("L", {"x", "y"}, false, false);
  EXPECT_EQ(FileText(), "[L]\r\nCount=2\r\n1=x\r\n2=y\r\n[M]\r\n3=other\r\n");
}

// With both flags set the items are quoted, the empty item is skipped and Count follows the items;
// written without quotes, " x " reads back trimmed as "x".
TEST_F(SettingsStoreTest, PutListQuotesAndSkipsEmpty) {
  profile.PutList("L", {" blank at both ends ", "", "z"}, true, true);
  EXPECT_EQ(FileText(), "[L]\r\n1=' blank at both ends '\r\n2='z'\r\nCount=2\r\n");
  EXPECT_EQ(profile.GetList("L", ""), (std::vector<std::string>{" blank at both ends ", "z"}));
  profile.PutList("L", {" x ", ""}, false, false);
  EXPECT_EQ(profile.GetList("L", ""), (std::vector<std::string>{"x", ""}));
}

// The default is a text of CRLF-ended items; only when the items joined back give exactly that
// text is the list written back.
TEST_F(SettingsStoreTest, ListDefaultIsWrittenBackOnlyWhenItMatches) {
  EXPECT_EQ(profile.GetList("L", "a\r\nb\r\n"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(FileText(), "[L]\r\n1='a'\r\n2='b'\r\nCount=2\r\n");
  QFile::remove(QString::fromStdString(path));
  // Without the final line break the items' text differs from the default text: no write.
  EXPECT_EQ(profile.GetList("L", "a\nb"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(FileText(), "<missing>");
}

// A damaged Count of two billion must not make the read allocate that many items, and the next
// PutList must still leave only the new item.
TEST_F(SettingsStoreTest, DamagedListCountStaysBounded) {
  SetFile("[L]\r\nCount=2000000000\r\n1=a\r\n");
  const std::vector<std::string> items = profile.GetList("L", "");
  EXPECT_EQ(items.front(), "a");
  EXPECT_LE(items.size(), 100000u);
  profile.PutList("L", {"b"}, false, false);
  EXPECT_EQ(FileText(), "[L]\r\nCount=1\r\n1=b\r\n");
}

// Stored as "left,top,width,height,state" and fitted into a 1280 by 1024 screen.
TEST_F(SettingsStoreTest, RestorePlacementTable) {
  struct Case {
    const char* stored;
    FormPlacement expected;
  };
  const FormPlacement start{10, 20, 300, 200, WindowState::Normal};
  // An oversized width or height becomes 400 and the window moves against the far edge (2000 wide
  // gives x 880, as 880 + 400 = 1280). For maximized or minimized only the state is taken, an
  // unknown state means Normal with the stored geometry, missing or unreadable numbers count as 0,
  // and an empty value leaves the window as it was.
  const Case cases[] = {
      {"100,50,2000,800,0", {880, 50, 400, 800, WindowState::Normal}},
      {"100,900,600,800,0", {100, 624, 600, 400, WindowState::Normal}},
      {"5,6,700,500,2", {10, 20, 300, 200, WindowState::Maximized}},
      {"5,6,700,500,1", {10, 20, 300, 200, WindowState::Minimized}},
      {"5,6,700,500,7", {5, 6, 700, 500, WindowState::Normal}},
      {"5,6", {5, 6, 0, 0, WindowState::Normal}},
      {"a,b,c,d,e", {0, 0, 0, 0, WindowState::Normal}},
      {"", start},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    SetFile(std::string("[Forms]\r\nMain=") + c.stored + "\r\n");
    FormPlacement window = start;
    profile.RestoreFormPlacement("Forms\rMain", window, {1280, 1024});
    EXPECT_EQ(window, c.expected);
  }
  // A missing key leaves the window unchanged and writes an empty value back.
  QFile::remove(QString::fromStdString(path));
  FormPlacement window = start;
  profile.RestoreFormPlacement("Forms\rMain", window, {1280, 1024});
  EXPECT_EQ(window, start);
  EXPECT_EQ(FileText(), "[Forms]\r\nMain=\r\n");
}

// A maximized window is saved with its geometry, but on restoring only its state is taken, so only
// the state is compared.
TEST_F(SettingsStoreTest, SavedPlacementRestoresItself) {
  const FormPlacement placements[] = {{12, 34, 800, 600, WindowState::Normal},
                                      {-5, 0, 640, 480, WindowState::Maximized}};
  for (const FormPlacement& placement : placements) {
    profile.SaveFormPlacement("Forms\rMain", placement);
    FormPlacement window{1, 2, 3, 4, WindowState::Normal};
    profile.RestoreFormPlacement("Forms\rMain", window, {1920, 1080});
    EXPECT_EQ(window.state, placement.state);
    if (placement.state == WindowState::Normal) {
      EXPECT_EQ(window, placement);
    }
  }
  EXPECT_EQ(profile.ReadString("Forms", "Main", ""), "-5,0,640,480,2");
}

}  // namespace
}  // namespace lumivo
