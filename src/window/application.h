#pragma once

#include <QApplication>

namespace lumivo {

// The program's application object: the standard error box for an
// exception that escapes an event handler, so an unexpected error ends only the command in
// progress and never the program with its unsaved document.
class Application : public QApplication {
  Q_OBJECT

 public:
  Application(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace lumivo
