#include "window/worker.h"

#include <QEventLoop>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>

namespace lumivo {

void RunOnWorker(const std::function<void()>& work) {
  std::exception_ptr error;
  QFutureWatcher<void> watcher;
  QEventLoop loop;
  QObject::connect(&watcher, &QFutureWatcher<void>::finished, &loop, &QEventLoop::quit);
  watcher.setFuture(QtConcurrent::run([&] {
    try {
      work();
    } catch (...) {
      error = std::current_exception();
    }
  }));
  // The end of the work is posted after everything the work posted before it.
  loop.exec();
  if (error) std::rethrow_exception(error);
}

}  // namespace lumivo
