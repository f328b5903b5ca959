#pragma once

#include <QStringList>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace lumivo {

// The picture dialog's name filters: every readable picture format combined, then one entry per
// format family, as the format registry lists them.
QStringList PictureNameFilters();

// "Bilder hinzufügen": several existing picture files, starting in `folder`, with the picture
// filters, the default extension "jpg" and the preview beside the file list. The chosen paths in
// the dialog's order; nullopt when cancelled.
std::optional<std::vector<std::string>> ExecutePictureFileDialog(QWidget* parent,
                                                                 const std::string& folder);

// The same dialog for one existing file, showing `file` (the picture's file name) as chosen. The
// chosen path; nullopt when cancelled.
std::optional<std::string> ExecuteOnePictureDialog(QWidget* parent, const std::string& folder,
                                                   const std::string& file);

}  // namespace lumivo
