#pragma once

#include <QObject>
#include <QThreadPool>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "foundation/geometry.h"
#include "imaging/bitmap.h"
#include "imaging/imaging_options.h"

namespace lumivo {

// What a worker made of one request: the mini-thumbnail and the turned picture's whole size, or
// no bitmap when the file is missing or cannot be read.
struct LoadedMiniThumbnail {
  std::string path;
  int rotate = 0;
  std::optional<Bitmap> bitmap;
  Size original;
};

// Makes mini-thumbnails on a small pool of worker threads, so that the picture list never waits
// for a decode. Requests are keyed by an opaque pointer that the loader never dereferences; the
// caller forgets a key (Forget, ForgetAll) before the object it stands for goes away, and a
// forgotten key's late result is dropped. The newest request is served first, and only the
// newest kMaxQueued wait: rows that scrolled out of view fall off the queue and are asked for
// again when they come back. Each worker thread decodes through its own SourcePicture, so its
// buffers and colour transforms serve picture after picture. Lives on the GUI thread.
class MiniThumbnailLoader : public QObject {
  Q_OBJECT

 public:
  static constexpr std::size_t kMaxQueued = 48;
  // Called on the GUI thread for each result of a key that was not forgotten meanwhile.
  using Delivery = std::function<void(const void* key, LoadedMiniThumbnail&& loaded)>;

  explicit MiniThumbnailLoader(Delivery delivery, QObject* parent = nullptr);
  // Drops the queue and waits for the pictures being decoded; their results are dropped.
  ~MiniThumbnailLoader() override;

  // Read on the GUI thread; used by requests made from now on.
  void SetOptions(const ImagingOptions& options) { options_ = options; }

  // Asks for the mini-thumbnail of the file `path` turned by `rotate` degrees. A key already
  // asked for with the same file and rotation moves to the front of the queue when it waits,
  // and is not asked twice when it is being decoded; with another file or rotation, the new
  // request replaces the old one.
  void Request(const void* key, const std::string& path, int rotate);
  bool IsPending(const void* key) const { return pending_.contains(key); }
  void Forget(const void* key);
  void ForgetAll();
  // Blocks until every running decode has ended (for tests and shut-down).
  void WaitForIdle();

 private:
  struct Job {
    const void* key;
    std::uint64_t ticket;
    std::string path;
    int rotate;
    ImagingOptions options;
  };

  void RunOneJob();
  void Deliver(const void* key, std::uint64_t ticket, LoadedMiniThumbnail&& loaded);
  void RemoveQueued(const void* key);

  Delivery delivery_;
  ImagingOptions options_;
  std::uint64_t next_ticket_ = 1;
  struct Pending {
    std::uint64_t ticket;
    std::string path;
    int rotate;
  };
  // Keys asked for and not yet delivered or forgotten.
  std::unordered_map<const void*, Pending> pending_;
  std::mutex queue_mutex_;
  std::deque<Job> queue_;  // the newest at the back
  QThreadPool pool_;
};

}  // namespace lumivo
