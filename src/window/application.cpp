/*
 * Names the program and its desktop entry, and wraps event delivery so that an exception escaping
 * a handler is shown in the error box; the event then counts as not handled.
 */
#include "window/application.h"

#include <exception>

#include "window/qt_ui_services.h"

namespace lumivo {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("Lumivo"));
  setDesktopFileName(QStringLiteral("lumivo"));
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ShowErrorBox(error.what());
  } catch (...) {
    ShowErrorBox(tr("Unbekannter Fehler").toStdString());
  }
  return false;
}

}  // namespace lumivo
