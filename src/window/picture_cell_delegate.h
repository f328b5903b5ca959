#pragma once

#include <QStringList>
#include <QStyledItemDelegate>

#include "generator/picture_state.h"

class QFontMetrics;

namespace lumivo {

class PictureListModel;

// Paints every cell of the picture grid itself (the toolkit's own painting is replaced): "Pos"
// with the picture's build-state mark at the left and the row number right-aligned; the
// mini-thumbnail centred on dark grey, or an empty dark cell until it has arrived; caption and
// file name with image-id as lines cut to the cell (ElidedTextLines), "&" shown as it is.
class PictureCellDelegate : public QStyledItemDelegate {
 public:
  static constexpr int kMarkSize = 10;

  PictureCellDelegate(PictureListModel& model, QObject* parent);

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

  // The width of a "Pos" cell that shows the mark and every row number up to `count` whole.
  static int PosWidth(const QFontMetrics& metrics, int count);
  // The mark of a state in `box`: current a filled green circle, outdated a filled amber
  // triangle, not built an empty ring in `ink`; three shapes, so that no one needs the colours.
  static void PaintMark(QPainter& painter, const QRectF& box, BuildState state, const QColor& ink);

 private:
  PictureListModel& model_;
};

// `text` as at most `max_lines` lines no wider than `width`: each paragraph (at "\n") wrapped
// at blanks, a word wider than the line cut by `mode` with "…" rather than broken, and the text
// that does not fit into the last line cut at its end with "…". At least one line.
QStringList ElidedTextLines(const QString& text, const QFontMetrics& metrics, int width,
                            int max_lines, Qt::TextElideMode mode);

}  // namespace lumivo
