/*
 * Decides the interface language. A "de" or "en" stored in the settings decides first. Otherwise
 * the locale variables decide, consulted in the order the C library uses for messages. Small
 * helpers cut locale names down to a lower-case language code. UserLanguage joins the settings
 * read with the environment. WriteLanguageSetting only stores the code and changes nothing until
 * the next start.
 */
#include "foundation/ui_language.h"

#include <cstdlib>
#include <optional>

#include "foundation/settings_store.h"

namespace lumivo {

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::string Lowered(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    // Lowers ASCII letters only, so the result does not depend on the process's current C locale.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return result;
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  // find_last_not_of cannot return npos here, because `first` already found a non-blank character.
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The language part of a locale name: "de" of "de_DE.UTF-8@euro", "c" of "C.UTF-8".
std::string LanguageCode(std::string_view locale) {
  // With no '_', '.' or '@', find_first_of gives npos, so substr keeps the whole name: "en" stays
  // "en".
  return Lowered(locale.substr(0, locale.find_first_of("_.@")));
}

// An empty code counts as the C locale, so an environment without any locale variable gives
// German.
bool IsCLocale(std::string_view code) { return code.empty() || code == "c" || code == "posix"; }

// German or English when `code` names one of them (or the C locale, whose texts are the source
// texts); nothing for a language the program has no texts in.
std::optional<Language> KnownLanguage(const std::string& code) {
  if (code == "de" || IsCLocale(code)) return Language::German;
  if (code == "en") return Language::English;
  return std::nullopt;
}

}  // namespace

LocaleVariables LocaleFromEnvironment() {
  return {Environment("LANGUAGE"), Environment("LC_ALL"), Environment("LC_MESSAGES"),
          Environment("LANG")};
}

Language ChooseLanguage(std::string_view setting, const LocaleVariables& locale) {
  const std::string chosen = Lowered(Trimmed(setting));
  if (chosen == "de") return Language::German;
  if (chosen == "en") return Language::English;

  // The first non-empty of LC_ALL, LC_MESSAGES and LANG wins, even when a later one names another
  // language.
  std::string_view name = locale.lc_all;
  if (name.empty()) name = locale.lc_messages;
  if (name.empty()) name = locale.lang;
  const std::string code = LanguageCode(name);
  // Checked before LANGUAGE is read, so a C locale ignores the preference list entirely.
  if (IsCLocale(code)) return Language::German;

  std::string_view preferences = locale.language;
  // Walks the colon-separated entries and skips empty ones such as the gap in "fr::en". Example:
  // "fr:en_GB:de" gives "fr" (unknown), then "en", so the result is English.
  while (!preferences.empty()) {
    const std::size_t colon = preferences.find(':');
    const std::string_view entry = preferences.substr(0, colon);
    if (!entry.empty()) {
      if (const std::optional<Language> known = KnownLanguage(LanguageCode(entry))) {
        return *known;
      }
    }
    if (colon == std::string_view::npos) break;
    preferences.remove_prefix(colon + 1);
  }
  // No entry was usable, so the locale's own code decides. For example, "fr_FR" gives English.
  return code == "de" ? Language::German : Language::English;
}

std::string LanguageSetting(const SettingsStore& settings) {
  const std::string chosen = Lowered(Trimmed(settings.ReadString("General", "Language", "")));
  // Any other stored value reads as empty, so a damaged file falls back to the locale instead of
  // failing.
  return chosen == "de" || chosen == "en" ? chosen : std::string();
}

void WriteLanguageSetting(SettingsStore& settings, std::string_view code) {
  settings.WriteString("General", "Language", code);
}

Language UserLanguage(const SettingsStore& settings) {
  return ChooseLanguage(LanguageSetting(settings), LocaleFromEnvironment());
}

}  // namespace lumivo
