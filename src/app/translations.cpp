/*
 * Installs Qt translators for the chosen language and records which ones took. For English it
 * installs the program's catalogue, when found, and Qt's English texts. For any other language it
 * installs only Qt's German texts.
 */
#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

#include "foundation/file_helpers.h"

namespace lumivo {

namespace {

// A translator that fails to load or to install is deleted at once, so only working ones stay
// parented to the application.
bool Install(QCoreApplication& application, const QString& file, const QString& folder = {}) {
  auto* translator = new QTranslator(&application);
  if (!translator->load(file, folder) || !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return false;
  }
  return true;
}

}  // namespace

InstalledTranslations InstallTranslations(QCoreApplication& application, Language language) {
  InstalledTranslations installed;
  const QString qt_folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (language == Language::English) {
    const std::string catalogue = FindInProgramTree("lumivo_en.qm");
    installed.program =
        !catalogue.empty() && Install(application, QString::fromStdString(catalogue));
    installed.qt = Install(application, QStringLiteral("qtbase_en"), qt_folder);
  } else {
    installed.qt = Install(application, QStringLiteral("qtbase_de"), qt_folder);
  }
  return installed;
}

}  // namespace lumivo
