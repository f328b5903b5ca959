#include "window/build_runner.h"

#include <atomic>

#include "gallery/gallery.h"
#include "generator/build_run.h"
#include "window/image_view.h"
#include "window/progress_dialog.h"
#include "window/worker.h"

namespace lumivo {

namespace {

// The mini-thumbnail as an image of its own: it is made on the worker, which may read the
// gallery, and shown on the GUI thread, which may not while the build runs.
QImage MiniThumbnailImage(const Gallery& gallery, int index) {
  if (index < 0 || index >= gallery.Count()) return {};
  const Picture* picture = gallery.ImageAt(index);
  if (!picture || !picture->MiniThumbnail || picture->MiniThumbnail->empty()) return {};
  return BitmapImage(*picture->MiniThumbnail);
}

}  // namespace

BuildOutcome BuildRunner::Run(QWidget* window, Gallery& gallery, BuildMode mode,
                              const BuildOptions& options) {
  ProgressDialog dialog(window);
  std::atomic<bool> cancel_requested = false;
  connect(&dialog, &ProgressDialog::cancelRequested, &dialog,
          [&cancel_requested] { cancel_requested = true; });
  const int picture_count = gallery.Count();
  connect(
      this, &BuildRunner::eventReported, &dialog,
      [&dialog, picture_count](const BuildEvent& event, const QImage& thumbnail) {
        dialog.ShowEvent(event, thumbnail, picture_count);
      },
      Qt::QueuedConnection);
  dialog.show();
  emit progressShown(&dialog);

  BuildOutcome outcome;
  const BuildEventHandler report = [&](const BuildEvent& event, bool& cancel) {
    emit eventReported(event, MiniThumbnailImage(gallery, event.picture));
    if (cancel_requested) cancel = true;
    if (cancel) outcome.cancelled = true;
  };
  // The window goes with this scope, and its connections with it, also when the build throws.
  RunOnWorker([&] { outcome.changed = MakeGallery(gallery, mode, options, report); });
  dialog.hide();
  return outcome;
}

}  // namespace lumivo
