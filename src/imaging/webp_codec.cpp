// The one place that talks to libwebp (and its container libraries demux and mux). libwebp
// reports problems as status codes and never prints.
#include "imaging/webp_codec.h"

#include <webp/decode.h>
#include <webp/demux.h>
#include <webp/encode.h>
#include <webp/mux.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "foundation/translation.h"
#include "imaging/format_decoders.h"

namespace lumivo {

namespace {

// Suspended and not-enough-data both mean the input stops early, so they share one message.
std::string StatusText(VP8StatusCode status) {
  switch (status) {
    case VP8_STATUS_OUT_OF_MEMORY:
      return Tr("Imaging", "zu wenig Speicher");
    case VP8_STATUS_INVALID_PARAM:
      return Tr("Imaging", "ungültiger Parameter");
    case VP8_STATUS_BITSTREAM_ERROR:
      return Tr("Imaging", "fehlerhafte Bilddaten");
    case VP8_STATUS_UNSUPPORTED_FEATURE:
      return Tr("Imaging", "nicht unterstützte Eigenschaft");
    case VP8_STATUS_SUSPENDED:
    case VP8_STATUS_NOT_ENOUGH_DATA:
      return Tr("Imaging", "Datei endet vorzeitig");
    default:
      return Tr("Imaging", "unbekannter Fehler");
  }
}

std::string DamagedText(VP8StatusCode status) {
  return WithArgs(Tr("Imaging", "WebP-Daten fehlerhaft: %1"), {StatusText(status)});
}

// Deleters let unique_ptr release libwebp objects on every way out of a function, including
// throws.
struct DemuxDelete {
  void operator()(WebPDemuxer* d) const { WebPDemuxDelete(d); }
};
struct AnimDecoderDelete {
  void operator()(WebPAnimDecoder* d) const { WebPAnimDecoderDelete(d); }
};
struct MuxDelete {
  void operator()(WebPMux* m) const { WebPMuxDelete(m); }
};

// Reads width * height * 4 tightly packed bytes with no row padding, because the pointer runs on
// across rows; each channel is blended over white by its alpha.
void RgbaOverWhite(const std::uint8_t* rgba, Bitmap& bitmap) {
  for (int y = 0; y < bitmap.height(); ++y) {
    std::uint8_t* dst = bitmap.row(y);
    for (int x = 0; x < bitmap.width(); ++x, rgba += 4, dst += 3) {
      for (int c = 0; c < 3; ++c) dst[c] = OverWhite(rgba[c], rgba[3]);
    }
  }
}

// The animation decoder composes frames onto the full canvas; the first GetNext yields the canvas
// after frame one. Threads stay off, and the decoder owns the returned RGBA, which is copied into
// the bitmap before the decoder is destroyed on return.
Bitmap DecodeFirstFrame(std::span<const std::uint8_t> data, const DecodeOptions& options) {
  const WebPData webp{data.data(), data.size()};
  WebPAnimDecoderOptions anim_options;
  if (!WebPAnimDecoderOptionsInit(&anim_options))
    throw ImagingError(Tr("Imaging", "WebP: falsche Version"));
  anim_options.color_mode = MODE_RGBA;
  anim_options.use_threads = 0;
  const std::unique_ptr<WebPAnimDecoder, AnimDecoderDelete> decoder(
      WebPAnimDecoderNew(&webp, &anim_options));
  if (!decoder) throw ImagingError(Tr("Imaging", "WebP-Daten fehlerhaft: Animation nicht lesbar"));
  WebPAnimInfo info;
  if (!WebPAnimDecoderGetInfo(decoder.get(), &info)) {
    throw ImagingError(Tr("Imaging", "WebP-Daten fehlerhaft: Animation nicht lesbar"));
  }
  // The canvas size is checked before the bitmap is allocated, so a forged header cannot force a
  // huge allocation.
  CheckDecodedSize(info.canvas_width, info.canvas_height, options);
  std::uint8_t* rgba = nullptr;
  int timestamp = 0;
  if (!WebPAnimDecoderGetNext(decoder.get(), &rgba, &timestamp) || rgba == nullptr) {
    throw ImagingError(
        Tr("Imaging", "WebP-Daten fehlerhaft: erstes Bild der Animation nicht lesbar"));
  }
  Bitmap bitmap = Bitmap::Uninitialized(static_cast<int>(info.canvas_width),
                                        static_cast<int>(info.canvas_height));
  RgbaOverWhite(rgba, bitmap);
  return bitmap;
}

}  // namespace

Bitmap DecodeWebp(std::span<const std::uint8_t> data, const DecodeOptions& options) {
  WebPBitstreamFeatures features;
  const VP8StatusCode status = WebPGetFeatures(data.data(), data.size(), &features);
  if (status != VP8_STATUS_OK) throw ImagingError(DamagedText(status));
  // An animation gives only its first frame.
  if (features.has_animation) return DecodeFirstFrame(data, options);
  CheckDecodedSize(features.width, features.height, options);
  Bitmap bitmap = Bitmap::Uninitialized(features.width, features.height);
  WebPDecoderConfig config;
  if (!WebPInitDecoderConfig(&config)) throw ImagingError(Tr("Imaging", "WebP: falsche Version"));
  std::vector<std::uint8_t> rgba;
  // The decoder writes into caller-owned memory. With alpha it writes a temporary RGBA buffer for
  // blending. Without alpha it writes straight into the bitmap using the bitmap's row stride; RGB
  // output uses the same RGBA member of the union.
  config.output.is_external_memory = 1;
  if (features.has_alpha) {
    rgba.resize(static_cast<std::size_t>(features.width) * 4 * features.height);
    config.output.colorspace = MODE_RGBA;
    config.output.u.RGBA.rgba = rgba.data();
    config.output.u.RGBA.stride = features.width * 4;
    config.output.u.RGBA.size = rgba.size();
  } else {
    config.output.colorspace = MODE_RGB;
    config.output.u.RGBA.rgba = bitmap.data();
    config.output.u.RGBA.stride = static_cast<int>(bitmap.row_bytes());
    config.output.u.RGBA.size = bitmap.row_bytes() * static_cast<std::size_t>(bitmap.height());
  }
  const VP8StatusCode decoded = WebPDecode(data.data(), data.size(), &config);
  // With external memory libwebp does not own these buffers, so this releases nothing the bitmap
  // or rgba still needs.
  WebPFreeDecBuffer(&config.output);
  if (decoded != VP8_STATUS_OK) {
    throw ImagingError(DamagedText(decoded));
  }
  if (features.has_alpha) RgbaOverWhite(rgba.data(), bitmap);
  return bitmap;
}

// Without the ICC flag in the extended header the profile stays empty. With the flag set but no
// ICCP chunk, only a problem text is returned.
EmbeddedProfile WebpEmbeddedProfile(std::span<const std::uint8_t> data) {
  EmbeddedProfile profile;
  const WebPData webp{data.data(), data.size()};
  const std::unique_ptr<WebPDemuxer, DemuxDelete> demux(WebPDemux(&webp));
  if (!demux) return profile;
  if ((WebPDemuxGetI(demux.get(), WEBP_FF_FORMAT_FLAGS) & ICCP_FLAG) == 0) return profile;
  WebPChunkIterator chunk;
  if (WebPDemuxGetChunk(demux.get(), "ICCP", 1, &chunk)) {
    profile.icc.assign(chunk.chunk.bytes, chunk.chunk.bytes + chunk.chunk.size);
    WebPDemuxReleaseChunkIterator(&chunk);
  } else {
    profile.problem = Tr("Imaging", "Farbprofil angekündigt, aber nicht vorhanden");
  }
  return profile;
}

std::vector<std::uint8_t> WebpExifBlock(std::span<const std::uint8_t> data) {
  const WebPData webp{data.data(), data.size()};
  WebPDemuxState state = WEBP_DEMUX_PARSE_ERROR;
  // A partial demux also accepts truncated files, so Exif stored before a damaged part is still
  // found.
  const std::unique_ptr<WebPDemuxer, DemuxDelete> demux(WebPDemuxPartial(&webp, &state));
  if (!demux) return {};
  WebPChunkIterator chunk;
  if (!WebPDemuxGetChunk(demux.get(), "EXIF", 1, &chunk)) return {};
  std::span<const std::uint8_t> block(chunk.chunk.bytes, chunk.chunk.size);
  // Some writers prefix the chunk with an Exif header; stripping it leaves the TIFF block alone.
  // The copy is made before the iterator is released.
  static constexpr std::uint8_t kExifHead[] = {'E', 'x', 'i', 'f', 0, 0};
  if (block.size() >= sizeof kExifHead &&
      std::memcmp(block.data(), kExifHead, sizeof kExifHead) == 0) {
    block = block.subspan(sizeof kExifHead);
  }
  std::vector<std::uint8_t> tiff(block.begin(), block.end());
  WebPDemuxReleaseChunkIterator(&chunk);
  return tiff;
}

std::vector<std::uint8_t> EncodeWebp(const Bitmap& bitmap, const WebpEncoding& encoding) {
  if (bitmap.empty()) throw ImagingError(Tr("Imaging", "WebP: leeres Bild"));
  if (bitmap.width() > WEBP_MAX_DIMENSION || bitmap.height() > WEBP_MAX_DIMENSION) {
    throw ImagingError(WithArgs(Tr("Imaging", "WebP: Bild zu groß (höchstens %1 Pixel je Seite)"),
                                {std::to_string(WEBP_MAX_DIMENSION)}));
  }
  WebPConfig config;
  // Quality is clamped to 0..100 and method to 0..6 before libwebp sees them.
  if (!WebPConfigPreset(&config, WEBP_PRESET_PHOTO,
                        static_cast<float>(std::clamp(encoding.quality, 0, 100)))) {
    throw ImagingError(Tr("Imaging", "WebP: falsche Version"));
  }
  config.method = std::clamp(encoding.method, 0, 6);
  WebPPicture picture;
  if (!WebPPictureInit(&picture)) throw ImagingError(Tr("Imaging", "WebP: falsche Version"));
  picture.width = bitmap.width();
  picture.height = bitmap.height();
  WebPMemoryWriter writer;
  WebPMemoryWriterInit(&writer);
  picture.writer = WebPMemoryWrite;
  picture.custom_ptr = &writer;
  const bool imported =
      WebPPictureImportRGB(&picture, bitmap.data(), static_cast<int>(bitmap.row_bytes())) != 0;
  const bool encoded = imported && WebPEncode(&config, &picture) != 0;
  // The error code is read before WebPPictureFree; out stays empty unless encoding succeeded.
  const WebPEncodingError error = picture.error_code;
  WebPPictureFree(&picture);
  std::vector<std::uint8_t> out(writer.mem, writer.mem + (encoded ? writer.size : 0));
  WebPMemoryWriterClear(&writer);
  if (!encoded) {
    throw ImagingError(error == VP8_ENC_ERROR_OUT_OF_MEMORY
                           ? Tr("Imaging", "WebP: zu wenig Speicher")
                           : Tr("Imaging", "WebP-Kodierung fehlgeschlagen"));
  }
  // Without metadata the plain bitstream is returned.
  if (encoding.exif.empty() && encoding.icc.empty()) return out;

  const std::unique_ptr<WebPMux, MuxDelete> mux(WebPMuxNew());
  const WebPData image{out.data(), out.size()};
  // The final 1 makes the mux keep its own copy of the data. Chunks are added only while every
  // earlier step succeeded, and on failure any partly assembled data is cleared before throwing.
  bool ok = mux && WebPMuxSetImage(mux.get(), &image, 1) == WEBP_MUX_OK;
  if (ok && !encoding.exif.empty()) {
    const WebPData exif{encoding.exif.data(), encoding.exif.size()};
    ok = WebPMuxSetChunk(mux.get(), "EXIF", &exif, 1) == WEBP_MUX_OK;
  }
  if (ok && !encoding.icc.empty()) {
    const WebPData icc{encoding.icc.data(), encoding.icc.size()};
    ok = WebPMuxSetChunk(mux.get(), "ICCP", &icc, 1) == WEBP_MUX_OK;
  }
  WebPData assembled{nullptr, 0};
  ok = ok && WebPMuxAssemble(mux.get(), &assembled) == WEBP_MUX_OK;
  if (!ok) {
    WebPDataClear(&assembled);
    throw ImagingError(Tr("Imaging", "WebP: Metadaten nicht einfügbar"));
  }
  std::vector<std::uint8_t> with_chunks(assembled.bytes, assembled.bytes + assembled.size);
  WebPDataClear(&assembled);
  return with_chunks;
}

std::string WebpLibraryVersion() {
  // The version comes packed one byte per part, major in bits 16..23, so 0x010302 reads "1.3.2".
  const int version = WebPGetDecoderVersion();
  return std::to_string((version >> 16) & 0xFF) + "." + std::to_string((version >> 8) & 0xFF) +
         "." + std::to_string(version & 0xFF);
}

}  // namespace lumivo
