/*
 * Reads picture files and decodes them with a decoder chosen by file extension; any extension not
 * in the table is decoded as JPEG. The usual path is LoadPicture, then DecodePictureFile (which
 * reads the bytes under size and file-type checks and then decodes them), then TurnPicture. Each
 * public entry runs its work inside NamingFile, so ImagingError, length_error and bad_alloc all
 * surface as an ImagingError that names the file. ReadEmbeddedProfile routes ICC profile reading
 * by the same extensions. The JPEG size and scaled-decode helpers follow the same error naming.
 */
#include "imaging/picture_decoder.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "foundation/system_error_text.h"
#include "foundation/translation.h"
#include "imaging/format_decoders.h"
#include "imaging/heif_codec.h"
#include "imaging/imaging_error.h"
#include "imaging/jpeg_codec.h"
#include "imaging/picture_formats.h"
#include "imaging/rotate.h"
#include "imaging/webp_codec.h"

namespace lumivo {

namespace {

namespace fs = std::filesystem;

// Larger picture files than this are not read into memory: no accepted picture needs more,
// even uncompressed at 16 bits per channel.
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{2} << 30;

// Lowers ASCII letters only and does not depend on the locale; other bytes of an extension pass
// through unchanged.
std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// Checks the length first, so memcmp never reads past short data. A magic given as a C string such
// as "BM" has no terminator in its length.
bool StartsWith(std::span<const std::uint8_t> data, std::string_view magic) {
  return data.size() >= magic.size() && std::memcmp(data.data(), magic.data(), magic.size()) == 0;
}

// The two TIFF byte orders. The explicit length 4 keeps the embedded NUL bytes, which a
// string_view built from a C string would cut off.
bool IsTiffData(std::span<const std::uint8_t> data) {
  return StartsWith(data, std::string_view("II*\0", 4)) ||
         StartsWith(data, std::string_view("MM\0*", 4));
}

std::string Unreadable(const std::string& path, const std::string& reason) {
  return WithArgs(Tr("Imaging", "Bilddatei \"%1\" kann nicht gelesen werden: %2"), {path, reason});
}

// Runs `work`, giving every error it raises the file's name, as the user needs to know which
// picture failed.
template <typename Work>
auto NamingFile(const std::string& path, Work work) -> decltype(work()) {
  // Only these three error types are caught; anything else passes out without the file name.
  try {
    return work();
  } catch (const ImagingError& e) {
    throw ImagingError(Unreadable(path, e.what()));
  } catch (const std::length_error&) {
    throw ImagingError(Unreadable(path, Tr("Imaging", "Bild zu groß")));
  } catch (const std::bad_alloc&) {
    throw ImagingError(Unreadable(path, Tr("Imaging", "zu wenig Speicher")));
  }
}

// A status error and a missing file both report "not found". A directory and any other non-regular
// file are refused before the size is read. kMaxFileBytes is 2 << 30, i.e. 2 GiB.
void ReadBytes(const std::string& path, std::vector<std::uint8_t>& bytes) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (ec || !fs::exists(status)) throw ImagingError(Tr("Imaging", "Datei nicht gefunden"));
  if (fs::is_directory(status)) {
    throw ImagingError(Tr("Imaging", "ist ein Ordner, keine Bilddatei"));
  }
  if (!fs::is_regular_file(status))
    throw ImagingError(Tr("Imaging", "ist keine gewöhnliche Datei"));
  const std::uintmax_t size = fs::file_size(path, ec);
  if (ec) {
    throw ImagingError(
        WithArgs(Tr("Imaging", "Dateigröße nicht lesbar (%1)"), {SystemErrorText(ec.value())}));
  }
  if (size == 0) throw ImagingError(Tr("Imaging", "die Datei ist leer"));
  if (size > kMaxFileBytes) throw ImagingError(Tr("Imaging", "die Datei ist zu groß"));
  // `bytes` is resized before the file is opened, so after a failed read it holds `size` bytes of
  // which only part may be filled. A file that shrank after its size was taken also fails the
  // read.
  bytes.resize(size);
  std::ifstream in(path, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
    throw ImagingError(
        WithArgs(Tr("Imaging", "Datei nicht lesbar (%1)"), {SystemErrorText(errno)}));
  }
}

// When DecodeTiff gives no bitmap, the same bytes go to ImageMagick's TIFF coder.
Bitmap DecodeTiffData(std::span<const std::uint8_t> data, const DecodeOptions& options) {
  std::optional<Bitmap> bitmap = DecodeTiff(data, options);
  return bitmap ? std::move(*bitmap) : DecodeWithMagick(data, "TIFF", options);
}

using Decoder = Bitmap (*)(std::span<const std::uint8_t> data, const DecodeOptions& options);

// FindNonJpegDecoder lowers the file's extension before comparing, so "PNG" matches the entry
// "png".
struct ExtensionDecoder {
  std::string_view extension;  // lower case
  Decoder decode;
};

// Every extension not listed here is read as JPEG.
constexpr ExtensionDecoder kNonJpegDecoders[] = {
    {"png", [](auto data, const auto& options) { return DecodePng(data, options); }},
    {"tif", DecodeTiffData},
    {"tiff", DecodeTiffData},
    // A fax file is either a TIFF (class F) or raw Group 3 data without any header.
    {"fax",
     [](auto data, const auto& options) {
       // A fax file that starts with a TIFF header takes the TIFF path; any other fax data goes to
       // the FAX coder.
       return IsTiffData(data) ? DecodeTiffData(data, options)
                               : DecodeWithMagick(data, "FAX", options);
     }},
    // ".rle" is a run-length compressed Windows bitmap; a ".dib" may lack the file header.
    {"bmp", [](auto data, const auto& options) { return DecodeWithMagick(data, "BMP", options); }},
    {"rle", [](auto data, const auto& options) { return DecodeWithMagick(data, "BMP", options); }},
    {"dib",
     [](auto data, const auto& options) {
       // Data beginning with the "BM" file header is read as BMP; anything else is read as a
       // headerless DIB.
       return DecodeWithMagick(data, StartsWith(data, "BM") ? "BMP" : "DIB", options);
     }},
    {"ico", [](auto data, const auto& options) { return DecodeWithMagick(data, "ICO", options); }},
    {"wmf", [](auto data, const auto& options) { return DecodeWithMagick(data, "WMF", options); }},
    {"psd", [](auto data, const auto& options) { return DecodeWithMagick(data, "PSD", options); }},
    {"pdd", [](auto data, const auto& options) { return DecodeWithMagick(data, "PSD", options); }},
    {"pcd", [](auto data, const auto& options) { return DecodeWithMagick(data, "PCD", options); }},
    {"eps", [](auto data, const auto& options) { return DecodeWithMagick(data, "EPS", options); }},
    // libheif turns HEIF pictures by the file's own boxes; the picture's rotation comes on top.
    {"heic", [](auto data, const auto& options) { return DecodeHeif(data, options); }},
    {"heif", [](auto data, const auto& options) { return DecodeHeif(data, options); }},
    {"avif", [](auto data, const auto& options) { return DecodeHeif(data, options); }},
    {"webp", [](auto data, const auto& options) { return DecodeWebp(data, options); }},
    {"emf",
     [](auto, const auto&) -> Bitmap {
       // Listing EMF and PSP here makes these files fail with a clear message instead of being
       // tried as JPEG.
       throw ImagingError(
           Tr("Imaging",
              "EMF-Dateien (erweiterte Windows-Metadateien) können hier nicht gelesen werden"));
     }},
    {"psp",
     [](auto, const auto&) -> Bitmap {
       throw ImagingError(Tr("Imaging", "Paintshop-Pro-Dateien können hier nicht gelesen werden"));
     }},
};

// The first entry whose extension matches wins; nullptr is what selects the JPEG decoder.
const ExtensionDecoder* FindNonJpegDecoder(const std::string& path) {
  const std::string extension = Lower(FileExtension(path));
  for (const ExtensionDecoder& entry : kNonJpegDecoders) {
    if (entry.extension == extension) return &entry;
  }
  return nullptr;
}

}  // namespace

void ReadPictureBytes(const std::string& path, std::vector<std::uint8_t>& bytes) {
  NamingFile(path, [&] { ReadBytes(path, bytes); });
}

bool DecodesAsJpeg(const std::string& path) { return FindNonJpegDecoder(path) == nullptr; }

Bitmap DecodePictureBytes(const std::string& path, std::span<const std::uint8_t> data,
                          const DecodeOptions& options) {
  const ExtensionDecoder* decoder = FindNonJpegDecoder(path);
  // The table lookup happens outside NamingFile; only the decode itself has its errors renamed.
  return NamingFile(path, [&] {
    return decoder != nullptr ? decoder->decode(data, options) : DecodeJpeg(data, options);
  });
}

Bitmap DecodePictureFile(const std::string& path, const DecodeOptions& options) {
  // `data` stays alive until DecodePictureBytes returns, which the span passed to the decoder
  // needs.
  std::vector<std::uint8_t> data;
  ReadPictureBytes(path, data);
  return DecodePictureBytes(path, data, options);
}

// Not wrapped in NamingFile. BMP, ICO, WMF, PCD, EPS, raw fax and the refused formats all give an
// empty profile.
EmbeddedProfile ReadEmbeddedProfile(const std::string& path, std::span<const std::uint8_t> data) {
  if (DecodesAsJpeg(path)) return JpegEmbeddedProfile(data);
  const std::string extension = Lower(FileExtension(path));
  if (extension == "png") return PngEmbeddedProfile(data);
  if (extension == "tif" || extension == "tiff" || (extension == "fax" && IsTiffData(data))) {
    return TiffEmbeddedProfile(data);
  }
  if (extension == "psd" || extension == "pdd") return MagickEmbeddedProfile(data, "PSD");
  if (extension == "heic" || extension == "heif" || extension == "avif") {
    return HeifEmbeddedProfile(data);
  }
  if (extension == "webp") return WebpEmbeddedProfile(data);
  return {};
}

Size JpegPictureSize(const std::string& path, std::span<const std::uint8_t> data) {
  return NamingFile(path, [&] { return JpegStoredSize(data); });
}

void DecodeJpegPicture(const std::string& path, std::span<const std::uint8_t> data, int eighths,
                       Bitmap& into, const DecodeOptions& options) {
  NamingFile(path, [&] { DecodeJpeg(data, eighths, into, options); });
}

// A rotation of 0 or less returns the bitmap unchanged. A length_error from Rotate (the turned
// size too large) becomes an error naming the file.
Bitmap TurnPicture(const std::string& path, Bitmap bitmap, int rotate) {
  if (rotate <= 0) return bitmap;
  try {
    return Rotate(bitmap, rotate);
  } catch (const std::length_error&) {
    throw ImagingError(WithArgs(Tr("Imaging", "Bilddatei \"%1\": gedreht zu groß"), {path}));
  }
}

std::optional<Bitmap> LoadPicture(const std::string& path, int rotate,
                                  const DecodeOptions& options) {
  std::error_code ec;
  // Only a missing path, or one whose existence cannot be checked, gives nullopt. A directory
  // passes this test and then fails in ReadBytes with an error.
  if (!fs::exists(path, ec)) return std::nullopt;
  return TurnPicture(path, DecodePictureFile(path, options), rotate);
}

}  // namespace lumivo
