#pragma once

#include <functional>

#include "foundation/ordered_work.h"
#include "generator/picture_writer.h"

namespace lumivo {

// The most threads RunPictureStep starts.
inline constexpr int kMaxPictureWorkers = kMaxOrderedWorkers;

// Makes the pictures of `count` jobs on `workers` threads and hands each result to `commit` on
// the calling thread, strictly in the order 0, 1, 2, ...: whatever commit does (write files,
// report, change records) happens exactly as in a run on one thread, and the output does not
// depend on the number of workers. `prepare` runs on the worker threads, each with its own
// SourcePicture, and must not throw. When `commit` returns false, no further job is started,
// the jobs already started are waited for and dropped, and the function returns. With one
// worker everything runs on the calling thread.
void RunPictureStep(int count, int workers,
                    const std::function<PreparedPicture(int index, SourcePicture& source)>& prepare,
                    const std::function<bool(int index, const PreparedPicture& prepared)>& commit);

}  // namespace lumivo
