#include "window/window_placement.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <optional>

#include "foundation/foundation_init.h"
#include "foundation/settings_store.h"

namespace lumivo {
namespace {

// A window comes back on the screen at no less than its minimum size: stored smaller than that
// near the screen's corner, or, with nothing stored, larger than a small screen.
TEST(WindowPlacementTest, AWindowPulledBackFitsWithItsMinimumSize) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const QSize minimum(screen.width() / 2, screen.height() / 2);
  const struct {
    const char* name;
    QRect before;
    std::optional<QRect> stored;
    QSize size;
  } cases[] = {
      {"smaller than its minimum, near the corner", QRect(10, 10, 300, 200),
       QRect(screen.right() - 60, screen.bottom() - 40, 50, 30), minimum},
      {"nothing stored, larger than the screen",
       QRect(screen.topLeft(), screen.size() + QSize(200, 100)), std::nullopt, screen.size()},
  };
  for (const auto& c : cases) {
    TemporaryProfile profile;
    if (c.stored) {
      Profile().SaveFormPlacement("Forms\rMain", {c.stored->x(), c.stored->y(), c.stored->width(),
                                                  c.stored->height(), WindowState::Normal});
    }
    QWidget window;
    window.setMinimumSize(minimum);
    window.setGeometry(c.before);
    RestoreWindowPlacement(window, "Forms\rMain");
    EXPECT_TRUE(screen.contains(window.geometry())) << c.name;
    EXPECT_EQ(window.size(), c.size) << c.name;
  }
}

}  // namespace
}  // namespace lumivo
