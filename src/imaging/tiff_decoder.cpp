// The one place that talks to libtiff. libtiff reports errors by return values; its messages
// go to per-file handlers (never to the terminal), and the first error becomes the message
// of the ImagingError.
#include <tiffio.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "foundation/translation.h"
#include "imaging/format_decoders.h"
#include "imaging/imaging_error.h"

namespace lumivo {

namespace {

struct MemoryFile {
  const std::uint8_t* data;
  toff_t size;
  toff_t pos;
  char message[512];
};

MemoryFile* FileOf(thandle_t handle) { return static_cast<MemoryFile*>(handle); }

tmsize_t ReadProc(thandle_t handle, void* buffer, tmsize_t size) {
  MemoryFile* f = FileOf(handle);
  if (size <= 0 || f->pos >= f->size) return 0;
  const toff_t n = std::min<toff_t>(static_cast<toff_t>(size), f->size - f->pos);
  std::memcpy(buffer, f->data + f->pos, n);
  f->pos += n;
  return static_cast<tmsize_t>(n);
}

tmsize_t WriteProc(thandle_t, void*, tmsize_t) { return 0; }

toff_t SeekProc(thandle_t handle, toff_t offset, int whence) {
  MemoryFile* f = FileOf(handle);
  toff_t base = 0;
  if (whence == SEEK_CUR) base = f->pos;
  if (whence == SEEK_END) base = f->size;
  if (offset > ~toff_t{0} - base) return static_cast<toff_t>(-1);
  f->pos = base + offset;
  return f->pos;
}

int CloseProc(thandle_t) { return 0; }

toff_t SizeProc(thandle_t handle) { return FileOf(handle)->size; }

int ErrorHandler(TIFF*, void* user_data, const char* module, const char* format, va_list args) {
  MemoryFile* f = static_cast<MemoryFile*>(user_data);
  if (f->message[0] == '\0') {
    char text[400];
    std::vsnprintf(text, sizeof text, format, args);
    std::snprintf(f->message, sizeof f->message, "%s%s%s", module ? module : "", module ? ": " : "",
                  text);
  }
  return 1;  // handled: the process-wide handlers (which print) are not called
}

int WarningHandler(TIFF*, void*, const char*, const char*, va_list) { return 1; }

// The TIFF in `file`, or null (the reason in file.message). Throws ImagingError when memory runs
// out.
TIFF* OpenTiff(MemoryFile& file, const DecodeOptions& options) {
  TIFFOpenOptions* open_options = TIFFOpenOptionsAlloc();
  if (!open_options) throw ImagingError(Tr("Imaging", "TIFF: zu wenig Speicher"));
  TIFFOpenOptionsSetErrorHandlerExtR(open_options, ErrorHandler, &file);
  TIFFOpenOptionsSetWarningHandlerExtR(open_options, WarningHandler, &file);
  // No single buffer libtiff allocates need be larger than a strip of the largest picture we
  // accept; a forged strip size must not make it reserve gigabytes.
  const std::int64_t pixel_limit = std::min(options.max_pixels, kMaxBitmapPixels);
  TIFFOpenOptionsSetMaxSingleMemAlloc(
      open_options, static_cast<tmsize_t>(std::max<std::int64_t>(pixel_limit * 8, 64 << 20)));
  TIFF* tiff = TIFFClientOpenExt("memory", "rm", &file, ReadProc, WriteProc, SeekProc, CloseProc,
                                 SizeProc, nullptr, nullptr, open_options);
  TIFFOpenOptionsFree(open_options);
  return tiff;
}

struct Close {
  TIFF* tiff;
  ~Close() { TIFFClose(tiff); }
};

}  // namespace

std::optional<Bitmap> DecodeTiff(std::span<const std::uint8_t> data, const DecodeOptions& options) {
  MemoryFile file{data.data(), data.size(), 0, {}};
  const auto fail = [&file](const std::string& fallback) {
    return ImagingError(WithArgs(Tr("Imaging", "TIFF-Daten fehlerhaft: %1"),
                                 {file.message[0] ? std::string(file.message) : fallback}));
  };

  TIFF* tiff = OpenTiff(file, options);
  if (!tiff) throw fail(Tr("Imaging", "kein lesbarer TIFF-Kopf"));
  const Close close{tiff};

  std::uint32_t width = 0;
  std::uint32_t height = 0;
  TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
  TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
  CheckDecodedSize(width, height, options);

  char emsg[1024] = "";
  TIFFRGBAImage image{};
  if (!TIFFRGBAImageOK(tiff, emsg) || !TIFFRGBAImageBegin(&image, tiff, 0, emsg))
    return std::nullopt;
  struct End {
    TIFFRGBAImage& image;
    ~End() { TIFFRGBAImageEnd(&image); }
  } end{image};
  // Rows in the order they are stored: the Orientation tag is the picture's rotation, which
  // the program applies itself.
  image.req_orientation = image.orientation;

  Bitmap bitmap = Bitmap::Uninitialized(static_cast<int>(width), static_cast<int>(height));
  // Bands of whole strips or tiles, so that no strip is decoded twice, yet a picture cut into
  // strips needs only a band-sized RGBA buffer.
  std::uint32_t unit = 0;
  if (TIFFIsTiled(tiff)) {
    TIFFGetField(tiff, TIFFTAG_TILELENGTH, &unit);
  } else {
    TIFFGetFieldDefaulted(tiff, TIFFTAG_ROWSPERSTRIP, &unit);
  }
  unit = std::clamp<std::uint32_t>(unit, 1, height);
  const std::uint32_t band = std::min(height, std::max<std::uint32_t>(1, 512 / unit) * unit);
  std::vector<std::uint32_t> raster(std::size_t{width} * band);
  for (std::uint32_t top = 0; top < height; top += band) {
    const std::uint32_t rows = std::min(band, height - top);
    image.row_offset = static_cast<int>(top);
    image.col_offset = 0;
    if (!TIFFRGBAImageGet(&image, raster.data(), width, rows))
      throw fail(Tr("Imaging", "Bilddaten nicht lesbar"));
    for (std::uint32_t y = 0; y < rows; ++y) {
      const std::uint32_t* src = raster.data() + std::size_t{width} * y;
      std::uint8_t* dst = bitmap.row(static_cast<int>(top + y));
      // libtiff hands out colours premultiplied by alpha, so white shows through as 255 - a.
      for (std::uint32_t x = 0; x < width; ++x, ++src, dst += 3) {
        const unsigned uncovered = 255u - TIFFGetA(*src);
        dst[0] = static_cast<std::uint8_t>(std::min(255u, TIFFGetR(*src) + uncovered));
        dst[1] = static_cast<std::uint8_t>(std::min(255u, TIFFGetG(*src) + uncovered));
        dst[2] = static_cast<std::uint8_t>(std::min(255u, TIFFGetB(*src) + uncovered));
      }
    }
  }
  return bitmap;
}

std::string TiffLibraryVersion() {
  // "LIBTIFF, Version 4.5.0\nCopyright ...": the number of the first line.
  std::string text = TIFFGetVersion();
  text = text.substr(0, text.find('\n'));
  const std::size_t number = text.find("Version ");
  return number == std::string::npos ? text : text.substr(number + 8);
}

EmbeddedProfile TiffEmbeddedProfile(std::span<const std::uint8_t> data) {
  EmbeddedProfile profile;
  MemoryFile file{data.data(), data.size(), 0, {}};
  try {
    TIFF* tiff = OpenTiff(file, DecodeOptions{});
    if (!tiff) return profile;
    const Close close{tiff};
    std::uint16_t photometric = PHOTOMETRIC_RGB;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_PHOTOMETRIC, &photometric);
    switch (photometric) {
      case PHOTOMETRIC_MINISWHITE:
      case PHOTOMETRIC_MINISBLACK:
        profile.model = ColourModel::Grey;
        break;
      case PHOTOMETRIC_SEPARATED:
        profile.model = ColourModel::Cmyk;
        break;
      case PHOTOMETRIC_RGB:
      case PHOTOMETRIC_YCBCR:
      case PHOTOMETRIC_PALETTE:
        profile.model = ColourModel::Rgb;
        break;
      default:
        // Lab and other encodings are converted by libtiff itself, profile or not.
        return profile;
    }
    std::uint32_t length = 0;
    const std::uint8_t* icc = nullptr;
    if (TIFFGetField(tiff, TIFFTAG_ICCPROFILE, &length, &icc) && icc != nullptr) {
      profile.icc.assign(icc, icc + length);
    }
  } catch (const ImagingError&) {
    profile = EmbeddedProfile();
  }
  return profile;
}

}  // namespace lumivo
