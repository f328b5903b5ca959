#include "foundation/foundation_init.h"
#include "window/application.h"
#include "window/main_window.h"
#include "window/qt_ui_services.h"

int main(int argc, char** argv) {
  lumivo::Application application(argc, argv);
  lumivo::StartFoundation();
  lumivo::QtUiServices ui_services;
  lumivo::MainWindow window;
  window.show();
  const int status = application.exec();
  lumivo::StopFoundation();
  return status;
}
