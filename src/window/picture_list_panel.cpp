/*
 * Runs the picture list of a gallery. The panel builds tool buttons from a table of actions, a
 * grid over a list model of the document, and a footer with counts and the thumbnail check box. It
 * turns grid drops and footer clicks into commands through the command runner, so their errors
 * reach the error box. A command that reorganises the list holds a Reorganising guard, and
 * EndCommand follows once the guard's scope has closed. Adding files, reading a folder and
 * remaking mini-thumbnails run through the ProgressJob: a worker callback prepares the data, and a
 * finishing callback puts it into the gallery in one step.
 */
#include "window/picture_list_panel.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QMenu>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "app/new_gallery.h"
#include "foundation/settings_snapshot.h"
#include "foundation/settings_store.h"
#include "foundation/ui_services.h"
#include "gallery/gallery.h"
#include "gallery/picture.h"
#include "imaging/imaging_options.h"
#include "imaging/picture_formats.h"
#include "window/gallery_document.h"
#include "window/picture_grid.h"
#include "window/picture_list_footer.h"
#include "window/picture_list_model.h"
#include "window/progress_job.h"
#include "window/qt_text.h"
#include "window/qt_ui_services.h"
#include "window/questions.h"

namespace lumivo {

namespace {

// The tool buttons, left to right; None stands for a gap. The icon is the desktop theme's, or
// the style's own where the theme has none.
struct PictureTool {
  // The command the button triggers, or kGap where the row only gets a spacing.
  MainAction action;
  // Name looked up with QIcon::fromTheme; empty for gaps, which never reach the lookup.
  const char* theme_icon;
  QStyle::StandardPixmap fallback_icon;
};
// MakeTools tests for this marker before asking for an action, so no action is fetched for a gap.
constexpr MainAction kGap = MainAction::Count;
// Eleven buttons in five groups, separated by four gaps; the order here is the order on screen.
constexpr PictureTool kPictureTools[] = {
    {MainAction::ImgNew, "list-add", QStyle::SP_FileDialogNewFolder},
    {MainAction::ImgDelete, "list-remove", QStyle::SP_TrashIcon},
    {kGap, "", QStyle::SP_CustomBase},
    {MainAction::ImgMoveTop, "go-top", QStyle::SP_TitleBarShadeButton},
    {MainAction::ImgMoveUp, "go-up", QStyle::SP_ArrowUp},
    {MainAction::ImgMoveDown, "go-down", QStyle::SP_ArrowDown},
    {MainAction::ImgMoveBottom, "go-bottom", QStyle::SP_TitleBarUnshadeButton},
    {kGap, "", QStyle::SP_CustomBase},
    {MainAction::ImgPreview, "zoom-original", QStyle::SP_FileDialogContentsView},
    {MainAction::ImgReload, "view-refresh", QStyle::SP_BrowserReload},
    {kGap, "", QStyle::SP_CustomBase},
    {MainAction::SortImages, "view-sort-ascending", QStyle::SP_FileDialogListView},
    {kGap, "", QStyle::SP_CustomBase},
    {MainAction::ImgEditor, "document-edit", QStyle::SP_FileDialogDetailedView},
    {MainAction::ImgViewer, "image-x-generic", QStyle::SP_DesktopIcon},
};

// True only for Yes; No, Cancel and closing the box all count as not going on.
bool AskToGoOn(const QString& question) {
  return AppMessageBox(ToStdString(question),
                       {MessageButtons::YesNoCancel, MessageIcon::Warning, 1}) == ButtonCode::Yes;
}

}  // namespace

// While it lives, a command reorganises the list: the editor has let go of its picture and
// selection changes do not bind it anew (the command ends with EndCommand).
class PictureListPanel::Reorganising {
 public:
  // The signal goes out before the counter rises, so the editor lets go while selection changes
  // still behave as usual.
  explicit Reorganising(PictureListPanel& panel) : panel_(panel) {
    emit panel_.aboutToReorganise();
    // A counter rather than a flag, so nested guards hold until the outermost one ends.
    ++panel_.reorganising_;
  }
  // Emits nothing: the editor is bound again only by the EndCommand that follows the guard's
  // scope.
  ~Reorganising() { --panel_.reorganising_; }
  // A copy would lower the counter twice and release the list too early.
  Reorganising(const Reorganising&) = delete;
  Reorganising& operator=(const Reorganising&) = delete;

 private:
  PictureListPanel& panel_;
};

// Order matters: MakeTools sets sort_button_, the grid needs the model, and MakeContextMenu
// parents its menu to the grid.
PictureListPanel::PictureListPanel(GalleryDocument& document, ActionOf action,
                                   CommandRunner run_command, QWidget* parent)
    : QWidget(parent),
      document_(document),
      run_command_(std::move(run_command)),
      job_(new ProgressJob(*this)) {
  setObjectName(QStringLiteral("PictureListPanel"));
  setMinimumWidth(200);
  QLayout* tools = MakeTools(action);

  model_ = new PictureListModel(document_, this);
  grid_ = new PictureGrid(*model_, this);
  // The grid gets the same QAction objects as the tool buttons, so enabling one enables it
  // everywhere.
  grid_->SetActions({action(MainAction::ImgMoveUp), action(MainAction::ImgMoveDown),
                     action(MainAction::ImgNew), action(MainAction::ImgDelete),
                     action(MainAction::ImgPreview)});
  MakeContextMenu(action);
  // Selection changes pass through SelectionChanged, which keeps the editor unbound while a guard
  // is held.
  connect(grid_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &PictureListPanel::SelectionChanged);
  // Moved rows keep their selection without a selection change; the rules depend on the rows.
  connect(model_, &QAbstractItemModel::rowsInserted, this, &PictureListPanel::statesChanged);
  connect(model_, &QAbstractItemModel::rowsRemoved, this, &PictureListPanel::statesChanged);
  connect(model_, &QAbstractItemModel::rowsMoved, this, &PictureListPanel::statesChanged);
  connect(model_, &QAbstractItemModel::modelReset, this, &PictureListPanel::statesChanged);
  connect(model_, &QAbstractItemModel::layoutChanged, this, &PictureListPanel::statesChanged);
  // Dragged rows are moved as a command, so a failing move reaches the error box.
  connect(grid_, &PictureGrid::selectedRowsDropped, this,
          [this](int row) { run_command_([this, row] { MoveSelectedTo(row); }); });
  connect(grid_, &PictureGrid::filesDropped, this, [this](std::vector<std::string> paths, int row) {
    // Sorted here so the dropped files become rows in path order.
    SortPicturePaths(paths);
    run_command_([this, &paths, row] { InsertPictureFiles(paths, row); });
  });
  // Every job end is relayed as jobEnded: done, cancelled or failed.
  connect(job_, &ProgressJob::finished, this, &PictureListPanel::jobEnded);

  footer_ = new PictureListFooter(this);
  // QCheckBox::clicked comes only from the user, so the setChecked calls that undo a click do not
  // start this command again.
  connect(&footer_->ThumbsBox(), &QCheckBox::clicked, this, [this](bool checked) {
    run_command_([this, checked] { ChangeHandleGridThumbs(checked); });
  });
  connect(model_, &PictureListModel::buildStatesChanged, this, &PictureListPanel::ShowBuildStates);
  // Called once so the footer shows the current build states before the first change signal.
  ShowBuildStates();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addLayout(tools);
  // Stretch 1 gives the grid all the height the tools and footer leave.
  layout->addWidget(grid_, 1);
  layout->addWidget(footer_);
}

PictureListPanel::~PictureListPanel() = default;

QLayout* PictureListPanel::MakeTools(const ActionOf& action) {
  auto* tools = new QHBoxLayout;
  tools->setSpacing(0);
  // A tooltip already set by the window is kept.
  if (action(MainAction::ImgPreview)->toolTip().isEmpty()) {
    action(MainAction::ImgPreview)->setToolTip(tr("Bild-Vorschau"));
  }
  for (const PictureTool& tool : kPictureTools) {
    if (tool.action == kGap) {
      tools->addSpacing(8);
      continue;
    }
    QAction* command = action(tool.action);
    // Only a missing icon is filled in; it is set on the shared action, so menu entries get it
    // too.
    if (command->icon().isNull()) {
      command->setIcon(QIcon::fromTheme(QString::fromLatin1(tool.theme_icon),
                                        style()->standardIcon(tool.fallback_icon)));
    }
    auto* button = new QToolButton(this);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The sort button is not bound to its action, so ApplyStates can disable it while the action
    // stays enabled.
    if (tool.action == MainAction::SortImages) {
      // Its own enabled state (two pictures at least); the menu entry stays enabled.
      button->setObjectName(QStringLiteral("SortButton"));
      sort_button_ = button;
      button->setIcon(command->icon());
      button->setToolTip(command->toolTip());
      // Clicking triggers the action, so button and menu run the same command.
      connect(button, &QToolButton::clicked, command, &QAction::trigger);
    } else {
      // Ties the button's icon, tooltip and enabled state to the action.
      button->setDefaultAction(command);
    }
    tools->addWidget(button);
  }
  tools->addStretch(1);
  return tools;
}

void PictureListPanel::MakeContextMenu(const ActionOf& action) {
  // Parented to the grid, so the menu is deleted with it.
  auto* menu = new QMenu(grid_);
  menu->setObjectName(QStringLiteral("GridMenu"));
  menu->addAction(action(MainAction::ImgNew));
  menu->addAction(action(MainAction::ImgDelete));
  menu->addSeparator();
  menu->addAction(action(MainAction::ImgMoveUp));
  menu->addAction(action(MainAction::ImgMoveDown));
  menu->addSeparator();
  menu->addAction(action(MainAction::ImgPreview));
  QAction* reload = action(MainAction::ImgReload);
  QAction* refresh = action(MainAction::RefreshGrid);
  // These entries have their own texts and only trigger the actions, so they do not follow the
  // actions' enabled states by themselves.
  QAction* reload_entry = menu->addAction(tr("Bild aktualisieren"), reload, &QAction::trigger);
  QAction* refresh_entry = menu->addAction(tr("Alle aktualisieren"), refresh, &QAction::trigger);
  reload_entry->setEnabled(false);
  // Before each showing, both entries copy the enabled state of the action they trigger.
  connect(menu, &QMenu::aboutToShow, menu, [=] {
    reload_entry->setEnabled(reload->isEnabled());
    refresh_entry->setEnabled(refresh->isEnabled());
  });
  grid_->SetContextMenu(menu);
}

// A row can appear in several selection ranges, so sort and unique remove repeats; ranges 2–3 and
// 3–5 give 2,3,3,4,5 and then 2,3,4,5.
std::vector<int> PictureListPanel::SelectedRows() const {
  std::vector<int> rows;
  const QItemSelection selection = grid_->selectionModel()->selection();
  for (const QItemSelectionRange& range : selection) {
    for (int row = range.top(); row <= range.bottom(); ++row) rows.push_back(row);
  }
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  return rows;
}

// Consecutive rows become one range spanning every column. Rows {5,1,2,3} in a 4-row list sort to
// 1,2,3,5: range 1–3 is selected, and 5 is clamped to first 5, last 3 and dropped.
void PictureListPanel::SelectRows(const std::vector<int>& wanted, int current_row) {
  std::vector<int> rows = wanted;
  std::sort(rows.begin(), rows.end());
  const int count = model_->rowCount();
  const int last_column = PictureListModel::ColumnCount - 1;
  QItemSelection selection;
  for (std::size_t i = 0; i < rows.size();) {
    std::size_t end = i + 1;
    while (end < rows.size() && rows[end] == rows[end - 1] + 1) ++end;
    const int first = std::max(rows[i], 0);
    const int last = std::min(rows[end - 1], count - 1);
    if (first <= last) {
      selection.select(model_->index(first, 0), model_->index(last, last_column));
    }
    i = end;
  }
  QItemSelectionModel& model = *grid_->selectionModel();
  // The current index is set with NoUpdate, so only the final ClearAndSelect changes the
  // selection, and it does so once.
  if (current_row >= 0 && current_row < count) {
    const QModelIndex current = model_->index(current_row, 0);
    model.setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    grid_->scrollTo(current);
  } else {
    // An out-of-range or negative current_row leaves no current index.
    model.setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  }
  model.select(selection, QItemSelectionModel::ClearAndSelect);
}

PictureSelection PictureListPanel::Selection() const {
  return {model_->rowCount(), SelectedRows()};
}

Picture* PictureListPanel::CurrentPicture() const {
  // Null while a guard is held or while the model is detached for the thumbnail job.
  if (reorganising_ > 0 || model_->Detached()) return nullptr;
  // Looks at the selection's ranges only, so that a selection of every row costs no walk.
  int only_row = -1;
  for (const QItemSelectionRange& range : grid_->selectionModel()->selection()) {
    // Every range must be a single row, and the same row as any range before it.
    if (range.top() != range.bottom() || (only_row >= 0 && only_row != range.top())) {
      return nullptr;
    }
    only_row = range.top();
  }
  // With no ranges at all, only_row stays -1 and is handed to PictureAt as such.
  return model_->PictureAt(only_row);
}

void PictureListPanel::ApplyStates(const ControlStates& states, bool sort_enabled) {
  // Enabled only when both the enabling rules and the caller allow sorting.
  sort_button_->setEnabled(states.sort_button && sort_enabled);
  footer_->SetCounts(states.picture_count, states.selected_count);
}

void PictureListPanel::ShowGalleryFlags() {
  const bool thumbs = document_.gallery().handle_gridthumbs;
  // Blocks the box's signals while it is set from the gallery's flag.
  const QSignalBlocker blocker(footer_->ThumbsBox());
  footer_->ThumbsBox().setChecked(thumbs);
  grid_->SetThumbColumnVisible(thumbs);
  // Repaints the viewport so the column change shows at once.
  grid_->viewport()->update();
}

void PictureListPanel::ShowBuildStates() {
  if (model_->BuildStatesPending()) {
    // While the states are still being checked, the footer gets no counts.
    footer_->SetStateCounts(std::nullopt);
  } else {
    footer_->SetStateCounts(BuildStateCounts{model_->OutdatedCount(), model_->NotBuiltCount()});
  }
}

void PictureListPanel::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Shown on its tab, the panel has been given its place by the splitter.
  laid_out_ = true;
}

void PictureListPanel::SelectionChanged() {
  // During a reorganisation the editor stays unbound, but the enabling rules still follow every
  // change.
  if (reorganising_ == 0) emit currentPictureChanged();
  emit statesChanged();
}

void PictureListPanel::EndCommand(bool changed) {
  // The lambda changes nothing itself; its result tells Edit whether the document counts as
  // modified.
  document_.Edit([changed](Gallery&) { return changed; });
  emit currentPictureChanged();
  emit statesChanged();
}

void PictureListPanel::ReloadRows() {
  // Dropping the cached mini-thumbnails makes the grid load them again when it repaints.
  model_->ForgetMiniThumbnails();
  grid_->viewport()->update();
  emit statesChanged();
}

void PictureListPanel::AddPictures(const std::vector<std::string>& paths) {
  // InsertionRow works out from the current selection where the new rows go.
  InsertPictureFiles(paths, InsertionRow(document_.gallery(), SelectedRows()));
}

namespace {

// What a job that adds pictures hands back to the GUI thread.
struct PreparedPictures {
  // Held through a shared_ptr, so the worker and finishing callbacks share one object whichever of
  // them runs last.
  std::vector<std::unique_ptr<Picture>> pictures;
};

}  // namespace

void PictureListPanel::InsertPictureFiles(std::vector<std::string> paths, int row) {
  // With no picture files left, no job starts and jobEnded is not emitted.
  std::erase_if(paths, [](const std::string& path) { return !IsPictureFile(path); });
  if (paths.empty()) return;
  // Read once on this side and copied into the worker.
  const AddPicturesOptions options = ReadAddPicturesOptions(Profile());
  Gallery& gallery = document_.gallery();
  auto prepared = std::make_shared<PreparedPictures>();
  // The pictures are made apart from the gallery, which the workers only read (the window is
  // disabled meanwhile), and go into it at the end at once: the grid sees one insertion and
  // never a half-made picture.
  job_->Start(
      [&gallery, paths, options, prepared](const ProgressJob::Report& report) {
        prepared->pictures = PreparePictures(gallery, paths, options, [&](const std::string& path) {
          // The report's answer is handed to PreparePictures, which decides whether to go on.
          return report(ToQString(path));
        });
      },
      [this, row, prepared](bool, std::exception_ptr error) {
        run_command_([&] {
          // Rethrown inside the command runner, so a worker's error reaches the error box.
          if (error) std::rethrow_exception(error);
          Gallery& gallery = document_.gallery();
          {
            Reorganising reorganising(*this);
            // Keeps the row inside the list; row 12 with 10 pictures becomes 10, which appends.
            const int at = std::clamp(row, 0, gallery.Count());
            const ListSelection added =
                InsertedSelection(at, gallery.InsertAll(at, std::move(prepared->pictures)));
            SelectRows(added.rows, added.current);
          }
          // Runs after the guard's scope, so the counter is back to 0 when the editor is bound
          // again.
          EndCommand(true);
        });
      });
}

void PictureListPanel::ReadPictureFolder(const std::string& folder) {
  const AddPicturesOptions options = ReadAddPicturesOptions(Profile());
  Gallery& gallery = document_.gallery();
  const int row = InsertionRow(gallery, SelectedRows());
  auto prepared = std::make_shared<PreparedPictures>();
  job_->Start(
      [&gallery, folder, options, prepared](const ProgressJob::Report& report) {
        std::vector<std::string> paths = ScanPictureFolder(
            folder, {},
            [&](const std::string& entered) { return report(tr("Lese ") + ToQString(entered)); });
        SortPicturePaths(paths);
        prepared->pictures = PreparePictures(gallery, paths, options, [&](const std::string& path) {
          return report(ToQString(path));
        });
      },
      [this, row, prepared](bool, std::exception_ptr error) {
        run_command_([&] {
          if (error) std::rethrow_exception(error);
          // Nothing prepared: no guard, no EndCommand, and the document stays unmodified.
          if (prepared->pictures.empty()) return;
          Gallery& gallery = document_.gallery();
          {
            Reorganising reorganising(*this);
            const int at = std::clamp(row, 0, gallery.Count());
            const ListSelection added =
                InsertedSelection(at, gallery.InsertAll(at, std::move(prepared->pictures)));
            SelectRows(added.rows, added.current);
          }
          EndCommand(true);
        });
      });
}

void PictureListPanel::RemoveSelected() {
  const std::vector<int> selected = SelectedRows();
  // The question gets the number of selected rows.
  if (!ConfirmRemovePictures(static_cast<int>(selected.size()))) return;
  {
    // The pending edits of a removed picture are dropped with it.
    Reorganising reorganising(*this);
    // RemovePictures answers the selection to show after the removal.
    const ListSelection after = RemovePictures(document_.gallery(), selected);
    SelectRows(after.rows, after.current);
  }
  EndCommand(true);
}

void PictureListPanel::MoveSelected(MoveCommand command) {
  MoveSelectedBy([command](Gallery& gallery, const std::vector<int>& selected) {
    return MovePictures(gallery, command, selected);
  });
}

void PictureListPanel::MoveSelectedTo(int row) {
  MoveSelectedBy([row](Gallery& gallery, const std::vector<int>& selected) {
    return MovePicturesTo(gallery, selected, row);
  });
}

void PictureListPanel::MoveSelectedBy(const MoveRule& move) {
  const std::vector<int> selected = SelectedRows();
  // Without a selection nothing happens, not even EndCommand.
  if (selected.empty()) return;
  std::optional<ListSelection> after;
  {
    Reorganising reorganising(*this);
    // An empty answer means the pictures stay put; the selection is left alone and the document
    // stays unmodified.
    after = move(document_.gallery(), selected);
    if (after) SelectRows(after->rows, after->current);
  }
  EndCommand(after.has_value());
}

void PictureListPanel::ReloadSelected() {
  bool changed = false;
  {
    Reorganising reorganising(*this);
    // The hourglass is shown for the length of this scope only.
    HourglassCursor hourglass;
    changed = ReloadPictures(document_.gallery(), SelectedRows());
    // A file that could not be read before is tried again.
    if (changed) model_->ForgetMiniThumbnails();
  }
  EndCommand(changed);
}

void PictureListPanel::Sort(SortMode mode, bool ascending) {
  bool changed = false;
  {
    Reorganising reorganising(*this);
    // The question is asked inside the guard, so the editor has let go even when the answer is No.
    if (ConfirmSortPictures()) {
      HourglassCursor hourglass;
      changed = document_.gallery().SortImages(mode, ascending);
    }
  }
  // The rows are repainted and their mini-thumbnails reloaded even when the sort changed nothing.
  ReloadRows();
  EndCommand(changed);
}

void PictureListPanel::StepSelection(int step) {
  const std::vector<int> selected = SelectedRows();
  // Only a selection of exactly one row is stepped.
  if (selected.size() != 1) return;
  const int row = selected.front() + step;
  // Stepping past either end does nothing; row 0 with step -1 stays put.
  if (row < 0 || row >= model_->rowCount()) return;
  {
    Reorganising reorganising(*this);
    SelectRows({row}, row);
  }
  // The editor is bound to the new row, but the document is not marked modified.
  EndCommand(false);
}

void PictureListPanel::ChangeHandleGridThumbs(bool checked) {
  Gallery& gallery = document_.gallery();
  // Undoes the user's click with the box's signals blocked.
  const auto set_box = [this](bool on) {
    const QSignalBlocker blocker(footer_->ThumbsBox());
    footer_->ThumbsBox().setChecked(on);
  };
  // Two line breaks put a blank line before the closing question.
  const QString go_on = QStringLiteral("\r\n\r\n") + tr("Möchten Sie fortfahren?");
  if (!checked) {
    if (!AskToGoOn(tr("Dies wird die Anzeige der Thumbnails in der Bilderliste abschalten und "
                      "alle bisher erzeugten Thumbnails verwerfen. (Es hat keine Auswirkungen "
                      "auf die erstellten Übersichts-Seiten.)") +
                   go_on)) {
      // Any answer but Yes puts the box back to checked and leaves the gallery flag unchanged.
      set_box(true);
      return;
    }
    document_.Edit([](Gallery& edited) {
      edited.SetHandleGridThumbs(false);
      return true;
    });
    // The cached mini-thumbnails are dropped and their column hidden.
    model_->ForgetMiniThumbnails();
    grid_->SetThumbColumnVisible(false);
    return;
  }
  if (!AskToGoOn(tr("Dies wird die Anzeige der Thumbnails in der Bilderliste wieder "
                    "aktivieren. ") +
                 go_on)) {
    set_box(false);
    return;
  }
  document_.Edit([](Gallery& edited) {
    edited.SetHandleGridThumbs(true);
    return true;
  });
  grid_->SetThumbColumnVisible(true);
  // No keeps the column shown, without remaking any thumbnails.
  if (!AskToGoOn(tr("Möchten Sie die Thumbnails für alle Bilder wieder neu erstellen lassen?"))) {
    return;
  }
  // The imaging options are read through a snapshot that is committed before the job starts.
  SettingsSnapshot settings(Profile());
  const ImagingOptions options = ReadImagingOptions(settings);
  settings.Commit();
  // The worker changes the pictures themselves: the grid lets go of the list meanwhile and
  // shows it anew at the end, with the rows selected before.
  emit aboutToReorganise();
  // The selection and current row are saved before Detach, so they can be restored afterwards.
  const std::vector<int> selected = SelectedRows();
  const int current_row = grid_->currentIndex().row();
  model_->Detach();
  job_->Start(
      [&gallery, options](const ProgressJob::Report& report) {
        for (Picture* picture : gallery.Images()) {
          picture->MakeMiniThumbnail(options);
          // A cancel stops the loop and leaves the remaining pictures unchanged.
          if (!report(tr("Lese ") + ToQString(picture->filename))) break;
        }
      },
      [this, selected, current_row](bool, std::exception_ptr error) {
        // The grid is attached and the selection restored before any error is shown.
        model_->Attach();
        SelectRows(selected, current_row);
        EndCommand(false);
        run_command_([&] {
          if (error) std::rethrow_exception(error);
        });
      });
}

}  // namespace lumivo
