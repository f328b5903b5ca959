#include "app/build_progress.h"

#include <algorithm>

namespace lumivo {

BuildProgress::BuildProgress(BuildMode mode, int picture_count, bool writes_variants)
    : picture_count_(std::max(picture_count, 1)) {
  // Shares after the build's times on camera photos: decoding and resampling make a JPEG cost
  // most; an AVIF encoder takes several times as long again; metadata and pages are quick.
  if (mode == BuildMode::HtmlOnly) {
    share_[kMetadata] = 30;
    share_[kPages] = 70;
  } else if (writes_variants) {
    share_[kMetadata] = 5;
    share_[kJpeg] = 25;
    share_[kVariants] = 60;
    share_[kPages] = 10;
  } else {
    share_[kMetadata] = 10;
    share_[kJpeg] = 80;
    share_[kPages] = 10;
  }
}

BuildProgress::Pass BuildProgress::PassOf(const BuildEvent& event) {
  switch (event.step) {
    case BuildStep::ReadMetadata:
      return kMetadata;
    case BuildStep::WriteThumbnail:
    case BuildStep::WriteImage:
    case BuildStep::ReadError:
    case BuildStep::WriteError:
    case BuildStep::ColourWarning:
      return event.variant ? kVariants : kJpeg;
    case BuildStep::WritePage:
    case BuildStep::WriteIndexPage:
    case BuildStep::PageError:
      break;
  }
  return kPages;
}

int BuildProgress::Advance(const BuildEvent& event) {
  const Pass pass = PassOf(event);
  int start = 0;
  for (int before = kMetadata; before < pass; ++before) start += share_[before];
  // Index pages come before the picture pages and have no picture: the start of the pass.
  const int done = std::clamp(event.picture, 0, picture_count_);
  percent_ = std::max(percent_, start + share_[pass] * done / picture_count_);
  return percent_;
}

}  // namespace lumivo
