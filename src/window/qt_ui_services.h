#pragma once

#include "foundation/ui_services.h"

namespace lumivo {

// The program's message boxes and the hourglass cursor as Qt shows them: a modal QMessageBox
// over the active window, with the buttons Qt's German catalogue names ("&Ja", "&Nein",
// "Abbrechen"), and the application's override cursor. Installs itself for its lifetime.
class QtUiServices : public UiServices {
 public:
  QtUiServices();
  ~QtUiServices() override;
  QtUiServices(const QtUiServices&) = delete;
  QtUiServices& operator=(const QtUiServices&) = delete;

  ButtonCode ShowMessage(std::string_view message, std::string_view caption,
                         MessageFlags flags) override;
  void ShowCursor(CursorShape cursor) override;
};

// The standard error box for an error nobody handled: the message with the error icon. Only
// the command in progress ends; the program and its document stay.
void ShowErrorBox(const std::string& message);

}  // namespace lumivo
