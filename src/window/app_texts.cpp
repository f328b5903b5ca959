/*
 * Turns the app layer's result values into translated sentences for message boxes, all under the
 * AppTexts translation context. FailureLine merges a build failure's file and error into one line
 * and serves both the summary, which names at most kNamedFailures, and the full details list. The
 * save-conflict question and its button captions are used together by the document window's
 * conflict box.
 */
#include "window/app_texts.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

#include "foundation/system_error_text.h"
#include "window/qt_text.h"

namespace lumivo {

namespace {

// The context of these texts in the catalogue.
struct AppTexts {
  // Gives AppTexts a static tr whose catalogue context is "AppTexts".
  Q_DECLARE_TR_FUNCTIONS(AppTexts)
};

// How many failures the summary names before it points to the full list.
constexpr int kNamedFailures = 5;

// A failure without a file gives the reason alone, one without a reason gives the file, and a
// reason that already contains the file name is kept as it is so the name is not shown twice;
// otherwise the result is "file: reason".
QString FailureLine(const BuildFailure& failure) {
  const QString reason = ToQString(failure.error);
  if (failure.file.empty()) return reason;
  if (reason.isEmpty()) return ToQString(failure.file);
  if (reason.contains(ToQString(failure.file))) return reason;
  return ToQString(failure.file) + QStringLiteral(": ") + reason;
}

}  // namespace

QString OpenFailureText(const OpenFailure& failure) {
  // The reader's sentence about a damaged file names the file and where it stops on its own.
  if (failure.problem == OpenProblem::Damaged && !failure.reason.empty())
    return ToQString(failure.reason);
  // The path is inserted with arg, so a "%" in the path is not read as a placeholder.
  QString text = AppTexts::tr("Die Galerie-Datei \"%1\" kann nicht gelesen werden.")
                     .arg(ToQString(failure.path));
  QString reason;
  switch (failure.problem) {
    case OpenProblem::NotFound:
    // A missing file and other system failures are both explained by the system's text for the
    // stored error code.
    case OpenProblem::SystemError:
      reason = ToQString(SystemErrorText(failure.system_error));
      break;
    case OpenProblem::NotAGallery:
      reason = AppTexts::tr("Sie ist keine Galerie-Datei von Lumivo.");
      break;
    // Reached only with an empty reason, since a damaged file with a reason returned earlier;
    // nothing is then appended.
    case OpenProblem::Damaged:
      reason = ToQString(failure.reason);
      break;
  }
  // The reason follows after a blank line and is left out when empty.
  if (!reason.isEmpty()) text += QStringLiteral("\n\n") + reason;
  return text;
}

QString SaveConflictText(const SaveConflict& conflict) {
  return AppTexts::tr(
             "Die Galerie-Datei \"%1\" wurde seit dem Öffnen oder letzten Speichern von einem "
             "anderen Fenster oder Programm geändert.\n\nSoll sie überschrieben werden? Die "
             "Änderungen des anderen gehen dann verloren.")
      .arg(ToQString(conflict.path));
}

QString SaveConflictButton(SaveConflictAnswer answer) {
  switch (answer) {
    case SaveConflictAnswer::Overwrite:
      return AppTexts::tr("Ü&berschreiben");
    case SaveConflictAnswer::SaveUnderOtherName:
      return AppTexts::tr("&Unter anderem Namen speichern...");
    case SaveConflictAnswer::Cancel:
      return AppTexts::tr("Abbrechen");
  }
  // Reached only by a value outside the enumeration; gives an empty caption.
  return {};
}

QString BuildSummaryText(const BuildTally& tally) {
  QString text = AppTexts::tr("Die Galerie wurde mit Fehlern erzeugt.");
  text += QStringLiteral("\n\n");
  text += AppTexts::tr("Bilder mit Fehlern: %1").arg(tally.FailedPictures()) + QStringLiteral("\n");
  text += AppTexts::tr("Seiten nicht geschrieben: %1").arg(tally.FailedPages());
  const std::vector<BuildFailure>& failures = tally.Failures();
  // With 8 failures, named is 5 and the list ends with "... und 3 weitere", the 3 being 8 - 5.
  const int named = std::min<int>(kNamedFailures, static_cast<int>(failures.size()));
  text += QStringLiteral("\n\n");
  for (int i = 0; i < named; ++i) {
    text += QStringLiteral("• ") + FailureLine(failures[static_cast<std::size_t>(i)]) +
            QStringLiteral("\n");
  }
  if (static_cast<int>(failures.size()) > named) {
    text += AppTexts::tr("... und %1 weitere (siehe Details).")
                .arg(static_cast<int>(failures.size()) - named);
  }
  // Trimming drops the trailing newline of the last bullet and the blank lines left when there are
  // no failures.
  return text.trimmed();
}

QString BuildFailuresDetails(const BuildTally& tally) {
  QStringList lines;
  for (const BuildFailure& failure : tally.Failures()) lines << FailureLine(failure);
  return lines.join(QLatin1Char('\n'));
}

QString BuildFailureText(const std::string& failure) {
  // An empty reason is replaced by the translated "Unbekannter Fehler".
  return failure.empty() ? AppTexts::tr("Unbekannter Fehler") : ToQString(failure);
}

}  // namespace lumivo
