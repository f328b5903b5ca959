#pragma once

#include <QDialog>
#include <array>

#include "app/name_convention_form.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace lumivo {

class Gallery;

// "Konventionen für Ziel-Dateinamen": prefix, middle part and postfix of the index pages,
// thumbnails, pictures and picture pages, and the two switches. Any edit, choice or click after
// the opening sets Changed. "OK" closes only when no prefix or postfix holds an unallowed
// character (UnallowedFileChars).
class NameConventionDialog : public QDialog {
  Q_OBJECT

 public:
  explicit NameConventionDialog(const NameConventionForm& form, QWidget* parent = nullptr);

  NameConventionForm Form() const;
  bool Changed() const { return changed_; }

  // "OK": the first edit with an unallowed character gets a warning and the focus, and the
  // dialog stays open.
  void Confirm();

  QLineEdit& Edit(ConventionEdit edit) const { return *edits_[static_cast<int>(edit)]; }
  // The middle part's list of the thumbnails, pictures or picture pages.
  QComboBox& MiddleCombo(NameKind kind) const { return *middles_[static_cast<int>(kind)]; }
  QCheckBox& LeadingZerosBox() const { return *leading_zeros_box_; }
  QCheckBox& LowercaseBox() const { return *lowercase_box_; }
  QPushButton& OkButton() const { return *ok_button_; }
  QPushButton& CancelButton() const { return *cancel_button_; }

 private:
  std::array<QLineEdit*, 8> edits_{};
  std::array<QComboBox*, 3> middles_{};
  QCheckBox* leading_zeros_box_;
  QCheckBox* lowercase_box_;
  QPushButton* ok_button_;
  QPushButton* cancel_button_;
  NameMiddle index_middle_;
  bool changed_ = false;
};

struct NameConventionResult {
  bool confirmed = false;
  bool changed = false;
};

// The dialog over the gallery's conventions; OK stores them into the gallery.
NameConventionResult ExecuteNameConventions(QWidget* parent, Gallery& gallery);

}  // namespace lumivo
