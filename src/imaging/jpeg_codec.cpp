// The one place that talks to libjpeg. libjpeg reports errors by calling error_exit, which must
// not return; it longjmps back into the small C-style functions below. Those functions hold
// no C++ object with a destructor, so the jump skips no destructor; the C++ callers own all
// resources and release them on every path.
#include "imaging/jpeg_codec.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "foundation/system_error_text.h"
#include "foundation/translation.h"
#include "imaging/imaging_error.h"

extern "C" {
#include <jerror.h>
#include <jpeglib.h>
}

namespace lumivo {

namespace {

// No encoder writes more than a few dozen scans; the limit stops crafted progressive files
// that would make decoding take unbounded time.
constexpr int kMaxScans = 500;

struct Trap {
  jpeg_error_mgr err;  // first member: libjpeg hands us &err, we cast back to Trap
  jpeg_progress_mgr progress;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
  bool too_many_scans;  // stopped by ProgressMonitor; `message` is then empty
};

Trap* TrapOf(j_common_ptr cinfo) { return reinterpret_cast<Trap*>(cinfo->err); }

[[noreturn]] void ErrorExit(j_common_ptr cinfo) {
  Trap* trap = TrapOf(cinfo);
  (*cinfo->err->format_message)(cinfo, trap->message);
  std::longjmp(trap->jump, 1);
}

// Warnings are not printed. A file that ends early, or whose compressed data stops early,
// would decode with a grey remainder; that is a damaged picture and must not reach a gallery
// unnoticed, so those two warnings become errors. Other warnings (stray bytes between
// markers, as some cameras write) are harmless and ignored.
void EmitMessage(j_common_ptr cinfo, int msg_level) {
  if (msg_level != -1) return;
  const int code = cinfo->err->msg_code;
  if (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER) ErrorExit(cinfo);
}

void OutputMessage(j_common_ptr) {}

void ProgressMonitor(j_common_ptr cinfo) {
  if (!cinfo->is_decompressor) return;
  if (reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > kMaxScans) {
    Trap* trap = TrapOf(cinfo);
    trap->too_many_scans = true;
    std::longjmp(trap->jump, 1);
  }
}

void InstallTrap(Trap* trap) {
  jpeg_std_error(&trap->err);
  trap->err.error_exit = ErrorExit;
  trap->err.emit_message = EmitMessage;
  trap->err.output_message = OutputMessage;
  trap->progress.progress_monitor = ProgressMonitor;
}

struct Decoder {
  jpeg_decompress_struct cinfo;
  Trap trap;
  bool created;
  const DecodeOptions* options;
};

bool ReadHeader(Decoder* d, const std::uint8_t* data, std::size_t size) {
  InstallTrap(&d->trap);
  d->cinfo.err = &d->trap.err;
  if (setjmp(d->trap.jump)) return false;
  jpeg_create_decompress(&d->cinfo);
  d->created = true;
  d->cinfo.progress = &d->trap.progress;
  jpeg_mem_src(&d->cinfo, data, static_cast<unsigned long>(size));
  jpeg_read_header(&d->cinfo, TRUE);
  const bool cmyk = d->cinfo.jpeg_color_space == JCS_CMYK || d->cinfo.jpeg_color_space == JCS_YCCK;
  d->cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
  return true;
}

// Plain CMYK stores ink amounts; Adobe (Photoshop) stores them inverted, which is the form
// libjpeg hands out when the file carries an Adobe marker.
void CmykToRgb(const JSAMPLE* cmyk, std::uint8_t* rgb, JDIMENSION width, bool inverted) {
  for (JDIMENSION x = 0; x < width; ++x, cmyk += 4, rgb += 3) {
    const unsigned k = inverted ? cmyk[3] : 255u - cmyk[3];
    for (int c = 0; c < 3; ++c) {
      const unsigned v = inverted ? cmyk[c] : 255u - cmyk[c];
      rgb[c] = static_cast<std::uint8_t>((v * k + 127) / 255);
    }
  }
}

// CMYK rows through the picture's colour profile when there is one to convert with.
void ConvertCmykRow(const Decoder* d, JSAMPLE* cmyk, std::uint8_t* rgb, JDIMENSION width) {
  const bool inverted = d->cinfo.saw_Adobe_marker;
  if (d->options == nullptr || !d->options->cmyk_to_rgb) {
    CmykToRgb(cmyk, rgb, width, inverted);
    return;
  }
  if (inverted) {
    for (JDIMENSION i = 0; i < width * 4; ++i) cmyk[i] = static_cast<JSAMPLE>(255 - cmyk[i]);
  }
  d->options->cmyk_to_rgb(cmyk, rgb, static_cast<int>(width));
}

bool ReadPixels(Decoder* d, std::uint8_t* pixels, std::size_t row_bytes) {
  if (setjmp(d->trap.jump)) return false;
  j_decompress_ptr cinfo = &d->cinfo;
  jpeg_start_decompress(cinfo);
  if (cinfo->output_width * std::size_t{3} != row_bytes) {
    std::snprintf(d->trap.message, sizeof d->trap.message, "unexpected output size");
    std::longjmp(d->trap.jump, 1);
  }
  const bool cmyk = cinfo->out_color_space == JCS_CMYK;
  JSAMPARRAY cmyk_row = cmyk ? (*cinfo->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(cinfo),
                                                           JPOOL_IMAGE, cinfo->output_width * 4, 1)
                             : nullptr;
  while (cinfo->output_scanline < cinfo->output_height) {
    std::uint8_t* out = pixels + row_bytes * cinfo->output_scanline;
    if (cmyk) {
      jpeg_read_scanlines(cinfo, cmyk_row, 1);
      ConvertCmykRow(d, cmyk_row[0], out, cinfo->output_width);
    } else {
      JSAMPROW row = out;
      jpeg_read_scanlines(cinfo, &row, 1);
    }
  }
  jpeg_finish_decompress(cinfo);
  return true;
}

// The profile's chunks in `icc` (allocated by libjpeg with malloc, or null), `announced` when
// the file carries an ICC_PROFILE marker at all.
bool ReadIccProfile(Decoder* d, const std::uint8_t* data, std::size_t size, JOCTET** icc,
                    unsigned int* length, bool* announced) {
  InstallTrap(&d->trap);
  d->cinfo.err = &d->trap.err;
  if (setjmp(d->trap.jump)) return false;
  jpeg_create_decompress(&d->cinfo);
  d->created = true;
  jpeg_mem_src(&d->cinfo, data, static_cast<unsigned long>(size));
  jpeg_save_markers(&d->cinfo, JPEG_APP0 + 2, 0xFFFF);
  jpeg_read_header(&d->cinfo, TRUE);
  static constexpr char kIccMarker[] = "ICC_PROFILE";  // with its terminating zero byte
  for (jpeg_saved_marker_ptr m = d->cinfo.marker_list; m != nullptr; m = m->next) {
    if (m->marker == JPEG_APP0 + 2 && m->data_length >= sizeof kIccMarker &&
        std::memcmp(m->data, kIccMarker, sizeof kIccMarker) == 0) {
      *announced = true;
    }
  }
  jpeg_read_icc_profile(&d->cinfo, icc, length);
  return true;
}

struct DecoderRelease {
  Decoder& d;
  ~DecoderRelease() {
    if (d.created) jpeg_destroy_decompress(&d.cinfo);
  }
};

struct Encoder {
  jpeg_compress_struct cinfo;
  Trap trap;
  bool created;
  unsigned char* buffer;
  unsigned long size;
};

bool Compress(Encoder* e, const std::uint8_t* pixels, int width, int height, std::size_t row_bytes,
              int quality, bool optimize_coding) {
  InstallTrap(&e->trap);
  e->cinfo.err = &e->trap.err;
  if (setjmp(e->trap.jump)) return false;
  jpeg_create_compress(&e->cinfo);
  e->created = true;
  jpeg_mem_dest(&e->cinfo, &e->buffer, &e->size);
  e->cinfo.image_width = static_cast<JDIMENSION>(width);
  e->cinfo.image_height = static_cast<JDIMENSION>(height);
  e->cinfo.input_components = 3;
  e->cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&e->cinfo);
  jpeg_set_quality(&e->cinfo, quality, TRUE);
  e->cinfo.optimize_coding = optimize_coding ? TRUE : FALSE;
  jpeg_start_compress(&e->cinfo, TRUE);
  while (e->cinfo.next_scanline < e->cinfo.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(pixels + row_bytes * e->cinfo.next_scanline);
    jpeg_write_scanlines(&e->cinfo, &row, 1);
  }
  jpeg_finish_compress(&e->cinfo);
  return true;
}

// Why libjpeg stopped, after the jump back: its own (English) words, or ours.
std::string TrapText(const Trap& trap) {
  if (trap.too_many_scans) {
    return WithArgs(Tr("Imaging", "mehr als %1 Scans"), {std::to_string(kMaxScans)});
  }
  return trap.message;
}

std::string DamagedText(const Trap& trap) {
  return WithArgs(Tr("Imaging", "JPEG-Daten fehlerhaft: %1"), {TrapText(trap)});
}

}  // namespace

int ClampJpegQuality(int quality) { return quality < 1 ? 1 : quality > 100 ? 100 : quality; }

std::vector<std::uint8_t> EncodeJpeg(const Bitmap& bitmap, int quality, JpegTables tables) {
  if (bitmap.empty()) throw ImagingError(Tr("Imaging", "JPEG-Kodierung: das Bild ist leer"));
  Encoder e{};
  const bool ok = Compress(&e, bitmap.data(), bitmap.width(), bitmap.height(), bitmap.row_bytes(),
                           ClampJpegQuality(quality), tables == JpegTables::kOptimized);
  std::vector<std::uint8_t> out;
  if (ok) out.assign(e.buffer, e.buffer + e.size);
  if (e.created) jpeg_destroy_compress(&e.cinfo);
  std::free(e.buffer);
  if (!ok) {
    throw ImagingError(
        WithArgs(Tr("Imaging", "JPEG-Kodierung fehlgeschlagen: %1"), {TrapText(e.trap)}));
  }
  return out;
}

void WriteJpegFile(const Bitmap& bitmap, const std::string& path, int quality) {
  WriteJpegBytes(EncodeJpeg(bitmap, quality), path);
}

void WriteJpegBytes(std::span<const std::uint8_t> bytes, const std::string& path) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out)
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  if (out) out.close();
  if (!out) {
    throw ImagingError(WithArgs(Tr("Imaging", "JPEG-Datei kann nicht geschrieben werden: %1 (%2)"),
                                {path, SystemErrorText(errno)}));
  }
}

Bitmap DecodeJpeg(std::span<const std::uint8_t> data, const DecodeOptions& options) {
  Bitmap bitmap;
  DecodeJpeg(data, kJpegFullScale, bitmap, options);
  return bitmap;
}

Size JpegStoredSize(std::span<const std::uint8_t> data) {
  if (data.empty()) throw ImagingError(Tr("Imaging", "JPEG-Daten fehlerhaft: keine Daten"));
  Decoder d{};
  const DecoderRelease release{d};
  if (!ReadHeader(&d, data.data(), data.size())) throw ImagingError(DamagedText(d.trap));
  return {static_cast<int>(d.cinfo.image_width), static_cast<int>(d.cinfo.image_height)};
}

Size JpegScaledSize(Size stored, int eighths) {
  const auto scaled = [eighths](int side) {
    return static_cast<int>((std::int64_t{side} * eighths + kJpegFullScale - 1) / kJpegFullScale);
  };
  return {scaled(stored.width), scaled(stored.height)};
}

void DecodeJpeg(std::span<const std::uint8_t> data, int eighths, Bitmap& into,
                const DecodeOptions& options) {
  if (data.empty()) throw ImagingError(Tr("Imaging", "JPEG-Daten fehlerhaft: keine Daten"));
  Decoder d{};
  const DecoderRelease release{d};
  if (!ReadHeader(&d, data.data(), data.size())) throw ImagingError(DamagedText(d.trap));
  CheckDecodedSize(d.cinfo.image_width, d.cinfo.image_height, options);
  d.options = &options;
  d.cinfo.scale_num = static_cast<unsigned>(eighths);
  d.cinfo.scale_denom = kJpegFullScale;
  const Size size = JpegScaledSize(
      {static_cast<int>(d.cinfo.image_width), static_cast<int>(d.cinfo.image_height)}, eighths);
  into.Reshape(size.width, size.height);
  if (!ReadPixels(&d, into.data(), into.row_bytes())) throw ImagingError(DamagedText(d.trap));
}

#define LUMIVO_STRINGIZE_VALUE(x) #x
#define LUMIVO_STRINGIZE(x) LUMIVO_STRINGIZE_VALUE(x)
std::string JpegLibraryVersion() { return LUMIVO_STRINGIZE(LIBJPEG_TURBO_VERSION); }

EmbeddedProfile JpegEmbeddedProfile(std::span<const std::uint8_t> data) {
  EmbeddedProfile profile;
  if (data.empty()) return profile;
  Decoder d{};
  const DecoderRelease release{d};
  JOCTET* icc = nullptr;
  unsigned int length = 0;
  bool announced = false;
  const bool read = ReadIccProfile(&d, data.data(), data.size(), &icc, &length, &announced);
  if (icc != nullptr) {
    profile.icc.assign(icc, icc + length);
    std::free(icc);
  }
  if (!read) return profile;
  switch (d.cinfo.jpeg_color_space) {
    case JCS_GRAYSCALE:
      profile.model = ColourModel::Grey;
      break;
    case JCS_CMYK:
    case JCS_YCCK:
      profile.model = ColourModel::Cmyk;
      break;
    default:
      profile.model = ColourModel::Rgb;
  }
  if (announced && profile.icc.empty()) {
    profile.problem =
        Tr("Imaging", "Farbprofil unvollständig (ICC-Teilstücke fehlen oder sind ungeordnet)");
  }
  return profile;
}

}  // namespace lumivo
