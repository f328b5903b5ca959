/*
 * Carries out the picture commands that need a dialog or the window settings, each as a short
 * sequence over the dialogs, the list panel, the editor and the gallery document. Several commands
 * call editor_.Store() first, so that field edits reach the picture before the gallery is read or
 * changed. Gallery changes go through document_.Edit, whose lambda returns whether anything
 * changed. Chosen files and folders become the gallery's picture folder. The destination-name
 * commands end by showing the current picture again and repainting the grid, because they change
 * what both already display.
 */
#include "window/picture_commands.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QWidget>

#include "app/browser.h"
#include "app/name_convention_form.h"
#include "app/new_gallery.h"
#include "app/picture_list_commands.h"
#include "foundation/settings_snapshot.h"
#include "foundation/settings_store.h"
#include "foundation/text_helpers.h"
#include "foundation/ui_services.h"
#include "gallery/gallery.h"
#include "imaging/imaging_options.h"
#include "window/gallery_document.h"
#include "window/make_dest_names_dialog.h"
#include "window/name_convention_dialog.h"
#include "window/picture_editor.h"
#include "window/picture_grid.h"
#include "window/picture_list_panel.h"
#include "window/picture_preview_dialog.h"
#include "window/picture_tabs.h"
#include "window/qt_text.h"
#include "window/window_dialogs.h"
#include "window/window_settings.h"

namespace lumivo {

namespace {

// The folder the picture dialogs start in next time; a change marks the gallery modified.
void RememberPictureFolder(GalleryDocument& document, const std::string& folder) {
  // The setter's result becomes the lambda's result, which Edit takes as whether the gallery
  // changed.
  document.Edit([&folder](Gallery& gallery) { return gallery.SetPictureFolder(folder); });
}

}  // namespace

PictureCommands::PictureCommands(QWidget& window, GalleryDocument& document, PictureListPanel& list,
                                 PictureEditor& editor, WindowDialogs& dialogs)
    : QObject(&window),
      window_(window),
      document_(document),
      list_(list),
      editor_(editor),
      dialogs_(dialogs) {}

void PictureCommands::AddPicturesFromDialog() {
  std::optional<std::vector<std::string>> paths =
      dialogs_.ChoosePictureFiles(document_.gallery().PictureFolder());
  // A cancelled dialog and an empty selection both end here, leaving the list and the remembered
  // folder alone.
  if (!paths || paths->empty()) return;
  // Sorted first, so the pictures are added in sort order and the remembered folder comes from the
  // first path in that order.
  SortPicturePaths(*paths);
  const std::string folder =
      WithTrailingSlash(ToStdString(QFileInfo(ToQString(paths->front())).absolutePath()));
  list_.AddPictures(*paths);
  RememberPictureFolder(document_, folder);
}

void PictureCommands::ReadFolderFromDialog() {
  const std::optional<std::string> chosen =
      dialogs_.ChoosePictureFolder(document_.gallery().PictureFolder());
  if (!chosen) return;
  const std::string folder = ChosenPictureFolder(*chosen);
  RememberPictureFolder(document_, folder);
  list_.ReadPictureFolder(folder);
}

void PictureCommands::SortPicturesFromDialog() {
  // Stored before the dialog, so typed edits are in the picture before the list is reordered; this
  // happens even when the dialog is cancelled.
  editor_.Store();
  if (const std::optional<SortChoice> choice = dialogs_.ChooseSortOrder()) {
    list_.Sort(choice->mode, choice->ascending);
  }
}

void PictureCommands::ChoosePictureFile() {
  // Without a current picture there is no file to replace, so no dialog opens.
  if (editor_.CurrentPicture() == nullptr) return;
  const std::optional<std::string> path =
      dialogs_.ChoosePictureFileIn(document_.gallery().PictureFolder(), editor_.ImageFile());
  if (!path) return;
  RememberPictureFolder(document_, ToStdString(QFileInfo(ToQString(*path)).absolutePath()));
  // TakeImageFile writes the path into the file field and stores the form, so the picture changes
  // like a typed file name.
  editor_.TakeImageFile(*path);
}

void PictureCommands::OpenPictureWith(MainAction action) {
  const WindowSettings settings = ReadWindowSettings();
  // Any action other than ImgEditor opens the viewer; the file is the field's current text.
  dialogs_.StartProgram(
      ProgramLaunch(action == MainAction::ImgEditor ? settings.image_editor : settings.image_viewer,
                    editor_.ImageFile()));
}

void PictureCommands::AssignDestNames(bool all) {
  editor_.Store();
  document_.Edit([all](Gallery& gallery) { return gallery.MakeDestNames(all); });
  // Shown again without storing, so the fields pick up the new destination name; the viewport
  // repaint shows the new names in the grid.
  editor_.Show(list_.CurrentPicture());
  list_.Grid().viewport()->update();
}

void PictureCommands::EditNameConventions() {
  editor_.Store();
  // The naming dialog works on the gallery inside Edit; only a confirmed dialog that changed
  // something counts as a change.
  const bool changed = document_.Edit([this](Gallery& gallery) {
    const NameConventionResult result = ExecuteNameConventions(&window_, gallery);
    return result.confirmed && result.changed;
  });
  // The user is asked about remaking names only when the rules changed and the gallery already has
  // destination names.
  if (!changed || !document_.gallery().HasDestNames()) return;
  const std::optional<bool> all = ExecuteMakeDestNames(&window_, ConventionsChangedText());
  if (all) AssignDestNames(*all);
}

void PictureCommands::GiveDestNames() {
  const std::optional<bool> all = ExecuteMakeDestNames(&window_, NewDestNamesText());
  if (!all) return;
  // Remaking every name overwrites the existing ones, so that choice needs OK in a warning box;
  // anything else keeps all names.
  if (*all && AppMessageBox(ReassignAllWarning(), {MessageButtons::OkCancel, MessageIcon::Warning,
                                                   1}) != ButtonCode::Ok) {
    return;
  }
  AssignDestNames(*all);
}

void PictureCommands::CopyMetadata(MainAction action) {
  const PictureTabs& tabs = editor_.Tabs();
  // ImdCopyAll copies the whole table, ImdCopyLine one line, and any other action the placeholder
  // text.
  const std::string text = action == MainAction::ImdCopyAll    ? tabs.CopyAllText()
                           : action == MainAction::ImdCopyLine ? tabs.CopyLineText()
                                                               : tabs.CopyPlaceholderText();
  QGuiApplication::clipboard()->setText(ToQString(text));
  if (ReadWindowSettings().beep_after_copy) QApplication::beep();
}

void PictureCommands::PreviewPicture() {
  const std::vector<int> rows = list_.SelectedRows();
  // Only exactly one selected row is previewed; no row or several rows do nothing.
  if (rows.size() != 1) return;
  editor_.Store();
  // The imaging options are read through a snapshot of the profile, which is committed before the
  // preview opens.
  SettingsSnapshot settings(Profile());
  const ImagingOptions imaging = ReadImagingOptions(settings);
  settings.Commit();
  const Gallery& gallery = document_.gallery();
  // The selected row indexes the gallery's images directly.
  ShowImagePreview(&window_, gallery, gallery.ImageAt(rows.front()), imaging);
}

}  // namespace lumivo
