#include "generator/maker.h"

#include <QDateTime>
#include <utility>

namespace lumivo {

TMaker::TMaker(TGallery& gallery)
    : Gallery(gallery), StartTime(ToDateTimeValue(QDateTime::currentDateTime())) {}

TMaker::TMaker(TGallery& gallery, TBuildMode mode, TProgressEvent on_progress)
    : TMaker(gallery) {
  Mode = mode;
  OnProgress = std::move(on_progress);
}

}  // namespace lumivo
