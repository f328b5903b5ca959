#pragma once

#include <string>
#include <vector>

namespace lumivo {

// What the picture list contributes to the enabling rules.
struct PictureSelection {
  int picture_count = 0;
  std::vector<int> selected_rows;  // 0-based, ascending
};

// Enabled (or shown) states of the main window's controls and picture commands.
struct ControlStates {
  bool max_size_enabled = false;       // the two maximum-size edits
  bool explore_enabled = false;        // "Explore" beside the destination folder
  bool thumb_quality_enabled = false;  // the thumbnails' own JPEG quality frame
  bool move_up = false;
  bool move_down = false;
  bool move_top = false;
  bool move_bottom = false;
  bool delete_and_reload = false;
  bool preview = false;
  bool sort_button = false;
  int picture_count = 0;
  int selected_count = 0;

  friend bool operator==(const ControlStates&, const ControlStates&) = default;
};

// The enabling rules over the form's radio buttons and destination text and the list's
// selection. `reduce_size` is "Ggf. verkleinern auf:" checked, `thumb_quality_special` the
// thumbnails' own quality chosen.
ControlStates ComputeControlStates(bool reduce_size, const std::string& dest_dir_text,
                                   bool thumb_quality_special, const PictureSelection& selection);

}  // namespace lumivo
