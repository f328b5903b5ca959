#include "window/superseding_worker.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>
#include <utility>

namespace lumivo {

SupersedingWorker::SupersedingWorker(QObject* parent)
    : QObject(parent), watcher_(std::make_unique<QFutureWatcher<Outcome>>()) {
  connect(watcher_.get(), &QFutureWatcher<Outcome>::finished, this, &SupersedingWorker::Finished);
}

// The watcher goes first and takes its connection along; the future keeps the running work's
// state alive until the work ends.
SupersedingWorker::~SupersedingWorker() = default;

void SupersedingWorker::SetErrorHandler(std::function<void(const std::string&)> on_error) {
  on_error_ = std::move(on_error);
}

void SupersedingWorker::Request(Work work) {
  if (running_) {
    superseded_ = true;
    waiting_ = std::move(work);
    return;
  }
  Start(std::move(work));
  emit busyChanged(true);
}

void SupersedingWorker::Drop() {
  waiting_ = nullptr;
  superseded_ = running_;
}

bool SupersedingWorker::IsBusy() const { return running_; }

void SupersedingWorker::Start(Work work) {
  running_ = true;
  superseded_ = false;
  watcher_->setFuture(QtConcurrent::run([work = std::move(work)]() -> Outcome {
    try {
      return {work(), {}};
    } catch (const std::exception& error) {
      return {nullptr, error.what()};
    } catch (...) {
      return {nullptr, tr("Unbekannter Fehler").toStdString()};
    }
  }));
}

void SupersedingWorker::Finished() {
  const Outcome outcome = watcher_->result();
  running_ = false;
  if (superseded_ && waiting_) {
    Start(std::exchange(waiting_, nullptr));
    return;
  }
  if (superseded_) {
    emit busyChanged(false);
    return;
  }
  if (!outcome.error.empty()) {
    if (on_error_) on_error_(outcome.error);
  } else if (outcome.delivery) {
    outcome.delivery();
  }
  // Idle once the result is in place, unless handling it asked for more.
  if (!running_) emit busyChanged(false);
}

}  // namespace lumivo
