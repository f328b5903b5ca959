#include "imaging/picture_decoder.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "imaging/format_decoders.h"
#include "imaging/imaging_error.h"
#include "imaging/jpeg_codec.h"
#include "imaging/picture_formats.h"
#include "imaging/rotate.h"

namespace lumivo {

namespace {

namespace fs = std::filesystem;

// Larger picture files than this are not read into memory: no accepted picture needs more,
// even uncompressed at 16 bits per channel.
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{2} << 30;

std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

bool StartsWith(std::span<const std::uint8_t> data, std::string_view magic) {
  return data.size() >= magic.size() && std::memcmp(data.data(), magic.data(), magic.size()) == 0;
}

bool IsTiffData(std::span<const std::uint8_t> data) {
  return StartsWith(data, std::string_view("II*\0", 4)) ||
         StartsWith(data, std::string_view("MM\0*", 4));
}

std::vector<std::uint8_t> ReadWholeFile(const std::string& path) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (ec || !fs::exists(status)) throw ImagingError("Datei nicht gefunden");
  if (fs::is_directory(status)) throw ImagingError("ist ein Ordner, keine Bilddatei");
  if (!fs::is_regular_file(status)) throw ImagingError("ist keine gewöhnliche Datei");
  const std::uintmax_t size = fs::file_size(path, ec);
  if (ec) throw ImagingError("Dateigröße nicht lesbar (" + ec.message() + ")");
  if (size == 0) throw ImagingError("die Datei ist leer");
  if (size > kMaxFileBytes) throw ImagingError("die Datei ist zu groß");
  std::vector<std::uint8_t> data(size);
  std::ifstream in(path, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(size))) {
    throw ImagingError(std::string("Datei nicht lesbar (") + std::strerror(errno) + ")");
  }
  return data;
}

Bitmap DecodeTiffData(std::span<const std::uint8_t> data, const DecodeOptions& options) {
  std::optional<Bitmap> bitmap = DecodeTiff(data, options);
  return bitmap ? std::move(*bitmap) : DecodeWithMagick(data, "TIFF", options);
}

Bitmap DecodeByExtension(const std::string& extension, std::span<const std::uint8_t> data,
                         const DecodeOptions& options) {
  if (extension == "png") return DecodePng(data, options);
  if (extension == "tif" || extension == "tiff") return DecodeTiffData(data, options);
  // A fax file is either a TIFF (class F) or raw Group 3 data without any header.
  if (extension == "fax")
    return IsTiffData(data) ? DecodeTiffData(data, options)
                            : DecodeWithMagick(data, "FAX", options);
  // ".rle" is a run-length compressed Windows bitmap; a ".dib" may lack the file header.
  if (extension == "bmp" || extension == "rle") return DecodeWithMagick(data, "BMP", options);
  if (extension == "dib")
    return DecodeWithMagick(data, StartsWith(data, "BM") ? "BMP" : "DIB", options);
  if (extension == "ico") return DecodeWithMagick(data, "ICO", options);
  if (extension == "wmf") return DecodeWithMagick(data, "WMF", options);
  if (extension == "psd" || extension == "pdd") return DecodeWithMagick(data, "PSD", options);
  if (extension == "pcd") return DecodeWithMagick(data, "PCD", options);
  if (extension == "eps") return DecodeWithMagick(data, "EPS", options);
  if (extension == "emf") {
    throw ImagingError(
        "EMF-Dateien (erweiterte Windows-Metadateien) können hier nicht gelesen werden");
  }
  if (extension == "psp") {
    throw ImagingError("Paintshop-Pro-Dateien können hier nicht gelesen werden");
  }
  return DecodeJpeg(data, options);
}

}  // namespace

Bitmap DecodePictureFile(const std::string& path, const DecodeOptions& options) {
  try {
    const std::vector<std::uint8_t> data = ReadWholeFile(path);
    return DecodeByExtension(Lower(FileExtension(path)), data, options);
  } catch (const ImagingError& e) {
    throw ImagingError("Bilddatei \"" + path + "\" kann nicht gelesen werden: " + e.what());
  } catch (const std::length_error&) {
    throw ImagingError("Bilddatei \"" + path + "\" kann nicht gelesen werden: Bild zu groß");
  } catch (const std::bad_alloc&) {
    throw ImagingError("Bilddatei \"" + path + "\" kann nicht gelesen werden: zu wenig Speicher");
  }
}

std::optional<Bitmap> LoadPicture(const std::string& path, int rotate,
                                  const DecodeOptions& options) {
  std::error_code ec;
  if (!fs::exists(path, ec)) return std::nullopt;
  Bitmap bitmap = DecodePictureFile(path, options);
  if (rotate <= 0) return bitmap;
  try {
    return Rotate(bitmap, rotate);
  } catch (const std::length_error&) {
    throw ImagingError("Bilddatei \"" + path + "\": gedreht zu groß");
  }
}

}  // namespace lumivo
