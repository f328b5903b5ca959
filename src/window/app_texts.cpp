#include "window/app_texts.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

#include "foundation/system_error_text.h"
#include "window/qt_text.h"

namespace lumivo {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("AppTexts", text); }

// How many failures the summary names before it points to the full list.
constexpr int kNamedFailures = 5;

QString FailureLine(const BuildFailure& failure) {
  const QString reason = ToQString(failure.error);
  if (failure.file.empty()) return reason;
  if (reason.isEmpty()) return ToQString(failure.file);
  if (reason.contains(ToQString(failure.file))) return reason;
  return ToQString(failure.file) + QStringLiteral(": ") + reason;
}

}  // namespace

QString BuildRefusalText(BuildRefusal refusal) {
  switch (refusal) {
    case BuildRefusal::HtmlOnlyImpossible:
      return Tr(
          "Die alleinige Erzeugung der HTML-Dateien ist nicht möglich, da hierzu "
          "Bild-Informationen fehlen.");
    case BuildRefusal::NoIndexTemplate:
      return Tr("Bitte geben Sie ein Template für die Index-Seiten-Datei an");
    case BuildRefusal::NoPageTemplate:
      return Tr("Bitte geben Sie ein Template für die Bild-Seiten-Datei an");
    case BuildRefusal::TemplatesNotFound:
      return Tr("Die Template-Dateien können nicht gefunden werden.");
    case BuildRefusal::NoDestDir:
      return Tr("Bitte geben Sie ein Ziel-Verzeichnis an");
    case BuildRefusal::NoDestIndex:
      return Tr("Bitte geben Sie einen Namen für die Ziel-Index-Datei an");
    case BuildRefusal::BadThumbsHorz:
      return Tr(
          "Bitte geben Sie einen sinnvollen Wert (> 0) für die Anzahl Thumbnails horizontal an");
  }
  return {};
}

QString CreateFolderText(const CreateFolderQuestion& question) {
  QString text;
  switch (question.kind) {
    case BuildFolder::Dest:
      text = Tr("Das Ziel-Verzeichnis \"%1\" existiert nicht.");
      break;
    case BuildFolder::Thumbnails:
      text = Tr("Das Ziel-Verzeichnis für die Thumbnails \"%1\" existiert nicht.");
      break;
    case BuildFolder::Pictures:
      text = Tr("Das Ziel-Verzeichnis für die Bilder \"%1\" existiert nicht.");
      break;
  }
  return text.arg(ToQString(question.folder)) + QStringLiteral("\r\n\r\n") +
         Tr("Soll es angelegt werden?");
}

QString OpenFailureText(const OpenFailure& failure) {
  // The reader's sentence about a damaged file names the file and where it stops on its own.
  if (failure.problem == OpenProblem::Damaged && !failure.reason.empty())
    return ToQString(failure.reason);
  QString text =
      Tr("Die Galerie-Datei \"%1\" kann nicht gelesen werden.").arg(ToQString(failure.path));
  QString reason;
  switch (failure.problem) {
    case OpenProblem::NotFound:
    case OpenProblem::SystemError:
      reason = ToQString(SystemErrorText(failure.system_error));
      break;
    case OpenProblem::NotAGallery:
      reason = Tr("Sie ist keine Galerie-Datei von Lumivo.");
      break;
    case OpenProblem::Damaged:
      reason = ToQString(failure.reason);
      break;
  }
  if (!reason.isEmpty()) text += QStringLiteral("\n\n") + reason;
  return text;
}

QString SaveConflictText(const SaveConflict& conflict) {
  return Tr("Die Galerie-Datei \"%1\" wurde seit dem Öffnen oder letzten Speichern von einem "
            "anderen Fenster oder Programm geändert.\n\nSoll sie überschrieben werden? Die "
            "Änderungen des anderen gehen dann verloren.")
      .arg(ToQString(conflict.path));
}

QString SaveConflictButton(SaveConflictAnswer answer) {
  switch (answer) {
    case SaveConflictAnswer::Overwrite:
      return Tr("Ü&berschreiben");
    case SaveConflictAnswer::SaveUnderOtherName:
      return Tr("&Unter anderem Namen speichern...");
    case SaveConflictAnswer::Cancel:
      return Tr("Abbrechen");
  }
  return {};
}

QString BuildSummaryText(const BuildTally& tally) {
  QString text = Tr("Die Galerie wurde mit Fehlern erzeugt.");
  text += QStringLiteral("\n\n");
  text += Tr("Bilder mit Fehlern: %1").arg(tally.FailedPictures()) + QStringLiteral("\n");
  text += Tr("Seiten nicht geschrieben: %1").arg(tally.FailedPages());
  const std::vector<BuildFailure>& failures = tally.Failures();
  const int named = std::min<int>(kNamedFailures, static_cast<int>(failures.size()));
  text += QStringLiteral("\n\n");
  for (int i = 0; i < named; ++i) {
    text += QStringLiteral("• ") + FailureLine(failures[static_cast<std::size_t>(i)]) +
            QStringLiteral("\n");
  }
  if (static_cast<int>(failures.size()) > named) {
    text +=
        Tr("... und %1 weitere (siehe Details).").arg(static_cast<int>(failures.size()) - named);
  }
  return text.trimmed();
}

QString BuildFailuresDetails(const BuildTally& tally) {
  QStringList lines;
  for (const BuildFailure& failure : tally.Failures()) lines << FailureLine(failure);
  return lines.join(QLatin1Char('\n'));
}

QString BuildFailureText(const std::string& failure) {
  return failure.empty() ? Tr("Unbekannter Fehler") : ToQString(failure);
}

}  // namespace lumivo
