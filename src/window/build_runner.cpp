#include "window/build_runner.h"

#include <QtConcurrent/QtConcurrentRun>

#include "gallery/gallery.h"
#include "generator/picture_variants.h"
#include "window/image_view.h"
#include "window/progress_dialog.h"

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

BuildRunner::BuildRunner(QObject* parent) : QObject(parent) {
  connect(&watcher_, &QFutureWatcher<BuildOutcome>::finished, this, &BuildRunner::JobEnded);
}

BuildRunner::~BuildRunner() {
  if (job_) job_->Cancel();
  watcher_.waitForFinished();
}

void BuildRunner::Start(QWidget* window, Gallery& gallery, BuildMode mode,
                        const BuildOptions& options) {
  if (job_) return;
  dialog_ = std::make_unique<ProgressDialog>(window);
  ProgressDialog* dialog = dialog_.get();
  progress_ =
      std::make_unique<BuildProgress>(mode, gallery.Count(), !GalleryVariants(gallery).empty());
  BuildProgress* progress = progress_.get();
  connect(
      this, &BuildRunner::eventReported, dialog,
      [dialog, progress](const BuildEvent& event, const QImage& thumbnail) {
        dialog->ShowEvent(event, thumbnail, progress->Advance(event));
      },
      Qt::QueuedConnection);
  job_ =
      std::make_unique<BuildJob>(gallery, mode, options, [this, &gallery](const BuildEvent& event) {
        emit eventReported(event, MiniThumbnailImage(gallery, event.picture));
      });
  BuildJob* job = job_.get();
  connect(dialog, &ProgressDialog::cancelRequested, this, [job] { job->Cancel(); });
  dialog->show();
  emit progressShown(dialog);
  // The end of the job is posted after everything the job posted before it.
  watcher_.setFuture(QtConcurrent::run([job] { return job->Run(); }));
}

void BuildRunner::JobEnded() {
  const BuildOutcome outcome = watcher_.result();
  job_.reset();
  dialog_.reset();
  progress_.reset();
  emit finished(outcome);
}

}  // namespace lumivo
