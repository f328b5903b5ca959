// The one place that talks to Little CMS. Every call goes through this object's own context,
// whose error handler keeps the last message; nothing is printed and nothing is global.
#include "imaging/colour_transform.h"

#include <lcms2.h>

#include <array>
#include <cmath>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/translation.h"

namespace lumivo {

namespace {

// Distinct profiles kept with their transforms. A gallery holds pictures from a few cameras and
// editors; a transform takes a few hundred kilobytes.
constexpr std::size_t kMaxCachedProfiles = 32;

// What the selected profile asks of the pixels: nothing, an RGB or a CMYK transform to sRGB, or
// nothing because the profile cannot be used, in which case the entry's problem says why.
enum class Conversion : std::uint8_t { None, Rgb, Cmyk, Problem };

// Names a colour space in messages; spaces other than grey, RGB and CMYK are shown by their
// signature.
std::string SpaceName(cmsColorSpaceSignature space) {
  switch (space) {
    case cmsSigGrayData:
      return Tr("Imaging", "Graustufen");
    case cmsSigRgbData:
      return "RGB";
    case cmsSigCmykData:
      return "CMYK";
    default: {
      // The signature's four letters, as profile tools show them ("Lab ", "YCbr").
      std::string name(4, ' ');
      const auto value = static_cast<std::uint32_t>(space);
      // The first character sits in the top byte; trailing spaces are dropped afterwards.
      for (int i = 0; i < 4; ++i) name[i] = static_cast<char>((value >> (24 - 8 * i)) & 0xFF);
      while (!name.empty() && name.back() == ' ') name.pop_back();
      return name;
    }
  }
}

std::string ModelName(ColourModel model) {
  switch (model) {
    case ColourModel::Grey:
      return Tr("Imaging", "Graustufenbild");
    case ColourModel::Rgb:
      return Tr("Imaging", "RGB-Bild");
    case ColourModel::Cmyk:
      return Tr("Imaging", "CMYK-Bild");
  }
  // Reached only for a value outside the enumerators.
  return {};
}

cmsColorSpaceSignature SpaceOf(ColourModel model) {
  switch (model) {
    case ColourModel::Grey:
      return cmsSigGrayData;
    case ColourModel::Rgb:
      return cmsSigRgbData;
    case ColourModel::Cmyk:
      return cmsSigCmykData;
  }
  return cmsSigRgbData;
}

// Input, display, output and colour-space profiles describe picture colours; device links,
// abstract and named-colour profiles do not, and Examine refuses them.
bool DescribesPictureColours(cmsProfileClassSignature profile_class) {
  return profile_class == cmsSigInputClass || profile_class == cmsSigDisplayClass ||
         profile_class == cmsSigOutputClass || profile_class == cmsSigColorSpaceClass;
}

std::string ClassName(cmsProfileClassSignature profile_class) {
  switch (profile_class) {
    case cmsSigLinkClass:
      return Tr("Imaging", "Geräteverknüpfung");
    case cmsSigAbstractClass:
      return Tr("Imaging", "abstrakt");
    case cmsSigNamedColorClass:
      return Tr("Imaging", "Schmuckfarben");
    default:
      // Other classes are named by their four-character signature, in the same way as colour
      // spaces.
      return SpaceName(static_cast<cmsColorSpaceSignature>(profile_class));
  }
}

// Compares two colorants in XYZ, component by component, within 0.003.
bool Near(const cmsCIEXYZ& a, const cmsCIEXYZ& b) {
  constexpr double kTolerance = 0.003;  // sRGB profiles in circulation round differently
  return std::fabs(a.X - b.X) < kTolerance && std::fabs(a.Y - b.Y) < kTolerance &&
         std::fabs(a.Z - b.Z) < kTolerance;
}

// Samples both curves at 33 evenly spaced points from 0 to 1 inclusive; one point off by more than
// half an 8-bit step (0.00196) fails the match.
bool SameCurve(const cmsToneCurve* a, const cmsToneCurve* b) {
  // Less than a step of an 8-bit channel apart everywhere it matters.
  constexpr double kTolerance = 0.5 / 255;
  for (int i = 0; i <= 32; ++i) {
    const float x = static_cast<float>(i) / 32;
    if (std::fabs(cmsEvalToneCurveFloat(a, x) - cmsEvalToneCurveFloat(b, x)) > kTolerance) {
      return false;
    }
  }
  return true;
}

// Index i pairs the colorant tag and the curve tag of the same channel.
constexpr std::array<cmsTagSignature, 3> kColorantTags = {
    cmsSigRedColorantTag, cmsSigGreenColorantTag, cmsSigBlueColorantTag};
constexpr std::array<cmsTagSignature, 3> kCurveTags = {cmsSigRedTRCTag, cmsSigGreenTRCTag,
                                                       cmsSigBlueTRCTag};

// An sRGB profile converts nothing. Most are matrix and curves with sRGB's primaries and curve;
// the few built from tables (ICC's v4 sRGB) say so in their description.
bool IsSrgb(cmsHPROFILE profile, cmsHPROFILE srgb) {
  // A profile that is not RGB can never be sRGB.
  if (cmsGetColorSpace(profile) != cmsSigRgbData) return false;
  // A matrix-shaper profile matches only when every channel's colorant is near sRGB's and its
  // curve is the same; a missing tag on either side means no match.
  if (cmsIsMatrixShaper(profile)) {
    for (std::size_t i = 0; i < 3; ++i) {
      const auto* colorant = static_cast<const cmsCIEXYZ*>(cmsReadTag(profile, kColorantTags[i]));
      const auto* wanted = static_cast<const cmsCIEXYZ*>(cmsReadTag(srgb, kColorantTags[i]));
      const auto* curve = static_cast<const cmsToneCurve*>(cmsReadTag(profile, kCurveTags[i]));
      const auto* srgb_curve = static_cast<const cmsToneCurve*>(cmsReadTag(srgb, kCurveTags[i]));
      if (colorant == nullptr || wanted == nullptr || curve == nullptr || srgb_curve == nullptr ||
          !Near(*colorant, *wanted) || !SameCurve(curve, srgb_curve)) {
        return false;
      }
    }
    return true;
  }
  // Starts empty, so a profile that gives no description cannot match.
  char description[256] = "";
  cmsGetProfileInfoASCII(profile, cmsInfoDescription, "en", "US", description, sizeof description);
  return std::string_view(description).find("sRGB") != std::string_view::npos;
}

}  // namespace

// Holds the Little CMS context, the built-in sRGB target and a cache of examined profiles.
// `current` and `current_transform` record what the last Select chose, and the conversion methods
// use them.
struct ColourTransform::Impl {
  // The result of examining one embedded profile, found again by its bytes and colour model. Its
  // transform is deleted on eviction or in ~Impl, and it is null unless conversion is Rgb or Cmyk.
  struct Entry {
    std::vector<std::uint8_t> icc;
    ColourModel model;
    Conversion conversion;
    cmsHTRANSFORM transform;
    std::string problem;
  };

  cmsContext context = nullptr;
  cmsHPROFILE srgb = nullptr;
  std::string last_error;
  std::vector<Entry> entries;  // oldest first
  // Counts transforms created, for transforms_built; eviction does not lower it.
  int built = 0;
  Conversion current = Conversion::None;
  cmsHTRANSFORM current_transform = nullptr;

  // Transforms are deleted before the sRGB profile, and both before the context they were created
  // in.
  ~Impl() {
    for (Entry& entry : entries) {
      if (entry.transform != nullptr) cmsDeleteTransform(entry.transform);
    }
    if (srgb != nullptr) cmsCloseProfile(srgb);
    if (context != nullptr) cmsDeleteContext(context);
  }

  // The context's user data is this Impl, given to cmsCreateContext, so the C callback finds its
  // object. Impl lives behind a unique_ptr, so moving a ColourTransform keeps this address valid.
  static void LogError(cmsContext context, cmsUInt32Number, const char* text) {
    auto* self = static_cast<Impl*>(cmsGetContextUserData(context));
    try {
      self->last_error = text != nullptr ? text : "";
    } catch (...) {
      // Called from C: nothing may escape. The problem is then reported without details.
    }
  }

  // Created with the first profile, so that pictures without one cost nothing.
  bool Ready() {
    if (context == nullptr) {
      context = cmsCreateContext(nullptr, this);
      if (context == nullptr) return false;
      cmsSetLogErrorHandlerTHR(context, LogError);
    }
    // If creating the context or sRGB fails, the next profile tries again.
    if (srgb == nullptr) srgb = cmsCreate_sRGBProfileTHR(context);
    return srgb != nullptr;
  }

  // Appends the last Little CMS message and consumes it, so it is not attached to a later,
  // unrelated failure.
  std::string Failure(const std::string& what) {
    std::string text = what;
    if (!last_error.empty()) text += " (" + last_error + ")";
    last_error.clear();
    return text;
  }

  Entry Examine(const EmbeddedProfile& embedded) {
    // Starts as a problem; each path below that succeeds overwrites conversion.
    Entry entry{embedded.icc, embedded.model, Conversion::Problem, nullptr, {}};
    if (!Ready()) {
      entry.problem = Failure(Tr("Imaging", "Farbumrechnung nicht verfügbar"));
      return entry;
    }
    // Cleared so that a message left over from an earlier profile is not blamed on this one in the
    // check further down.
    last_error.clear();
    cmsHPROFILE profile = cmsOpenProfileFromMemTHR(
        context, embedded.icc.data(), static_cast<cmsUInt32Number>(embedded.icc.size()));
    if (profile == nullptr) {
      entry.problem = Failure(Tr("Imaging", "Farbprofil beschädigt"));
      return entry;
    }
    const cmsColorSpaceSignature space = cmsGetColorSpace(profile);
    const cmsProfileClassSignature profile_class = cmsGetDeviceClass(profile);
    if (!DescribesPictureColours(profile_class)) {
      entry.problem =
          WithArgs(Tr("Imaging", "Farbprofil der Klasse \"%1\" beschreibt keine Bildfarben"),
                   {ClassName(profile_class)});
    } else if (space != SpaceOf(embedded.model)) {
      entry.problem = WithArgs(Tr("Imaging", "ein %1-Farbprofil passt nicht zu einem %2"),
                               {SpaceName(space), ModelName(embedded.model)});
    } else if (embedded.model == ColourModel::Grey || IsSrgb(profile, srgb)) {
      // Grey pictures become grey RGB whose tone a grey profile barely moves.
      entry.conversion = Conversion::None;
    } else {
      const bool cmyk = embedded.model == ColourModel::Cmyk;
      // CMYK input is four bytes per pixel, and the output is always three-byte RGB, which matches
      // ConvertCmyk and the in-place ConvertRgb.
      entry.transform =
          cmsCreateTransformTHR(context, profile, cmyk ? TYPE_CMYK_8 : TYPE_RGB_8, srgb, TYPE_RGB_8,
                                INTENT_PERCEPTUAL, cmsFLAGS_BLACKPOINTCOMPENSATION);
      if (entry.transform == nullptr) {
        entry.problem = Failure(Tr("Imaging", "Farbprofil beschädigt"));
      } else {
        entry.conversion = cmyk ? Conversion::Cmyk : Conversion::Rgb;
        ++built;
      }
    }
    // Reading a tag of a truncated profile fails only when the tag is read.
    if (entry.problem.empty() && !last_error.empty()) {
      if (entry.transform != nullptr) cmsDeleteTransform(entry.transform);
      entry.transform = nullptr;
      entry.conversion = Conversion::Problem;
      entry.problem = Failure(Tr("Imaging", "Farbprofil beschädigt"));
    }
    // The profile is closed while the entry keeps the transform built from it.
    cmsCloseProfile(profile);
    return entry;
  }

  // Linear search by model and bytes. A profile seen before is not examined again, even one that
  // failed, whose problem is returned once more.
  const Entry& Find(const EmbeddedProfile& embedded) {
    for (const Entry& entry : entries) {
      if (entry.model == embedded.model && entry.icc == embedded.icc) return entry;
    }
    // At 32 entries the oldest is evicted first. The returned reference holds only until the next
    // Find moves entries, so Select copies what it needs at once.
    if (entries.size() >= kMaxCachedProfiles) {
      if (entries.front().transform != nullptr) cmsDeleteTransform(entries.front().transform);
      entries.erase(entries.begin());
    }
    entries.push_back(Examine(embedded));
    return entries.back();
  }
};

ColourTransform::ColourTransform() : impl_(std::make_unique<Impl>()) {}
ColourTransform::~ColourTransform() = default;
ColourTransform::ColourTransform(ColourTransform&&) noexcept = default;
ColourTransform& ColourTransform::operator=(ColourTransform&&) noexcept = default;

std::string ColourTransform::Select(const EmbeddedProfile& profile) {
  // Reset first, so that a picture without a usable profile never reuses the previous picture's
  // transform.
  impl_->current = Conversion::None;
  impl_->current_transform = nullptr;
  // A problem found while reading the picture's profile comes first, and no lookup is made.
  if (!profile.problem.empty()) return profile.problem;
  // No profile bytes: nothing to convert and nothing to report.
  if (profile.icc.empty()) return {};
  const Impl::Entry& entry = impl_->Find(profile);
  impl_->current = entry.conversion;
  impl_->current_transform = entry.transform;
  return entry.problem;
}

bool ColourTransform::ConvertsRgb() const { return impl_->current == Conversion::Rgb; }

bool ColourTransform::ConvertsCmyk() const { return impl_->current == Conversion::Cmyk; }

// Meant for use after Select has left ConvertsRgb() true, when current_transform holds the RGB
// transform.
void ColourTransform::ConvertRgb(Bitmap& bitmap) const {
  // Rows have no padding, so the whole picture is one run of pixels; same-sized input and output
  // formats let Little CMS work in place.
  cmsDoTransform(impl_->current_transform, bitmap.data(), bitmap.data(),
                 static_cast<cmsUInt32Number>(bitmap.size_bytes() / Bitmap::kBytesPerPixel));
}

// `cmyk` holds 4 bytes per pixel and `rgb` 3 bytes per pixel, for `count` pixels; meant for use
// after ConvertsCmyk() is true.
void ColourTransform::ConvertCmyk(const std::uint8_t* cmyk, std::uint8_t* rgb, int count) const {
  cmsDoTransform(impl_->current_transform, cmyk, rgb, static_cast<cmsUInt32Number>(count));
}

int ColourTransform::transforms_built() const { return impl_->built; }

// Maps a picture's numeric primaries and transfer codes to chromaticities and a curve; any code
// outside the cases handled here gives nullopt.
std::optional<ColourCodes> ColourCodesOf(int primaries, int transfer) {
  ColourCodes codes{};
  const double d65_x = 0.3127, d65_y = 0.3290;
  switch (primaries) {
    case 1:  // BT.709, the primaries of sRGB
    case 2:  // unspecified
      codes = {0.64, 0.33, 0.30, 0.60, 0.15, 0.06, d65_x, d65_y};
      break;
    case 9:  // BT.2020
      codes = {0.708, 0.292, 0.170, 0.797, 0.131, 0.046, d65_x, d65_y};
      break;
    case 11:  // DCI-P3, the cinema's white
      codes = {0.680, 0.320, 0.265, 0.690, 0.150, 0.060, 0.314, 0.351};
      break;
    case 12:  // Display P3
      codes = {0.680, 0.320, 0.265, 0.690, 0.150, 0.060, d65_x, d65_y};
      break;
    default:
      return std::nullopt;
  }
  switch (transfer) {
    case 2:  // unspecified
    case 13:
      codes.curve = ColourCodes::Curve::kSrgb;
      break;
    case 1:
    case 6:
    case 14:
    case 15:
      codes.curve = ColourCodes::Curve::kBt709;
      break;
    case 4:
      codes.curve = ColourCodes::Curve::kGamma22;
      break;
    case 5:
      codes.curve = ColourCodes::Curve::kGamma28;
      break;
    case 8:
      codes.curve = ColourCodes::Curve::kLinear;
      break;
    default:
      return std::nullopt;
  }
  // Pictures tagged BT.709 are shown as sRGB by every browser; converting them would only shift
  // their shadows.
  codes.srgb = (primaries == 1 || primaries == 2) && (codes.curve == ColourCodes::Curve::kSrgb ||
                                                      codes.curve == ColourCodes::Curve::kBt709);
  return codes;
}

// Builds an ICC profile in memory in a context of its own, which is deleted before returning; an
// empty vector means the profile could not be built.
std::vector<std::uint8_t> IccProfileOf(const ColourCodes& codes) {
  const cmsContext context = cmsCreateContext(nullptr, nullptr);
  if (context == nullptr) return {};
  const cmsCIExyY white{codes.white_x, codes.white_y, 1.0};
  const cmsCIExyYTRIPLE primaries{{codes.red_x, codes.red_y, 1.0},
                                  {codes.green_x, codes.green_y, 1.0},
                                  {codes.blue_x, codes.blue_y, 1.0}};
  cmsToneCurve* curve = nullptr;
  switch (codes.curve) {
    case ColourCodes::Curve::kSrgb: {
      // Little CMS parametric type 4 is Y = (aX + b)^g for X at or above d and Y = cX below it;
      // these parameters g, a, b, c, d give the sRGB curve.
      const cmsFloat64Number p[5] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
      curve = cmsBuildParametricToneCurve(context, 4, p);
      break;
    }
    case ColourCodes::Curve::kBt709: {
      // The same form with BT.709's exponent 1/0.45, offset 0.099, linear slope 4.5 and break
      // point 0.081.
      const cmsFloat64Number p[5] = {1 / 0.45, 1 / 1.099, 0.099 / 1.099, 1 / 4.5, 0.081};
      curve = cmsBuildParametricToneCurve(context, 4, p);
      break;
    }
    case ColourCodes::Curve::kGamma22:
      curve = cmsBuildGamma(context, 2.2);
      break;
    case ColourCodes::Curve::kGamma28:
      curve = cmsBuildGamma(context, 2.8);
      break;
    case ColourCodes::Curve::kLinear:
      curve = cmsBuildGamma(context, 1.0);
      break;
  }
  std::vector<std::uint8_t> bytes;
  if (curve != nullptr) {
    // The same curve serves all three channels, and it is freed once, after the profile.
    cmsToneCurve* curves[3] = {curve, curve, curve};
    const cmsHPROFILE profile = cmsCreateRGBProfileTHR(context, &white, &primaries, curves);
    cmsUInt32Number size = 0;
    // Saved in two passes: first with a null buffer to learn the size, then into a vector of that
    // size.
    if (profile != nullptr && cmsSaveProfileToMem(profile, nullptr, &size) && size > 0) {
      bytes.resize(size);
      if (!cmsSaveProfileToMem(profile, bytes.data(), &size)) bytes.clear();
    }
    if (profile != nullptr) cmsCloseProfile(profile);
    cmsFreeToneCurve(curve);
  }
  cmsDeleteContext(context);
  return bytes;
}

}  // namespace lumivo
