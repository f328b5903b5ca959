#pragma once

#include <lcms2.h>

#include <cstdint>
#include <vector>

namespace lumivo::testing {

// The bytes of `profile` as an ICC file holds them; the profile is closed.
inline std::vector<std::uint8_t> SaveProfile(cmsHPROFILE profile) {
  cmsUInt32Number size = 0;
  cmsSaveProfileToMem(profile, nullptr, &size);
  std::vector<std::uint8_t> bytes(size);
  cmsSaveProfileToMem(profile, bytes.data(), &size);
  cmsCloseProfile(profile);
  return bytes;
}

// A matrix-and-curve RGB profile with the given primaries, white point and gamma, as Adobe RGB
// and ProPhoto are defined.
inline std::vector<std::uint8_t> RgbProfile(cmsCIExyYTRIPLE primaries, cmsCIExyY white,
                                            double gamma) {
  cmsToneCurve* curve = cmsBuildGamma(nullptr, gamma);
  cmsToneCurve* curves[3] = {curve, curve, curve};
  cmsHPROFILE profile = cmsCreateRGBProfile(&white, &primaries, curves);
  cmsFreeToneCurve(curve);
  return SaveProfile(profile);
}

}  // namespace lumivo::testing
