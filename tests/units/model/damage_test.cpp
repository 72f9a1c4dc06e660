// Damage and death, destroy-once, and the summon slot a dying unit gives
// back.
#include <gtest/gtest.h>

#include "engine/instance/instance_store.h"
#include "probe_unit.h"
#include "runtime/objects.h"
#include "tests/support/runtime_harness.h"
#include "units/model/damage.h"

namespace {

using engine::variant;
using probe_unit::destroy_count;
using probe_unit::spawn;
using probe_unit::Unit;

class Damage : public testing::Test {
 protected:
  void SetUp() override { probe_unit::reset(); }
};

TEST_F(Damage, HitPointsAtZeroOrBelowDestroyAtOnce) {
  const struct {
    double health, amount;
    bool dies;
    double left;
  } cases[] = {
      {300, 300, true, 0},
      {300, 299.9, false, 300 - 299.9},
      {300, 400, true, -100},  // no clamping
      {300, -50, false, 350},  // nor a ceiling
  };
  // The cases share one game, but each spawns a unit with its own id and counts deaths by that id,
  // so an earlier case's death does not show in a later one.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    Unit& unit = spawn(100, 100, 1, c.health);
    const int id = unit.id;
    engine::scr_deal_damage(id, c.amount);
    EXPECT_EQ(engine::instance_exists(id), !c.dies);
    EXPECT_EQ(destroy_count(id), c.dies ? 1 : 0);
    EXPECT_DOUBLE_EQ(unit.health_current.real(), c.left);  // freed only after the step
  }
}

TEST_F(Damage, ASecondHitOnTheDeadChangesNothing) {
  Unit& unit = spawn(100, 100, 1, 300);
  const int id = unit.id;
  engine::scr_deal_damage(id, 300);
  // No step runs between the blows, so the dead unit can still be read. Its hit points stay at 0,
  // not -300: the second blow is not even subtracted.
  engine::scr_deal_damage(id, 300);
  EXPECT_EQ(destroy_count(id), 1);
  EXPECT_EQ(unit.health_current.real(), 0);
}

TEST_F(Damage, TheOtherInstanceOfACollisionIsHitEachStepOfContact) {
  Unit& near = spawn(100, 100, 1, 50);
  Unit& apart = spawn(400, 100, 1, 50);
  const int near_id = near.id;
  // -2 stands for the other instance of the running collision, here the unit the hitter touches.
  // The unit 300 pixels away keeps its 50, which shows that no one else is hit.
  probe_unit::on_hit([](probe_unit::Hitter&) { engine::scr_deal_damage(-2, 20); });
  probe_unit::spawn_hitter(105, 100);
  test_support::run_steps(2);
  EXPECT_EQ(near.health_current.real(), 10);
  EXPECT_EQ(apart.health_current.real(), 50);
  // Two steps of contact took 50 to 30 and then 10; the third takes it to -10 and kills. From here
  // on the test uses near_id and not the reference, because the dead unit is freed after the step.
  test_support::run_steps(1);
  EXPECT_FALSE(engine::instance_exists(near_id));
  EXPECT_EQ(destroy_count(near_id), 1);
  test_support::run_steps(2);  // nothing left to touch
  EXPECT_EQ(destroy_count(near_id), 1);
}

TEST_F(Damage, UnitsThatKillEachOtherOnDeathDieOnceEach) {
  Unit& a = spawn(100, 100, 1, 10);
  Unit& b = spawn(200, 100, 1, 10);
  const int a_id = a.id, b_id = b.id;
  // The blow on a runs its handler, which kills b; b's handler then strikes a and b, both already
  // dying, and neither blow may count. If a dying unit could still be hit, the two handlers would
  // call each other without end.
  probe_unit::on_destroy([a_id, b_id](Unit& self) {
    engine::scr_deal_damage(self.id == a_id ? b_id : a_id, 100);
    engine::scr_deal_damage(self.id, 100);  // and itself again
  });
  engine::scr_deal_damage(a_id, 10);
  EXPECT_EQ(destroy_count(a_id), 1);
  EXPECT_EQ(destroy_count(b_id), 1);
  EXPECT_FALSE(engine::instance_exists(a_id));
  EXPECT_FALSE(engine::instance_exists(b_id));
}

// The form the orbs and spike fields use, in the unit's own scope: what
// comes between the blow and the test (the ice field's frost) sees the
// lowered hit points with the unit still there.
TEST_F(Damage, InTheUnitsScopeWhatComesBetweenSeesTheBlowBeforeTheDeath) {
  Unit& unit = spawn(100, 100, 1, 30);
  const int id = unit.id;
  // Both start at values the callback must change, so the test also fails if the callback is never
  // run.
  double seen = -1;
  bool there = false;
  engine::with(id, [&] {
    // Inside `with`, -1 is the unit itself. The callback runs after the subtraction but before the
    // test for death, so it sees 30 - 30 = 0 on a unit that still exists.
    engine::lower_health(-1, 30.0, [&] {
      seen = engine::varaccess_health_current(-1).real();
      there = engine::instance_exists(id);
    });
  });
  EXPECT_EQ(seen, 0);
  EXPECT_TRUE(there);
  EXPECT_FALSE(engine::instance_exists(id));
  EXPECT_EQ(destroy_count(id), 1);
}

TEST_F(Damage, ADyingUnitGivesItsSlotBackToASummonerThatStillExists) {
  const struct {
    const char* what;
    bool has_master;
    bool summoner_dies_first;
    double slots_left;
  } cases[] = {
      {"summoned: the slot comes back", true, false, 0},
      {"the summoner died first: nobody gets it", true, true, 1},
      {"master -1: nothing to give", false, false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    probe_unit::reset();
    // The hook also runs when the summoner dies, but its own master is still the starting -1, so
    // that death gives nothing back.
    probe_unit::on_destroy([](Unit& self) { engine::give_back_summon_slot(self); });
    Unit& summoner = spawn(100, 100, 1, 1200, 0);
    // One slot is in use, for the child made below. Giving it back lowers the count from 1 to 0; a
    // count still at 1 means nobody got it.
    summoner.monsters_current = variant(1);
    summoner.monsters_maximum = variant(10);
    Unit& child = spawn(150, 100, 1);
    if (c.has_master) child.master = variant(summoner.id);
    // 5000 is more than the summoner's 1200 hit points, so it is gone before the child dies. Its
    // count can still be read below because no step runs in between to free it.
    if (c.summoner_dies_first) engine::scr_deal_damage(summoner.id, 5000);
    engine::scr_deal_damage(child.id, 5000);
    EXPECT_EQ(summoner.monsters_current.real(), c.slots_left);
    EXPECT_EQ(destroy_count(child.id), 1);
  }
}

}  // namespace
