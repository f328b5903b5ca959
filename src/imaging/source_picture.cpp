/*
 * Reads a picture file's bytes once in Open and either records a JPEG's stored size and postpones
 * decoding (turns that are multiples of 90 degrees) or decodes and turns any other picture at
 * once. Decode then picks the coarsest JPEG eighth-scale that keeps the decoded picture at least
 * twice every target. Scaled resamples decoded_ into the shared rows_ scratch, applies the chosen
 * RGB colour conversion and turns by turn_after_scaling_. ScaledFromPreview can take the place of
 * Decode and Scaled while the decode is still pending. The colour conversion chosen in Open also
 * reaches the decoder through CmykOptions, so calls must run Open, then Decode, then Scaled.
 */
#include "imaging/source_picture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "imaging/imaging_error.h"
#include "imaging/jpeg_codec.h"
#include "imaging/picture_decoder.h"
#include "imaging/resample.h"
#include "imaging/rotate.h"

namespace lumivo {

namespace {

// Maps any int to 0..359: -90 % 360 is -90, plus 360 gives 270, and % 360 keeps 270; 450 gives 90.
int NormalisedDegrees(int rotate) { return ((rotate % 360) + 360) % 360; }

// Swaps the sides for a quarter turn; the swap is its own inverse, so it converts stored to turned
// sizes and back alike.
Size Turned(Size size, int degrees) {
  return degrees == 90 || degrees == 270 ? Size{size.height, size.width} : size;
}

}  // namespace

SourcePicture::SourcePicture(DecodeOptions options) : options_(options) {}

bool SourcePicture::Open(const std::string& path, int rotate, bool manage_colour) {
  // Every field is reset before anything can fail, so a false return or a throw leaves no pending
  // decode or stale sizes from the previous picture.
  path_ = path;
  stored_ = original_ = {};
  decode_pending_ = false;
  scale_eighths_ = kJpegFullScale;
  colour_.Select({});
  colour_problem_.clear();
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return false;
  ReadPictureBytes(path, bytes_);
  if (manage_colour) ChooseColourConversion(DecodesAsJpeg(path));
  // Zero or negative `rotate` counts as no turn here; only positive values are normalised.
  const int degrees = rotate > 0 ? NormalisedDegrees(rotate) : 0;
  if (DecodesAsJpeg(path) && degrees % 90 == 0) {
    // Only the header is read: a 4000x3000 stored JPEG with degrees 90 gets original_ 3000x4000,
    // and the turn waits until after scaling.
    stored_ = JpegPictureSize(path, bytes_);
    turn_after_scaling_ = degrees;
    original_ = Turned(stored_, degrees);
    decode_pending_ = true;
    return true;
  }
  // Decoded and turned now, so stored_ equals original_ and decode_pending_ stays false, which
  // makes Decode a no-op.
  decoded_ = TurnPicture(path, DecodePictureBytes(path, bytes_, CmykOptions()), rotate);
  turn_after_scaling_ = 0;
  stored_ = original_ = {decoded_.width(), decoded_.height()};
  return true;
}

void SourcePicture::Decode(std::span<const Size> targets, bool shrink_on_load) {
  // Decode works at most once per Open.
  if (!decode_pending_) return;
  decode_pending_ = false;
  int chosen = kJpegFullScale;
  // Eighths are tried from 1 upward and the first that suffices wins. For 4000x3000 and a 600x450
  // target, 1/8 (about 500x375) and 2/8 (about 1000x750) fall short of 1200x900, and 3/8 (about
  // 1500x1125) is chosen. With no targets, 1/8 wins at once.
  for (int eighths = 1; shrink_on_load && eighths < kJpegFullScale; ++eighths) {
    const Size decoded = Turned(JpegScaledSize(stored_, eighths), turn_after_scaling_);
    bool enough = true;
    for (const Size& target : targets) {
      const bool whole = target == original_;
      if (whole || decoded.width < 2 * target.width || decoded.height < 2 * target.height) {
        enough = false;
        break;
      }
    }
    if (enough) {
      chosen = eighths;
      break;
    }
  }
  DecodeJpegPicture(path_, bytes_, chosen, decoded_, CmykOptions());
  scale_eighths_ = chosen;
}

Bitmap SourcePicture::Scaled(Size target) {
  // `target` is in the turned orientation; turning it back gives the size in decoded_'s stored
  // orientation. At matching size the decoded bitmap is returned without resampling.
  const Size before_turning = Turned(target, turn_after_scaling_);
  Bitmap scaled =
      before_turning.width == decoded_.width() && before_turning.height == decoded_.height()
          ? decoded_
          : ResampleLanczos3(decoded_, before_turning.width, before_turning.height, rows_);
  // Converted after scaling: the copies hold far fewer pixels than the decoded picture.
  if (colour_.ConvertsRgb()) colour_.ConvertRgb(scaled);
  return turn_after_scaling_ == 0 ? scaled : Rotate(scaled, turn_after_scaling_);
}

std::optional<Bitmap> SourcePicture::ScaledFromPreview(std::span<const std::uint8_t> preview,
                                                       Size target) {
  // The preview's pixels get no colour conversion, so any conversion rules it out; a picture
  // already decoded has no pending decode to replace.
  if (!decode_pending_ || colour_.ConvertsRgb() || colour_.ConvertsCmyk()) return std::nullopt;
  try {
    const Size shown = JpegStoredSize(preview);
    // Width and height each within one preview pixel of what the picture's aspect ratio gives.
    const std::int64_t cross =
        std::int64_t{shown.width} * stored_.height - std::int64_t{shown.height} * stored_.width;
    if (std::abs(cross) >= std::min(stored_.width, stored_.height)) return std::nullopt;
    const Size turned = Turned(shown, turn_after_scaling_);
    if (turned.width < target.width || turned.height < target.height) return std::nullopt;
    const Bitmap decoded = DecodeJpeg(preview, options_);
    const Size before_turning = Turned(target, turn_after_scaling_);
    Bitmap scaled = ResampleLanczos3(decoded, before_turning.width, before_turning.height, rows_);
    return turn_after_scaling_ == 0 ? scaled : Rotate(scaled, turn_after_scaling_);
  } catch (const ImagingError&) {
    // decode_pending_ is untouched, so Decode still works after a refused preview.
    return std::nullopt;
  }
}

void SourcePicture::ChooseColourConversion(bool jpeg) {
  const EmbeddedProfile profile = ReadEmbeddedProfile(path_, bytes_);
  // Only the JPEG decoder hands out the stored CMYK values; the other readers have already
  // turned CMYK into RGB by the plain formula.
  if (!jpeg && profile.model == ColourModel::Cmyk && !profile.icc.empty()) {
    // colour_ keeps the empty selection made in Open, so the pixels stay as stored.
    colour_problem_ = "CMYK-Farbprofile werden nur bei JPEG-Bildern verwendet";
    return;
  }
  colour_problem_ = colour_.Select(profile);
}

DecodeOptions SourcePicture::CmykOptions() const {
  DecodeOptions options = options_;
  if (colour_.ConvertsCmyk()) {
    // The callback captures this, so the returned options are valid only while this object lives.
    options.cmyk_to_rgb = [this](const std::uint8_t* cmyk, std::uint8_t* rgb, int count) {
      colour_.ConvertCmyk(cmyk, rgb, count);
    };
  }
  return options;
}

}  // namespace lumivo
