/*
 * Paints each cell of the picture list by hand. paint fills the background (highlight when
 * selected, dark grey in the thumbnail column) and stops there for rows whose PictureAt is null.
 * Otherwise it draws by column: the build mark and the 1-based row number, the model's
 * mini-thumbnail where MiniThumbnailPosition puts it, or wrapped text that ElidedTextLines fits to
 * the cell. PosWidth measures the number column with the same constants PaintPos lays out with, so
 * the widest number fits.
 */
#include "window/picture_cell_delegate.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "imaging/mini_thumbnail.h"
#include "window/picture_list_model.h"

namespace lumivo {

namespace {

// Shared by PaintPos and PosWidth; changing one moves both the drawing and the measured column
// width.
constexpr int kMarkLeft = 4;
constexpr int kMarkGap = 4;
constexpr int kTextMargin = 2;
constexpr int kNumberRight = 4;

// The mark is drawn only when BuildStateRole gives a value, and it is centred vertically. The
// number is right-aligned in the space left after the mark, so its area starts at kMarkLeft +
// kMarkSize + kMarkGap.
void PaintPos(QPainter& painter, const QRect& cell, const QModelIndex& index, const QColor& ink) {
  const QVariant state = index.data(PictureListModel::BuildStateRole);
  if (state.isValid()) {
    const int size = PictureCellDelegate::kMarkSize;
    const QRectF box(cell.left() + kMarkLeft, cell.top() + (cell.height() - size) / 2, size, size);
    PictureCellDelegate::PaintMark(painter, box, static_cast<BuildState>(state.toInt()), ink);
  }
  const int number_left = kMarkLeft + PictureCellDelegate::kMarkSize + kMarkGap;
  painter.drawText(cell.adjusted(number_left, 2, -kNumberRight, -2),
                   Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                   QString::number(index.row() + 1));
}

void PaintLines(QPainter& painter, const QRect& cell, const QString& text, Qt::TextElideMode mode) {
  const QRect area = cell.adjusted(kTextMargin, kTextMargin, -kTextMargin, -kTextMargin);
  const QFontMetrics metrics(painter.font());
  const int line_height = metrics.lineSpacing();
  // As many whole lines as the area holds, at least one: a 40-pixel area with 15-pixel lines gives
  // 2. The inner max keeps a zero line spacing from dividing by zero.
  const int max_lines = std::max(1, area.height() / std::max(1, line_height));
  int y = area.top();
  for (const QString& line : ElidedTextLines(text, metrics, area.width(), max_lines, mode)) {
    painter.drawText(QRect(area.left(), y, area.width(), line_height),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, line);
    y += line_height;
  }
}

}  // namespace

PictureCellDelegate::PictureCellDelegate(PictureListModel& model, QObject* parent)
    : QStyledItemDelegate(parent), model_(model) {}

void PictureCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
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
  // A row without a picture keeps only its background.
  if (model_.PictureAt(index.row()) == nullptr) return;

  // Pen, font and clip are set per cell, so they are restored before the view paints the next
  // cell.
  painter->save();
  const QColor ink =
      option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
  painter->setPen(ink);
  painter->setFont(option.font);
  painter->setClipRect(cell);
  switch (column) {
    case PictureListModel::Pos:
      PaintPos(*painter, cell, index, ink);
      break;
    case PictureListModel::Thumb: {
      const QPixmap pixmap = model_.MiniThumbnail(index.row());
      if (!pixmap.isNull()) {
        const DrawPosition at =
            MiniThumbnailPosition(cell.left(), cell.top(), cell.left() + cell.width(),
                                  cell.top() + cell.height(), pixmap.width(), pixmap.height());
        painter->drawPixmap(at.x, at.y, pixmap);
      }
      break;
    }
    case PictureListModel::Ident:
      // A file name keeps its start and its extension.
      PaintLines(*painter, cell, index.data().toString(), Qt::ElideMiddle);
      break;
    default:
      PaintLines(*painter, cell, index.data().toString(), Qt::ElideRight);
      break;
  }
  painter->restore();
}

// Mirrors the layout of PaintPos. A count below 1 is measured as "1", and 250 pictures measure
// "250".
int PictureCellDelegate::PosWidth(const QFontMetrics& metrics, int count) {
  return kMarkLeft + kMarkSize + kMarkGap +
         metrics.horizontalAdvance(QString::number(std::max(count, 1))) + kNumberRight;
}

// The insets keep the antialiased pen inside the box: half a pixel for the 1-pixel pens, one pixel
// for the 1.5-pixel ring. NotBuilt draws in the cell's ink, so it follows the selection colour.
void PictureCellDelegate::PaintMark(QPainter& painter, const QRectF& box, BuildState state,
                                    const QColor& ink) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  switch (state) {
    case BuildState::Current:
      painter.setPen(QPen(QColor(0x1b, 0x5e, 0x20), 1));
      painter.setBrush(QColor(0x2e, 0xa0, 0x43));
      painter.drawEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
      break;
    case BuildState::Outdated: {
      QPainterPath triangle;
      triangle.moveTo(box.center().x(), box.top());
      triangle.lineTo(box.right(), box.bottom());
      triangle.lineTo(box.left(), box.bottom());
      triangle.closeSubpath();
      painter.setPen(QPen(QColor(0x8a, 0x55, 0x00), 1));
      painter.setBrush(QColor(0xf2, 0xa9, 0x00));
      painter.drawPath(triangle);
      break;
    }
    case BuildState::NotBuilt:
      painter.setPen(QPen(ink, 1.5));
      painter.setBrush(Qt::NoBrush);
      painter.drawEllipse(box.adjusted(1, 1, -1, -1));
      break;
  }
  painter.restore();
}

// Wraps greedily by words within each paragraph: a word joins the line while the longer line still
// fits, and a line always takes its first word even when that word is too wide. An empty paragraph
// gives an empty line, so any text yields at least one line.
QStringList ElidedTextLines(const QString& text, const QFontMetrics& metrics, int width,
                            int max_lines, Qt::TextElideMode mode) {
  QStringList lines;
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    QString line;
    for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
      if (line.isEmpty() || metrics.horizontalAdvance(longer) <= width) {
        line = longer;
      } else {
        lines.push_back(line);
        line = word;
      }
    }
    lines.push_back(line);
  }
  max_lines = std::max(max_lines, 1);
  QString rest;
  if (lines.size() > max_lines) {
    // The last line that fits takes what follows it, so that its cut shows there is more.
    rest = lines.mid(max_lines - 1).join(QLatin1Char(' ')) + QChar(0x2026);
    lines.resize(max_lines);
  }
  for (QString& line : lines) {
    // A single word wider than the area is cut here with the column's mode.
    if (metrics.horizontalAdvance(line) > width) line = metrics.elidedText(line, mode, width);
  }
  if (!rest.isEmpty()) lines.back() = metrics.elidedText(rest, Qt::ElideRight, width);
  return lines;
}

}  // namespace lumivo
