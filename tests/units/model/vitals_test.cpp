// Frost slowing and its countdown, mana and health regeneration.
#include <gtest/gtest.h>

#include <vector>

#include "probe_unit.h"
#include "tests/support/runtime_harness.h"
#include "units/model/vitals.h"

namespace {

using engine::variant;
using probe_unit::spawn;
using probe_unit::Unit;

class Vitals : public testing::Test {
 protected:
  void SetUp() override { probe_unit::reset(); }
};

// Every step the unit runs scr_step_speed; a hitter beside it chills it in
// the collision phase of the step it is made in, then is gone.
std::vector<double> speeds_after_a_frost_hit(Unit& unit, int steps) {
  std::vector<double> speeds;
  // The speed is recorded right after scr_step_speed, so each entry is the speed of that very
  // step, with the count as the step left it.
  probe_unit::on_step([&speeds](Unit& self) {
    engine::scr_step_speed(self);
    speeds.push_back(self.sp.real());
  });
  probe_unit::on_hit([](probe_unit::Hitter&) {
    engine::slow_by_frost(-2, 50);
    // The hitter goes after its first hit, so the chill is given once and the countdown is not
    // renewed in later steps.
    engine::instance_destroy();
  });
  probe_unit::spawn_hitter(unit.x + 5, unit.y);
  // One step more than asked for, because the first entry is dropped below: for 52 steps, 53 run
  // and 52 speeds are returned.
  test_support::run_steps(steps + 1);
  speeds.erase(speeds.begin());  // the step of the hit ran before its collision phase
  return speeds;
}

TEST_F(Vitals, AFrostHitOfNStepsSlowsTheNextNMinusOneSteps) {
  Unit& unit = spawn(100, 100, 1, 300, 3);
  // Walking a while unslowed first moves the number part of the unset count.
  probe_unit::on_step([](Unit& self) { engine::scr_step_speed(self); });
  test_support::run_steps(5);
  EXPECT_TRUE(unit.sp_cold_count.is_unassigned());
  EXPECT_EQ(unit.sp.real(), 3);

  const std::vector<double> speeds = speeds_after_a_frost_hit(unit, 52);
  // Indexes 0 to 48 are the 49 slowed steps at half of 3. Index 49 is the 50th step, already back
  // at full speed, so a frost hit of 50 slows one step fewer than its count.
  for (int k = 0; k < 49; ++k) EXPECT_EQ(speeds[k], 1.5) << "step " << k + 1;
  EXPECT_EQ(speeds[49], 3) << "the 50th";
  EXPECT_EQ(speeds[50], 3);
  EXPECT_EQ(speeds[51], 3);
  EXPECT_EQ(unit.sp_cold_mod.real(), 1);
}

TEST_F(Vitals, TheLargerCountIsTakenByNumber) {
  // The new count is always 50, and the larger of the old and new counts wins: 80 stays 80, while
  // 12 becomes 50.
  const struct {
    const char* what;
    variant before;
    double after;
  } cases[] = {
      {"never slowed", variant(), 50},
      {"a longer slowing stays", 80, 80},
      {"a shorter one is lengthened", 12, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Unit& unit = spawn(100, 100, 1);
    unit.sp_cold_count = c.before;
    // Lowers the number inside a count that is still unset, as idle steps do. The hit must cope
    // with that leftover number and turn the count into a real 50.
    if (c.before.is_unassigned()) unit.sp_cold_count.value() -= variant(3);  // three idle steps
    engine::slow_by_frost(unit.id, 50);
    EXPECT_TRUE(unit.sp_cold_count.value().is_real());
    EXPECT_EQ(unit.sp_cold_count.real(), c.after);
    // The factor is one half in every row, also where the older, longer count is kept.
    EXPECT_EQ(unit.sp_cold_mod.real(), 0.5);
  }
}

TEST_F(Vitals, ManaAndHealthStopAtTheirMaximum) {
  // One step adds the regeneration and then caps the sum: 499.5 + 1 would be 500.5 and stops at
  // 500, and 149.95 + 0.1 would be 150.05 and stops at 150. The other two rows stay below the cap
  // and get the plain sum.
  const struct {
    double current, maximum, regeneration, after;
  } cases[] = {
      {499.5, 500, 1, 500},
      {100, 500, 1, 101},
      {149.95, 150, 0.1, 150},
      {100, 150, 0.1, 100.1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.current);
    // The maximum is handed to spawn for the health half of the test, since scr_initialize_regen
    // is given only the rate. Mana gets its maximum from its own initializer.
    Unit& unit = spawn(100, 100, 1, c.maximum);
    engine::scr_initialize_mana(unit, c.maximum, c.regeneration);
    // Set after the initializer, so the row's value is the one the step starts from.
    unit.mana_current = variant(c.current);
    engine::scr_step_mana(unit);
    EXPECT_EQ(unit.mana_current.real(), c.after);
    EXPECT_EQ(unit.mana_maximum.real(), c.maximum);

    engine::scr_initialize_regen(unit, c.regeneration);
    unit.health_current = variant(c.current);
    engine::scr_step_regen(unit);
    EXPECT_EQ(unit.health_current.real(), c.after);
  }
}

TEST_F(Vitals, RegenerationAtZeroOrBelowDestroysAndTheStepGoesOn) {
  Unit& unit = spawn(100, 100, 1, 150);
  const int id = unit.id;
  engine::scr_initialize_regen(unit, 0.1);
  // One regeneration of 0.1 brings this to -4.9, still below zero, so the step cannot heal the
  // unit out of its destruction.
  unit.health_current = variant(-5);
  bool went_on = false;
  probe_unit::on_step([&went_on](Unit& self) {
    engine::scr_step_regen(self);
    // Reached only if the call returns normally: destroying the unit must not cut short the rest
    // of its own step event.
    went_on = true;
  });
  test_support::run_steps(1);
  EXPECT_TRUE(went_on);
  EXPECT_FALSE(engine::instance_exists(id));
  // Exactly one destroy event, even though the unit's step ran on after its destruction.
  EXPECT_EQ(probe_unit::destroy_count(id), 1);
}

}  // namespace
