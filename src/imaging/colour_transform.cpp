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

namespace lumivo {

namespace {

// Distinct profiles kept with their transforms. A gallery holds pictures from a few cameras and
// editors; a transform takes a few hundred kilobytes.
constexpr std::size_t kMaxCachedProfiles = 32;

enum class Conversion : std::uint8_t { None, Rgb, Cmyk, Problem };

std::string SpaceName(cmsColorSpaceSignature space) {
  switch (space) {
    case cmsSigGrayData:
      return "Graustufen";
    case cmsSigRgbData:
      return "RGB";
    case cmsSigCmykData:
      return "CMYK";
    default: {
      // The signature's four letters, as profile tools show them ("Lab ", "YCbr").
      std::string name(4, ' ');
      const auto value = static_cast<std::uint32_t>(space);
      for (int i = 0; i < 4; ++i) name[i] = static_cast<char>((value >> (24 - 8 * i)) & 0xFF);
      while (!name.empty() && name.back() == ' ') name.pop_back();
      return name;
    }
  }
}

std::string ModelName(ColourModel model) {
  switch (model) {
    case ColourModel::Grey:
      return "Graustufenbild";
    case ColourModel::Rgb:
      return "RGB-Bild";
    case ColourModel::Cmyk:
      return "CMYK-Bild";
  }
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

bool DescribesPictureColours(cmsProfileClassSignature profile_class) {
  return profile_class == cmsSigInputClass || profile_class == cmsSigDisplayClass ||
         profile_class == cmsSigOutputClass || profile_class == cmsSigColorSpaceClass;
}

std::string ClassName(cmsProfileClassSignature profile_class) {
  switch (profile_class) {
    case cmsSigLinkClass:
      return "Geräteverknüpfung";
    case cmsSigAbstractClass:
      return "abstrakt";
    case cmsSigNamedColorClass:
      return "Schmuckfarben";
    default:
      return SpaceName(static_cast<cmsColorSpaceSignature>(profile_class));
  }
}

bool Near(const cmsCIEXYZ& a, const cmsCIEXYZ& b) {
  constexpr double kTolerance = 0.003;  // sRGB profiles in circulation round differently
  return std::fabs(a.X - b.X) < kTolerance && std::fabs(a.Y - b.Y) < kTolerance &&
         std::fabs(a.Z - b.Z) < kTolerance;
}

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

constexpr std::array<cmsTagSignature, 3> kColorantTags = {
    cmsSigRedColorantTag, cmsSigGreenColorantTag, cmsSigBlueColorantTag};
constexpr std::array<cmsTagSignature, 3> kCurveTags = {cmsSigRedTRCTag, cmsSigGreenTRCTag,
                                                       cmsSigBlueTRCTag};

// An sRGB profile converts nothing. Most are matrix and curves with sRGB's primaries and curve;
// the few built from tables (ICC's v4 sRGB) say so in their description.
bool IsSrgb(cmsHPROFILE profile, cmsHPROFILE srgb) {
  if (cmsGetColorSpace(profile) != cmsSigRgbData) return false;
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
  char description[256] = "";
  cmsGetProfileInfoASCII(profile, cmsInfoDescription, "en", "US", description, sizeof description);
  return std::string_view(description).find("sRGB") != std::string_view::npos;
}

}  // namespace

struct ColourTransform::Impl {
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
  int built = 0;
  Conversion current = Conversion::None;
  cmsHTRANSFORM current_transform = nullptr;

  ~Impl() {
    for (Entry& entry : entries) {
      if (entry.transform != nullptr) cmsDeleteTransform(entry.transform);
    }
    if (srgb != nullptr) cmsCloseProfile(srgb);
    if (context != nullptr) cmsDeleteContext(context);
  }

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
    if (srgb == nullptr) srgb = cmsCreate_sRGBProfileTHR(context);
    return srgb != nullptr;
  }

  std::string Failure(const std::string& what) {
    std::string text = what;
    if (!last_error.empty()) text += " (" + last_error + ")";
    last_error.clear();
    return text;
  }

  Entry Examine(const EmbeddedProfile& embedded) {
    Entry entry{embedded.icc, embedded.model, Conversion::Problem, nullptr, {}};
    if (!Ready()) {
      entry.problem = Failure("Farbumrechnung nicht verfügbar");
      return entry;
    }
    last_error.clear();
    cmsHPROFILE profile = cmsOpenProfileFromMemTHR(
        context, embedded.icc.data(), static_cast<cmsUInt32Number>(embedded.icc.size()));
    if (profile == nullptr) {
      entry.problem = Failure("Farbprofil beschädigt");
      return entry;
    }
    const cmsColorSpaceSignature space = cmsGetColorSpace(profile);
    const cmsProfileClassSignature profile_class = cmsGetDeviceClass(profile);
    if (!DescribesPictureColours(profile_class)) {
      entry.problem =
          "Farbprofil der Klasse \"" + ClassName(profile_class) + "\" beschreibt keine Bildfarben";
    } else if (space != SpaceOf(embedded.model)) {
      entry.problem = "ein " + SpaceName(space) + "-Farbprofil passt nicht zu einem " +
                      ModelName(embedded.model);
    } else if (embedded.model == ColourModel::Grey || IsSrgb(profile, srgb)) {
      // Grey pictures become grey RGB whose tone a grey profile barely moves.
      entry.conversion = Conversion::None;
    } else {
      const bool cmyk = embedded.model == ColourModel::Cmyk;
      entry.transform =
          cmsCreateTransformTHR(context, profile, cmyk ? TYPE_CMYK_8 : TYPE_RGB_8, srgb, TYPE_RGB_8,
                                INTENT_PERCEPTUAL, cmsFLAGS_BLACKPOINTCOMPENSATION);
      if (entry.transform == nullptr) {
        entry.problem = Failure("Farbprofil beschädigt");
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
      entry.problem = Failure("Farbprofil beschädigt");
    }
    cmsCloseProfile(profile);
    return entry;
  }

  const Entry& Find(const EmbeddedProfile& embedded) {
    for (const Entry& entry : entries) {
      if (entry.model == embedded.model && entry.icc == embedded.icc) return entry;
    }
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
  impl_->current = Conversion::None;
  impl_->current_transform = nullptr;
  if (!profile.problem.empty()) return profile.problem;
  if (profile.icc.empty()) return {};
  const Impl::Entry& entry = impl_->Find(profile);
  impl_->current = entry.conversion;
  impl_->current_transform = entry.transform;
  return entry.problem;
}

bool ColourTransform::ConvertsRgb() const { return impl_->current == Conversion::Rgb; }

bool ColourTransform::ConvertsCmyk() const { return impl_->current == Conversion::Cmyk; }

void ColourTransform::ConvertRgb(Bitmap& bitmap) const {
  // Rows have no padding, so the whole picture is one run of pixels; same-sized input and output
  // formats let Little CMS work in place.
  cmsDoTransform(impl_->current_transform, bitmap.data(), bitmap.data(),
                 static_cast<cmsUInt32Number>(bitmap.size_bytes() / Bitmap::kBytesPerPixel));
}

void ColourTransform::ConvertCmyk(const std::uint8_t* cmyk, std::uint8_t* rgb, int count) const {
  cmsDoTransform(impl_->current_transform, cmyk, rgb, static_cast<cmsUInt32Number>(count));
}

int ColourTransform::transforms_built() const { return impl_->built; }

}  // namespace lumivo
