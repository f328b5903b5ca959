/*
 * Checks ComputeControlStates, which derives the enabled state of the form's controls. The picture
 * list gives the count and the selected rows, and these set the move, delete, preview and sort
 * controls. The three form flags checked here are all on for (true, "/srv", true) and all off for
 * (false, "", false).
 */
#include "app/control_states.h"

#include <gtest/gtest.h>

namespace lumivo {
namespace {

TEST(ControlStatesTest, EnablingRulesOfTheFormAndThePictureSelection) {
  struct Case {
    int count;
    std::vector<int> rows;
    bool up, down, top, bottom, remove, preview, sort;
  };
  // Up and top are off when row 0 is selected, and down and bottom when the last row is. With {0,
  // 3}, both ends are selected, so all four are off. Delete needs any selection, preview needs
  // exactly one selected row, and sort needs more than one picture.
  const Case cases[] = {
      {0, {}, false, false, false, false, false, false, false},
      {1, {0}, false, false, false, false, true, true, false},
      {3, {}, false, false, false, false, false, false, true},
      {3, {0}, false, true, false, true, true, true, true},
      {3, {2}, true, false, true, false, true, true, true},
      {3, {1}, true, true, true, true, true, true, true},
      {4, {0, 3}, false, false, false, false, true, false, true},
      {4, {1, 2}, true, true, true, true, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " pictures, " << c.rows.size() << " selected");
    const ControlStates states = ComputeControlStates(false, "", false, {c.count, c.rows});
    EXPECT_EQ(states.move_up, c.up);
    EXPECT_EQ(states.move_down, c.down);
    EXPECT_EQ(states.move_top, c.top);
    EXPECT_EQ(states.move_bottom, c.bottom);
    EXPECT_EQ(states.delete_and_reload, c.remove);
    EXPECT_EQ(states.preview, c.preview);
    EXPECT_EQ(states.sort_button, c.sort);
    EXPECT_EQ(states.picture_count, c.count);
    // The counts are passed through unchanged, even when no row is selected.
    EXPECT_EQ(states.selected_count, static_cast<int>(c.rows.size()));
  }
  const ControlStates form_states = ComputeControlStates(true, "/srv", true, {});
  EXPECT_TRUE(form_states.max_size_enabled);
  EXPECT_TRUE(form_states.explore_enabled);
  EXPECT_TRUE(form_states.thumb_quality_enabled);
  const ControlStates off = ComputeControlStates(false, "", false, {});
  EXPECT_FALSE(off.max_size_enabled);
  EXPECT_FALSE(off.explore_enabled);
  EXPECT_FALSE(off.thumb_quality_enabled);
}

}  // namespace
}  // namespace lumivo
