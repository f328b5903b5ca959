#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/control_states.h"
#include "app/picture_list_commands.h"
#include "gallery/sorting.h"
#include "window/command_runner.h"
#include "window/main_action.h"

class QAction;
class QToolButton;

namespace lumivo {

class GalleryDocument;
class Picture;
class PictureGrid;
class PictureListFooter;
class PictureListModel;
class ProgressJob;

// The left part of the "&Bilder" tab: the tool buttons, the picture grid over the gallery's
// list, the footer with its counts (of the build states too) and "Thumbs erstellen und
// anzeigen", and the list's commands.
// Rows count from 0.
//
// A command that reorganises the list first emits aboutToReorganise (the picture editor stores
// what was typed and lets go of its picture), and at its end currentPictureChanged; so does
// every selection change. Adding pictures, reading a folder and remaking the mini-thumbnails run
// as jobs under the small progress window; jobEnded follows each.
class PictureListPanel : public QWidget {
  Q_OBJECT

 public:
  // The window's actions and its way of running a command (errors shown in the error box).
  using ActionOf = std::function<QAction*(MainAction)>;

  PictureListPanel(GalleryDocument& document, ActionOf action, CommandRunner run_command,
                   QWidget* parent = nullptr);
  ~PictureListPanel() override;

  PictureGrid& Grid() const { return *grid_; }
  PictureListModel& Model() const { return *model_; }
  PictureListFooter& Footer() const { return *footer_; }
  QToolButton& SortButton() const { return *sort_button_; }

  // The selected rows, ascending.
  std::vector<int> SelectedRows() const;
  // Replaces the selection by `rows` with one change notification; `current_row` (-1: none)
  // becomes the current row and is scrolled into view. Rows outside the list are ignored.
  void SelectRows(const std::vector<int>& rows, int current_row);
  PictureSelection Selection() const;
  // The picture of the only selected row; null while zero or several rows are selected and
  // while a command reorganises the list.
  Picture* CurrentPicture() const;
  // True once the panel was laid out on a shown tab: only then is its width the user's.
  bool LaidOut() const { return laid_out_; }
  // The enabling rules' part that the panel shows itself: the sort button and the counts.
  void ApplyStates(const ControlStates& states, bool sort_enabled);
  // The gallery was replaced or its flags changed: the thumbnail column as the gallery wants it.
  void ShowGalleryFlags();

  // Every row repainted, mini-thumbnails that failed to load asked for again.
  void ReloadRows();
  // Inserts pictures for the picture files among `paths`, in their order, before `row` (the
  // list's length: behind the last), as a job; a cancel keeps the pictures made before it. The
  // new rows are selected.
  void InsertPictureFiles(std::vector<std::string> paths, int row);
  // InsertPictureFiles behind the selection.
  void AddPictures(const std::vector<std::string>& paths);
  // Every picture of the folder tree, sorted by path, behind the selection, as one job; a cancel
  // while the folder is read adds nothing.
  void ReadPictureFolder(const std::string& folder);
  // "&Entfernen" after its question.
  void RemoveSelected();
  // The four moves, and rows dragged within the grid to `row` (counted before the move).
  void MoveSelected(MoveCommand command);
  void MoveSelectedTo(int row);
  // "Aktualisieren" of the selected pictures; the grid remakes their mini-thumbnails.
  void ReloadSelected();
  // Asks "Bilder umsortieren?"; on Yes sorts the list (the selection follows its pictures).
  void Sort(SortMode mode, bool ascending);
  // "Thumbs erstellen und anzeigen" clicked: the questions, then the mini-thumbnails switched.
  void ChangeHandleGridThumbs(bool checked);
  // Ctrl+Up / Ctrl+Down outside the grid: the single selection one row up (-1) or down (1).
  void StepSelection(int step);

 signals:
  void aboutToReorganise();
  void currentPictureChanged();
  // The rows or the selection changed: the enabling rules apply anew.
  void statesChanged();
  // A job of the panel ended (done, cancelled or failed).
  void jobEnded();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  class Reorganising;
  QLayout* MakeTools(const ActionOf& action);
  void MakeContextMenu(const ActionOf& action);
  void SelectionChanged();
  // The footer counts the build states, or shows none while they are checked.
  void ShowBuildStates();
  // The selected pictures moved by `move` (a list rule answering the new selection, or nothing
  // when they stay), under one reorganising guard, the selection following them.
  using MoveRule =
      std::function<std::optional<ListSelection>(Gallery&, const std::vector<int>& selected)>;
  void MoveSelectedBy(const MoveRule& move);
  // Ends a command that changed the list: the document modified when `changed`, the editor
  // bound to the picture now current, the enabling rules applied.
  void EndCommand(bool changed);

  GalleryDocument& document_;
  CommandRunner run_command_;
  PictureListModel* model_;
  PictureGrid* grid_;
  PictureListFooter* footer_;
  QToolButton* sort_button_ = nullptr;
  ProgressJob* job_;
  int reorganising_ = 0;
  bool laid_out_ = false;
};

}  // namespace lumivo
