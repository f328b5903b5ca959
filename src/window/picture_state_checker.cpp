/*
 * Runs the build-state check of a whole gallery on the thread pool and hands the result back
 * through the QFutureWatcher's finished signal on the checker's thread. Check copies the gallery
 * into a Job that the worker shares, raises the generation, and connects a watcher that delivers
 * only while that generation is still the newest. Invalidate raises the generation and sets the
 * running job's cancel flag, which the worker tests before each picture.
 */
#include "window/picture_state_checker.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <atomic>
#include <optional>

#include "gallery/gallery.h"
#include "gallery/gallery_copy.h"

namespace lumivo {

// What a worker reads, owned by the worker as long as it runs.
struct PictureStateChecker::Job {
  std::unique_ptr<Gallery> gallery;
  ImagingOptions options;
  std::atomic<bool> cancelled{false};
};

PictureStateChecker::PictureStateChecker(Delivery delivery, QObject* parent)
    : QObject(parent), delivery_(std::move(delivery)) {}

PictureStateChecker::~PictureStateChecker() { Invalidate(); }

void PictureStateChecker::Invalidate() {
  // Raising the generation makes every watcher already connected drop its result; the cancel flag
  // stops that job's worker before its next picture.
  ++generation_;
  checking_ = false;
  if (running_) running_->cancelled = true;
  running_.reset();
}

void PictureStateChecker::Check(const Gallery& gallery, const ImagingOptions& options) {
  Invalidate();
  auto job = std::make_shared<Job>();
  // The worker reads only this copy, so the caller's gallery can change or go away while the check
  // runs.
  job->gallery = CopyWithoutMiniThumbnails(gallery);
  job->options = options;
  // The keys point into the caller's gallery, not into the copy; they pair with the states by
  // position.
  std::vector<const Picture*> pictures;
  pictures.reserve(static_cast<std::size_t>(gallery.Count()));
  for (const Picture* picture : gallery.Images()) pictures.push_back(picture);

  using Outcome = std::optional<std::vector<PictureState>>;
  auto* watcher = new QFutureWatcher<Outcome>(this);
  connect(watcher, &QFutureWatcher<Outcome>::finished, this,
          [this, watcher, generation = generation_, pictures = std::move(pictures)]() mutable {
            watcher->deleteLater();
            // A later Check or Invalidate raised the generation: running_ and checking_ now belong
            // to the newer check, so this result is dropped untouched.
            if (generation != generation_) return;
            checking_ = false;
            running_.reset();
            Outcome states = watcher->result();
            // A check that failed (out of memory) shows no states rather than wrong ones.
            if (!states) pictures.clear();
            delivery_(Result{std::move(pictures),
                             std::move(states).value_or(std::vector<PictureState>{})});
          });
  running_ = job;
  checking_ = true;
  watcher->setFuture(QtConcurrent::run([job]() -> Outcome {
    try {
      std::vector<PictureState> states;
      states.reserve(static_cast<std::size_t>(job->gallery->Count()));
      for (const Picture* picture : job->gallery->Images()) {
        if (job->cancelled.load(std::memory_order_relaxed)) return std::nullopt;
        states.push_back(CheckPicture(*job->gallery, *picture, job->options, BuildMode::Update));
      }
      return states;
    } catch (...) {
      return std::nullopt;
    }
  }));
}

}  // namespace lumivo
