// The one place that talks to libpng. libpng reports errors through the error callback,
// which longjmps back into the C-style functions below; they hold no C++ object with a
// destructor. The callbacks never print.
#include <png.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/translation.h"
#include "imaging/format_decoders.h"
#include "imaging/imaging_error.h"

namespace lumivo {

namespace {

struct Reader {
  png_structp png;
  png_infop info;
  const std::uint8_t* data;
  std::size_t size;
  std::size_t pos;
  char message[256];
  bool ended_early;  // the data ran out; `message` is then empty
  png_uint_32 width;
  png_uint_32 height;
  int channels;
  bool interlaced;
};

[[noreturn]] void ErrorFn(png_structp png, png_const_charp message) {
  Reader* r = static_cast<Reader*>(png_get_error_ptr(png));
  std::snprintf(r->message, sizeof r->message, "%s", message);
  png_longjmp(png, 1);
}

void WarningFn(png_structp, png_const_charp) {}

// libpng drops an iCCP chunk it finds wrong with a warning; that warning is the problem report.
void ProfileWarningFn(png_structp png, png_const_charp message) {
  Reader* r = static_cast<Reader*>(png_get_error_ptr(png));
  if (r->message[0] == '\0' && std::strstr(message, "iCCP") != nullptr) {
    std::snprintf(r->message, sizeof r->message, "%s", message);
  }
}

void ReadFn(png_structp png, png_bytep out, png_size_t length) {
  Reader* r = static_cast<Reader*>(png_get_io_ptr(png));
  if (length > r->size - r->pos) {
    r->ended_early = true;
    png_error(png, "");
  }
  std::memcpy(out, r->data + r->pos, length);
  r->pos += length;
}

// Owns the libpng structures of a Reader.
struct ReaderRelease {
  Reader& r;
  ~ReaderRelease() {
    png_destroy_read_struct(r.png ? &r.png : nullptr, r.info ? &r.info : nullptr, nullptr);
  }
};

// Sets `r` up to read `data`, with `warning` receiving libpng's warnings; false when memory runs
// out.
bool CreateReader(Reader& r, std::span<const std::uint8_t> data, png_error_ptr warning) {
  r.data = data.data();
  r.size = data.size();
  r.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &r, ErrorFn, warning);
  if (r.png) r.info = png_create_info_struct(r.png);
  return r.png != nullptr && r.info != nullptr;
}

bool ReadInfo(Reader* r) {
  if (setjmp(png_jmpbuf(r->png))) return false;
  png_set_read_fn(r->png, r, ReadFn);
  png_read_info(r->png, r->info);
  const png_byte color_type = png_get_color_type(r->png, r->info);
  png_set_expand(r->png);  // palette to RGB, low-depth grey to 8 bits, tRNS to alpha
  if (png_get_bit_depth(r->png, r->info) == 16) png_set_scale_16(r->png);
  if (!(color_type & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(r->png);
  png_set_interlace_handling(r->png);
  png_read_update_info(r->png, r->info);
  r->width = png_get_image_width(r->png, r->info);
  r->height = png_get_image_height(r->png, r->info);
  r->channels = png_get_channels(r->png, r->info);
  r->interlaced = png_get_interlace_type(r->png, r->info) != PNG_INTERLACE_NONE;
  if ((r->channels != 3 && r->channels != 4) ||
      png_get_rowbytes(r->png, r->info) != std::size_t{r->width} * r->channels) {
    png_error(r->png, "unerwartetes Pixelformat");
  }
  return true;
}

bool ReadProfile(Reader* r, png_bytep* icc, png_uint_32* length, png_byte* color_type) {
  if (setjmp(png_jmpbuf(r->png))) return false;
  png_set_read_fn(r->png, r, ReadFn);
  png_read_info(r->png, r->info);
  *color_type = png_get_color_type(r->png, r->info);
  png_charp name = nullptr;
  int compression = 0;
  if (png_get_iCCP(r->png, r->info, &name, &compression, icc, length) != PNG_INFO_iCCP) {
    *length = 0;
  }
  return true;
}

bool ReadRows(Reader* r, png_bytepp rows) {
  if (setjmp(png_jmpbuf(r->png))) return false;
  png_read_image(r->png, rows);
  png_read_end(r->png, nullptr);
  return true;
}

void RgbaRowOverWhite(const std::uint8_t* src, std::uint8_t* dst, png_uint_32 width) {
  for (png_uint_32 x = 0; x < width; ++x, src += 4, dst += 3) {
    for (int c = 0; c < 3; ++c) dst[c] = OverWhite(src[c], src[3]);
  }
}

// Non-interlaced RGBA, one row at a time through `row_buffer`, so transparency costs no
// second full-size buffer.
bool ReadRgbaRows(Reader* r, std::uint8_t* row_buffer, std::uint8_t* pixels,
                  std::size_t row_bytes) {
  if (setjmp(png_jmpbuf(r->png))) return false;
  for (png_uint_32 y = 0; y < r->height; ++y) {
    png_read_row(r->png, row_buffer, nullptr);
    RgbaRowOverWhite(row_buffer, pixels + row_bytes * y, r->width);
  }
  png_read_end(r->png, nullptr);
  return true;
}

// Why libpng stopped: its own (English) words, or ours.
std::string DamagedText(const Reader& r) {
  return WithArgs(
      Tr("Imaging", "PNG-Daten fehlerhaft: %1"),
      {r.ended_early ? Tr("Imaging", "Datei endet vorzeitig") : std::string(r.message)});
}

}  // namespace

Bitmap DecodePng(std::span<const std::uint8_t> data, const DecodeOptions& options) {
  Reader r{};
  if (data.size() < 8 || png_sig_cmp(data.data(), 0, 8) != 0) {
    throw ImagingError(Tr("Imaging", "PNG-Daten fehlerhaft: keine PNG-Signatur"));
  }
  const ReaderRelease release{r};
  if (!CreateReader(r, data, WarningFn))
    throw ImagingError(Tr("Imaging", "PNG: zu wenig Speicher"));
  if (!ReadInfo(&r)) throw ImagingError(DamagedText(r));
  CheckDecodedSize(r.width, r.height, options);
  Bitmap bitmap = Bitmap::Uninitialized(static_cast<int>(r.width), static_cast<int>(r.height));
  std::vector<png_bytep> rows(r.height);
  if (r.channels == 3) {
    for (png_uint_32 y = 0; y < r.height; ++y) rows[y] = bitmap.row(static_cast<int>(y));
    if (!ReadRows(&r, rows.data())) throw ImagingError(DamagedText(r));
    return bitmap;
  }
  // Interlaced files deliver their rows in several passes: the whole RGBA picture is read
  // first, then laid onto white.
  const std::size_t rgba_row_bytes = std::size_t{r.width} * 4;
  bool ok = false;
  if (!r.interlaced) {
    std::vector<std::uint8_t> row_buffer(rgba_row_bytes);
    ok = ReadRgbaRows(&r, row_buffer.data(), bitmap.data(), bitmap.row_bytes());
  } else {
    std::vector<std::uint8_t> rgba(rgba_row_bytes * r.height);
    for (png_uint_32 y = 0; y < r.height; ++y) rows[y] = rgba.data() + rgba_row_bytes * y;
    ok = ReadRows(&r, rows.data());
    for (png_uint_32 y = 0; ok && y < r.height; ++y) {
      RgbaRowOverWhite(rows[y], bitmap.row(static_cast<int>(y)), r.width);
    }
  }
  if (!ok) throw ImagingError(DamagedText(r));
  return bitmap;
}

std::string PngLibraryVersion() { return png_get_libpng_ver(nullptr); }

EmbeddedProfile PngEmbeddedProfile(std::span<const std::uint8_t> data) {
  EmbeddedProfile profile;
  if (data.size() < 8 || png_sig_cmp(data.data(), 0, 8) != 0) return profile;
  Reader r{};
  const ReaderRelease release{r};
  if (!CreateReader(r, data, ProfileWarningFn)) return profile;
  png_bytep icc = nullptr;
  png_uint_32 length = 0;
  png_byte color_type = 0;
  if (!ReadProfile(&r, &icc, &length, &color_type)) return profile;
  profile.model = (color_type & PNG_COLOR_MASK_COLOR) ? ColourModel::Rgb : ColourModel::Grey;
  if (length > 0) {
    profile.icc.assign(icc, icc + length);
  } else if (r.message[0] != '\0') {
    profile.problem = WithArgs(Tr("Imaging", "Farbprofil beschädigt (%1)"), {r.message});
  }
  return profile;
}

}  // namespace lumivo
