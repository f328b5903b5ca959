#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <string>

template <typename T>
class QFutureWatcher;

namespace lumivo {

// Runs requested work on the thread pool, one request at a time, and delivers only the newest
// request's result: a request made while another runs waits for it and replaces any request
// that waited before it; a result whose request was superseded in the meantime is dropped, so
// nothing older is ever shown after something newer. The GUI thread never waits for the work.
//
// Destroying the object does not wait either: work still running finishes on its own thread
// (it must own or share everything it touches) and its result is dropped.
class SupersedingWorker : public QObject {
  Q_OBJECT

 public:
  // What the work hands back: run on this object's thread when the result is still wanted.
  using Delivery = std::function<void()>;
  // Runs on a worker thread; may throw: the exception's message goes to the error handler.
  using Work = std::function<Delivery()>;

  explicit SupersedingWorker(QObject* parent = nullptr);
  ~SupersedingWorker() override;

  // `on_error` receives the message of a wanted request's exception on this object's thread.
  void SetErrorHandler(std::function<void(const std::string&)> on_error);

  // Supersedes every earlier request.
  void Request(Work work);
  // Supersedes every earlier request with none: nothing more is delivered until the next one.
  void Drop();

  // Whether work is running or waiting.
  bool IsBusy() const;

 signals:
  // IsBusy() changed; false comes after the last result was delivered.
  void busyChanged(bool busy);

 private:
  // What one run of the work gave: its delivery, or the message of what it threw.
  struct Outcome {
    Delivery delivery;
    std::string error;
  };

  void Start(Work work);
  void Finished();

  std::function<void(const std::string&)> on_error_;
  std::unique_ptr<QFutureWatcher<Outcome>> watcher_;
  Work waiting_;
  bool running_ = false;
  bool superseded_ = false;  // a request came after the running one
};

}  // namespace lumivo
