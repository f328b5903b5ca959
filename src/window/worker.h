#pragma once

#include <functional>

namespace lumivo {

// Runs `work` on a worker thread and keeps the calling (GUI) thread's events running until it
// has ended: windows repaint and their buttons work, while the caller waits as for a plain call.
// Rethrows on the calling thread what `work` threw. Signals that `work` queued to the GUI
// thread have all been delivered when it returns.
void RunOnWorker(const std::function<void()>& work);

}  // namespace lumivo
