// The behaviour state of the characters and the animation clock it restarts.
#include <gtest/gtest.h>

#include "probe_unit.h"
#include "tests/support/runtime_harness.h"
#include "units/model/unit.h"

namespace {

using probe_unit::Unit;

// SetUp registers its sprites under these ids and the tests expect them in sprite_index, so both
// sides depend on the same numbers.
constexpr int spr_hood_spellcast_up = 3, spr_hood_walk_up = 66, spr_hood_stand_up = 74,
              spr_hood_slash_up = 119;

class State : public testing::Test {
 protected:
  void SetUp() override {
    probe_unit::reset();
    // The frame clocks: walk 8 frames, stand 1, spellcast and slash 7.
    for (auto [id, frames] : {std::pair{spr_hood_walk_up, 8},
                              {spr_hood_stand_up, 1},
                              {spr_hood_spellcast_up, 7},
                              {spr_hood_slash_up, 7}})
      test_support::add_sprite(id, 64, 64, 32, 32, 20, 20, 43, 39, frames);
    // Set before any spawn, so each unit of these tests has its state fields by the time spawn
    // returns.
    probe_unit::on_create([](Unit& self) { engine::scr_initialize_state(self); });
  }
};

TEST_F(State, TheFourConstantsAreTheInstancesOwnAndItStartsStanding) {
  Unit& unit = probe_unit::spawn(100, 100, 0);
  EXPECT_EQ(unit.state_stand.real(), 0);
  EXPECT_EQ(unit.state_walk.real(), 1);
  EXPECT_EQ(unit.state_spellcast.real(), 2);
  EXPECT_EQ(unit.state_slash.real(), 3);
  EXPECT_EQ(unit.state.real(), 0);
  // The constants are written to the unit itself; a write that went to the global instance would
  // leave state_walk assigned there.
  EXPECT_TRUE(engine::ENGINE_global_instance().state_walk.is_unassigned());
}

TEST_F(State, ARepeatedOrUnknownStateKeepsTheClockRunning) {
  Unit& unit = probe_unit::spawn(100, 100, 0);
  engine::scr_change_state(unit, 1, 0.27);
  EXPECT_EQ(unit.state.real(), 1);
  EXPECT_EQ(unit.sprite_index, spr_hood_walk_up);
  EXPECT_EQ(unit.image_speed, 0.27);
  EXPECT_EQ(unit.image_index, 0);
  test_support::run_steps(3);
  // Three steps of 0.27 from 0 give 0.81. The exact value is kept because the refused calls below
  // must not alter even its last bit.
  const double running = unit.image_index;
  EXPECT_NEAR(running, 0.81, 1e-12);
  // The speed differs from the running 0.27 on purpose: a call that took effect would show both as
  // 0.5 in image_speed and as a clock set back to 0.
  engine::scr_change_state(unit, 1, 0.5);  // already walking
  engine::scr_change_state(unit, 7, 0.5);  // not a state
  EXPECT_EQ(unit.image_index, running);
  EXPECT_EQ(unit.image_speed, 0.27);
  EXPECT_EQ(unit.state.real(), 1);
  // The clock wraps at the walk sprite's 8 frames: 33 steps of 0.27.
  test_support::run_steps(30);
  // 33 times 0.27 is 8.91, and one wrap at 8 leaves 0.91. The tolerance covers the rounding
  // gathered over the additions.
  EXPECT_NEAR(unit.image_index, 8.91 - 8, 1e-9);
}

TEST_F(State, EachStateRestartsTheClockOnItsUpFacingHood) {
  const struct {
    int state;
    int clock;
  } cases[] = {
      {0, spr_hood_stand_up},
      {2, spr_hood_spellcast_up},
      {3, spr_hood_slash_up},
      {1, spr_hood_walk_up},
  };
  Unit& unit = probe_unit::spawn(100, 100, 0);
  // Units start standing, and a repeated state is ignored, so the first row would test nothing
  // without this call. The rows then run 0, 2, 3, 1, each differing from the one before.
  engine::scr_change_state(unit, 1, 0.27);  // from walking, so stand is a change
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    // A clock away from 0 makes the restart visible; otherwise the check for 0 could pass without
    // any reset.
    unit.image_index = 2.5;
    engine::scr_change_state(unit, c.state, 0.27);
    EXPECT_EQ(unit.state.real(), c.state);
    EXPECT_EQ(unit.sprite_index, c.clock);
    EXPECT_EQ(unit.image_index, 0);
  }
}

}  // namespace
