#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace lumivo {

// Local files dragged onto any control of a window are files, not text: a text field would
// otherwise take their addresses as typed text. While it lives, the filter takes every drag of
// local files meant for a control inside `window` (the window itself and the controls for which
// `handles_own` is true keep their own drop rules) and hands the files to the window by the
// signal, after the drop has ended.
class FileDropFilter : public QObject {
  Q_OBJECT

 public:
  FileDropFilter(QWidget& window, std::function<bool(const QWidget&)> handles_own);
  ~FileDropFilter() override;

 signals:
  // Queued: the dragging program is not held waiting for what the window does with the files.
  void filesDropped(const std::vector<std::string>& paths);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;
  std::function<bool(const QWidget&)> handles_own_;
};

}  // namespace lumivo
