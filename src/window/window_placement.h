#pragma once

#include <QList>
#include <QRect>
#include <string_view>

class QWidget;

namespace lumivo {

// Applies the placement stored under the settings address (SettingsStore::RestoreFormPlacement)
// to `window`: a maximized or minimized state, or the bounds of a normal window, brought onto
// the screens by FitOnScreens. Nothing stored: the window stays as it is.
void RestoreWindowPlacement(QWidget& window, std::string_view address);
// Stores the window's bounds (its normal bounds when maximized) and its state.
void SaveWindowPlacement(const QWidget& window, std::string_view address);

// Where a window wanted at `wanted` goes on screens whose usable areas are `screens` (the first
// is the primary one): on the screen it overlaps most, shrunk to that screen's size and moved so
// that its top-left corner (the title bar) lies on it; a window that overlaps no screen goes to
// the primary screen's top-left corner. Unchanged when `screens` is empty.
QRect FitOnScreens(const QRect& wanted, const QList<QRect>& screens);

}  // namespace lumivo
