#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace lumivo {

// The EXIF and IPTC blocks in the head of a JPEG file, found by walking its marker segments as
// exiv2's JPEG reader walks them (the same segments taken, the same place to stop), but without
// parsing the XMP packet that reader parses on its way and nothing here reads.
struct JpegMetadataBlocks {
  enum class Outcome {
    kFound,      // the walk ended where exiv2's ends, with nothing it would throw at
    kNeedsMore,  // the bytes stop before the walk does; `needed` bytes let it get further
    kUnusual,    // a layout exiv2 rejects or complains about: exiv2 should read the file itself
  };

  Outcome outcome = Outcome::kUnusual;
  std::size_t needed = 0;
  bool has_exif = false;
  // The TIFF structure after "Exif\0\0" of the first EXIF segment, within the walked bytes.
  std::span<const std::uint8_t> exif;
  // The resource blocks of the "Photoshop 3.0" segments, joined as exiv2 joins them.
  std::vector<std::uint8_t> photoshop;
};

// Walks `bytes`, the beginning of a JPEG file; `whole` tells that they are all of it, so that
// running out of them is the file's end rather than a reason to read more.
JpegMetadataBlocks FindJpegMetadataBlocks(std::span<const std::uint8_t> bytes, bool whole);

}  // namespace lumivo
