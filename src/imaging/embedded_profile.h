#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lumivo {

// How a picture file stores its colours, which decides what kind of colour profile fits it.
enum class ColourModel : std::uint8_t { Grey, Rgb, Cmyk };

// The ICC colour profile a picture file carries, as the file's reader found it.
struct EmbeddedProfile {
  std::vector<std::uint8_t> icc;  // the profile's bytes; empty when the file carries none
  ColourModel model = ColourModel::Rgb;
  // Set when the file announces a profile that cannot be taken out of it (JPEG chunks missing,
  // a PNG profile that libpng rejects); icc is then empty. In the user's language, for the
  // build's report.
  std::string problem;
};

}  // namespace lumivo
