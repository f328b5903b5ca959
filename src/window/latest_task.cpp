/*
 * Drop advances the generation, so every result still on its way is discarded.
 */
#include "window/latest_task.h"

namespace lumivo {

LatestTask::LatestTask(QObject* parent) : QObject(parent) {}

void LatestTask::Drop() { ++generation_; }

}  // namespace lumivo
