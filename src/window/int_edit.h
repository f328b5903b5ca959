#pragma once

#include <QLineEdit>

namespace lumivo {

// A one-line edit for whole numbers that shows nothing for zero. Typed keys other than digits,
// control characters and a leading minus sign are discarded; pasted text is not filtered, and a
// text that is not a number reads as 0.
class IntEdit : public QLineEdit {
  Q_OBJECT

 public:
  // Empty on zero, no negative values shown, at most 8 characters.
  explicit IntEdit(QWidget* parent = nullptr);

  bool EmptyOnZero() const { return empty_on_zero_; }
  bool NegativeAllowed() const { return negative_allowed_; }
  // The text as a decimal number; 0 when it is empty or not a number.
  int AsInteger() const;

  // Empty text for 0 (when EmptyOnZero) and for a negative value (unless NegativeAllowed).
  void SetAsInteger(int value);
  // Setting it empties a field that holds 0.
  void SetEmptyOnZero(bool on);
  // Clearing it empties a field that holds a negative value.
  void SetNegativeAllowed(bool on);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool AcceptsMinus() const;

  bool empty_on_zero_ = true;
  bool negative_allowed_ = false;
};

}  // namespace lumivo
