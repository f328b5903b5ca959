// Feeds arbitrary bytes to the EXIF/IPTC reader (as a JPEG when they begin with FF D8, else as a
// TIFF) and turns every entry into attributes the way the collector does.

#include <cstddef>
#include <cstdint>

#include "metadata/exif_reader.h"
#include "metadata/image_info.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  lumivo::ExifReader reader;
  reader.ReadBuffer(data, size);
  lumivo::ImageInfo info;
  for (const lumivo::ExifTagEntry& entry : reader.Entries) {
    try {
      const int component = lumivo::ExifComponentSize(entry.Type);
      int count = 1;
      if (entry.Type != lumivo::kExifAscii && entry.Type != lumivo::kExifUndefined &&
          entry.Formatting == lumivo::ExifFormatting::kNone && component > 0) {
        count = static_cast<int>(entry.Raw.size() / component);
        if (count == 0) count = 1;
      }
      for (int index = 0; index < count; ++index) info.AddEXIFTag(reader, entry, count, index);
    } catch (const std::exception&) {
      // Errors of single values are part of the contract; crashes are what is looked for.
    }
  }
  for (const std::string& pair : reader.IptcPairs) {
    const std::size_t equals = pair.find('=');
    try {
      info.AddIptcValue(pair.substr(0, equals),
                        equals == std::string::npos ? "" : pair.substr(equals + 1));
    } catch (const std::exception&) {
    }
  }
  try {
    info.AddDerived();
  } catch (const std::exception&) {
  }
  for (int i = 0; i < info.AttributeCount(); ++i) info.AttributeAt(i)->AsText();
  return 0;
}
