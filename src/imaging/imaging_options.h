#pragma once

namespace lumivo {

class SettingsSnapshot;

// How pictures are decoded and scaled. Read on the front end's thread and handed to the work,
// which may run on any thread.
struct ImagingOptions {
  // "Build", "Shrink On Load" (default 1): a JPEG of which only reduced copies are made is
  // decoded at a reduced scale, and a thumbnail is made from the gallery picture when that is
  // large enough. Off decodes every picture whole and makes every copy from it: slower, and the
  // reference the faster path is measured against.
  bool shrink_on_load = true;
  // "Build", "Colour Management" (default 1): a picture that carries a colour profile other
  // than sRGB (Adobe RGB, ProPhoto, Display P3, a CMYK JPEG's press profile) is converted to
  // sRGB, the colours browsers show a picture in. Off writes the stored values as they are.
  bool colour_management = true;
  // "Build", "Optimize JPEG" (default 1): the thumbnails and gallery pictures are written with
  // Huffman tables made for each picture (JpegTables::kOptimized): files some per cent smaller
  // for a little more time. Off writes the standard tables.
  bool optimize_jpeg = true;
};

ImagingOptions ReadImagingOptions(SettingsSnapshot& settings);

}  // namespace lumivo
