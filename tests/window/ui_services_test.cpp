/*
 * Tests how QtUiServices shows messages and sets the cursor. Each test that calls AppMessageBox or
 * PushCursor first creates a QtUiServices. DialogAnswer reads the box from inside its own event
 * loop and clicks a button, and the test compares the ButtonCode it gets back. The tests also
 * check German standard buttons, details and custom captions, the window title, and nested
 * override cursors.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>

#include "foundation/version.h"
#include "window/qt_ui_services.h"
#include "window_fixture.h"

namespace lumivo {
namespace {

TEST(QtUiServicesTest, StandardButtonsSpeakGerman) {
  QMessageBox box;
  box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  // The "&" marks the keyboard mnemonic in each caption.
  EXPECT_EQ(box.button(QMessageBox::Yes)->text(), "&Ja");
  EXPECT_EQ(box.button(QMessageBox::No)->text(), "&Nein");
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), "Abbrechen");
}

// A box may carry a list to show on request and captions of its own.
TEST(QtUiServicesTest, DetailsAndButtonCaptionsReachTheBox) {
  QtUiServices services;
  QString details;
  QStringList captions;
  test::DialogAnswer<QMessageBox> answer([&](QMessageBox& box) {
    details = box.detailedText();
    for (QAbstractButton* button : box.buttons()) {
      // Buttons with the action role are skipped; only the answer buttons' captions are collected.
      if (box.buttonRole(button) != QMessageBox::ActionRole) captions << button->text();
    }
    box.button(QMessageBox::No)->click();
  });
  MessageFlags flags{MessageButtons::YesNoCancel, MessageIcon::Warning, 2};
  flags.details = "a.jpg\nb.jpg";
  // The empty third caption leaves Cancel with its standard text, which the check for "Abbrechen"
  // then finds.
  flags.button_texts = {"Ü&berschreiben", "&Anders", ""};
  // The click on No comes back as ButtonCode::No, even with a custom caption on that button.
  EXPECT_EQ(AppMessageBox("Frage", flags), ButtonCode::No);
  EXPECT_TRUE(answer.answered());
  EXPECT_EQ(details, "a.jpg\nb.jpg");
  EXPECT_TRUE(captions.contains("Ü&berschreiben"));
  EXPECT_TRUE(captions.contains("&Anders"));
  EXPECT_TRUE(captions.contains("Abbrechen"));
}

TEST(QtUiServicesTest, AMessageBoxAnswersWithThePressedButton) {
  QtUiServices services;
  const struct {
    MessageButtons buttons;
    QMessageBox::StandardButton pressed;
    ButtonCode answer;
  } cases[] = {
      {MessageButtons::YesNoCancel, QMessageBox::No, ButtonCode::No},
      {MessageButtons::YesNoCancel, QMessageBox::Cancel, ButtonCode::Cancel},
      {MessageButtons::YesNo, QMessageBox::Yes, ButtonCode::Yes},
      {MessageButtons::Ok, QMessageBox::Ok, ButtonCode::Ok},
  };
  for (const auto& c : cases) {
    QString title;
    QString text;
    test::DialogAnswer<QMessageBox> answer([&](QMessageBox& box) {
      title = box.windowTitle();
      text = box.text();
      // The pressed button must be one of the buttons that c.buttons puts on the box.
      box.button(c.pressed)->click();
    });
    EXPECT_EQ(AppMessageBox("Soll es angelegt werden?", {c.buttons, MessageIcon::Warning, 1}),
              c.answer);
    EXPECT_TRUE(answer.answered());
    EXPECT_EQ(title, "Lumivo " LUMIVO_VERSION);
    EXPECT_EQ(text, "Soll es angelegt werden?");
  }
}

TEST(QtUiServicesTest, TheHourglassIsTheApplicationsOverrideCursor) {
  QtUiServices services;
  PushCursor(CursorShape::Hourglass);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  // Pushes nest: after one pop, the earlier hourglass is still set, and only the second pop
  // removes the override.
  PushCursor(CursorShape::Hourglass);
  PopCursor();
  EXPECT_NE(QApplication::overrideCursor(), nullptr);
  PopCursor();
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace lumivo
