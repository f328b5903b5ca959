/*
 * Routes message boxes and cursor changes to the front end installed with SetUiServices, or to a
 * console fallback. A stack of cursor shapes lets nested PushCursor/PopCursor pairs each restore
 * the shape shown before their push. The current shape is tracked here rather than asked of the
 * front end, so every change has to go through ShowCursorShape to keep the record true.
 */
#include "foundation/ui_services.h"

#include <iostream>
#include <vector>

namespace lumivo {
namespace {

class DefaultUiServices : public UiServices {
 public:
  ButtonCode ShowMessage(std::string_view message, std::string_view caption,
                         MessageFlags flags) override {
    std::cerr << caption << ": " << message << '\n';
    switch (flags.buttons) {
      case MessageButtons::Ok:
        return ButtonCode::Ok;
      case MessageButtons::YesNo:
      case MessageButtons::YesNoCancel:
        return ButtonCode::No;
      case MessageButtons::OkCancel:
        return ButtonCode::Cancel;
    }
    // Reached only for a value outside the enumerators, which the switch does not cover.
    return ButtonCode::Cancel;
  }
  void ShowCursor(CursorShape) override {}
};

// Not owned: SetUiServices only stores the pointer.
UiServices* installed_services = nullptr;

UiServices& DefaultServices() {
  // A function-local static, built on first use, so the fallback exists even when called during
  // static initialisation.
  static DefaultUiServices services;
  return services;
}

struct CursorState {
  CursorShape current = CursorShape::Arrow;
  std::vector<CursorShape> stack;
};

CursorState& Cursors() {
  static CursorState state;
  return state;
}

// The single place that changes the shape. It records the shape before forwarding it, so
// PushCursor saves what the user actually sees.
void ShowCursorShape(CursorShape cursor) {
  Cursors().current = cursor;
  CurrentUiServices().ShowCursor(cursor);
}

}  // namespace

void SetUiServices(UiServices* services) { installed_services = services; }

UiServices& CurrentUiServices() {
  return installed_services ? *installed_services : DefaultServices();
}

ButtonCode AppMessageBox(std::string_view message, MessageFlags flags) {
  // Shows the arrow without touching the stack. An enclosing HourglassCursor therefore still pops
  // back to the shape that was shown before its own push.
  ShowCursorShape(CursorShape::Arrow);
  return CurrentUiServices().ShowMessage(message, kAppTitle, flags);
}

void InfoBox(std::string_view message) {
  AppMessageBox(message, {MessageButtons::Ok, MessageIcon::Information});
}

void PushCursor(CursorShape cursor) {
  Cursors().stack.push_back(Cursors().current);
  ShowCursorShape(cursor);
}

void PopCursor() {
  CursorState& state = Cursors();
  // An unbalanced PopCursor falls back to the arrow instead of reading an empty vector.
  if (state.stack.empty()) {
    ShowCursorShape(CursorShape::Arrow);
    return;
  }
  const CursorShape previous = state.stack.back();
  state.stack.pop_back();
  ShowCursorShape(previous);
}

// Leaves the current shape as it is; only the remembered shapes are dropped.
void ClearCursorStack() { Cursors().stack.clear(); }

}  // namespace lumivo
