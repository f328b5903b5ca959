/*
 * Watches every event in the application for drags aimed at a control inside one window, other
 * than the window itself and the controls the predicate keeps apart. A drag whose first address is
 * a local file is accepted as a copy and swallowed, so the control never sees it. Enter and move
 * events are only accepted, so that the drag shows it may land. Only the drop reports the files,
 * through a queued signal.
 */
#include "window/file_drop_filter.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace lumivo {

namespace {

bool IsDragEvent(QEvent::Type type) {
  return type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop;
}

std::vector<std::string> LocalFiles(const QMimeData& mime) {
  std::vector<std::string> paths;
  const QList<QUrl> urls = mime.urls();
  // As the window itself decides: a drag whose first address is no local file is no file drop.
  if (urls.isEmpty() || !urls.front().isLocalFile()) return paths;
  for (const QUrl& url : urls) {
    if (url.isLocalFile()) paths.push_back(url.toLocalFile().toStdString());
  }
  return paths;
}

}  // namespace

FileDropFilter::FileDropFilter(QWidget& window, std::function<bool(const QWidget&)> handles_own)
    : QObject(&window), window_(window), handles_own_(std::move(handles_own)) {
  qApp->installEventFilter(this);
}

FileDropFilter::~FileDropFilter() { qApp->removeEventFilter(this); }

bool FileDropFilter::eventFilter(QObject* watched, QEvent* event) {
  if (!IsDragEvent(event->type())) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || widget == &window_ || widget->window() != &window_ ||
      handles_own_(*widget)) {
    return false;
  }
  // DragEnter derives from DragMove, which derives from QDropEvent, so this cast holds for all
  // three types that pass IsDragEvent.
  auto* drop = static_cast<QDropEvent*>(event);
  std::vector<std::string> paths = LocalFiles(*drop->mimeData());
  if (paths.empty()) return false;
  drop->setDropAction(Qt::CopyAction);
  drop->accept();
  if (event->type() == QEvent::Drop) {
    QMetaObject::invokeMethod(
        this, [this, paths = std::move(paths)] { emit filesDropped(paths); }, Qt::QueuedConnection);
  }
  return true;
}

}  // namespace lumivo
