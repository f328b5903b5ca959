#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "generator/picture_state.h"
#include "imaging/imaging_options.h"

namespace lumivo {

class Gallery;
class Picture;

// The build states of every picture of a gallery (as "Galerie aktualisieren" sees them), found
// on the thread pool, since the check looks at files and may read a source photo.
//
// Check copies the gallery on the calling (GUI) thread, so that the worker reads a gallery
// nothing changes, and numbers the check with a new generation. A result is delivered only
// while its generation is the newest: a later Check or Invalidate drops it, and stops the
// check it belongs to at the next picture. Destroying the checker does not wait either: a
// running check owns its copy, finishes on its own thread, and its result is dropped.
class PictureStateChecker : public QObject {
  Q_OBJECT

 public:
  // What one check found: the pictures of the checked gallery (as keys only, never read here)
  // and their states, in list order.
  struct Result {
    std::vector<const Picture*> pictures;
    std::vector<PictureState> states;
  };
  // Called on the checker's thread with each result of the newest generation.
  using Delivery = std::function<void(Result&& result)>;

  explicit PictureStateChecker(Delivery delivery, QObject* parent = nullptr);
  ~PictureStateChecker() override;

  // Starts a check of `gallery` with `options`, superseding every earlier one.
  void Check(const Gallery& gallery, const ImagingOptions& options);
  // Supersedes every earlier check with none.
  void Invalidate();
  // Whether a check of the newest generation runs.
  bool IsChecking() const { return checking_; }
  std::uint64_t Generation() const { return generation_; }

 private:
  struct Job;

  Delivery delivery_;
  std::uint64_t generation_ = 0;
  bool checking_ = false;
  std::shared_ptr<Job> running_;
};

}  // namespace lumivo
