#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>

#include "app/build_tally.h"
#include "generator/build_options.h"
#include "generator/build_run.h"

namespace lumivo {

class Gallery;

// What one build did.
struct BuildOutcome {
  bool cancelled = false;  // the user cancelled the run
  bool changed = false;    // the run changed stored fields of the document
  BuildTally tally{};      // what it could not do
  // Set when the run ended early (a template or page it could not handle): the reason, empty
  // when the exception gave none.
  std::optional<std::string> failure{};

  // Ran to its end and did everything: only then the browser may show the result.
  bool Succeeded() const { return !cancelled && !failure && !tally.HasErrors(); }
};

// One build of a gallery with its checks already passed (CheckBuild), to be run on any thread
// while nothing else touches the gallery. It counts the errors its events report and stops at
// the next event once cancelled.
class BuildJob {
 public:
  // Receives every event on the thread that runs the job.
  using EventSink = std::function<void(const BuildEvent& event)>;

  // The gallery is not owned and must outlive the job; `options` are read beforehand by the
  // front end. The tally is made from the gallery as it is now.
  BuildJob(Gallery& gallery, BuildMode mode, BuildOptions options, EventSink on_event);

  // From any thread: the run stops at its next event.
  void Cancel() { cancel_requested_ = true; }

  // Runs MakeGallery on the calling thread. Never throws: an exception that ends the run becomes
  // the outcome's failure.
  BuildOutcome Run();

 private:
  Gallery& gallery_;
  BuildMode mode_;
  BuildOptions options_;
  EventSink on_event_;
  std::atomic<bool> cancel_requested_ = false;
};

}  // namespace lumivo
