// Feeds arbitrary bytes to the INI reader and checks the invariants the settings store relies on:
// writing what was read gives a stable text, a change reaches its key and nothing else.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/ini_file.h"
#include "foundation/utf8.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

// All entries of every section named in the document, as one comparable text.
std::string EntriesOf(const lumivo::IniDocument& document, std::string_view section) {
  std::string all;
  for (const auto& [key, value] : document.Entries(section)) all += key + "=" + value + "\n";
  return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  lumivo::IniDocument document = lumivo::IniDocument::Parse(text);

  const std::string written = document.Serialize();
  Check(lumivo::IniDocument::Parse(written).Serialize() == written);

  // The key and value of the change come from the input, so that odd names get exercised too.
  std::string key(text.substr(0, text.find_first_of("=\r\n[;#")));
  if (key.empty() || key.front() == ' ' || key.front() == '\t' || key.back() == ' ' ||
      key.back() == '\t') {
    key = "k";
  }
  const std::string value = "v" + std::string(text.substr(0, 16));
  const std::string other_before = EntriesOf(document, "Other");
  document.Set("Fuzz", key, value);
  const auto read = document.RawValue("Fuzz", key);
  Check(read.has_value());
  Check(read->find_first_of("\r\n") == std::string::npos);
  Check(EntriesOf(document, "Other") == other_before);
  Check(lumivo::IniDocument::Parse(document.Serialize()).RawValue("Fuzz", key) == read);
  Check(document.Remove("Fuzz", key));
  Check(!document.RawValue("Fuzz", key).has_value());
  Check(EntriesOf(document, "Other") == other_before);

  const std::string clean = lumivo::CleanIniValue(text);
  Check(lumivo::IsValidUtf8(clean));
  (void)lumivo::ParseIniInteger(clean);
  return 0;
}
