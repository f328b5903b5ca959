/*
 * Copies one file over another with std::filesystem and turns a failing error_code into a
 * translated ImagingError that names both paths and the system's reason.
 */
#include "imaging/file_copy.h"

#include <filesystem>

#include "foundation/system_error_text.h"
#include "foundation/translation.h"
#include "imaging/imaging_error.h"

namespace lumivo {

void CopyFileOver(const std::string& source, const std::string& destination) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::copy_file(source, destination, fs::copy_options::overwrite_existing, ec);
  if (ec) {
    throw ImagingError(
        WithArgs(Tr("Imaging", "Datei \"%1\" kann nicht nach \"%2\" kopiert werden: %3"),
                 {source, destination, SystemErrorText(ec.value())}));
  }
}

}  // namespace lumivo
