/*
 * Loads mini-thumbnails on a pool of one to four threads and hands each result to the delivery
 * callback on this object's thread. Request gives a key a fresh ticket and queues a job. A pool
 * task takes the newest job, loads it and posts the result back, where Deliver keeps it only if
 * the key's ticket still matches.
 */
#include "window/mini_thumbnail_loader.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "imaging/mini_thumbnail.h"
#include "imaging/source_picture.h"

namespace lumivo {

MiniThumbnailLoader::MiniThumbnailLoader(Delivery delivery, QObject* parent)
    : QObject(parent), delivery_(std::move(delivery)) {
  // Example: 8 ideal threads give 4; a count of 0 or -1 gives 1.
  pool_.setMaxThreadCount(std::clamp(QThread::idealThreadCount(), 1, 4));
}

MiniThumbnailLoader::~MiniThumbnailLoader() {
  {
    std::lock_guard lock(queue_mutex_);
    // The queue is emptied first, so tasks not yet started end at once and waitForDone waits only
    // for loads in flight.
    queue_.clear();
  }
  pool_.waitForDone();
}

void MiniThumbnailLoader::Request(const void* key, const std::string& path, int rotate) {
  std::lock_guard lock(queue_mutex_);
  const auto pending = pending_.find(key);
  if (pending != pending_.end()) {
    const auto queued = std::find_if(queue_.begin(), queue_.end(),
                                     [key](const Job& job) { return job.key == key; });
    // For the same picture and rotation no job is added; a job still queued moves to the back,
    // where it is served next.
    if (pending->second.path == path && pending->second.rotate == rotate) {
      if (queued != queue_.end()) {
        Job job = std::move(*queued);
        queue_.erase(queued);
        queue_.push_back(std::move(job));
      }
      return;
    }
    // For another picture the old queued job is dropped; a load already running is rejected later
    // by its ticket.
    if (queued != queue_.end()) queue_.erase(queued);
  }
  const std::uint64_t ticket = next_ticket_++;
  pending_[key] = {ticket, path, rotate};
  queue_.push_back({key, ticket, path, rotate, options_});
  // Past the cap the oldest job and its pending entry are dropped, so a later Request queues that
  // job anew.
  if (queue_.size() > kMaxQueued) {
    pending_.erase(queue_.front().key);
    queue_.pop_front();
  }
  pool_.start([this] { RunOneJob(); });
}

void MiniThumbnailLoader::RemoveQueued(const void* key) {
  std::lock_guard lock(queue_mutex_);
  std::erase_if(queue_, [key](const Job& job) { return job.key == key; });
}

void MiniThumbnailLoader::Forget(const void* key) {
  if (pending_.erase(key) > 0) RemoveQueued(key);
}

void MiniThumbnailLoader::ForgetAll() {
  pending_.clear();
  std::lock_guard lock(queue_mutex_);
  queue_.clear();
}

void MiniThumbnailLoader::WaitForIdle() { pool_.waitForDone(); }

// Each pool task serves the newest waiting job; tasks whose job fell off the queue find it
// empty and end.
void MiniThumbnailLoader::RunOneJob() {
  std::optional<Job> job;
  {
    std::lock_guard lock(queue_mutex_);
    if (queue_.empty()) return;
    job = std::move(queue_.back());
    queue_.pop_back();
  }
  thread_local SourcePicture source;
  auto loaded = std::make_shared<LoadedMiniThumbnail>();
  loaded->path = job->path;
  loaded->rotate = job->rotate;
  try {
    loaded->bitmap =
        LoadMiniThumbnail(source, job->path, job->rotate, job->options, loaded->original);
  } catch (const std::exception&) {
    // An unreadable picture gets no mini-thumbnail and no message.
    loaded->bitmap.reset();
  }
  QMetaObject::invokeMethod(
      this,
      [this, key = job->key, ticket = job->ticket, loaded] {
        Deliver(key, ticket, std::move(*loaded));
      },
      Qt::QueuedConnection);
}

void MiniThumbnailLoader::Deliver(const void* key, std::uint64_t ticket,
                                  LoadedMiniThumbnail&& loaded) {
  const auto pending = pending_.find(key);
  // Example: a key gets ticket 5, then ticket 6; when the result of 5 arrives it finds 6 and is
  // dropped. The entry is removed before the callback runs, so the callback may request the same
  // key again.
  if (pending == pending_.end() || pending->second.ticket != ticket) return;
  pending_.erase(pending);
  delivery_(key, std::move(loaded));
}

}  // namespace lumivo
