#pragma once

#include <QString>
#include <atomic>

#include "window/borderless_dialog.h"

class QLabel;

namespace lumivo {

// The small progress window of long editor commands (adding dropped pictures, reading a
// folder): borderless, centred on its parent, a word-wrapping action text and "Abbrechen"
// (also Escape and Enter). The work runs on a worker thread and reports through the
// thread-safe Report and Cancelled.
class SimpleProgressDialog : public BorderlessDialog {
  Q_OBJECT

 public:
  explicit SimpleProgressDialog(QWidget* parent = nullptr);

  // Any thread: shows the text once the GUI thread gets to it.
  void Report(const QString& text);
  // Any thread: the user pressed "Abbrechen".
  bool Cancelled() const { return cancelled_; }
  QString ActionText() const;

 public slots:
  void reject() override;

 private:
  QLabel* action_label_;
  std::atomic<bool> cancelled_ = false;
};

}  // namespace lumivo
