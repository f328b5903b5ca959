// The one place that talks to libheif. libheif reports every problem as a returned heif_error
// and never prints; each handle it gives out is owned by a unique_ptr with its release function.
#include "imaging/heif_codec.h"

#include <libheif/heif.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

#include "foundation/translation.h"
#include "imaging/colour_transform.h"
#include "imaging/format_decoders.h"

namespace lumivo {

namespace {

// Deleters that call the matching libheif free or release function, so each handle is given back
// when a Check throws partway through.
struct ContextFree {
  void operator()(heif_context* c) const { heif_context_free(c); }
};
struct HandleRelease {
  void operator()(heif_image_handle* h) const { heif_image_handle_release(h); }
};
struct ImageRelease {
  void operator()(heif_image* i) const { heif_image_release(i); }
};
struct EncoderRelease {
  void operator()(heif_encoder* e) const { heif_encoder_release(e); }
};
struct DecodingOptionsFree {
  void operator()(heif_decoding_options* o) const { heif_decoding_options_free(o); }
};
struct EncodingOptionsFree {
  void operator()(heif_encoding_options* o) const { heif_encoding_options_free(o); }
};
struct NclxFree {
  void operator()(heif_color_profile_nclx* n) const { heif_nclx_color_profile_free(n); }
};

using Context = std::unique_ptr<heif_context, ContextFree>;
using Handle = std::unique_ptr<heif_image_handle, HandleRelease>;
using Image = std::unique_ptr<heif_image, ImageRelease>;

// `what` is called only when there is an error: it gives the sentence's start in the user's
// language.
template <typename What>
void Check(const heif_error& error, What what) {
  if (error.code == heif_error_Ok) return;
  std::string message = what() + ": ";
  // libheif may give no message or an empty one, and the generic word then follows the colon
  // instead of nothing.
  message += error.message != nullptr && error.message[0] != '\0' ? error.message
                                                                  : Tr("Imaging", "Fehler");
  throw ImagingError(message);
}

std::string Damaged() { return Tr("Imaging", "HEIF-Daten fehlerhaft"); }
std::string Undecodable() { return Tr("Imaging", "HEIF-Daten nicht decodierbar"); }
std::string Encoding() { return Tr("Imaging", "HEIF-Kodierung"); }
std::string NoMemory() { return Tr("Imaging", "HEIF: zu wenig Speicher"); }

// The context of `data`, which must stay alive as long as the context, and its primary picture.
struct Opened {
  // Members are destroyed in reverse order, so the handle is released before the context it came
  // from.
  Context context;
  Handle handle;
};

Opened Open(std::span<const std::uint8_t> data) {
  Opened opened;
  opened.context.reset(heif_context_alloc());
  if (!opened.context) throw ImagingError(NoMemory());
  // The context reads `data` in place without copying it, so the span's storage must outlive
  // `opened`.
  Check(heif_context_read_from_memory_without_copy(opened.context.get(), data.data(), data.size(),
                                                   nullptr),
        Damaged);
  heif_image_handle* handle = nullptr;
  Check(heif_context_get_primary_image_handle(opened.context.get(), &handle), Damaged);
  // The handle is owned only after the call succeeds; on failure Check throws and only the context
  // is freed.
  opened.handle.reset(handle);
  return opened;
}

bool LooksLikeHeif(std::span<const std::uint8_t> data) {
  // An ISO media file opens with a 4-byte box size and then the type ftyp, and 12 bytes also cover
  // the major brand. Other data is refused before libheif sees it.
  return data.size() >= 12 && std::memcmp(data.data() + 4, "ftyp", 4) == 0;
}

}  // namespace

Bitmap DecodeHeif(std::span<const std::uint8_t> data, const DecodeOptions& options) {
  if (!LooksLikeHeif(data))
    throw ImagingError(Tr("Imaging", "HEIF-Daten fehlerhaft: kein HEIF-Dateikopf"));
  const Opened opened = Open(data);
  heif_image_handle* handle = opened.handle.get();
  // Sizes from the handle are checked before decoding, so an oversized picture is refused before
  // libheif allocates its pixels.
  CheckDecodedSize(heif_image_handle_get_width(handle), heif_image_handle_get_height(handle),
                   options);
  const bool alpha = heif_image_handle_has_alpha_channel(handle) != 0;
  const std::unique_ptr<heif_decoding_options, DecodingOptionsFree> decoding(
      heif_decoding_options_alloc());
  if (!decoding) throw ImagingError(NoMemory());
  // Samples deeper than 8 bits come out as 8 bits, which the bit-depth check below then requires.
  decoding->convert_hdr_to_8bit = 1;
  heif_image* decoded = nullptr;
  Check(heif_decode_image(handle, &decoded, heif_colorspace_RGB,
                          alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB,
                          decoding.get()),
        Undecodable);
  const Image image(decoded);
  const int width = heif_image_get_width(decoded, heif_channel_interleaved);
  const int height = heif_image_get_height(decoded, heif_channel_interleaved);
  // Checked again on the plane actually delivered, because the bitmap is sized from these values
  // rather than from the handle's.
  CheckDecodedSize(width, height, options);
  int stride = 0;
  const std::uint8_t* pixels =
      heif_image_get_plane_readonly(decoded, heif_channel_interleaved, &stride);
  const int channels = alpha ? 4 : 3;
  // The stride must hold a full row of width x channels bytes and the samples must be 8 bits, or
  // the copy below would read the wrong bytes.
  if (pixels == nullptr || stride < width * channels ||
      heif_image_get_bits_per_pixel_range(decoded, heif_channel_interleaved) != 8) {
    throw ImagingError(Tr("Imaging", "HEIF-Daten nicht decodierbar: unerwartetes Pixelformat"));
  }
  Bitmap bitmap = Bitmap::Uninitialized(width, height);
  for (int y = 0; y < height; ++y) {
    // Rows are addressed by stride, which may be longer than the packed row.
    const std::uint8_t* src = pixels + static_cast<std::size_t>(stride) * y;
    std::uint8_t* dst = bitmap.row(y);
    if (!alpha) {
      // Without alpha, the plane's interleaved RGB row is copied as it is.
      std::memcpy(dst, src, bitmap.row_bytes());
      continue;
    }
    for (int x = 0; x < width; ++x, src += 4, dst += 3) {
      // Each colour is laid onto white by its alpha: black at alpha 128 gives (0 + 255 x 127 +
      // 127) / 255 = 127, alpha 255 keeps the colour, and alpha 0 gives 255.
      for (int c = 0; c < 3; ++c) dst[c] = OverWhite(src[c], src[3]);
    }
  }
  return bitmap;
}

EmbeddedProfile HeifEmbeddedProfile(std::span<const std::uint8_t> data) {
  EmbeddedProfile profile;
  // Non-HEIF data gives an empty profile with no problem, the same as a file without colour
  // information.
  if (!LooksLikeHeif(data)) return profile;
  try {
    const Opened opened = Open(data);
    heif_image_handle* handle = opened.handle.get();
    const std::size_t size = heif_image_handle_get_raw_color_profile_size(handle);
    // A stored ICC profile takes precedence, and the nclx codes are then never consulted, even
    // when reading the profile fails.
    if (size > 0) {
      profile.icc.resize(size);
      if (heif_image_handle_get_raw_color_profile(handle, profile.icc.data()).code !=
          heif_error_Ok) {
        profile.icc.clear();
        profile.problem = Tr("Imaging", "Farbprofil beschädigt");
      }
      return profile;
    }
    heif_color_profile_nclx* codes = nullptr;
    if (heif_image_handle_get_nclx_color_profile(handle, &codes).code != heif_error_Ok ||
        codes == nullptr) {
      return profile;
    }
    const std::unique_ptr<heif_color_profile_nclx, NclxFree> nclx(codes);
    const std::optional<ColourCodes> colour = ColourCodesOf(
        static_cast<int>(nclx->color_primaries), static_cast<int>(nclx->transfer_characteristics));
    // Codes with no ICC equivalent are reported as a problem. sRGB codes leave icc empty, so
    // nothing is converted, and other codes get a built profile. model stays Rgb, which matches
    // the RGB pixels DecodeHeif returns.
    if (!colour) {
      profile.problem = Tr("Imaging", "Farbangaben (nclx) ohne passendes Farbprofil");
    } else if (!colour->srgb) {
      profile.icc = IccProfileOf(*colour);
    }
  } catch (const std::exception&) {
    // Decoding the picture reports what is wrong with it.
  }
  return profile;
}

std::vector<std::uint8_t> HeifExifBlock(std::span<const std::uint8_t> data) {
  if (!LooksLikeHeif(data)) return {};
  try {
    const Opened opened = Open(data);
    heif_image_handle* handle = opened.handle.get();
    heif_item_id id = 0;
    // At most one ID is fetched, so only the first Exif block is used; a result below one means
    // there is none.
    if (heif_image_handle_get_list_of_metadata_block_IDs(handle, "Exif", &id, 1) < 1) return {};
    std::vector<std::uint8_t> block(heif_image_handle_get_metadata_size(handle, id));
    if (block.size() < 4 ||
        heif_image_handle_get_metadata(handle, id, block.data()).code != heif_error_Ok) {
      return {};
    }
    // The block starts with the big-endian offset of the TIFF header behind that field.
    const std::size_t offset = (std::size_t{block[0]} << 24) | (std::size_t{block[1]} << 16) |
                               (std::size_t{block[2]} << 8) | block[3];
    // block.size() is at least 4, so the subtraction cannot wrap. Bytes 00 00 00 06 give offset 6,
    // and 10 bytes are removed; an offset of size - 4 leaves an empty block.
    if (offset > block.size() - 4) return {};
    block.erase(block.begin(), block.begin() + 4 + static_cast<std::ptrdiff_t>(offset));
    return block;
  } catch (const std::exception&) {
    return {};
  }
}

std::vector<std::uint8_t> EncodeHeif(const Bitmap& bitmap, const HeifEncoding& encoding) {
  if (bitmap.empty()) throw ImagingError(Tr("Imaging", "HEIF: leeres Bild"));
  heif_image* raw = nullptr;
  Check(heif_image_create(bitmap.width(), bitmap.height(), heif_colorspace_RGB,
                          heif_chroma_interleaved_RGB, &raw),
        Encoding);
  const Image image(raw);
  Check(heif_image_add_plane(raw, heif_channel_interleaved, bitmap.width(), bitmap.height(), 8),
        Encoding);
  int stride = 0;
  std::uint8_t* plane = heif_image_get_plane(raw, heif_channel_interleaved, &stride);
  for (int y = 0; y < bitmap.height(); ++y) {
    // The plane's stride may be wider than a row, so each row is copied to its own stride offset.
    std::memcpy(plane + static_cast<std::size_t>(stride) * y, bitmap.row(y), bitmap.row_bytes());
  }
  if (!encoding.icc.empty()) {
    // "prof" is the colour box type for an ICC profile; an empty icc stores none.
    Check(heif_image_set_raw_color_profile(raw, "prof", encoding.icc.data(), encoding.icc.size()),
          Encoding);
  }
  const Context context(heif_context_alloc());
  if (!context) throw ImagingError(NoMemory());
  const bool av1 = encoding.compression == HeifCompression::kAv1;
  heif_encoder* raw_encoder = nullptr;
  // A libheif that lacks the chosen encoder fails here, with a message that names AVIF or HEIC.
  Check(heif_context_get_encoder_for_format(
            context.get(), av1 ? heif_compression_AV1 : heif_compression_HEVC, &raw_encoder),
        [av1] {
          return av1 ? Tr("Imaging", "Kein AVIF-Kodierer vorhanden")
                     : Tr("Imaging", "Kein HEIC-Kodierer vorhanden");
        });
  const std::unique_ptr<heif_encoder, EncoderRelease> encoder(raw_encoder);
  Check(heif_encoder_set_lossy_quality(raw_encoder, std::clamp(encoding.quality, 1, 100)),
        Encoding);
  if (av1) {
    // Speed and threads are set only for AV1, so the HEVC encoder receives quality alone and those
    // two fields have no effect there.
    Check(
        heif_encoder_set_parameter_integer(raw_encoder, "speed", std::clamp(encoding.speed, 0, 9)),
        Encoding);
    Check(heif_encoder_set_parameter_integer(raw_encoder, "threads", std::max(1, encoding.threads)),
          Encoding);
  }
  const std::unique_ptr<heif_encoding_options, EncodingOptionsFree> options(
      heif_encoding_options_alloc());
  if (!options) throw ImagingError(NoMemory());
  // heif_orientation uses the EXIF codes 1..8, so the clamped code casts directly; 0 becomes 1 and
  // 9 becomes 8.
  options->image_orientation =
      static_cast<heif_orientation>(std::clamp(encoding.orientation, 1, 8));
  heif_image_handle* raw_handle = nullptr;
  Check(heif_context_encode_image(context.get(), raw, raw_encoder, options.get(), &raw_handle),
        Encoding);
  const Handle handle(raw_handle);
  if (!encoding.exif.empty()) {
    Check(heif_context_add_exif_metadata(context.get(), raw_handle, encoding.exif.data(),
                                         static_cast<int>(encoding.exif.size())),
          Encoding);
  }
  std::vector<std::uint8_t> out;
  heif_writer writer{};
  writer.writer_api_version = 1;
  // A capture-free lambda converts to the plain function pointer that the C struct needs. `user`
  // is the &out passed to heif_context_write, and each chunk is appended to it.
  writer.write = [](heif_context*, const void* bytes, std::size_t size, void* user) {
    auto* target = static_cast<std::vector<std::uint8_t>*>(user);
    const auto* begin = static_cast<const std::uint8_t*>(bytes);
    target->insert(target->end(), begin, begin + size);
    return heif_error{heif_error_Ok, heif_suberror_Unspecified, "Success"};
  };
  Check(heif_context_write(context.get(), &writer, &out), Encoding);
  return out;
}

std::string HeifLibraryVersion() { return heif_get_version(); }

}  // namespace lumivo
