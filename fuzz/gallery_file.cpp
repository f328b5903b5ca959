// Reads arbitrary bytes as a gallery file. Whatever loads must save, and what was saved must load
// again with the same number of pictures.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "foundation/settings_store.h"
#include "gallery/gallery.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The head defaults come from the settings; a settings file that cannot exist keeps every
  // run on the built-in defaults and away from the user's file.
  setenv("LUMIVO_INI", "/nonexistent/lumivo-fuzz/lumivo.ini", 1);
  lumivo::Profile().WriteDefaults = false;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  lumivo::TGallery gallery;
  try {
    if (!gallery.LoadFromBuffer(bytes)) return 0;
  } catch (const lumivo::EInvalidPicture&) {
    return 0;
  }
  const std::string text = gallery.SaveToText();
  lumivo::TGallery again;
  if (!again.LoadFromBuffer(text) || again.Count != gallery.Count) std::abort();
  return 0;
}
