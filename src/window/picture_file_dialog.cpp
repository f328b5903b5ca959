#include "window/picture_file_dialog.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QSplitter>

#include "imaging/picture_formats.h"
#include "window/file_dialog_size.h"
#include "window/picture_file_preview.h"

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

// The preview beside the file list of Qt's own file dialog, the dialog sized for it.
void AddPreviewPanel(QFileDialog& dialog) {
  // Qt's own dialog holds the places and the file list in one splitter; the preview joins them.
  auto* splitter = dialog.findChild<QSplitter*>();
  if (!splitter) return;
  auto* preview = new PictureFilePreview(splitter);
  splitter->addWidget(preview);
  splitter->setCollapsible(splitter->indexOf(preview), true);
  splitter->setStretchFactor(splitter->indexOf(preview), 0);
  QObject::connect(&dialog, &QFileDialog::currentChanged, preview, &PictureFilePreview::ShowFile);
  SizeFileDialog(dialog, preview->sizeHint().width());
}

// "Bilder hinzufügen" in `folder`, with the picture filters, the default extension "jpg" and the
// preview beside the file list. The preview needs Qt's own dialog: a desktop's dialog takes no
// panel of ours.
void SetUpPictureDialog(QFileDialog& dialog, const std::string& folder) {
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setWindowTitle(QCoreApplication::translate("PictureFileDialog", "Bilder hinzufügen"));
  dialog.setDirectory(QString::fromStdString(folder));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setNameFilters(PictureNameFilters());
  dialog.setDefaultSuffix(QStringLiteral("jpg"));
  AddPreviewPanel(dialog);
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
