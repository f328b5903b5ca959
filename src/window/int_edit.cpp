#include "window/int_edit.h"

#include <QKeyEvent>

namespace lumivo {

IntEdit::IntEdit(QWidget* parent) : QLineEdit(parent) { setMaxLength(8); }

int IntEdit::AsInteger() const {
  bool ok = false;
  const int value = text().toInt(&ok, 10);
  return ok ? value : 0;
}

void IntEdit::SetAsInteger(int value) {
  if ((empty_on_zero_ && value == 0) || (!negative_allowed_ && value < 0)) {
    setText(QString());
  } else {
    setText(QString::number(value));
  }
}

void IntEdit::SetEmptyOnZero(bool on) {
  empty_on_zero_ = on;
  if (on && AsInteger() == 0) setText(QString());
}

void IntEdit::SetNegativeAllowed(bool on) {
  negative_allowed_ = on;
  if (!on && AsInteger() < 0) setText(QString());
}

// A minus sign may only start the number: the caret must stand at the beginning, and the
// character that will follow the sign (the first one after a selection that is replaced) must
// not be a minus sign already.
bool IntEdit::AcceptsMinus() const {
  const QString current = text();
  if (hasSelectedText()) {
    if (selectionStart() != 0) return false;
    const int after = selectionEnd();
    return after >= current.size() || current.at(after) != QLatin1Char('-');
  }
  return cursorPosition() == 0 && !current.startsWith(QLatin1Char('-'));
}

void IntEdit::keyPressEvent(QKeyEvent* event) {
  const QString typed = event->text();
  // Keys without text (arrows, function keys) and control characters (backspace, the clipboard
  // shortcuts) are the edit's own business.
  if (typed.isEmpty() || typed.at(0).unicode() < 32) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  const QChar key = typed.at(0);
  if ((key >= QLatin1Char('0') && key <= QLatin1Char('9')) ||
      (key == QLatin1Char('-') && AcceptsMinus())) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  event->accept();
}

}  // namespace lumivo
