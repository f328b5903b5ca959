#include "generator/picture_step.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace lumivo {

namespace {

// The shared state of one parallel run. Workers take jobs in list order, but only a few ahead of
// the next one to commit, so a cancelled run wastes little work and memory stays bounded.
class OrderedRun {
 public:
  OrderedRun(int count, int workers)
      : count_(count), look_ahead_(2 * workers), results_(static_cast<std::size_t>(count)) {}

  // The next job for a worker, or -1 when there is none left or the run stopped.
  int Take() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] {
      return stopped_ || next_start_ >= count_ || next_start_ < next_commit_ + look_ahead_;
    });
    if (stopped_ || next_start_ >= count_) return -1;
    return next_start_++;
  }

  void Deliver(int index, PreparedPicture prepared) {
    {
      const std::lock_guard lock(mutex_);
      results_[static_cast<std::size_t>(index)] = std::move(prepared);
    }
    changed_.notify_all();
  }

  // Waits for the result of job `index`, the next one to commit.
  PreparedPicture Await(int index) {
    std::unique_lock lock(mutex_);
    auto& slot = results_[static_cast<std::size_t>(index)];
    changed_.wait(lock, [&] { return slot.has_value(); });
    PreparedPicture prepared = std::move(*slot);
    slot.reset();
    next_commit_ = index + 1;
    lock.unlock();
    changed_.notify_all();
    return prepared;
  }

  void Stop() {
    {
      const std::lock_guard lock(mutex_);
      stopped_ = true;
    }
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  const int count_;
  const int look_ahead_;
  int next_start_ = 0;
  int next_commit_ = 0;
  bool stopped_ = false;
  std::vector<std::optional<PreparedPicture>> results_;
};

PreparedPicture PrepareSafely(
    const std::function<PreparedPicture(int index, SourcePicture& source)>& prepare, int index,
    SourcePicture& source) {
  try {
    return prepare(index, source);
  } catch (...) {
    // An escaping exception would end the program from a worker thread; what could not be
    // made counts as a picture that could not be read.
    PreparedPicture failed;
    failed.read_failed = true;
    return failed;
  }
}

}  // namespace

void RunPictureStep(int count, int workers,
                    const std::function<PreparedPicture(int index, SourcePicture& source)>& prepare,
                    const std::function<bool(int index, const PreparedPicture& prepared)>& commit) {
  workers = std::clamp(std::min(workers, count), 1, kMaxPictureWorkers);
  if (workers == 1) {
    SourcePicture source;
    for (int index = 0; index < count; ++index) {
      if (!commit(index, PrepareSafely(prepare, index, source))) return;
    }
    return;
  }
  OrderedRun run(count, workers);
  std::vector<std::jthread> threads;
  // Declared after the threads so that it runs first on every way out (commit throwing, a
  // thread that cannot be started): the workers stop taking jobs before they are joined.
  struct StopOnExit {
    OrderedRun& run;
    ~StopOnExit() { run.Stop(); }
  } const stop_on_exit{run};
  for (int i = 0; i < workers; ++i) {
    threads.emplace_back([&run, &prepare] {
      SourcePicture source;
      for (int index = run.Take(); index >= 0; index = run.Take()) {
        run.Deliver(index, PrepareSafely(prepare, index, source));
      }
    });
  }
  for (int index = 0; index < count; ++index) {
    if (!commit(index, run.Await(index))) return;
  }
}

}  // namespace lumivo
