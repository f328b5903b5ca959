// The console speaks the user's language: German under a German, C or POSIX locale or none (the
// program's own texts, byte for byte), English under any other, and what the settings file's
// "Language" says over either.
#include <algorithm>
#include <sstream>

#include "cli_fixture.h"
#include "foundation/settings_store.h"

namespace lumivo::test {
namespace {

// Same fields as CliRun but with out before err, matching the order in which RunUnder fills them.
struct Output {
  int status = -1;
  std::string out;
  std::string err;
};

class CliLanguageTest : public CliTest {
 protected:
  // The program with `lang` as LANG (nullptr: unset) and no other locale variable.
  Output RunUnder(const char* lang, const QStringList& arguments) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LANGUAGE, LC_ALL and LC_MESSAGES can outrank LANG, so all four are dropped and the program's
    // language rests on `lang` alone.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) env.remove(name);
    if (lang != nullptr) env.insert("LANG", lang);
    // The fixture's temporary settings file, so a Language entry written by a test reaches the
    // program.
    env.insert("LUMIVO_INI", QString::fromStdString(profile_.IniPath()));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(LUMIVO_CLI, arguments);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(300000));
    // A crash or kill gives -1 instead of an exit code; the wait allows up to five minutes.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
  }

  // A folder of two photos and one damaged file that claims to be a JPEG.
  QString PictureFolder(const std::string& name) {
    const std::string folder = root_ + name + "/";
    fs::create_directories(folder);
    WriteJpegFile(SamplePicture(48, 36, 1), folder + "a.jpg", 90);
    WriteJpegFile(SamplePicture(48, 36, 2), folder + "b.jpg", 90);
    // The build later fails on this file, which gives the one error the language test expects.
    WriteAll(folder + "c.jpg", "kein JPEG");
    return QString::fromStdString(folder);
  }
};

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST_F(CliLanguageTest, HelpIsGermanUnderGermanCAndNoLocaleAndEnglishOtherwise) {
  // German is the reference: the C, POSIX and unset runs below must print exactly this output.
  const Output german = RunUnder("de_DE.UTF-8", {"--help"});
  ASSERT_EQ(german.status, 0);
  EXPECT_TRUE(german.out.starts_with(std::string(kNameAndVersion) +
                                     " - Fotogalerien ohne Fenster erzeugen\n\nAufruf:\n"))
      << german.out;
  // The cast makes the braced list one of const char*, so nullptr can sit among the strings;
  // nullptr stands for LANG unset.
  for (const char* lang : {"C", "POSIX", "C.UTF-8", static_cast<const char*>(nullptr)}) {
    EXPECT_EQ(RunUnder(lang, {"--help"}).out, german.out) << (lang ? lang : "unset");
  }
  // Qt's complaint about a locale that is no UTF-8 one never reaches the user.
  EXPECT_EQ(RunUnder(nullptr, {"--help"}).err, "");

  // A French locale is neither German nor English and still gets English.
  for (const char* lang : {"en_US.UTF-8", "fr_FR.UTF-8"}) {
    const Output english = RunUnder(lang, {"--help"});
    SCOPED_TRACE(lang);
    EXPECT_EQ(english.status, 0);
    EXPECT_TRUE(english.out.starts_with(std::string(kNameAndVersion) +
                                        " - build photo galleries without a window\n\nUsage:\n"))
        << english.out;
    EXPECT_TRUE(Contains(english.out, "Exit status:"));
    // German words of the help text that must not show up in the English one.
    for (const char* word : {"Aufruf", "Galerie", "Verzeichnis", "erzeugen", "Rückgabe"}) {
      EXPECT_FALSE(Contains(english.out, word)) << word;
    }
    std::istringstream lines(english.out);
    // Every English help line fits in 80 bytes.
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
  }
  // An unknown option exits with 4 and prints only the short usage on standard error.
  const Output usage = RunUnder("en_US.UTF-8", {"--bunt"});
  EXPECT_EQ(usage.status, 4);
  EXPECT_EQ(usage.err,
            "Unknown option \"--bunt\".\n"
            "Usage: lumivo-cli [--yes] GALLERY.gdf /B|/M|/H|/U   (more: --help)\n");
}

TEST_F(CliLanguageTest, NewGalleryAndABuildWithAnErrorSpeakTheUsersLanguage) {
  struct Case {
    const char* name;
    const char* lang;
    const char* setting;  // "General", "Language"; nullptr: not in the file
    bool english;
  };
  const Case cases[] = {
      {"en", "en_US.UTF-8", nullptr, true},
      {"de", "de_DE.UTF-8", nullptr, false},
      {"c", "C", nullptr, false},
      {"unset", nullptr, nullptr, false},
      {"setting-en", "de_DE.UTF-8", "en", true},
      {"setting-de", "en_GB.UTF-8", "de", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one settings file, so a case without a setting blanks any Language entry an
    // earlier case left.
    SettingsStore settings(profile_.IniPath());
    // The setting wins over the locale: setting-en under a German LANG is English, setting-de
    // under a British one is German.
    if (c.setting != nullptr) {
      settings.WriteString("General", "Language", c.setting);
    } else if (settings.ValueExists("General", "Language")) {
      settings.WriteString("General", "Language", "");
    }
    const std::string gallery = root_ + c.name + ".gdf";
    const std::string web = root_ + c.name + "-web/";
    // --new reads all three files of the folder, the damaged one included, hence 3 pictures.
    const Output made = RunUnder(
        c.lang, {"--new", QString::fromStdString(gallery),
                 PictureFolder(std::string(c.name) + "-fotos"), QString::fromStdString(web)});
    EXPECT_EQ(made.status, 0) << made.err;
    const Output built = RunUnder(c.lang, {"--yes", QString::fromStdString(gallery), "/B"});
    // Exit status 1: the build finishes with c.jpg as its one error.
    EXPECT_EQ(built.status, 1) << built.err;
    // Both runs together, for the check that no German word slipped into English output.
    const std::string all = made.err + built.err;
    if (c.english) {
      EXPECT_TRUE(Contains(made.err, "Reading ")) << made.err;
      EXPECT_TRUE(Contains(made.err, "Gallery file \"" + gallery + "\" created with 3 pictures."))
          << made.err;
      // The unreadable file lies below root_, so the message starts with a path under it.
      EXPECT_TRUE(Contains(built.err, "Cannot read " + root_)) << built.err;
      EXPECT_TRUE(Contains(built.err, "cannot be read: JPEG data damaged: ")) << built.err;
      EXPECT_TRUE(Contains(built.err, "Done, with 1 error: " + web)) << built.err;
      EXPECT_TRUE(Contains(built.err, "Save changes? [y/n] y (--yes)\n")) << built.err;
      // German words from the messages, checked over both runs.
      for (const char* word : {"Lese", "Fehler", "Fertig", "Datei", "Galerie", "[j/n]", "Bild"}) {
        EXPECT_FALSE(Contains(all, word)) << word << " in\n" << all;
      }
    } else {
      EXPECT_TRUE(Contains(made.err, "Lese ")) << made.err;
      EXPECT_TRUE(Contains(made.err, "Galerie-Datei \"" + gallery + "\" mit 3 Bildern angelegt."))
          << made.err;
      EXPECT_TRUE(Contains(built.err, "Fehler beim Lesen von " + root_)) << built.err;
      EXPECT_TRUE(Contains(built.err, "kann nicht gelesen werden: JPEG-Daten fehlerhaft: "))
          << built.err;
      EXPECT_TRUE(Contains(built.err, "Fertig, mit 1 Fehler(n): " + web)) << built.err;
      EXPECT_TRUE(Contains(built.err, "Änderungen speichern? [j/n] j (--yes)\n")) << built.err;
    }
  }
}

}  // namespace
}  // namespace lumivo::test
