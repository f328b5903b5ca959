#include "window/application.h"

#include <QLibraryInfo>
#include <QTranslator>
#include <exception>

#include "window/qt_ui_services.h"

namespace lumivo {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("Lumivo"));
  setDesktopFileName(QStringLiteral("lumivo"));
  InstallGermanQtTranslations(*this);
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ShowErrorBox(error.what());
  } catch (...) {
    ShowErrorBox("Unbekannter Fehler");
  }
  return false;
}

bool InstallGermanQtTranslations(QCoreApplication& application) {
  auto* translator = new QTranslator(&application);
  if (!translator->load(QStringLiteral("qtbase_de"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace lumivo
