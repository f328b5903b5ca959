/*
 * BuildRun constructors. The three-argument form delegates to the one-argument form, so StartTime
 * is taken once.
 */
#include "generator/maker.h"

#include <QDateTime>
#include <utility>

namespace lumivo {

BuildRun::BuildRun(Gallery& gallery)
    : gallery(gallery), StartTime(ToDateTimeValue(QDateTime::currentDateTime())) {}

BuildRun::BuildRun(Gallery& gallery, BuildMode mode, ProgressEvent on_progress)
    : BuildRun(gallery) {
  Mode = mode;
  OnProgress = std::move(on_progress);
}

}  // namespace lumivo
