/*
 * Maps the program's message flags onto a modal QMessageBox and its cursor requests onto the
 * application override cursor. ShowMessage translates the icon and button set, replaces button
 * texts, chooses the default button and turns the clicked standard button back into a ButtonCode.
 * The object registers itself with SetUiServices when constructed and unregisters when destroyed.
 */
#include "window/qt_ui_services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

namespace lumivo {

namespace {

QMessageBox::Icon BoxIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::None:
      return QMessageBox::NoIcon;
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::Question:
      return QMessageBox::Question;
    case MessageIcon::Warning:
      return QMessageBox::Warning;
    case MessageIcon::Error:
      return QMessageBox::Critical;
  }
  // Reached only with a value outside the enumerators; falls back to no icon.
  return QMessageBox::NoIcon;
}

std::vector<QMessageBox::StandardButton> BoxButtons(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok:
      return {QMessageBox::Ok};
    case MessageButtons::OkCancel:
      return {QMessageBox::Ok, QMessageBox::Cancel};
    case MessageButtons::YesNo:
      return {QMessageBox::Yes, QMessageBox::No};
    case MessageButtons::YesNoCancel:
      return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
  }
  // Reached only with a value outside the enumerators; falls back to a single Ok.
  return {QMessageBox::Ok};
}

// Closing the box with its title bar or Escape gives the cautious answer of a box with those
// buttons.
ButtonCode Code(QMessageBox::StandardButton button, MessageButtons buttons) {
  switch (button) {
    case QMessageBox::Ok:
      return ButtonCode::Ok;
    case QMessageBox::Yes:
      return ButtonCode::Yes;
    case QMessageBox::No:
      return ButtonCode::No;
    case QMessageBox::Cancel:
      return ButtonCode::Cancel;
    default:
      break;
  }
  // Escape on an Ok box gives Ok, on YesNo gives No, and on OkCancel or YesNoCancel gives Cancel.
  if (buttons == MessageButtons::Ok) return ButtonCode::Ok;
  if (buttons == MessageButtons::YesNo) return ButtonCode::No;
  return ButtonCode::Cancel;
}

}  // namespace

QtUiServices::QtUiServices() { SetUiServices(this); }

QtUiServices::~QtUiServices() { SetUiServices(nullptr); }

ButtonCode QtUiServices::ShowMessage(std::string_view message, std::string_view caption,
                                     MessageFlags flags) {
  QMessageBox box(BoxIcon(flags.icon),
                  QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())),
                  QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())),
                  QMessageBox::NoButton, QApplication::activeWindow());
  // Plain text, so characters that look like markup in the message are shown as typed.
  box.setTextFormat(Qt::PlainText);
  const std::vector<QMessageBox::StandardButton> buttons = BoxButtons(flags.buttons);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    QAbstractButton* button = box.addButton(buttons[i]);
    // Texts pair with buttons by position; a missing or empty entry keeps Qt's own label. Two
    // texts on YesNoCancel, for example, rename Yes and No while Cancel keeps its label.
    const std::string_view text = i < flags.button_texts.size() ? flags.button_texts[i] : "";
    if (!text.empty()) {
      button->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
  }
  if (!flags.details.empty()) {
    box.setDetailedText(
        QString::fromUtf8(flags.details.data(), static_cast<qsizetype>(flags.details.size())));
  }
  // default_button counts from 1; values below 1 count as 1 and values past the last button pick
  // the last one, so 5 on YesNo gives focused 4, clamped to 1, which is No.
  const std::size_t focused = static_cast<std::size_t>(std::max(flags.default_button, 1)) - 1;
  box.setDefaultButton(buttons[std::min(focused, buttons.size() - 1)]);
  box.exec();
  // If the box reports no standard button, Code falls back to the cautious answer for this button
  // set.
  return Code(box.standardButton(box.clickedButton()), flags.buttons);
}

void QtUiServices::ShowCursor(CursorShape cursor) {
  // The hourglass never stacks: an existing override is changed in place. Any other shape pops
  // every override, including ones set elsewhere, back to the normal cursor.
  if (cursor == CursorShape::Hourglass) {
    if (QApplication::overrideCursor()) {
      QApplication::changeOverrideCursor(Qt::WaitCursor);
    } else {
      QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    return;
  }
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void ShowErrorBox(const std::string& message) {
  // The single Ok button is the default.
  AppMessageBox(message, {MessageButtons::Ok, MessageIcon::Error, 1});
}

}  // namespace lumivo
