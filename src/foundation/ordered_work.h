#pragma once

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace lumivo {

// The most threads RunOrdered starts.
inline constexpr int kMaxOrderedWorkers = 64;

namespace ordered_work_detail {

// The shared state of one parallel run. Workers take jobs in list order, but only a few ahead of
// the next one to commit, so a stopped run wastes little work and memory stays bounded.
template <typename Result>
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

  void Deliver(int index, Result result) {
    {
      const std::lock_guard lock(mutex_);
      results_[static_cast<std::size_t>(index)] = std::move(result);
    }
    changed_.notify_all();
  }

  // Waits for the result of job `index`, the next one to commit.
  Result Await(int index) {
    std::unique_lock lock(mutex_);
    auto& slot = results_[static_cast<std::size_t>(index)];
    changed_.wait(lock, [&] { return slot.has_value(); });
    Result result = std::move(*slot);
    slot.reset();
    next_commit_ = index + 1;
    lock.unlock();
    changed_.notify_all();
    return result;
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
  std::vector<std::optional<Result>> results_;
};

}  // namespace ordered_work_detail

// Runs `count` jobs on `workers` threads and hands each result to `commit` on the calling
// thread, strictly in the order 0, 1, 2, ...: whatever commit does happens exactly as in a run on
// one thread, and the outcome does not depend on the number of workers. `prepare(index, state)`
// runs on the worker threads, each with its own default-constructed State (scratch memory kept
// from one job to the next), and must not throw. When `commit(index, Result&&)` returns false, no
// further job is started, the jobs already started are waited for and dropped, and the function
// returns. With one worker everything runs on the calling thread.
template <typename Result, typename State, typename Prepare, typename Commit>
void RunOrdered(int count, int workers, const Prepare& prepare, const Commit& commit) {
  workers = std::clamp(std::min(workers, count), 1, kMaxOrderedWorkers);
  if (workers == 1) {
    State state;
    for (int index = 0; index < count; ++index) {
      if (!commit(index, Result(prepare(index, state)))) return;
    }
    return;
  }
  ordered_work_detail::OrderedRun<Result> run(count, workers);
  std::vector<std::jthread> threads;
  // Declared after the threads so that it runs first on every way out (commit throwing, a
  // thread that cannot be started): the workers stop taking jobs before they are joined.
  struct StopOnExit {
    ordered_work_detail::OrderedRun<Result>& run;
    ~StopOnExit() { run.Stop(); }
  } const stop_on_exit{run};
  for (int i = 0; i < workers; ++i) {
    threads.emplace_back([&run, &prepare] {
      State state;
      for (int index = run.Take(); index >= 0; index = run.Take()) {
        run.Deliver(index, prepare(index, state));
      }
    });
  }
  for (int index = 0; index < count; ++index) {
    if (!commit(index, run.Await(index))) return;
  }
}

}  // namespace lumivo
