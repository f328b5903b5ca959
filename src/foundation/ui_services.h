#pragma once

#include <array>
#include <string>
#include <string_view>

#include "foundation/version.h"

// Message boxes and the mouse-cursor stack, implemented by the front end (window or console).
// The foundation holds no GUI code: it forwards to the UiServices installed with SetUiServices.
namespace lumivo {

// The application title, caption of every message box of the program.
inline constexpr std::string_view kAppTitle = kNameAndVersion;

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageIcon { None, Information, Question, Warning, Error };

struct MessageFlags {
  MessageButtons buttons = MessageButtons::Ok;
  MessageIcon icon = MessageIcon::None;
  // 1-based index of the button that has the focus (2 = "No" of Yes/No).
  int default_button = 1;
  // More text that the box offers on request (a list of every failed file); empty for none.
  std::string_view details{};
  // Captions in place of the standard ones, in the order of the buttons; empty keeps one.
  std::array<std::string_view, 3> button_texts{};
};

enum class ButtonCode { Ok, Cancel, Yes, No };

enum class CursorShape { Arrow, Hourglass };

class UiServices {
 public:
  virtual ~UiServices() = default;
  // Shows a modal message box and returns the pressed button.
  virtual ButtonCode ShowMessage(std::string_view message, std::string_view caption,
                                 MessageFlags flags) = 0;
  virtual void ShowCursor(CursorShape cursor) = 0;
};

// Installs the front end's services; nullptr restores the default. Not owned: it must outlive its
// installation. The default writes messages to standard error, answers with the cautious button
// (OK for an OK box, otherwise "No" when offered, else "Cancel") and ignores cursors.
void SetUiServices(UiServices* services);
UiServices& CurrentUiServices();

// Sets the arrow cursor, then shows the message with kAppTitle as caption.
ButtonCode AppMessageBox(std::string_view message, MessageFlags flags);
// AppMessageBox with the information icon and the OK button.
void InfoBox(std::string_view message);

// Remembers the cursor shown now on the stack and shows `cursor`.
void PushCursor(CursorShape cursor);
// Shows the most recently remembered cursor and removes it; with an empty stack, the arrow.
void PopCursor();

// Empties the cursor stack (start-up and shut-down of the foundation).
void ClearCursorStack();

// Keeps the hourglass for its lifetime, so every path out of a long operation restores the cursor.
class HourglassCursor {
 public:
  HourglassCursor() { PushCursor(CursorShape::Hourglass); }
  ~HourglassCursor() { PopCursor(); }
  HourglassCursor(const HourglassCursor&) = delete;
  HourglassCursor& operator=(const HourglassCursor&) = delete;
};

}  // namespace lumivo
