#pragma once

#include <QApplication>

namespace lumivo {

// The program's application object: Qt's German texts, and the standard error box for an
// exception that escapes an event handler, so an unexpected error ends only the command in
// progress and never the program with its unsaved document.
class Application : public QApplication {
  Q_OBJECT

 public:
  Application(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};

// Loads Qt's German catalogue (qtbase_de: standard buttons, file and input dialogs, edit
// context menus) into the application; false when it is not installed.
bool InstallGermanQtTranslations(QCoreApplication& application);

}  // namespace lumivo
