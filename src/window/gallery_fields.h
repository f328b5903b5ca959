#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <vector>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;

namespace lumivo {

class Gallery;
class GalleryDocument;
class IntEdit;
class JpegQualityFrame;

// The field table of a form over the gallery's head data: one row binds one control (or a pair
// of radio buttons) to one field of the gallery, with the field's rule. Show puts the gallery's
// values into the controls without announcing anything; every change of a control afterwards
// (typed, clicked or set by a command) goes into the gallery at once through the document, which
// marks itself modified when a value really changed.
class GalleryFields : public QObject {
 public:
  using ShowRule = std::function<void(const Gallery&)>;
  // Puts the control's value into the gallery; answers whether the gallery changed.
  using StoreRule = std::function<bool(Gallery&)>;

  GalleryFields(GalleryDocument& document, QObject* parent);

  // Text trimmed of blanks (characters up to U+0020) at both ends.
  void AddText(QLineEdit& edit, std::string Gallery::*field);
  // Multi-line text, trimmed; a text read with "\r\n" line ends keeps them (galleries made on
  // Windows), so its pages stay byte for byte as they were.
  void AddLines(QPlainTextEdit& edit, std::string Gallery::*field);
  // An empty or unreadable edit is 0.
  void AddNumber(IntEdit& edit, int Gallery::*field);
  void AddNumber(QSpinBox& spin, int Gallery::*field);
  void AddQuality(JpegQualityFrame& frame, int Gallery::*field);
  void AddFlag(QAbstractButton& box, bool Gallery::*field);
  // Two exclusive radio buttons: `yes` checked is true.
  void AddChoice(QRadioButton& yes, QRadioButton& no, bool Gallery::*field);
  // A combo box whose items carry the field's values as their data.
  void AddChoice(QComboBox& combo, std::function<int(const Gallery&)> get,
                 std::function<void(Gallery&, int)> set);
  // A row with rules of its own, stored whenever one of `senders` emits `changed`-like signals.
  template <typename Sender, typename Signal>
  void AddRow(Sender& sender, Signal changed, ShowRule show, StoreRule store) {
    const std::size_t row = AddRow(std::move(show), std::move(store), {&sender});
    connect(&sender, changed, this, [this, row] { Store(row); });
  }

  // Every row shows the document's gallery.
  void Show();

 private:
  struct Row {
    ShowRule show;
    StoreRule store;
    std::vector<QObject*> senders;
  };
  std::size_t AddRow(ShowRule show, StoreRule store, std::vector<QObject*> senders);
  void Store(std::size_t row);

  GalleryDocument& document_;
  std::vector<Row> rows_;
};

}  // namespace lumivo
