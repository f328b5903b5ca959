#include "window/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "foundation/settings_store.h"

namespace lumivo {

namespace {

QList<QRect> ScreenAreas() {
  QList<QRect> areas;
  if (QScreen* primary = QGuiApplication::primaryScreen()) areas << primary->availableGeometry();
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen != QGuiApplication::primaryScreen()) areas << screen->availableGeometry();
  }
  return areas;
}

long long Area(const QRect& rect) {
  return rect.isEmpty() ? 0 : static_cast<long long>(rect.width()) * rect.height();
}

}  // namespace

QRect FitOnScreens(const QRect& wanted, const QList<QRect>& screens) {
  if (screens.isEmpty()) return wanted;
  const QRect* best = nullptr;
  long long best_area = 0;
  for (const QRect& screen : screens) {
    const long long area = Area(wanted.intersected(screen));
    if (area > best_area) {
      best = &screen;
      best_area = area;
    }
  }
  QRect placed = wanted;
  const QRect& screen = best ? *best : screens.front();
  if (!best) placed.moveTopLeft(screen.topLeft());
  placed.setWidth(std::min(placed.width(), screen.width()));
  placed.setHeight(std::min(placed.height(), screen.height()));
  placed.moveLeft(std::clamp(placed.left(), screen.left(), screen.right() + 1 - placed.width()));
  placed.moveTop(std::clamp(placed.top(), screen.top(), screen.bottom() + 1 - placed.height()));
  return placed;
}

void RestoreWindowPlacement(QWidget& window, std::string_view address) {
  const QRect now = window.geometry();
  FormPlacement placement{now.x(), now.y(), now.width(), now.height(), WindowState::Normal};
  // The store pulls back a window that reaches beyond the screen's right or bottom edge; with
  // several screens that edge is the one of the whole desktop, and FitOnScreens then puts the
  // window onto one screen.
  const QList<QRect> screens = ScreenAreas();
  QRect desktop;
  for (const QRect& screen : screens) desktop |= screen;
  Profile().RestoreFormPlacement(address, placement, {desktop.right() + 1, desktop.bottom() + 1});
  switch (placement.state) {
    case WindowState::Maximized:
      window.setWindowState(Qt::WindowMaximized);
      return;
    case WindowState::Minimized:
      window.setWindowState(Qt::WindowMinimized);
      return;
    case WindowState::Normal:
      break;
  }
  QRect wanted(placement.left, placement.top, placement.width, placement.height);
  if (wanted.isEmpty()) return;
  // The window cannot become smaller than its minimum: fitted at a smaller size it would grow
  // past the screen's edge again. A placement pulled back to where the window already is may
  // still be larger than the screen, so it is fitted all the same.
  wanted.setSize(wanted.size().expandedTo(window.minimumSize()));
  const QRect placed = FitOnScreens(wanted, screens);
  if (placed != now) window.setGeometry(placed);
}

void SaveWindowPlacement(const QWidget& window, std::string_view address) {
  const QRect bounds =
      window.isMaximized() || window.isMinimized() ? window.normalGeometry() : window.geometry();
  WindowState state = WindowState::Normal;
  if (window.isMaximized()) state = WindowState::Maximized;
  if (window.isMinimized()) state = WindowState::Minimized;
  Profile().SaveFormPlacement(address,
                              {bounds.x(), bounds.y(), bounds.width(), bounds.height(), state});
}

}  // namespace lumivo
