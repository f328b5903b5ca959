#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QtConcurrent/QtConcurrentRun>
#include <cstdint>
#include <functional>

namespace lumivo {

// Runs reads for the user-interface thread on the worker pool where only the latest request
// counts: a newer Start, or Drop, supersedes every earlier one, whose result is then discarded
// when it arrives. `work` runs on a worker thread and must not throw nor touch the document
// (give it copies); `done` runs on the thread of this object.
class LatestTask : public QObject {
  Q_OBJECT

 public:
  explicit LatestTask(QObject* parent = nullptr);

  template <typename Result>
  void Start(std::function<Result()> work, std::function<void(Result&)> done) {
    const std::uint64_t generation = ++generation_;
    auto* watcher = new QFutureWatcher<Result>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation, done] {
      watcher->deleteLater();
      if (generation != generation_) return;
      Result result = watcher->result();
      done(result);
      emit delivered();
    });
    watcher->setFuture(QtConcurrent::run(std::move(work)));
  }

  // Whatever is still on its way is discarded.
  void Drop();

 signals:
  // The latest request's result was handed to its `done`.
  void delivered();

 private:
  std::uint64_t generation_ = 0;
};

}  // namespace lumivo
