#pragma once

#include <QTableView>
#include <string>
#include <vector>

class QAction;
class QMenu;

namespace lumivo {

class PictureListModel;

// The commands the grid's keys, double click and context menu run; null entries are skipped.
struct PictureGridActions {
  QAction* move_up = nullptr;
  QAction* move_down = nullptr;
  QAction* add = nullptr;
  QAction* remove = nullptr;
  QAction* preview = nullptr;
};

// The picture list's grid: one 64-pixel row per picture, whole rows selected in any set
// (click, Shift-click, Ctrl-click), columns "Pos", "Thumb", "Caption" and "Ident" painted by
// its own delegate (PictureCellDelegate). "Pos" is never narrower than its numbers and mark
// need; what it grows by, "Caption" gives up (down to kMinCaptionWidth). Ctrl+Up and Ctrl+Down,
// Insert and Delete run their actions; Home and End (also with Ctrl) select the first and last
// picture, with Shift they extend the selection there; a printable character is handed on as
// characterTyped; a double click runs the preview. Rows dragged within the grid, or files dragged
// onto it, are handed on with the row they were dropped at; while they are dragged, a line between
// the rows shows where.
class PictureGrid : public QTableView {
  Q_OBJECT

 public:
  static constexpr int kRowHeight = 64;
  static constexpr int kDefaultWidths[] = {33, 68, 130, 104};
  // The narrowest "Caption" becomes where "Pos" takes its room.
  static constexpr int kMinCaptionWidth = 60;

  explicit PictureGrid(PictureListModel& model, QWidget* parent = nullptr);

  PictureListModel& Model() const { return model_; }
  void SetActions(const PictureGridActions& actions) { actions_ = actions; }
  void SetContextMenu(QMenu* menu) { context_menu_ = menu; }

  // The column widths as "Sizes", "Grid.ColWidths" holds them: integers joined by ",", first
  // column first (a hidden "Thumb" column gives the width it has when shown).
  std::string ColumnWidthsText() const;
  // Column N takes the N-th number of the text; a missing or malformed number gives 0. An
  // empty text leaves the widths alone.
  void SetColumnWidths(const std::string& text);
  // The "Thumb" column is shown exactly when the gallery handles mini-thumbnails.
  void SetThumbColumnVisible(bool visible);

  // The row a drop at `pos` (viewport coordinates) inserts before: the row under it, or the
  // one after when `pos` lies in its lower half; the row count below the last row.
  int DropRow(const QPoint& pos) const;
  // The row the drop indicator stands before while something is dragged over the grid (the
  // row count: behind the last), -1 otherwise.
  int DropIndicatorRow() const { return drop_row_; }
  // The indicator line's centre in viewport coordinates, -1 when there is none.
  int DropLineY() const;

 signals:
  // A printable character (no blank, no control character) was typed in the grid.
  void characterTyped(const QString& text);
  // The selected rows were dragged within the grid and dropped before `row`.
  void selectedRowsDropped(int row);
  // Files were dragged onto the grid and dropped before `row`.
  void filesDropped(const std::vector<std::string>& paths, int row);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;
  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // Ignores a drag that is neither rows of this grid nor files; answers whether it did.
  bool RefuseDrag(QDropEvent& event) const;
  void ShowDropRow(int row);
  // Widens "Pos" where the row count needs more room than it has.
  void FitPosColumn();

  PictureListModel& model_;
  PictureGridActions actions_;
  QMenu* context_menu_ = nullptr;
  int thumb_width_ = kDefaultWidths[1];
  int drop_row_ = -1;
};

}  // namespace lumivo
