#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "foundation/geometry.h"
#include "imaging/bitmap.h"
#include "imaging/colour_transform.h"
#include "imaging/decode_options.h"

namespace lumivo {

// A source picture loaded to make reduced copies of it (gallery picture, thumbnail,
// mini-thumbnail). A big JPEG is decoded only as finely as the copies need, using the DCT
// scaling of the JPEG decoder, and turned after scaling, which together take a small fraction of
// decoding and turning the whole picture. The object keeps its memory from one picture to the
// next, so one object per thread handles a whole gallery without touching fresh memory.
//
// With colour management on, the copies are in sRGB: a picture that carries another colour
// profile (Adobe RGB, ProPhoto, Display P3, a CMYK JPEG's press profile) is converted through
// it, with each distinct profile's transform built once per object.
//
// Use: Open, then Decode with every size that will be asked for, then Scaled for each of them.
class SourcePicture {
 public:
  explicit SourcePicture(DecodeOptions options = {});

  // Opens the picture file `path`, to be turned counter-clockwise by `rotate` degrees as
  // LoadPicture turns it. Returns false, with nothing loaded, when the file does not exist.
  // Throws ImagingError naming the file when it cannot be read or is no readable picture. A
  // JPEG turned by a multiple of 90 degrees is only read and its header checked here; any other
  // picture is decoded and turned whole. `manage_colour` false leaves the pixels as stored,
  // whatever profile the picture carries.
  bool Open(const std::string& path, int rotate, bool manage_colour = true);

  // Why the picture's colour profile was not used (in the user's language, for the build's
  // report), or empty: the copies then keep the pixels as stored, as without colour management.
  const std::string& colour_problem() const { return colour_problem_; }

  // The bytes of the file as Open read them; valid until the next Open.
  std::span<const std::uint8_t> bytes() const { return bytes_; }

  // The size of the whole picture turned: what LoadPicture gives.
  Size original() const { return original_; }

  // Decodes the opened picture for copies of the sizes `targets` (turned, none larger than
  // original()): at the coarsest JPEG scale in eighths (1/8, 2/8, ... 8/8) that leaves the
  // decoded picture at least twice as large as every target in both directions, so that Lanczos-3
  // still has the detail it needs; a target equal to original() needs the whole picture. With no
  // targets at all the coarsest scale is used: every scale decodes all of the file's data, so a
  // damaged file is found all the same. `shrink_on_load` false decodes the whole picture in any
  // case (the slower reference path). Throws ImagingError naming the file when the data cannot be
  // decoded.
  void Decode(std::span<const Size> targets, bool shrink_on_load = true);

  // The scale the pixels were decoded at, in eighths: 1 to 8 (8 for everything but JPEG).
  int scale_eighths() const { return scale_eighths_; }

  // The picture as a `target`-sized copy (turned orientation; each side at least 1), not
  // sharpened: resampled with Lanczos-3 from the decoded pixels, converted to sRGB and turned;
  // original() gives the whole picture as decoded. Call after Decode with `target` among its
  // targets.
  Bitmap Scaled(Size target);

  // The picture as a `target`-sized copy (turned orientation, not sharpened) made from
  // `preview`, a camera's embedded JPEG preview of it in the stored orientation, in place of
  // Decode and Scaled: decoding the small preview costs a fraction of decoding the picture.
  // Nullopt, with the picture still to be decoded, unless the preview can stand in for it: an
  // opened JPEG turned by a multiple of 90 degrees whose pixels need no colour conversion, and a
  // preview that decodes and shows the whole picture (the picture's aspect ratio to within one
  // pixel: no black bars) at least as large as `target`. Never throws for a bad preview.
  std::optional<Bitmap> ScaledFromPreview(std::span<const std::uint8_t> preview, Size target);

 private:
  void ChooseColourConversion(bool jpeg);
  // options_ with the CMYK conversion of the chosen colour profile, when it has one.
  DecodeOptions CmykOptions() const;

  DecodeOptions options_;
  ColourTransform colour_;
  std::string colour_problem_;
  std::string path_;
  std::vector<std::uint8_t> bytes_;
  Bitmap decoded_;  // the stored orientation, turned only when turn_after_scaling_ is 0
  Bitmap rows_;     // scratch memory of the resampler
  Size stored_;
  Size original_;
  int turn_after_scaling_ = 0;  // degrees, a multiple of 90
  bool decode_pending_ = false;
  int scale_eighths_ = 8;
};

}  // namespace lumivo
