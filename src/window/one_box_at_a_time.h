#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace lumivo {

// Error boxes of work that ends on its own time (a picture decoded on a worker thread): while
// another modal window is open (a build's question, its progress window) the box waits until
// that one has closed, so that two modal boxes never stack. A message already waiting is not
// queued twice.
class OneBoxAtATime : public QObject {
  Q_OBJECT

 public:
  explicit OneBoxAtATime(QObject* parent = nullptr) : QObject(parent) {}

  void ShowError(const QString& message);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Shows what waits, or watches the modal window that is open now.
  void Flush();

  QStringList waiting_;
  QPointer<QWidget> watched_;
};

}  // namespace lumivo
