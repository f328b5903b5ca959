#include "generator/maker.h"

#include <QDateTime>

namespace lumivo {

TMaker::TMaker(TGallery& gallery)
    : Gallery(gallery), StartTime(ToDateTimeValue(QDateTime::currentDateTime())) {}

}  // namespace lumivo
