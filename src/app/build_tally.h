#pragma once

#include <set>
#include <string>
#include <vector>

#include "generator/build_event.h"

namespace lumivo {

class Gallery;

// One thing a build could not do: the event that said so.
struct BuildFailure {
  BuildStep step = BuildStep::ReadError;
  std::string file;   // the picture, page or template concerned; may be empty
  std::string error;  // the reason, in the words of the layer that found it
};

// Counts what went wrong in one build from its events, so that a front end can tell a build with
// errors from a success and say how much is missing.
class BuildTally {
 public:
  // For a build of `gallery`: a missing template stands for every page made from it.
  explicit BuildTally(const Gallery& gallery);
  // For a build that did not run.
  BuildTally() = default;

  // Takes one event of the build; only errors count.
  void Count(const BuildEvent& event);

  bool HasErrors() const { return !failures_.empty(); }
  // Pictures whose thumbnail or gallery picture was not made (each counted once).
  int FailedPictures() const { return static_cast<int>(failed_pictures_.size()); }
  // Index and picture pages that were not written.
  int FailedPages() const { return failed_pages_; }
  // Every error in the order of the build.
  const std::vector<BuildFailure>& Failures() const { return failures_; }

 private:
  int picture_count_ = 0;
  int index_page_count_ = 0;
  std::string index_template_;
  std::string page_template_;
  std::set<int> failed_pictures_;
  int failed_pages_ = 0;
  bool index_template_missing_ = false;
  std::vector<BuildFailure> failures_;
};

}  // namespace lumivo
