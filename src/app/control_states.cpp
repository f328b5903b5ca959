/*
 * Derives the enabled states of the window's controls from the size and quality choices, the
 * destination text and the list's selection. It is one pure function, so the window can compare
 * each result with its last one.
 */
#include "app/control_states.h"

#include <algorithm>

namespace lumivo {

ControlStates ComputeControlStates(bool reduce_size, const std::string& dest_dir_text,
                                   bool thumb_quality_special, const PictureSelection& selection) {
  ControlStates states;
  states.max_size_enabled = reduce_size;
  states.explore_enabled = !dest_dir_text.empty();
  states.thumb_quality_enabled = thumb_quality_special;
  const std::vector<int>& rows = selection.selected_rows;
  const int last_row = selection.picture_count - 1;
  const bool any = !rows.empty();
  // Relies on ascending rows: front is the smallest and back the largest. Example with 5 pictures
  // and rows {0, 3}: up is off, down is on, top is off because 0 is selected, and bottom is on.
  states.move_up = any && rows.front() != 0;
  states.move_down = any && rows.back() != last_row;
  states.move_top = any && !std::binary_search(rows.begin(), rows.end(), 0);
  states.move_bottom = any && !std::binary_search(rows.begin(), rows.end(), last_row);
  states.delete_and_reload = any;
  // Preview needs exactly one selected row.
  states.preview = rows.size() == 1;
  states.sort_button = selection.picture_count >= 2;
  states.picture_count = selection.picture_count;
  states.selected_count = static_cast<int>(rows.size());
  return states;
}

}  // namespace lumivo
