#include "window/picture_file_dialog.h"

#include <QCoreApplication>
#include <QFileDialog>

#include "imaging/picture_formats.h"

namespace lumivo {

QStringList PictureNameFilters() {
  QStringList filters;
  for (const PictureFilter& filter : PictureDialogFilters()) {
    // Qt reads the patterns from the last parentheses, separated by blanks; the registry's
    // visible text separates them by "; ".
    QString text = QString::fromStdString(filter.text);
    text.truncate(text.lastIndexOf(QLatin1String(" (")));
    QStringList patterns;
    for (const std::string& pattern : filter.patterns) patterns << QString::fromStdString(pattern);
    filters << text + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
  }
  return filters;
}

std::optional<std::vector<std::string>> ExecutePictureFileDialog(QWidget* parent,
                                                                 const std::string& folder) {
  QFileDialog dialog(parent, QCoreApplication::translate("PictureFileDialog", "Bilder hinzufügen"),
                     QString::fromStdString(folder));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFiles);
  dialog.setNameFilters(PictureNameFilters());
  dialog.setDefaultSuffix(QStringLiteral("jpg"));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  std::vector<std::string> paths;
  for (const QString& path : dialog.selectedFiles()) paths.push_back(path.toStdString());
  return paths;
}

}  // namespace lumivo
