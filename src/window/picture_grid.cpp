/*
 * Shows the picture list as a table of whole rows at a fixed height, painted by
 * PictureCellDelegate. It turns keys, double-clicks, the context menu and drops into the panel's
 * actions and signals. Keys that move, add or remove rows trigger the actions in actions_, and a
 * printable character goes out as characterTyped. Drag and drop takes only this grid's own rows
 * and files dragged in from other programs. It tracks the insertion row in drop_row_, draws its
 * own line there, and on a drop emits selectedRowsDropped or filesDropped instead of letting the
 * view move the rows. Column widths are written and read as comma-separated text.
 */
#include "window/picture_grid.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QUrl>
#include <algorithm>

#include "window/picture_cell_delegate.h"
#include "window/picture_list_model.h"

namespace lumivo {

namespace {

void Trigger(QAction* action) {
  // An action that is unset or disabled is ignored, so the key does nothing where the command is
  // unavailable.
  if (action != nullptr && action->isEnabled()) action->trigger();
}

// Space and control characters are no caption typed into the grid.
bool IsTypedCharacter(const QString& text) {
  // One UTF-16 unit, or a surrogate pair for a character outside the basic plane, which arrives as
  // two units starting with a high surrogate.
  if (text.size() != 1 && !(text.size() == 2 && text.at(0).isHighSurrogate())) return false;
  const QChar first = text.at(0);
  // A lone high surrogate is not printable by itself, so a pair passes on its first unit.
  return !first.isSpace() && (first.isPrint() || first.isHighSurrogate());
}

}  // namespace

PictureGrid::PictureGrid(PictureListModel& model, QWidget* parent)
    : QTableView(parent), model_(model) {
  setObjectName(QStringLiteral("PictureGrid"));
  setModel(&model_);
  setItemDelegate(new PictureCellDelegate(model_, this));
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setWordWrap(true);
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  verticalHeader()->hide();
  // Rows keep kRowHeight and cannot be resized.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setMinimumSectionSize(kRowHeight);
  verticalHeader()->setDefaultSectionSize(kRowHeight);
  horizontalHeader()->setSectionsMovable(false);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setStretchLastSection(false);
  for (int column = 0; column < PictureListModel::ColumnCount; ++column) {
    setColumnWidth(column, kDefaultWidths[column]);
  }
  setDragEnabled(true);
  setAcceptDrops(true);
  setDragDropMode(QAbstractItemView::DragDrop);
  setDefaultDropAction(Qt::MoveAction);
  // The grid draws its own indicator: a line between rows, where the toolkit's boxes a cell.
  setDropIndicatorShown(false);
  // Inserting or removing rows, or a reset, changes the row count and so the width the largest row
  // number needs.
  for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved}) {
    connect(&model_, signal, this, &PictureGrid::FitPosColumn);
  }
  connect(&model_, &QAbstractItemModel::modelReset, this, &PictureGrid::FitPosColumn);
}

void PictureGrid::FitPosColumn() {
  const int wanted = PictureCellDelegate::PosWidth(fontMetrics(), model_.rowCount());
  const int grow = wanted - columnWidth(PictureListModel::Pos);
  // The column only grows; a shorter list keeps the width it had.
  if (grow <= 0) return;
  setColumnWidth(PictureListModel::Pos, wanted);
  // "Caption" gives the room, so that "Ident" stays in view.
  const int caption = columnWidth(PictureListModel::Caption);
  // Caption shrinks by the growth but not below kMinCaptionWidth, and does not grow: Caption 300,
  // minimum 120, growth 20 gives 280; Caption 100 stays 100.
  setColumnWidth(PictureListModel::Caption,
                 std::max(std::min(caption, kMinCaptionWidth), caption - grow));
}

std::string PictureGrid::ColumnWidthsText() const {
  std::string text;
  for (int column = 0; column < PictureListModel::ColumnCount; ++column) {
    // A hidden column reports width 0, so a hidden Thumb column saves its last visible width from
    // thumb_width_.
    const bool hidden_thumb = column == PictureListModel::Thumb && isColumnHidden(column);
    if (!text.empty()) text += ',';
    text += std::to_string(hidden_thumb ? thumb_width_ : columnWidth(column));
  }
  return text;
}

void PictureGrid::SetColumnWidths(const std::string& text) {
  if (text.empty()) return;
  const QStringList numbers = QString::fromStdString(text).split(QLatin1Char(','));
  for (int column = 0; column < PictureListModel::ColumnCount; ++column) {
    // A missing or unreadable entry gives 0, e.g. "30,60" sets the first two columns and gives 0
    // to the rest.
    const int width = column < numbers.size() ? numbers[column].trimmed().toInt() : 0;
    // Thumb's width is kept even while it is hidden, for when it is shown again.
    if (column == PictureListModel::Thumb) thumb_width_ = width;
    if (!isColumnHidden(column)) setColumnWidth(column, width);
  }
  // Restored widths may leave Pos too narrow for the current row count.
  FitPosColumn();
}

void PictureGrid::SetThumbColumnVisible(bool visible) {
  // Returns at once when the column is already in the requested state, so a hidden column's 0
  // never overwrites thumb_width_.
  if (visible == !isColumnHidden(PictureListModel::Thumb)) return;
  if (visible) {
    setColumnHidden(PictureListModel::Thumb, false);
    setColumnWidth(PictureListModel::Thumb, thumb_width_);
  } else {
    thumb_width_ = columnWidth(PictureListModel::Thumb);
    setColumnHidden(PictureListModel::Thumb, true);
  }
}

void PictureGrid::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers modifiers =
      event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
  if (modifiers == Qt::ControlModifier &&
      (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
    Trigger(event->key() == Qt::Key_Up ? actions_.move_up : actions_.move_down);
    event->accept();
    return;
  }
  if (modifiers == Qt::NoModifier && event->key() == Qt::Key_Insert) {
    Trigger(actions_.add);
    event->accept();
    return;
  }
  if (modifiers == Qt::NoModifier && event->key() == Qt::Key_Delete) {
    Trigger(actions_.remove);
    event->accept();
    return;
  }
  // Shift still counts as typing, so capitals reach the caption; with Ctrl, Alt or Meta the key
  // goes to the view.
  if ((modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0 &&
      IsTypedCharacter(event->text())) {
    emit characterTyped(event->text());
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

QModelIndex PictureGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  // Home and End go to the first and last picture, not to the first and last column of the row.
  if ((action == MoveHome || action == MoveEnd) && model_.rowCount() > 0) {
    // Keeps the current column, or column 0 when there is no current index.
    const int column = std::max(currentIndex().column(), 0);
    return model_.index(action == MoveHome ? 0 : model_.rowCount() - 1, column);
  }
  return QTableView::moveCursor(action, modifiers);
}

QItemSelectionModel::SelectionFlags PictureGrid::selectionCommand(const QModelIndex& index,
                                                                  const QEvent* event) const {
  // Ctrl moves only the current row through the list (Ctrl+Space selects it); Ctrl+Home and
  // Ctrl+End select the row they go to, as Home and End do.
  if (event != nullptr && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<const QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if ((key->key() == Qt::Key_Home || key->key() == Qt::Key_End) &&
        modifiers == Qt::ControlModifier) {
      return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    }
  }
  return QTableView::selectionCommand(index, event);
}

void PictureGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  QTableView::mouseDoubleClickEvent(event);
  // The preview action runs after the view has handled the double-click.
  Trigger(actions_.preview);
}

void PictureGrid::contextMenuEvent(QContextMenuEvent* event) {
  // Without a menu set, a right-click does nothing.
  if (context_menu_ != nullptr) context_menu_->exec(event->globalPos());
}

int PictureGrid::DropRow(const QPoint& pos) const {
  const int row = rowAt(pos.y());
  // Below the last row, or in an empty grid, the drop goes to the end.
  if (row < 0) return model_.rowCount();
  const QRect rect = visualRect(model_.index(row, 0));
  // The lower half of a row inserts after it, the upper half before it: with row 0 at y 0..23 the
  // centre is 11, so y 15 gives 1 and y 10 gives 0.
  return pos.y() > rect.center().y() ? row + 1 : row;
}

bool PictureGrid::RefuseDrag(QDropEvent& event) const {
  // A null source means the drag comes from another program; drags from other widgets of this
  // program are ignored.
  if (event.source() == this || (event.source() == nullptr && event.mimeData()->hasUrls())) {
    return false;
  }
  event.ignore();
  return true;
}

void PictureGrid::dragEnterEvent(QDragEnterEvent* event) {
  if (RefuseDrag(*event)) return;
  QTableView::dragEnterEvent(event);
  // The proposed action is accepted after the base handling, so the view's own checks do not turn
  // the drag away.
  event->acceptProposedAction();
}

void PictureGrid::dragMoveEvent(QDragMoveEvent* event) {
  if (RefuseDrag(*event)) return;
  QTableView::dragMoveEvent(event);
  event->acceptProposedAction();
  ShowDropRow(DropRow(event->position().toPoint()));
}

void PictureGrid::dragLeaveEvent(QDragLeaveEvent* event) {
  QTableView::dragLeaveEvent(event);
  ShowDropRow(-1);
}

void PictureGrid::ShowDropRow(int row) {
  // Repaints only when the insertion row changes, not on every mouse move.
  if (row == drop_row_) return;
  drop_row_ = row;
  viewport()->update();
}

int PictureGrid::DropLineY() const {
  if (drop_row_ < 0) return -1;
  const int rows = model_.rowCount();
  // An empty grid draws the line at the top.
  if (rows == 0) return 0;
  if (drop_row_ < rows) return rowViewportPosition(drop_row_);
  // Past the last row, the line sits at that row's bottom edge.
  return rowViewportPosition(rows - 1) + rowHeight(rows - 1);
}

void PictureGrid::paintEvent(QPaintEvent* event) {
  QTableView::paintEvent(event);
  const int y = DropLineY();
  if (y < 0) return;
  // Across the whole row, two pixels thick, centred on the border between the rows (inside the
  // viewport at its top and bottom).
  QPainter painter(viewport());
  // E.g. y 0 gives top 0 instead of -1, and a y at the viewport's height puts the line on its last
  // two pixels.
  const int top = std::clamp(y - 1, 0, std::max(0, viewport()->height() - 2));
  // The line stops where the columns end when they are narrower than the viewport.
  const int right = std::min(viewport()->width(), horizontalHeader()->length());
  painter.fillRect(QRect(0, top, right, 2), palette().color(QPalette::Active, QPalette::Text));
}

void PictureGrid::dropEvent(QDropEvent* event) {
  if (RefuseDrag(*event)) return;
  const int row = DropRow(event->position().toPoint());
  // The rows are moved by the list itself; the copy action keeps the view from removing the
  // dragged rows afterwards, as it does after a move between models.
  event->setDropAction(Qt::CopyAction);
  event->accept();
  // Resets the view's drag state, since the drop is handled here and never reaches the base
  // dropEvent.
  setState(QAbstractItemView::NoState);
  ShowDropRow(-1);
  if (event->source() == this) {
    emit selectedRowsDropped(row);
    return;
  }
  std::vector<std::string> paths;
  for (const QUrl& url : event->mimeData()->urls()) {
    // Only local files are taken; with none left, no signal is sent.
    if (url.isLocalFile()) paths.push_back(url.toLocalFile().toStdString());
  }
  if (!paths.empty()) emit filesDropped(paths, row);
}

}  // namespace lumivo
