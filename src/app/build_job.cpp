/*
 * Runs one build and gathers its outcome. Every event goes through a handler that tallies it,
 * forwards it, and turns a pending Cancel into the build's cancel flag.
 */
#include "app/build_job.h"

#include <exception>

#include "gallery/gallery.h"

namespace lumivo {

BuildJob::BuildJob(Gallery& gallery, BuildMode mode, BuildOptions options, EventSink on_event)
    : gallery_(gallery),
      mode_(mode),
      options_(std::move(options)),
      on_event_(std::move(on_event)) {}

BuildOutcome BuildJob::Run() {
  BuildOutcome outcome{.tally = BuildTally(gallery_)};
  const BuildEventHandler report = [&](const BuildEvent& event, bool& cancel) {
    outcome.tally.Count(event);
    if (on_event_) on_event_(event);
    if (cancel_requested_) cancel = true;
    if (cancel) outcome.cancelled = true;
  };
  try {
    outcome.changed = MakeGallery(gallery_, mode_, options_, report);
  } catch (const std::exception& error) {
    outcome.failure = error.what();
  } catch (...) {
    // An exception of any other type still counts as a failure, with an empty reason.
    outcome.failure = std::string();
  }
  return outcome;
}

}  // namespace lumivo
