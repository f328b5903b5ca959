/*
 * Runs one piece of work at a time on the thread pool while the owner's top-level window is
 * disabled and a SimpleProgressDialog shows its reports. The watcher's finished signal calls End
 * on the GUI thread, which deletes the dialog, re-enables the window and passes the cancel flag
 * and any caught exception to Finish.
 */
#include "window/progress_job.h"

#include <QWidget>
#include <QtConcurrent/QtConcurrentRun>

#include "window/simple_progress_dialog.h"

namespace lumivo {

ProgressJob::ProgressJob(QWidget& owner) : QObject(&owner), owner_(owner) {
  connect(&watcher_, &QFutureWatcher<void>::finished, this, &ProgressJob::End);
}

ProgressJob::~ProgressJob() {
  if (!watcher_.isRunning()) return;
  // Disconnecting first keeps End, and so Finish, from running for a job that is being torn down.
  watcher_.disconnect(this);
  if (dialog_) dialog_->reject();
  watcher_.waitForFinished();
}

bool ProgressJob::Start(std::function<void(const Report&)> work, Finish finish) {
  if (Running()) return false;
  finish_ = std::move(finish);
  error_ = nullptr;
  disabled_ = owner_.window();
  disabled_->setEnabled(false);
  SimpleProgressDialog* dialog = new SimpleProgressDialog(disabled_);
  dialog_ = dialog;
  dialog->show();
  // The dialog lives until End, which runs only after the work has returned.
  const Report report = [dialog](const QString& text) {
    dialog->Report(text);
    return !dialog->Cancelled();
  };
  watcher_.setFuture(QtConcurrent::run([this, work = std::move(work), report] {
    try {
      work(report);
    } catch (...) {
      error_ = std::current_exception();
    }
  }));
  return true;
}

void ProgressJob::End() {
  const bool cancelled = dialog_ && dialog_->Cancelled();
  delete dialog_;
  if (disabled_) disabled_->setEnabled(true);
  // Moved out and cleared before the call, so a Finish that starts a new job keeps that job's own
  // finish_.
  Finish finish = std::move(finish_);
  finish_ = nullptr;
  if (finish) finish(cancelled, error_);
  error_ = nullptr;
  emit finished();
}

}  // namespace lumivo
