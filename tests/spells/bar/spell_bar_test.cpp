// The spell bar: digit keys choose a slot (the highest held digit with a
// spell wins, an empty slot keeps the choice), and the chosen spell's two
// icons in the bottom-left corner of view 0.
#include <gtest/gtest.h>

#include <vector>

#include "engine/room/room.h"
#include "tests/support/player_fixture.h"

namespace player_test {
namespace {

using SpellBar = PlayerTest;

struct Choice {
  const char* what;
  std::vector<double> slots;  // slot 0 first; the rest empty
  double before;              // the choice before the keys
  std::vector<int> digits;    // held together for one step
  double after;
};

TEST_F(SpellBar, DigitKeysChooseTheHighestHeldSlotThatHoldsASpell) {
  const Choice cases[] = {
      {"1 chooses slot 1", {0, 1, 2}, -1, {1}, 1},
      {"0 with slot 0 empty keeps the choice", {-1, 1, 2}, 1, {0}, 1},
      {"1 and 2 together: slot 2", {0, 1, 2}, -1, {1, 2}, 2},
      {"1 and 2 with slot 2 empty: slot 1", {0, 1, -1}, -1, {1, 2}, 1},
      {"0 and 9, slot 9 empty: slot 0", {0, 1, 2}, 2, {0, 9}, 0},
      {"9 with slot 9 holding a spell", {0, 1, 2, -1, -1, -1, -1, -1, -1, 2}, 0, {9}, 2},
      {"a slot repeating a spell", {0, 0, 0}, 1, {2}, 0},
  };
  for (const Choice& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    enter();
    for (int k = 0; k < 10; ++k)
      bar().myspells[k] = engine::variant(k < static_cast<int>(c.slots.size()) ? c.slots[k] : -1);
    bar().spell_selected_index = engine::variant(c.before);
    for (int d : c.digits) hold({key_0 + d});
    steps(1);
    EXPECT_EQ(bar().spell_selected_index.real(), c.after);
    for (int d : c.digits) release({key_0 + d});
    steps(3);
    EXPECT_EQ(bar().spell_selected_index.real(), c.after) << "kept after the keys are let go";
    TearDown();
  }
}

TEST_F(SpellBar, ANewRoomHasNoChoice) {
  enter();
  EXPECT_EQ(bar().spell_selected_index.real(), -1);
}

// Icons are 256 x 256 with their origin in the middle, drawn at a sixth.
constexpr double half_icon = 128.0 / 6;

TEST_F(SpellBar, TheChosenSpellsIconsSitInTheBottomLeftCornerOfTheView) {
  enter_recorded();
  steps(1);
  EXPECT_TRUE(drawn(spr_icon_frame1).empty()) << "nothing before a spell is chosen";

  const struct {
    int digit, left_icon, right_icon;
  } spells[] = {{0, 109, 110}, {1, 136, 137}, {2, 181, 182}};
  for (const auto& [digit, left_icon, right_icon] : spells) {
    SCOPED_TRACE(digit);
    hold({key_0 + digit});
    recorder->clear_calls();
    steps(1);
    release({key_0 + digit});
    const std::vector<Drawn> all = drawn();
    std::vector<int> order;
    for (const Drawn& d : all)
      if (d.sprite == left_icon || d.sprite == right_icon || d.sprite == spr_icon_frame1)
        order.push_back(d.sprite);
    EXPECT_EQ(order, (std::vector<int>{left_icon, spr_icon_frame1, right_icon, spr_icon_frame1}));
    const Drawn left = drawn(left_icon).at(0), right = drawn(right_icon).at(0);
    // h = 256 / 12; the first centre h + 10 in from the view's left edge and
    // h + 10 up from its bottom, the second 1.1 icons further right.
    const double h = 256.0 / 12;
    EXPECT_NEAR(left.centre_x(), 250 + h + 10, 1e-9);
    EXPECT_NEAR(left.centre_y(), 250 + 500 - h - 10, 1e-9);
    EXPECT_NEAR(right.centre_x() - left.centre_x(), 1.1 * 256 / 6, 1e-9);
    EXPECT_NEAR(right.centre_y(), left.centre_y(), 1e-9);
    EXPECT_NEAR(left.right - left.left, 2 * half_icon, 1e-9);
    EXPECT_NEAR(left.bottom, 250 + 500 - 10, 1e-9) << "10 pixels above the bottom edge";
    EXPECT_NEAR(left.left, 250 + 10, 1e-9) << "10 pixels in from the left edge";
    for (const Drawn& d : all)
      if (d.sprite == spr_icon_frame1) {
        EXPECT_EQ(d.colour, 0xFFFFFFu);
        EXPECT_EQ(d.alpha, 1);
      }
  }
}

TEST_F(SpellBar, TheIconsFollowTheViewWhenItScrolls) {
  enter_recorded();
  hold({key_0});
  steps(1);
  engine::view(0).xview = 100;
  engine::view(0).yview = 420;
  recorder->clear_calls();
  steps(1);
  const Drawn left = drawn(109).at(0);
  EXPECT_NEAR(left.left, 100 + 10, 1e-9);
  EXPECT_NEAR(left.bottom, 420 + 500 - 10, 1e-9);
}

}  // namespace
}  // namespace player_test
