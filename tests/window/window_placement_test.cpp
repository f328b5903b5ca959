#include "window/window_placement.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "foundation/foundation_init.h"
#include "foundation/settings_store.h"

namespace lumivo {
namespace {

// Stored smaller than the window may be, near the screen's corner: the window grows to its
// minimum and must still lie on the screen.
TEST(WindowPlacementTest, AWindowPulledBackFitsWithItsMinimumSize) {
  TemporaryProfile profile;
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const QSize minimum(screen.width() / 2, screen.height() / 2);
  Profile().SaveFormPlacement(
      "Forms\rMain", {screen.right() - 60, screen.bottom() - 40, 50, 30, WindowState::Normal});
  QWidget window;
  window.setMinimumSize(minimum);
  window.setGeometry(10, 10, minimum.width() + 20, minimum.height() + 20);
  RestoreWindowPlacement(window, "Forms\rMain");
  EXPECT_TRUE(screen.contains(window.geometry())) << "outside the screen";
  EXPECT_EQ(window.size(), minimum);
}

}  // namespace
}  // namespace lumivo
