/*
 * Gives the default WindowDialogs behaviour: each chooser shows a real dialog over parent_ and
 * turns a cancel into nullopt. The desktop calls pass straight to Qt or the program launcher. The
 * texts are translated in the "WindowDialogs" context, because the class is not a QObject and has
 * no tr.
 */
#include "window/window_dialogs.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QUrl>

#include "app/browser.h"
#include "window/file_dialog_size.h"
#include "window/folder_dialog.h"
#include "window/picture_file_dialog.h"
#include "window/qt_text.h"

namespace lumivo {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("WindowDialogs", text); }

}  // namespace

std::optional<std::string> WindowDialogs::ChooseTemplateFile(const std::string& folder,
                                                             const std::string& file) {
  // Joining the folder and file names makes the dialog open in the folder with that file
  // preselected.
  QFileDialog dialog(&parent_, Tr("Öffnen"), QDir(ToQString(folder)).filePath(ToQString(file)));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters(
      {Tr("HTML-Dateien (*.htm *.html)"), Tr("XHTML-Dateien (*.xml)"), Tr("Alle Dateien (*)")});
  dialog.setDefaultSuffix(QStringLiteral("htm"));
  SizeFileDialog(dialog);
  // An accepted dialog without a selection also counts as a cancel. ExistingFile mode allows one
  // file, so the first selection is the answer.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return ToStdString(dialog.selectedFiles().front());
}

std::optional<std::string> WindowDialogs::ChooseFolder(const std::string& folder) {
  return ChooseDestinationFolder(&parent_, folder,
                                 ToStdString(Tr("Bitte wählen Sie das Ziel-Verzeichnis aus:")));
}

std::optional<std::vector<std::string>> WindowDialogs::ChoosePictureFiles(
    const std::string& folder) {
  return ExecutePictureFileDialog(&parent_, folder);
}

std::optional<std::string> WindowDialogs::ChoosePictureFolder(const std::string& folder) {
  // ExecuteFolderDialog changes the folder in place and returns false on cancel; working on a copy
  // leaves the argument untouched.
  std::string chosen = folder;
  if (!ExecuteFolderDialog(
          &parent_, chosen, false,
          ToStdString(Tr("Einzulesendes Verzeichnis: (mit Unterverzeichnissen)")))) {
    return std::nullopt;
  }
  return chosen;
}

std::optional<SortChoice> WindowDialogs::ChooseSortOrder() { return ExecuteSortImages(&parent_); }

std::optional<std::string> WindowDialogs::ChoosePictureFileIn(const std::string& folder,
                                                              const std::string& file) {
  return ExecuteOnePictureDialog(&parent_, folder, file);
}

void WindowDialogs::OpenWithDesktop(const std::string& path) {
  // The local path is turned into a file URL, so the desktop opens it with its usual handler.
  QDesktopServices::openUrl(QUrl::fromLocalFile(ToQString(path)));
}

void WindowDialogs::StartProgram(const Launch& launch) { StartDetached(launch); }

}  // namespace lumivo
