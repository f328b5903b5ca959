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

namespace {

// "Bilder hinzufügen" in `folder`, with the picture filters and the default extension "jpg".
void SetUpPictureDialog(QFileDialog& dialog, const std::string& folder) {
  dialog.setWindowTitle(QCoreApplication::translate("PictureFileDialog", "Bilder hinzufügen"));
  dialog.setDirectory(QString::fromStdString(folder));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setNameFilters(PictureNameFilters());
  dialog.setDefaultSuffix(QStringLiteral("jpg"));
}

}  // namespace

std::optional<std::vector<std::string>> ExecutePictureFileDialog(QWidget* parent,
                                                                 const std::string& folder) {
  QFileDialog dialog(parent);
  SetUpPictureDialog(dialog, folder);
  dialog.setFileMode(QFileDialog::ExistingFiles);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  std::vector<std::string> paths;
  for (const QString& path : dialog.selectedFiles()) paths.push_back(path.toStdString());
  return paths;
}

std::optional<std::string> ExecuteOnePictureDialog(QWidget* parent, const std::string& folder,
                                                   const std::string& file) {
  QFileDialog dialog(parent);
  SetUpPictureDialog(dialog, folder);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.selectFile(QString::fromStdString(file));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front().toStdString();
}

}  // namespace lumivo
