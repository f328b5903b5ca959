#pragma once

#include <QDialog>
#include <optional>
#include <string_view>

class QLabel;
class QPushButton;
class QRadioButton;

namespace lumivo {

// "Neue Ziel-Dateinamen vergeben": the message passed in and the choice "&Gar nicht", only the
// pictures without names (chosen at first) or all pictures.
class MakeDestNamesDialog : public QDialog {
  Q_OBJECT

 public:
  explicit MakeDestNamesDialog(std::string_view message, QWidget* parent = nullptr);

  QLabel& MessageLabel() const { return *message_label_; }
  QRadioButton& NoneRadio() const { return *none_radio_; }
  QRadioButton& OnlyNewRadio() const { return *only_new_radio_; }
  QRadioButton& AllRadio() const { return *all_radio_; }
  QPushButton& OkButton() const { return *ok_button_; }
  QPushButton& CancelButton() const { return *cancel_button_; }

 private:
  QLabel* message_label_;
  QRadioButton* none_radio_;
  QRadioButton* only_new_radio_;
  QRadioButton* all_radio_;
  QPushButton* ok_button_;
  QPushButton* cancel_button_;
};

// Shows the dialog; nullopt unless it was closed with OK and a choice other than "&Gar nicht",
// otherwise whether all pictures get new names.
std::optional<bool> ExecuteMakeDestNames(QWidget* parent, std::string_view message);

}  // namespace lumivo
