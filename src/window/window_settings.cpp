/*
 * Maps WindowSettings to settings-store keys. Each constant joins section, key and default value
 * with "\r", as the field comments in the header describe. Reading goes through one snapshot plus
 * a folder read; writing puts only the fields that changed. The recent files are kept as a list
 * under their own key.
 */
#include "window/window_settings.h"

#include "foundation/file_helpers.h"
#include "foundation/settings_snapshot.h"
#include "foundation/settings_store.h"

namespace lumivo {

namespace {

constexpr std::string_view kPictureListWidth = "Sizes\rPnlImageList\r360";
constexpr std::string_view kGridColumnWidths = "Sizes\rGrid.ColWidths\r";
constexpr std::string_view kStartBrowser = "General\rStart Browser After Generator\r1";
constexpr std::string_view kBeepAfterCopy = "General\rBeep After Copy\r1";
constexpr std::string_view kImageEditor = "Editors\rImages\r(Default)";
constexpr std::string_view kImageViewer = "Viewers\rImages\r(Default)";
// This key has no default part; FolderSetting supplies the folder when the stored one is empty or
// not a folder.
constexpr std::string_view kLastTemplate = "Folders\rLast Template";
constexpr std::string_view kShowWelcome = "General\rShow Welcome Window\r1";
constexpr std::string_view kPreviewLeftWidth = "Forms\rFrmImagePreview.PnlLeft\r350";

}  // namespace

// All typed values come from one snapshot, which is committed before the template folder is read
// straight from the store.
WindowSettings ReadWindowSettings() {
  SettingsSnapshot snapshot(Profile());
  WindowSettings settings;
  settings.picture_list_width = snapshot.GetInt(kPictureListWidth);
  settings.grid_column_widths = snapshot.GetText(kGridColumnWidths);
  settings.start_browser_after_build = snapshot.GetBool(kStartBrowser);
  settings.beep_after_copy = snapshot.GetBool(kBeepAfterCopy);
  settings.image_editor = snapshot.GetText(kImageEditor);
  settings.image_viewer = snapshot.GetText(kImageViewer);
  settings.show_welcome_window = snapshot.GetBool(kShowWelcome);
  settings.preview_left_width = snapshot.GetInt(kPreviewLeftWidth);
  snapshot.Commit();
  // FolderSetting writes its own default back, as every typed read of the store does.
  settings.last_template_folder = FolderSetting(kLastTemplate);
  return settings;
}

// A field is put only when it differs from `read`, so unchanged values stay as stored.
// start_browser_after_build, beep_after_copy, image_editor and image_viewer are never written
// here.
void WriteWindowSettings(const WindowSettings& settings, const WindowSettings& read) {
  if (settings.picture_list_width != read.picture_list_width) {
    Profile().PutInt(kPictureListWidth, settings.picture_list_width);
  }
  if (settings.grid_column_widths != read.grid_column_widths) {
    Profile().PutText(kGridColumnWidths, settings.grid_column_widths);
  }
  if (settings.last_template_folder != read.last_template_folder) {
    Profile().PutText(kLastTemplate, settings.last_template_folder);
  }
  if (settings.show_welcome_window != read.show_welcome_window) {
    Profile().PutBool(kShowWelcome, settings.show_welcome_window);
  }
  if (settings.preview_left_width != read.preview_left_width) {
    Profile().PutInt(kPreviewLeftWidth, settings.preview_left_width);
  }
}

std::vector<std::string> ReadRecentFiles() {
  return Profile().GetList("Most Recently Used Files", "");
}

void WriteRecentFiles(const std::vector<std::string>& files) {
  Profile().PutList("Most Recently Used Files", files, true, true);
}

}  // namespace lumivo
