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
#include <QStyledItemDelegate>
#include <QTextOption>
#include <QUrl>

#include "imaging/mini_thumbnail.h"
#include "window/picture_list_model.h"

namespace lumivo {

namespace {

// Paints every cell itself: the toolkit's own painting of the cell is replaced.
class PictureCellDelegate : public QStyledItemDelegate {
 public:
  PictureCellDelegate(PictureListModel& model, QObject* parent)
      : QStyledItemDelegate(parent), model_(model) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QPalette::ColorGroup group =
        option.state.testFlag(QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
    const int column = index.column();
    QColor background = option.palette.color(group, QPalette::Base);
    if (selected) {
      background = option.palette.color(group, QPalette::Highlight);
    } else if (column == PictureListModel::Thumb) {
      background = QColor(50, 50, 50);
    }
    const QRect& cell = option.rect;
    painter->fillRect(cell, background);
    if (model_.PictureAt(index.row()) == nullptr) return;

    painter->save();
    painter->setPen(
        option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(option.font);
    switch (column) {
      case PictureListModel::Pos:
        painter->drawText(cell.adjusted(2, 2, -4, -2),
                          Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                          QString::number(index.row() + 1));
        break;
      case PictureListModel::Thumb: {
        const QPixmap pixmap = model_.MiniThumbnail(index.row());
        if (!pixmap.isNull()) {
          const DrawPosition at =
              MiniThumbnailPosition(cell.left(), cell.top(), cell.left() + cell.width(),
                                    cell.top() + cell.height(), pixmap.width(), pixmap.height());
          painter->setClipRect(cell);
          painter->drawPixmap(at.x, at.y, pixmap);
        }
        break;
      }
      default: {
        // Wrapped at blanks, and inside a word only where it is wider than the cell (a long
        // file name), so that no part of a name is cut off at the right.
        QTextOption text_option(Qt::AlignLeft | Qt::AlignTop);
        text_option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        painter->setClipRect(cell);
        painter->drawText(QRectF(cell.adjusted(2, 2, -2, -2)), index.data().toString(),
                          text_option);
        break;
      }
    }
    painter->restore();
  }

 private:
  PictureListModel& model_;
};

void Trigger(QAction* action) {
  if (action != nullptr && action->isEnabled()) action->trigger();
}

// Space and control characters are no caption typed into the grid.
bool IsTypedCharacter(const QString& text) {
  if (text.size() != 1 && !(text.size() == 2 && text.at(0).isHighSurrogate())) return false;
  const QChar first = text.at(0);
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
  setDropIndicatorShown(true);
}

std::string PictureGrid::ColumnWidthsText() const {
  std::string text;
  for (int column = 0; column < PictureListModel::ColumnCount; ++column) {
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
    const int width = column < numbers.size() ? numbers[column].trimmed().toInt() : 0;
    if (column == PictureListModel::Thumb) thumb_width_ = width;
    if (!isColumnHidden(column)) setColumnWidth(column, width);
  }
}

void PictureGrid::SetThumbColumnVisible(bool visible) {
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
  if ((modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0 &&
      IsTypedCharacter(event->text())) {
    emit characterTyped(event->text());
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

void PictureGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  QTableView::mouseDoubleClickEvent(event);
  Trigger(actions_.preview);
}

void PictureGrid::contextMenuEvent(QContextMenuEvent* event) {
  if (context_menu_ != nullptr) context_menu_->exec(event->globalPos());
}

int PictureGrid::DropRow(const QPoint& pos) const {
  const int row = rowAt(pos.y());
  if (row < 0) return model_.rowCount();
  const QRect rect = visualRect(model_.index(row, 0));
  return pos.y() > rect.center().y() ? row + 1 : row;
}

bool PictureGrid::RefuseDrag(QDropEvent& event) const {
  if (event.source() == this || (event.source() == nullptr && event.mimeData()->hasUrls())) {
    return false;
  }
  event.ignore();
  return true;
}

void PictureGrid::dragEnterEvent(QDragEnterEvent* event) {
  if (RefuseDrag(*event)) return;
  QTableView::dragEnterEvent(event);
  event->acceptProposedAction();
}

void PictureGrid::dragMoveEvent(QDragMoveEvent* event) {
  if (RefuseDrag(*event)) return;
  QTableView::dragMoveEvent(event);
  event->acceptProposedAction();
}

void PictureGrid::dropEvent(QDropEvent* event) {
  if (RefuseDrag(*event)) return;
  const int row = DropRow(event->position().toPoint());
  // The rows are moved by the list itself; the copy action keeps the view from removing the
  // dragged rows afterwards, as it does after a move between models.
  event->setDropAction(Qt::CopyAction);
  event->accept();
  setState(QAbstractItemView::NoState);
  viewport()->update();
  if (event->source() == this) {
    emit selectedRowsDropped(row);
    return;
  }
  std::vector<std::string> paths;
  for (const QUrl& url : event->mimeData()->urls()) {
    if (url.isLocalFile()) paths.push_back(url.toLocalFile().toStdString());
  }
  if (!paths.empty()) emit filesDropped(paths, row);
}

}  // namespace lumivo
