// Reads arbitrary bytes as a gallery file. Whatever loads must save, and what was saved must load
// again with the same number of pictures; a refusal of damaged bytes must leave the gallery
// untouched.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "foundation/settings_store.h"
#include "gallery/gallery.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The head defaults come from the settings. A private settings file, removed again once the
  // foundation has started, keeps every run on the built-in defaults, quick, and away from the
  // user's own settings.
  char folder[] = "/tmp/lumivo-fuzz-gallery-XXXXXX";
  if (mkdtemp(folder) == nullptr) std::abort();
  const std::string ini = std::string(folder) + "/lumivo.ini";
  setenv("LUMIVO_INI", ini.c_str(), 1);
  lumivo::Profile().WriteDefaults = false;
  std::remove(ini.c_str());
  rmdir(folder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  lumivo::Gallery gallery;
  try {
    if (!gallery.LoadFromBuffer(bytes)) return 0;
  } catch (const lumivo::InvalidPictureError&) {
    return 0;
  } catch (const lumivo::DamagedGalleryError&) {
    if (gallery.Count() != 0 || !gallery.gallery_name.empty()) std::abort();
    return 0;
  }
  const std::string text = gallery.SaveToText();
  lumivo::Gallery again;
  if (!again.LoadFromBuffer(text) || again.Count() != gallery.Count()) std::abort();
  return 0;
}
