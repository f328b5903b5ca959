#pragma once

#include <QFrame>
#include <QString>

class QLabel;

namespace lumivo {

class SupersedingWorker;

// The small preview beside the picture dialog's file list: the picture the user points at,
// fitted into a square, and its size in pixels below it. The picture is decoded on a worker
// thread, so the list never waits; pointing at another file supersedes a decode still running.
// A folder or nothing clears it; a file that cannot be read says so.
class PictureFilePreview : public QFrame {
  Q_OBJECT

 public:
  // Side of the square the picture is fitted into.
  static constexpr int kBox = 200;

  explicit PictureFilePreview(QWidget* parent = nullptr);

  void ShowFile(const QString& path);

  QLabel& ImageLabel() const { return *image_label_; }
  QLabel& SizeLabel() const { return *size_label_; }

 signals:
  // The result for the last file asked for is shown (the picture or that it cannot be read).
  void shown();

 private:
  void ShowFailure();

  QLabel* image_label_;
  QLabel* size_label_;
  SupersedingWorker* work_;
};

}  // namespace lumivo
