/*
 * Binds form controls to fields of the document's gallery as rows, each holding a show rule, a
 * store rule and the controls whose signals Show silences. Each Add method builds the two rules
 * and registers one row. When a control emits its change signal, only that row is stored, through
 * GalleryDocument::Edit, which sets the modified flag only when the store rule reports a real
 * change. Show runs every show rule with that row's senders blocked, so filling the controls does
 * not loop back into stores.
 */
#include "window/gallery_fields.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <memory>

#include "app/form_text.h"
#include "gallery/gallery.h"
#include "window/gallery_document.h"
#include "window/int_edit.h"
#include "window/jpeg_quality_frame.h"
#include "window/qt_text.h"

namespace lumivo {

namespace {

// Writes only a different value and answers whether it wrote. Storing an unchanged value therefore
// does not mark the document modified.
template <typename T>
bool Assign(T& field, T value) {
  if (field == value) return false;
  field = std::move(value);
  return true;
}

}  // namespace

GalleryFields::GalleryFields(GalleryDocument& document, QObject* parent)
    : QObject(parent), document_(document) {}

void GalleryFields::AddText(QLineEdit& edit, std::string Gallery::*field) {
  AddRow(
      edit, &QLineEdit::textChanged,
      [&edit, field](const Gallery& gallery) { edit.setText(ToQString(gallery.*field)); },
      [&edit, field](Gallery& gallery) {
        // The comparison uses the trimmed text. If the edit reads "abc " and the field holds
        // "abc", Assign sees equal values and nothing changes.
        return Assign(gallery.*field, TrimBlanks(ToStdString(edit.text())));
      });
}

void GalleryFields::AddLines(QPlainTextEdit& edit, std::string Gallery::*field) {
  // Whether the gallery's text had "\r\n" line ends when it was shown.
  auto crlf = std::make_shared<bool>(false);
  // The flag lives in a shared_ptr so the show closure and the store closure, each copied into the
  // row, read and write the same value. Show records the line-end style, and store puts it back.
  AddRow(
      edit, &QPlainTextEdit::textChanged,
      [&edit, field, crlf](const Gallery& gallery) {
        std::string shown;
        *crlf = TakeCrLf(gallery.*field, shown);
        edit.setPlainText(ToQString(shown));
      },
      [&edit, field, crlf](Gallery& gallery) {
        return Assign(gallery.*field,
                      TrimBlanks(WithLineEnds(ToStdString(edit.toPlainText()), *crlf)));
      });
}

void GalleryFields::AddNumber(IntEdit& edit, int Gallery::*field) {
  AddRow(
      edit, &QLineEdit::textChanged,
      [&edit, field](const Gallery& gallery) { edit.SetAsInteger(gallery.*field); },
      [&edit, field](Gallery& gallery) { return Assign(gallery.*field, edit.AsInteger()); });
}

void GalleryFields::AddNumber(QSpinBox& spin, int Gallery::*field) {
  AddRow(
      spin, &QSpinBox::valueChanged,
      [&spin, field](const Gallery& gallery) { spin.setValue(gallery.*field); },
      [&spin, field](Gallery& gallery) { return Assign(gallery.*field, spin.value()); });
}

void GalleryFields::AddQuality(JpegQualityFrame& frame, int Gallery::*field) {
  AddRow(
      frame, &JpegQualityFrame::qualityChanged,
      [&frame, field](const Gallery& gallery) { frame.SetQuality(gallery.*field); },
      [&frame, field](Gallery& gallery) { return Assign(gallery.*field, frame.Quality()); });
}

void GalleryFields::AddFlag(QAbstractButton& box, bool Gallery::*field) {
  AddRow(
      box, &QAbstractButton::toggled,
      [&box, field](const Gallery& gallery) { box.setChecked(gallery.*field); },
      [&box, field](Gallery& gallery) { return Assign(gallery.*field, box.isChecked()); });
}

void GalleryFields::AddChoice(QRadioButton& yes, QRadioButton& no, bool Gallery::*field) {
  // Unchecking one of an exclusive pair does not check the other: the pair is set as one.
  const std::size_t row = AddRow(
      [&yes, &no, field](const Gallery& gallery) { (gallery.*field ? yes : no).setChecked(true); },
      [&yes, field](Gallery& gallery) { return Assign(gallery.*field, yes.isChecked()); },
      {&yes, &no});
  // Only `yes` is connected. In an exclusive pair, every switch toggles `yes` as well, so each
  // switch stores exactly once. Both buttons are senders, so Show blocks both.
  connect(&yes, &QRadioButton::toggled, this, [this, row] { Store(row); });
}

void GalleryFields::AddChoice(QComboBox& combo, std::function<int(const Gallery&)> get,
                              std::function<void(Gallery&, int)> set) {
  AddRow(
      combo, &QComboBox::currentIndexChanged,
      [&combo, get](const Gallery& gallery) {
        // findData gives -1 for a value that no item carries, and setCurrentIndex(-1) then leaves
        // the combo with no selection.
        combo.setCurrentIndex(combo.findData(get(gallery)));
      },
      [&combo, get, set](Gallery& gallery) {
        const int value = combo.currentData().toInt();
        // With no item selected, currentData() is invalid and toInt() gives 0, which is compared
        // like any other value.
        if (get(gallery) == value) return false;
        set(gallery, value);
        return true;
      });
}

std::size_t GalleryFields::AddRow(ShowRule show, StoreRule store, std::vector<QObject*> senders) {
  rows_.push_back(Row{std::move(show), std::move(store), std::move(senders)});
  // The returned index is the row's position. rows_ is only appended to, so the indices captured
  // by the connections stay valid.
  return rows_.size() - 1;
}

void GalleryFields::Show() {
  const Gallery& gallery = document_.gallery();
  for (const Row& row : rows_) {
    // Each blocker restores its sender's blocking state when the vector goes out of scope at the
    // end of the iteration, so signals are quiet only during this row's show. The reserve avoids
    // reallocating while the blockers are emplaced.
    std::vector<QSignalBlocker> blockers;
    blockers.reserve(row.senders.size());
    for (QObject* sender : row.senders) blockers.emplace_back(sender);
    row.show(gallery);
  }
}

// The row's store rule becomes the edit. The modified flag and the edited signal are left to the
// document.
void GalleryFields::Store(std::size_t row) { document_.Edit(rows_[row].store); }

}  // namespace lumivo
