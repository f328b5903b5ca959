#pragma once

#include "generator/build_event.h"
#include "generator/build_run.h"

namespace lumivo {

// A build's progress as one bar over its passes: the metadata of every picture, the JPEG
// thumbnails and pictures, their AVIF, WebP and double-size copies where the gallery wants them,
// then the pages. Each pass has a share of the bar by what it usually costs, so the bar runs
// once from 0 to 100 instead of starting over with every pass, and it never goes back.
class BuildProgress {
 public:
  BuildProgress(BuildMode mode, int picture_count, bool writes_variants);

  // The percentage after `event`.
  int Advance(const BuildEvent& event);

 private:
  enum Pass { kMetadata, kJpeg, kVariants, kPages, kPassCount };

  static Pass PassOf(const BuildEvent& event);

  int picture_count_;
  int share_[kPassCount] = {};  // percent of the bar per pass
  int percent_ = 0;
};

}  // namespace lumivo
