#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/geometry.h"

namespace lumivo {

class Gallery;
struct PictureJob;

// Raised whenever a change to decoding, scaling, sharpening, colour conversion or encoding makes
// thumbnails, gallery pictures or their AVIF, WebP and 2x files come out other than before, so
// that "Galerie aktualisieren" makes the files of earlier versions anew.
inline constexpr int kImagingVersion = 1;

// The parts of the settings that decide the bytes of a thumbnail or gallery picture, in the
// order a settings digest lists them. A cause comes before what follows from it: a rotation
// also changes the size a turned picture is scaled to.
enum class SettingsPart : std::uint8_t {
  Rotation,          // rotate
  Size,              // the size box (of a thumbnail also the gallery picture it comes from)
  Quality,           // the JPEG quality
  Sharpening,        // sharpen-images, sharpen-thumbnails
  CopyRule,          // jpeg-onlycopy
  ColourManagement,  // "Build", "Colour Management"
  Formats,           // web-formats and hidpi: the AVIF, WebP and 2x files beside the JPEG
  Imaging,           // kImagingVersion, "Shrink On Load", "Optimize JPEG"
};
inline constexpr int kSettingsPartCount = 8;

// The text of each part (docs/gallery-file.md lists them) for the gallery picture of `job` and
// for its thumbnail, whose source (turned) is `original` in size.
std::string ImageSettingsText(const PictureJob& job, const Gallery& gallery, SettingsPart part);
std::string ThumbnailSettingsText(const PictureJob& job, const Gallery& gallery, Size original,
                                  SettingsPart part);

// The settings digest stored as last-image-settings and last-thumb-settings: for every part in
// order, the first 8 hexadecimal digits of the ContentHash (XXH128) of its text, joined by "-".
// The same settings give the same digest in every run and on every computer.
std::string ImageSettingsDigest(const PictureJob& job, const Gallery& gallery);
std::string ThumbnailSettingsDigest(const PictureJob& job, const Gallery& gallery, Size original);

// The first part in which two digests differ; nullopt when they are equal. A digest with fewer or
// more parts (another version's) differs in the first part one of them lacks, and a part past
// those known here counts as Imaging.
std::optional<SettingsPart> FirstChangedPart(std::string_view recorded, std::string_view current);

}  // namespace lumivo
