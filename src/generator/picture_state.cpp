#include "generator/picture_state.h"

#include <filesystem>
#include <string>

#include "foundation/file_helpers.h"
#include "gallery/gallery.h"
#include "generator/picture_writer.h"

namespace lumivo {

namespace {

// A folder of the same name is no picture file.
bool IsExistingFile(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

OutputState Outdated(OutdatedReason reason) { return {BuildState::Outdated, reason, std::nullopt}; }

OutputState Current() { return {BuildState::Current, OutdatedReason::None, std::nullopt}; }

// What "Galerie vervollständigen" decides for a thumbnail.
OutputState CompleteThumbnail(const Picture& p, const std::string& thumbs_dir) {
  const std::string& name = p.dest_thumb_filename;
  if (p.last_thumb_width == 0 || p.last_thumb_height == 0) {
    if (p.last_thumb_filename.empty() && !p.last_thumb_fingerprint.IsSet()) return {};
    return Outdated(OutdatedReason::SizeUnknown);
  }
  if (name != p.last_thumb_filename) return Outdated(OutdatedReason::FileRenamed);
  if (!IsExistingFile(thumbs_dir + name)) return Outdated(OutdatedReason::FileMissing);
  return Current();
}

// What "Galerie vervollständigen" decides for a gallery picture. One without a destination name
// counts as current once its size is recorded, as it always has.
OutputState CompleteImage(const Picture& p, const std::string& images_dir) {
  const std::string& name = p.dest_img_filename;
  if (p.last_image_width == 0 || p.last_image_height == 0) {
    if (p.last_image_filename.empty() && !p.last_image_fingerprint.IsSet()) return {};
    return Outdated(OutdatedReason::SizeUnknown);
  }
  if (name.empty()) return Current();
  if (name != p.last_image_filename) return Outdated(OutdatedReason::FileRenamed);
  const std::string path = images_dir + name;
  if (!IsExistingFile(path)) return Outdated(OutdatedReason::FileMissing);
  if (FileSize64(path) != p.last_image_filesize) return Outdated(OutdatedReason::FileChanged);
  return Current();
}

// The source is looked at once for both files when both were made from the same reading of it.
class SourceLook {
 public:
  explicit SourceLook(const std::string& path) : path_(path) {}

  SourceCheck Check(const FileFingerprint& recorded, std::optional<SourceStamp>& restamp) {
    if (!last_ || !SameSource(*last_, recorded)) {
      result_ = CheckSource(path_, recorded, &now_);
      last_ = recorded;
    }
    if (result_ == SourceCheck::Touched) restamp = now_;
    return result_;
  }

 private:
  static bool SameSource(const FileFingerprint& a, const FileFingerprint& b) {
    return a.source_size == b.source_size && a.source_time == b.source_time &&
           a.source_hash == b.source_hash;
  }

  const std::string& path_;
  std::optional<FileFingerprint> last_;
  SourceCheck result_ = SourceCheck::Same;
  SourceStamp now_;
};

// Refines the state Complete gave a file that has a fingerprint. A file Complete finds outdated
// is made anew anyway: only a changed setting may name the cause better than a size record of
// 0 does (a rotation chosen in the window resets it), and its source is not read for that.
void CheckFingerprint(OutputState& state, const FileFingerprint& recorded,
                      const std::string& digest_now, SourceLook& source) {
  const bool vague =
      state.state == BuildState::Outdated && state.reason == OutdatedReason::SizeUnknown;
  if (state.state != BuildState::Current && !vague) return;
  if (const std::optional<SettingsPart> part = FirstChangedPart(recorded.settings, digest_now)) {
    state = Outdated(ReasonOf(*part));
    return;
  }
  if (vague) return;
  switch (source.Check(recorded, state.restamp)) {
    case SourceCheck::Same:
    case SourceCheck::Touched:
      break;
    case SourceCheck::Changed:
      state = Outdated(OutdatedReason::SourceChanged);
      break;
    case SourceCheck::Missing:
      state = Outdated(OutdatedReason::SourceMissing);
      break;
  }
}

}  // namespace

OutdatedReason ReasonOf(SettingsPart part) {
  return static_cast<OutdatedReason>(static_cast<int>(OutdatedReason::Rotation) +
                                     static_cast<int>(part));
}

BuildState PictureState::Overall() const {
  if (thumbnail.state == image.state) return thumbnail.state;
  return BuildState::Outdated;
}

PictureState CheckPicture(const Gallery& gallery, const Picture& picture,
                          const ImagingOptions& options, BuildMode mode) {
  PictureState state;
  state.thumbnail = CompleteThumbnail(picture, gallery.ThumbsDir());
  state.image = CompleteImage(picture, gallery.ImagesDir());
  if (mode != BuildMode::Update) return state;
  if (!picture.last_thumb_fingerprint.IsSet() && !picture.last_image_fingerprint.IsSet()) {
    return state;
  }
  PictureBuildRecord names;
  names.image_name = picture.dest_img_filename;
  names.thumb_name = picture.dest_thumb_filename;
  PictureJob job = MakePictureJob(gallery, picture, names);
  ApplyImagingOptions(job, options);
  SourceLook source(picture.filename);
  if (picture.last_thumb_fingerprint.IsSet()) {
    // The size the last build loaded the source at, as the thumbnail's digest was made with it.
    const Size original{picture.original_width, picture.original_height};
    CheckFingerprint(state.thumbnail, picture.last_thumb_fingerprint,
                     ThumbnailSettingsDigest(job, gallery, original), source);
  }
  if (picture.last_image_fingerprint.IsSet()) {
    CheckFingerprint(state.image, picture.last_image_fingerprint, ImageSettingsDigest(job, gallery),
                     source);
  }
  return state;
}

}  // namespace lumivo
