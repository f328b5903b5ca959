#include "window/file_dialog_size.h"

#include <QFileDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTreeView>
#include <algorithm>

namespace lumivo {

void SizeFileDialog(QFileDialog& dialog, int extra_width) {
  const QWidget* anchor = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
  const QScreen* screen = anchor ? anchor->screen() : QGuiApplication::primaryScreen();
  QSize size(900 + extra_width, 560);
  if (screen) size = size.boundedTo(screen->availableSize() * 9 / 10);
  dialog.resize(size);
  // Qt's own dialog lists the files in a tree view with the columns name, size, type and date;
  // its own widths cut the last three. They get room for their usual texts, the name the rest
  // of the list's width (the places beside it take about 150 pixels).
  auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (!list) return;
  const QFontMetrics metrics = list->fontMetrics();
  const int widths[] = {metrics.horizontalAdvance(QStringLiteral("1.023,99 KiB")) + 16,
                        metrics.horizontalAdvance(QStringLiteral("JPEG Image File")) + 16,
                        metrics.horizontalAdvance(QStringLiteral("14 Dec 2026 03:30:00")) + 24};
  int others = 0;
  for (int column = 1; column <= 3; ++column) {
    list->header()->resizeSection(column, widths[column - 1]);
    others += widths[column - 1];
  }
  const int list_width = size.width() - extra_width - 150;
  list->header()->resizeSection(0, std::max(180, list_width - others - 24));
}

}  // namespace lumivo
