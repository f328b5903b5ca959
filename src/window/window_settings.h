#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumivo {

// What the main window keeps in the settings beside its placement and the recent files (below).
// Each field names its section, key and default; the window reads the record where it needs a value
// and writes it back through WriteWindowSettings, and nowhere else names these settings.
struct WindowSettings {
  // "Sizes", "PnlImageList" (default 360): the picture-list panel's width on the "&Bilder" tab,
  // in pixels; written when the window is hidden, once the list was laid out.
  int picture_list_width = 360;
  // "Sizes", "Grid.ColWidths" (default empty): the picture grid's column widths as the grid
  // writes them (PictureGrid::ColumnWidthsText); empty keeps the grid's own.
  std::string grid_column_widths;
  // "General", "Start Browser After Generator" (default 1): "Erstellen und anzeigen" and
  // "Nur HTML" open the built gallery in the browser.
  bool start_browser_after_build = true;
  // "General", "Beep After Copy" (default 1): the copy commands of the metadata table beep.
  bool beep_after_copy = true;
  // "Editors", "Images" (default "(Default)"): the image editor behind F6, a command line or
  // "(Default)" for the desktop's.
  std::string image_editor = "(Default)";
  // "Viewers", "Images" (default "(Default)"): the image viewer behind F7, likewise.
  std::string image_viewer = "(Default)";
  // "Folders", "Last Template" (default empty): the folder of the last chosen template, where
  // the template dialog starts for a template without a folder of its own. Read as
  // FolderSetting does: the program's folder when it is empty or no folder.
  std::string last_template_folder;
  // "General", "Show Welcome Window" (default 1): the welcome dialog at a start without a
  // gallery; its "nicht mehr anzeigen" clears it.
  bool show_welcome_window = true;
  // "Forms", "FrmImagePreview.PnlLeft" (default 350): the width of the picture preview's left
  // panel.
  int preview_left_width = 350;
};

// "Forms", "FrmImagePreview": the picture preview's placement (window_placement.h).
inline constexpr std::string_view kPreviewPlacementAddress = "Forms\rFrmImagePreview";
// "Forms", "Main": the main window's placement.
inline constexpr std::string_view kMainPlacementAddress = "Forms\rMain";

// "Most Recently Used Files": the gallery files last opened or saved, newest first, at most
// kMaxRecentFiles (the "Datei" menu and the welcome dialog list them).
inline constexpr int kMaxRecentFiles = 5;
std::vector<std::string> ReadRecentFiles();
void WriteRecentFiles(const std::vector<std::string>& files);

// Reads the record through one settings snapshot; defaults that were missing are written back.
WindowSettings ReadWindowSettings();
// Writes the fields the window changes (the sizes, the last template folder and the welcome
// dialog's choice) where
// `settings` differs from `read`, the record as it was read.
void WriteWindowSettings(const WindowSettings& settings, const WindowSettings& read);

}  // namespace lumivo
