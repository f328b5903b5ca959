#pragma once

#include <string>
#include <string_view>

namespace lumivo {

class SettingsStore;

// The language the program speaks to its user. German is its own: the source texts are German.
enum class Language { German, English };

// The C library's locale variables for messages, as the environment has them (empty when unset).
struct LocaleVariables {
  std::string language;  // LANGUAGE: languages in order of preference, separated by ':'
  std::string lc_all;
  std::string lc_messages;
  std::string lang;
};

LocaleVariables LocaleFromEnvironment();

// The user's language. `setting` ("General", "Language") decides when it says "de" or "en" (any
// case, blanks around ignored); anything else leaves it to the locale, read as the C library
// reads it for messages: the first set of LC_ALL, LC_MESSAGES and LANG names the locale; a C or
// POSIX locale (also "C.UTF-8"), or none, gives German and ignores LANGUAGE; otherwise the first
// entry of LANGUAGE naming German or English decides, then the locale's own language. German
// for "de" (de_DE.UTF-8, de_AT, de_CH@euro, ...), English for every other language.
Language ChooseLanguage(std::string_view setting, const LocaleVariables& locale);

// The setting "General", "Language" as ChooseLanguage reads it: "de", "en", or empty for the
// locale (also for anything else the file may say).
std::string LanguageSetting(const SettingsStore& settings);
// Writes `code` ("de", "en", or empty for the locale) as "General", "Language"; it takes effect at
// the next start, when the catalogues are loaded.
void WriteLanguageSetting(SettingsStore& settings, std::string_view code);

// ChooseLanguage with the setting read from `settings` (nothing is written) and the environment.
Language UserLanguage(const SettingsStore& settings);

}  // namespace lumivo
