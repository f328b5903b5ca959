#include "cli/app_texts.h"

#include "foundation/system_error_text.h"
#include "foundation/translation.h"

namespace lumivo::cli {

std::string OpenFailureText(const OpenFailure& failure) {
  // The reader's sentence about a damaged file names the file and where it stops on its own.
  if (failure.problem == OpenProblem::Damaged && !failure.reason.empty()) return failure.reason;
  std::string text =
      WithArgs(Tr("Cli", "Die Galerie-Datei \"%1\" kann nicht gelesen werden."), {failure.path});
  switch (failure.problem) {
    case OpenProblem::NotFound:
    case OpenProblem::SystemError:
      text += "\n" + SystemErrorText(failure.system_error);
      break;
    case OpenProblem::Damaged:
    case OpenProblem::NotAGallery:
      break;
  }
  return text;
}

}  // namespace lumivo::cli
