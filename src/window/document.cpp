/*
 * Each setter emits its signal only on a real change, so repeated equal calls leave the caption
 * alone.
 */
#include "window/document.h"

namespace lumivo {

void Document::SetFileName(const std::string& path) {
  if (path == file_name_) return;
  file_name_ = path;
  emit fileNameChanged();
}

void Document::SetModified(bool modified) {
  if (modified == modified_) return;
  modified_ = modified;
  emit modifiedChanged(modified);
}

}  // namespace lumivo
