/*
 * Checks how the interface language is chosen from a setting and the locale variables, and how the
 * setting is stored in and read from the profile's General section. The setting, when it names a
 * known language, wins; otherwise the locale variables are read in the C library's order of
 * precedence, with German for C, POSIX or no locale and English for any other language.
 */
#include "foundation/ui_language.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/foundation_init.h"
#include "foundation/settings_store.h"

namespace lumivo {
namespace {

// LC_ALL beats LC_MESSAGES, which beats LANG; an empty variable counts as unset.
TEST(UiLanguageTest, TheLocaleAndTheSettingChooseAsTheCLibraryReadsThem) {
  struct Case {
    const char* name;
    const char* setting;
    LocaleVariables locale;  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
    Language expected;
  };
  const Language de = Language::German;
  const Language en = Language::English;
  // LANGUAGE is used only when the locale is set and is not C, and its first known entry counts;
  // the setting is trimmed and read regardless of case.
  const Case cases[] = {
      {"nothing set", "", {}, de},
      {"German", "", {"", "", "", "de_DE.UTF-8"}, de},
      {"Swiss German with modifier", "", {"", "", "", "de_CH.UTF-8@euro"}, de},
      {"bare de", "", {"", "", "", "de"}, de},
      {"American English", "", {"", "", "", "en_US.UTF-8"}, en},
      {"French gets English", "", {"", "", "", "fr_FR.UTF-8"}, en},
      {"C", "", {"", "", "", "C"}, de},
      {"POSIX", "", {"", "", "", "POSIX"}, de},
      {"C.UTF-8 in LC_ALL", "", {"", "C.UTF-8", "", "en_US.UTF-8"}, de},
      {"LC_ALL before LC_MESSAGES", "", {"", "de_AT.UTF-8", "en_GB.UTF-8", ""}, de},
      {"LC_MESSAGES before LANG", "", {"", "", "en_GB.UTF-8", "de_DE.UTF-8"}, en},
      {"an empty variable counts as unset", "", {"", "", "", "en_US.UTF-8"}, en},
      {"LANGUAGE before the locale", "", {"en", "", "", "de_DE.UTF-8"}, en},
      {"LANGUAGE's first known entry", "", {"fr:de:en", "", "", "fr_FR.UTF-8"}, de},
      {"LANGUAGE without a known entry", "", {"fr:it", "", "", "de_DE.UTF-8"}, de},
      {"LANGUAGE ignored under C", "", {"en", "", "", "C.UTF-8"}, de},
      {"LANGUAGE ignored without a locale", "", {"en_US", "", "", ""}, de},
      {"setting de over an English locale", "de", {"en", "", "", "en_US.UTF-8"}, de},
      {"setting en over a German locale", "en", {"", "", "", "de_DE.UTF-8"}, en},
      {"setting en under C", " EN ", {"", "C", "", ""}, en},
      {"empty setting leaves the locale", "", {"", "", "", "en_US.UTF-8"}, en},
      {"unknown setting leaves the locale", "fr", {"", "", "", "de_DE.UTF-8"}, de},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseLanguage(c.setting, c.locale), c.expected) << c.name;
  }
}

TEST(UiLanguageTest, TheSettingIsReadFromTheGeneralSectionWithoutWritingIt) {
  TemporaryProfile profile;
  // The value read before any write shows that the key did not exist to begin with.
  const std::string before = Profile().ReadString("General", "Language", "unset");
  // "En" must still choose English, so the read ignores case.
  for (const char* setting : {"en", "de", "En"}) {
    Profile().WriteString("General", "Language", setting);
    EXPECT_EQ(UserLanguage(Profile()),
              std::string(setting) == "de" ? Language::German : Language::English)
        << setting;
  }
  EXPECT_EQ(before, "unset");
}

TEST(UiLanguageTest, TheWrittenSettingReadsBackAndUnknownValuesMeanTheLocale) {
  TemporaryProfile profile;
  const struct {
    const char* written;
    const char* read;
  } cases[] = {{"en", "en"}, {"de", "de"}, {"", ""}, {" EN ", "en"}, {"fr", ""}};
  for (const auto& c : cases) {
    WriteLanguageSetting(Profile(), c.written);
    EXPECT_EQ(LanguageSetting(Profile()), c.read) << c.written;
  }
}

}  // namespace
}  // namespace lumivo
