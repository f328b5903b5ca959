/*
 * Queues error messages without duplicates and shows them only when no modal window is active.
 * Otherwise it watches that window, and once the window hides, closes or is destroyed, it flushes
 * again on a zero-delay timer.
 */
#include "window/one_box_at_a_time.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "window/qt_ui_services.h"

namespace lumivo {

void OneBoxAtATime::ShowError(const QString& message) {
  if (!waiting_.contains(message)) waiting_ << message;
  Flush();
}

void OneBoxAtATime::Flush() {
  // A modal window is already being watched, so the message waits for it.
  if (watched_) return;
  if (QWidget* modal = QApplication::activeModalWidget()) {
    watched_ = modal;
    modal->installEventFilter(this);
    connect(modal, &QObject::destroyed, this,
            [this] { QTimer::singleShot(0, this, &OneBoxAtATime::Flush); });
    return;
  }
  while (!waiting_.isEmpty()) ShowErrorBox(waiting_.takeFirst().toStdString());
}

bool OneBoxAtATime::eventFilter(QObject* watched, QEvent* event) {
  if (watched == watched_ && (event->type() == QEvent::Hide || event->type() == QEvent::Close)) {
    watched_->removeEventFilter(this);
    watched_ = nullptr;
    // Once the modal window's own loop has ended; another may follow it at once.
    QTimer::singleShot(0, this, &OneBoxAtATime::Flush);
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace lumivo
