#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <exception>
#include <functional>

class QWidget;

namespace lumivo {

class SimpleProgressDialog;

// Long work of a window command (adding pictures, reading a folder, remaking the
// mini-thumbnails) on a worker thread under the small progress window. The owner's window is
// disabled
// while it runs, so that no command and no close touches the document meanwhile, but its event
// loop goes on: it repaints, and the progress window's "Abbrechen" works. One job at a time.
class ProgressJob : public QObject {
  Q_OBJECT

 public:
  // Shows `text` in the progress window; false once the user cancelled. Safe on any thread.
  using Report = std::function<bool(const QString& text)>;
  // Runs on the GUI thread when the work has ended: whether the user cancelled, and what the
  // work threw (null when nothing).
  using Finish = std::function<void(bool cancelled, std::exception_ptr error)>;

  explicit ProgressJob(QWidget& owner);
  // A job still running is cancelled and waited for; its Finish does not run.
  ~ProgressJob() override;

  bool Running() const { return watcher_.isRunning(); }
  // Starts `work` unless a job runs (then false). `work` must not touch what the GUI thread
  // changes meanwhile; what it makes goes into the document in `finish`.
  bool Start(std::function<void(const Report&)> work, Finish finish);

 signals:
  // The job ended and its Finish ran.
  void finished();

 private:
  void End();

  QWidget& owner_;
  QPointer<QWidget> disabled_;
  QFutureWatcher<void> watcher_;
  QPointer<SimpleProgressDialog> dialog_;
  Finish finish_;
  std::exception_ptr error_;
};

}  // namespace lumivo
