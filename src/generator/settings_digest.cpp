/*
 * Builds the per-part settings texts of a gallery picture and of its thumbnail, turns them into
 * digests, and compares two digests part by part. ImageSettingsText and ThumbnailSettingsText
 * answer Size, Quality, Sharpening and CopyRule themselves and hand the other parts to SharedText,
 * so both digests agree on those. Digest asks a text function for each SettingsPart in enum order
 * and joins the first 8 characters of each part's hash with "-". Parts splits such a string back,
 * and FirstChangedPart walks the two split lists side by side.
 */
#include "generator/settings_digest.h"

#include <algorithm>
#include <vector>

#include "foundation/content_hash.h"
#include "gallery/gallery.h"
#include "generator/picture_writer.h"

namespace lumivo {

namespace {

// A box 800 wide and 600 high gives "800x600".
std::string SizeText(Size size) {
  return std::to_string(size.width) + "x" + std::to_string(size.height);
}

std::string_view Flag(bool on) { return on ? "1" : "0"; }

// The part texts the gallery picture and the thumbnail share.
std::string SharedText(const PictureJob& job, const Gallery& gallery, SettingsPart part) {
  // The four parts listed last have no shared text; the callers answer them before falling
  // through, and here they give the empty text.
  switch (part) {
    case SettingsPart::Rotation:
      return std::to_string(job.rotate);
    case SettingsPart::ColourManagement:
      return std::string(Flag(job.colour_management));
    case SettingsPart::Formats: {
      std::string text = NormalizedWebFormats(gallery.web_formats);
      // A normalized format text T becomes "T 2x" with hidpi; with no formats it becomes just
      // "2x".
      if (gallery.hidpi) text += text.empty() ? "2x" : " 2x";
      return text;
    }
    case SettingsPart::Imaging:
      // Raising kImagingVersion changes this text and so the Imaging part of every digest.
      return std::to_string(kImagingVersion) + " " + std::string(Flag(job.shrink_on_load)) + " " +
             std::string(Flag(job.optimize_jpeg));
    case SettingsPart::Size:
    case SettingsPart::Quality:
    case SettingsPart::Sharpening:
    case SettingsPart::CopyRule:
      break;
  }
  return {};
}

template <typename TextOf>
std::string Digest(const TextOf& text_of) {
  std::string digest;
  // The loop turns 0 to kSettingsPartCount - 1 into enum values, so it relies on the enum running
  // from 0 without gaps. With 8 parts and 8-digit groups a digest is 8 × 8 characters plus 7
  // dashes, 71 in all.
  for (int i = 0; i < kSettingsPartCount; ++i) {
    if (i > 0) digest += '-';
    digest += ContentHash(text_of(static_cast<SettingsPart>(i))).substr(0, 8);
  }
  return digest;
}

std::vector<std::string_view> Parts(std::string_view digest) {
  std::vector<std::string_view> parts;
  // An empty digest yields no parts rather than one empty part, so it differs from any non-empty
  // digest in Rotation.
  if (digest.empty()) return parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t dash = digest.find('-', start);
    // On the last part dash is npos, and the length dash - start wraps around; substr clamps it to
    // the rest of the string. For example, "a-" gives "a" and "".
    parts.push_back(digest.substr(start, dash - start));
    if (dash == std::string_view::npos) return parts;
    start = dash + 1;
  }
}

}  // namespace

std::string ImageSettingsText(const PictureJob& job, const Gallery& gallery, SettingsPart part) {
  switch (part) {
    case SettingsPart::Size:
      return SizeText(job.image_box);
    case SettingsPart::Quality:
      return std::to_string(job.image_quality);
    case SettingsPart::Sharpening:
      return std::string(Flag(job.sharpen_image));
    case SettingsPart::CopyRule:
      return std::string(Flag(job.only_copy));
    default:
      return SharedText(job, gallery, part);
  }
}

std::string ThumbnailSettingsText(const PictureJob& job, const Gallery& gallery, Size original,
                                  SettingsPart part) {
  switch (part) {
    case SettingsPart::Size: {
      std::string text = SizeText(job.thumb_box);
      // A thumbnail made beside an encoded gallery picture may depend on that picture's size
      // (whether it does is the Imaging part's "Shrink On Load").
      if (const Size basis = ThumbnailBasis(job, original); basis != Size{}) {
        text += " " + SizeText(basis);
      }
      return text;
    }
    case SettingsPart::Quality:
      return std::to_string(job.thumb_quality);
    case SettingsPart::Sharpening:
      return std::string(Flag(job.sharpen_thumbnail));
    case SettingsPart::CopyRule:
      // A thumbnail is never a copy; whether the gallery picture is decides its basis (Size).
      return "-";
    default:
      return SharedText(job, gallery, part);
  }
}

std::string ImageSettingsDigest(const PictureJob& job, const Gallery& gallery) {
  return Digest([&](SettingsPart part) { return ImageSettingsText(job, gallery, part); });
}

std::string ThumbnailSettingsDigest(const PictureJob& job, const Gallery& gallery, Size original) {
  return Digest(
      [&](SettingsPart part) { return ThumbnailSettingsText(job, gallery, original, part); });
}

std::optional<SettingsPart> FirstChangedPart(std::string_view recorded, std::string_view current) {
  const std::vector<std::string_view> before = Parts(recorded);
  const std::vector<std::string_view> now = Parts(current);
  // The walk covers the longer list, so a missing entry counts as a change. Seven recorded parts
  // equal to the first seven current ones give index 7, Imaging.
  const std::size_t count = std::max(before.size(), now.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (i < before.size() && i < now.size() && before[i] == now[i]) continue;
    // An index past the known parts is clamped to the last one. Ten recorded parts against eight
    // current, with the first eight equal, give index 8, which is reported as Imaging.
    return static_cast<SettingsPart>(std::min<std::size_t>(i, kSettingsPartCount - 1));
  }
  return std::nullopt;
}

}  // namespace lumivo
