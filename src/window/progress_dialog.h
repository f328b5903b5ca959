#pragma once

#include <QImage>
#include <QString>

#include "window/borderless_dialog.h"

class QLabel;
class QPushButton;

namespace lumivo {

class ProgressBar;
struct BuildEvent;

// The build's progress window: borderless, centred on its parent, with the action, the file
// (shortened in the middle when it does not fit), the current picture's mini-thumbnail, the
// percentage bar and "Abbrechen" (also Escape and Enter), which asks the build to stop at its
// next report.
class ProgressDialog : public BorderlessDialog {
  Q_OBJECT

 public:
  explicit ProgressDialog(QWidget* parent = nullptr);

  // One report of the build, `percent` of the way through it (BuildProgress); `thumbnail` is the
  // picture's mini-thumbnail, or null to keep the one shown.
  void ShowEvent(const BuildEvent& event, const QImage& thumbnail, int percent);

  QString ActionText() const;
  // The file text in full, as reported.
  const QString& FileText() const { return file_text_; }
  ProgressBar& Bar() const { return *bar_; }
  const QLabel& Thumbnail() const { return *thumbnail_; }
  QPushButton& CancelButton() const { return *cancel_button_; }

 signals:
  void cancelRequested();

 public slots:
  // Escape and the window's close ask the build to stop; the window itself stays until the
  // build has ended.
  void reject() override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowFileText();

  QLabel* action_label_;
  QLabel* file_label_;
  QLabel* thumbnail_;
  ProgressBar* bar_;
  QPushButton* cancel_button_;
  QString file_text_;
};

}  // namespace lumivo
