#pragma once

#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <memory>

#include "app/build_job.h"
#include "app/build_progress.h"
#include "generator/build_event.h"
#include "generator/build_options.h"

class QWidget;

namespace lumivo {

class Gallery;
class ProgressDialog;

// Runs one build at a time as a job on a worker thread while the progress window shows its
// events. Start returns at once; the events reach the window in order through queued signals,
// "Abbrechen" asks the job to stop at its next event, and `finished` comes last, on the GUI
// thread, after every event. The caller's event loop goes on as usual: the window repaints and
// stays responsive.
class BuildRunner : public QObject {
  Q_OBJECT

 public:
  explicit BuildRunner(QObject* parent = nullptr);
  // A build still running is cancelled and waited for.
  ~BuildRunner() override;

  // Starts building `gallery` with the options read beforehand on the GUI thread; nothing may
  // touch the gallery until `finished`. The progress window is centred on `window`. Ignored
  // while a build runs.
  void Start(QWidget* window, Gallery& gallery, BuildMode mode, const BuildOptions& options);
  bool IsRunning() const { return job_ != nullptr; }

 signals:
  // The progress window was shown; tests press its button from here.
  void progressShown(lumivo::ProgressDialog* dialog);
  // Emitted on the worker thread; received on the GUI thread.
  void eventReported(const lumivo::BuildEvent& event, const QImage& thumbnail);
  // The build has ended (also when cancelled or failed); the progress window is gone.
  void finished(const lumivo::BuildOutcome& outcome);

 private:
  void JobEnded();

  std::unique_ptr<ProgressDialog> dialog_;
  std::unique_ptr<BuildProgress> progress_;  // used on the GUI thread only
  std::unique_ptr<BuildJob> job_;
  QFutureWatcher<BuildOutcome> watcher_;
};

}  // namespace lumivo
