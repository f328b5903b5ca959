/*
 * Asks each picture-list and wizard question as a Yes/No/Cancel warning box, with texts translated
 * in the "Questions" context, and reduces the answer to a bool; the missing index page gets an Ok
 * warning instead.
 */
#include "window/questions.h"

#include <QCoreApplication>
#include <QString>

#include "app/browser.h"
#include "foundation/ui_services.h"

namespace lumivo {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("Questions", text); }

// True only when the answer equals wanted, so Cancel and the other button both give false; button
// 1, Yes, is the default.
bool AskWarning(const QString& question, ButtonCode wanted) {
  return AppMessageBox(question.toStdString(),
                       {MessageButtons::YesNoCancel, MessageIcon::Warning, 1}) == wanted;
}

}  // namespace

bool ConfirmRemovePictures(int count) {
  // Zero or negative counts ask nothing and give false.
  if (count <= 0) return false;
  return AskWarning(count == 1 ? Tr("Selektiertes Bild entfernen?")
                               : Tr("Die %1 selektierten Bilder entfernen?").arg(count),
                    ButtonCode::Yes);
}

bool ConfirmSortPictures() { return AskWarning(Tr("Bilder umsortieren?"), ButtonCode::Yes); }

bool CheckPictureList(const WizardPictureList& pictures) {
  if (!pictures.files.empty()) return true;
  // Here No is the passing answer, so Yes and Cancel both give false.
  return AskWarning(Tr("Sie haben keine Bild-Dateien ausgewählt. Möchten Sie das jetzt machen "
                       "(Ja) oder später nachholen (Nein)?"),
                    ButtonCode::No);
}

bool ConfirmRemovePicture() {
  return AskWarning(Tr("Soll das selektierte Bild wieder aus der Liste entfernt werden?"),
                    ButtonCode::Yes);
}

bool BrowseGallery(const Gallery& gallery) {
  if (IndexPageExists(gallery)) return true;
  AppMessageBox(Tr("Die Datei \"%1\" existiert nicht.")
                    .arg(QString::fromStdString(IndexPagePath(gallery)))
                    .toStdString(),
                {MessageButtons::Ok, MessageIcon::Warning, 1});
  return false;
}

}  // namespace lumivo
