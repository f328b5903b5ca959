#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumivo {

// One family of picture formats as the picture dialog and the picture list know it.
struct PictureFamily {
  std::string description;              // for example "JPG images"
  std::vector<std::string> extensions;  // lower case, without dot, as registered
};

// The registered families in registration order of their first extension.
const std::vector<PictureFamily>& PictureFamilies();

// All registered extensions (lower case, without dot) in registration order:
// bmp, ico, wmf, emf, jfif, jpg, jpe, jpeg, rle, dib, tiff, tif, fax, eps, psd, pdd, pcd, psp, png,
// heic, heif, avif, webp.
const std::vector<std::string>& PictureExtensions();

// The extension of `path` without the dot, as written ("" when the file name has none).
std::string FileExtension(std::string_view path);

// True when the extension of `path`, compared without regard to ASCII letter case, is a
// registered one. Says nothing about whether the file exists or can be decoded.
bool IsPictureFile(std::string_view path);

// One entry of the picture dialog's filter: the visible text and the patterns it stands for.
struct PictureFilter {
  std::string text;                   // "Windows bitmaps (*.bmp; *.rle; *.dib)"
  std::vector<std::string> patterns;  // "*.bmp", "*.rle", "*.dib"
};

// The picture dialog's filter entries: "All images" with every registered extension in
// registration order, then one entry per family in ascending order of its description.
std::vector<PictureFilter> PictureDialogFilters();

}  // namespace lumivo
