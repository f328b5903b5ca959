#include "generator/picture_step.h"

namespace lumivo {

namespace {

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
  RunOrdered<PreparedPicture, SourcePicture>(
      count, workers,
      [&](int index, SourcePicture& source) { return PrepareSafely(prepare, index, source); },
      [&](int index, PreparedPicture&& prepared) { return commit(index, prepared); });
}

}  // namespace lumivo
