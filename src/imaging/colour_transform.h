#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "imaging/bitmap.h"
#include "imaging/embedded_profile.h"

namespace lumivo {

// Converts the pixels of pictures that carry a colour profile to sRGB, the colours every
// browser assumes for a picture without a profile. The one place that talks to Little CMS:
// its errors are caught by a handler of this object's own context and become problem texts.
//
// Converting uses the perceptual intent with black-point compensation, so that colours outside
// sRGB are compressed rather than clipped and shadows keep their detail. Each distinct profile
// is examined and its transform built once; the object keeps them for the pictures that follow
// (a few dozen at most, the oldest dropped first), so one object per thread serves a whole
// build. Not thread-safe: use one object per thread.
class ColourTransform {
 public:
  ColourTransform();
  ~ColourTransform();
  ColourTransform(ColourTransform&&) noexcept;
  ColourTransform& operator=(ColourTransform&&) noexcept;

  // Chooses the conversion for the pixels of the next picture, which carries `profile`. No
  // profile, an sRGB profile (recognised by its primaries and tone curves, or by its
  // description where it is built from tables) and a grey profile on a grey picture need none.
  // Returns an empty text when the picture's colours are taken care of, or the problem (in the
  // user's language, for the build's report) when the profile cannot be used: damaged or
  // truncated, a profile class that describes no picture's colours, a colour space that does not
  // fit the picture.
  // The picture then keeps its pixels as stored, as without colour management.
  std::string Select(const EmbeddedProfile& profile);

  // Whether the chosen conversion takes RGB pixels (ConvertRgb) or CMYK pixels (ConvertCmyk);
  // neither when the picture needs none.
  bool ConvertsRgb() const;
  bool ConvertsCmyk() const;

  // The RGB pixels of `bitmap` converted to sRGB in place. Call only when ConvertsRgb().
  void ConvertRgb(Bitmap& bitmap) const;
  // `count` CMYK pixels (4 bytes each, 0 no ink, 255 full ink) converted to `count` sRGB
  // pixels. Call only when ConvertsCmyk().
  void ConvertCmyk(const std::uint8_t* cmyk, std::uint8_t* rgb, int count) const;

  // How many transforms this object has built: one per distinct profile that needs one.
  int transforms_built() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// A picture's colours given as codes (ITU-T H.273, the nclx box of HEIF and AVIF files) rather
// than as an ICC profile: the chromaticities of its primaries and white point and its tone curve.
struct ColourCodes {
  enum class Curve : std::uint8_t { kSrgb, kBt709, kGamma22, kGamma28, kLinear };
  // x, y of red, green, blue and white.
  double red_x, red_y, green_x, green_y, blue_x, blue_y, white_x, white_y;
  Curve curve = Curve::kSrgb;
  bool srgb = false;  // the colours are sRGB's (or the file does not say): nothing to convert
};

// The colours of the H.273 codes `primaries` and `transfer`: BT.709/sRGB, BT.2020, DCI-P3 and
// Display P3 primaries with the sRGB, BT.709, gamma 2.2, 2.8 and linear curves; codes the file
// leaves unspecified count as sRGB's. nullopt for codes that no ICC profile here can stand for
// (the HDR curves PQ and HLG among them).
std::optional<ColourCodes> ColourCodesOf(int primaries, int transfer);

// An RGB display profile for `codes`, for the colour path that works with ICC profiles. Empty
// when Little CMS cannot build it.
std::vector<std::uint8_t> IccProfileOf(const ColourCodes& codes);

}  // namespace lumivo
