// The one place that talks to ImageMagick (Magick++). Its exceptions are caught here and
// become ImagingError; warnings are silenced.
#include <Magick++.h>

#include <mutex>

#include "foundation/translation.h"
#include "imaging/format_decoders.h"
#include "imaging/imaging_error.h"

namespace lumivo {

namespace {

void InitializeMagickOnce() {
  static std::once_flag once;
  std::call_once(once, [] { Magick::InitializeMagick(nullptr); });
}

Magick::Image PrepareReader(const std::string& coder) {
  Magick::Image image;
  image.quiet(true);
  // Naming the coder stops ImageMagick from guessing the format from the contents, so a file
  // named .bmp can never reach a coder that runs programs or fetches URLs.
  image.magick(coder);
  // The first frame: the merged picture of a Photoshop file, the first icon of a set. For
  // Photo CD the frame number picks the resolution instead; its default is the base picture.
  if (coder != "PCD") image.subRange(1);
  return image;
}

std::string Explain(const std::string& coder, const Magick::Exception& e) {
  const std::string what = e.what();
  if (what.find("security policy") != std::string::npos) {
    if (coder == "EPS") {
      return Tr("Imaging",
                "EPS-Dateien enthalten PostScript, also ein Programm; die Sicherheitsrichtlinie "
                "von ImageMagick auf diesem System verbietet, es auszuführen");
    }
    return WithArgs(
        Tr("Imaging", "die Sicherheitsrichtlinie von ImageMagick verbietet das Format %1"),
        {coder});
  }
  return WithArgs(Tr("Imaging", "%1-Daten fehlerhaft: %2"), {coder, what});
}

}  // namespace

Bitmap DecodeWithMagick(std::span<const std::uint8_t> data, const std::string& coder,
                        const DecodeOptions& options) {
  InitializeMagickOnce();
  try {
    const Magick::Blob blob(data.data(), data.size());
    Magick::Image probe = PrepareReader(coder);
    probe.ping(blob);
    CheckDecodedSize(probe.columns(), probe.rows(), options);

    Magick::Image image = PrepareReader(coder);
    image.read(blob);
    const int width = static_cast<int>(image.columns());
    const int height = static_cast<int>(image.rows());
    CheckDecodedSize(width, height, options);
    // CMYK (Photoshop) and PhotoYCC (Photo CD) come out as sRGB; grey stays grey.
    const Magick::ColorspaceType space = image.colorSpace();
    if (space != Magick::sRGBColorspace && space != Magick::RGBColorspace &&
        space != Magick::GRAYColorspace) {
      image.colorSpace(Magick::sRGBColorspace);
    }
    if (image.matte()) {
      Magick::Image canvas(Magick::Geometry(image.columns(), image.rows()), Magick::Color("white"));
      canvas.composite(image, 0, 0, Magick::OverCompositeOp);
      image = canvas;
    }
    Bitmap bitmap = Bitmap::Uninitialized(width, height);
    image.write(0, 0, image.columns(), image.rows(), "RGB", Magick::CharPixel, bitmap.data());
    return bitmap;
  } catch (const Magick::Exception& e) {
    throw ImagingError(Explain(coder, e));
  } catch (const std::bad_alloc&) {
    throw ImagingError(WithArgs(Tr("Imaging", "%1: zu wenig Speicher"), {coder}));
  }
}

std::string MagickLibraryVersion() {
  // "ImageMagick 6.9.11-60 Q16 x86_64 2021-01-25 https://imagemagick.org": version and depth.
  std::string text = MagickCore::GetMagickVersion(nullptr);
  const std::size_t start = text.find(' ');
  if (start == std::string::npos) return text;
  const std::size_t version_end = text.find(' ', start + 1);
  const std::size_t depth_end =
      version_end == std::string::npos ? std::string::npos : text.find(' ', version_end + 1);
  return text.substr(start + 1,
                     depth_end == std::string::npos ? std::string::npos : depth_end - start - 1);
}

EmbeddedProfile MagickEmbeddedProfile(std::span<const std::uint8_t> data,
                                      const std::string& coder) {
  InitializeMagickOnce();
  EmbeddedProfile profile;
  try {
    const Magick::Blob blob(data.data(), data.size());
    Magick::Image probe = PrepareReader(coder);
    probe.ping(blob);
    const Magick::ColorspaceType space = probe.colorSpace();
    profile.model = space == Magick::CMYKColorspace   ? ColourModel::Cmyk
                    : space == Magick::GRAYColorspace ? ColourModel::Grey
                                                      : ColourModel::Rgb;
    const Magick::Blob icc = probe.iccColorProfile();
    const auto* bytes = static_cast<const std::uint8_t*>(icc.data());
    if (bytes != nullptr) profile.icc.assign(bytes, bytes + icc.length());
  } catch (const Magick::Exception&) {
    profile = EmbeddedProfile();
  } catch (const std::bad_alloc&) {
    profile = EmbeddedProfile();
  }
  return profile;
}

}  // namespace lumivo
