// Designators, variable access by designator, the shared dummy and the
// placeholder instance.
#include <gtest/gtest.h>

#include "probe.h"
#include "runtime/objects/obj_skeleton.h"
#include "runtime/objects/obj_spells.h"
#include "tests/support/runtime_harness.h"

using engine::object_basic;
using engine::variant;

namespace {

constexpr int obj_player = 0, obj_spells = 7, obj_skeleton = 15, obj_unit = 10,
              obj_chp2_4_player_ani = 95;

// A skeleton under a run-time id, made without its create event (the
// monster's own behaviour is not what these tests are about).
engine::OBJ_obj_skeleton* skeleton(int id) {
  return static_cast<engine::OBJ_obj_skeleton*>(engine::instance_create_id(0, 0, obj_skeleton, id));
}

TEST(Designators, SingleInstance) {
  probe::reset();
  test_support::FixtureRoom().enter();
  object_basic* skeleton_a = skeleton(270480);
  object_basic* skeleton_b = skeleton(270481);
  object_basic* player = engine::instance_create_id(0, 0, obj_player, 100001);  // lower id, later
  object_basic* gone = skeleton(270482);
  engine::instance_destroy(gone);
  engine::CurrentScope scope(skeleton_b);
  engine::instances().other = player;
  struct Case {
    int designator;
    object_basic* expected;
  } cases[] = {
      {-1, skeleton_b},
      {-2, player},
      {-3, player},  // first in id order
      {-5, &engine::ENGINE_global_instance()},
      {obj_skeleton, skeleton_a},  // oldest live of the object
      {obj_unit, skeleton_a},      // descendants count
      {obj_spells, nullptr},       // none alive
      {98, nullptr},
      {99, nullptr},
      {150, nullptr},
      {99999, nullptr},
      {100000, nullptr},
      {100001, player},
      {skeleton_a->id, skeleton_a},
      {270482, nullptr},  // destroyed: stops resolving at once
      {-4, nullptr},
      {-6, nullptr},
  };
  for (const Case& c : cases)
    EXPECT_EQ(engine::fetch_instance_by_int(c.designator), c.expected) << c.designator;
  EXPECT_TRUE(engine::instance_exists(-1));
  EXPECT_FALSE(engine::instance_exists(270482));
  EXPECT_TRUE(engine::instance_exists(obj_unit));
}

TEST(Designators, VariableAccessSelectsHolderGlobalOrDummy) {
  probe::reset();
  test_support::FixtureRoom().enter();
  auto* unit = skeleton(270480);
  ASSERT_NE(unit, nullptr);
  engine::varaccess_team(unit->id) = variant(1);
  EXPECT_EQ(unit->team.real(), 1);
  // The global instance has its own team, distinct from every unit's.
  engine::varaccess_team(-5) = variant(7);
  EXPECT_EQ(engine::ENGINE_global_instance().team.real(), 7);
  EXPECT_EQ(unit->team.real(), 1);
  // unit_list: the global member through -5, the dummy through anything else.
  engine::varaccess_unit_list(-5) = variant(3);
  EXPECT_EQ(&engine::varaccess_unit_list(unit->id), &engine::dummy_0());
  EXPECT_EQ(&engine::varaccess_unit_list(-5), &engine::ENGINE_global_instance().unit_list);
  // A probe's class is not in the game's table: access reaches its locals
  // through the probes' lookup, and what it lacks is the dummy.
  auto* probe =
      engine::instance_as<engine::OBJ_obj_probe>(engine::instance_create(0, 0, probe::obj_probe));
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(&engine::varaccess_i(probe->id), &probe->i);
  EXPECT_EQ(&engine::varaccess_count(probe::obj_probe), &probe->count);
  EXPECT_EQ(&engine::varaccess_team(probe->id), &engine::dummy_0());
}

TEST(Designators, SharedDummyKeepsTheLastMissedWrite) {
  probe::reset();
  test_support::FixtureRoom().enter();
  EXPECT_TRUE(engine::varaccess_health_current(150).is_unassigned());
  engine::varaccess_team(150) = variant(4);                       // no instance
  EXPECT_EQ(engine::varaccess_health_current(270999).real(), 4);  // another miss, another name
  // A puppet descends from obj_unit but holds no team.
  engine::instance_create(0, 0, obj_chp2_4_player_ani);
  engine::varaccess_team(obj_chp2_4_player_ani) = variant(8);
  EXPECT_EQ(engine::varaccess_master(-4).real(), 8);
  // Elements too: element 3 of myspells without an obj_spells lands in the dummy.
  engine::varaccess_myspells(obj_spells)[3] = variant(2);
  EXPECT_EQ(engine::dummy_0().get(3).real(), 2);
  auto* spells =
      engine::instance_as<engine::OBJ_obj_spells>(engine::instance_create(0, 0, obj_spells));
  engine::instance_create(0, 0, obj_spells);
  engine::varaccess_myspells(obj_spells)[3] = variant(1);
  EXPECT_EQ(spells->myspells.get(3).real(), 1);  // the oldest obj_spells
}

TEST(Designators, BuiltInFieldsOfAMissingInstanceUseThePlaceholder) {
  probe::reset();
  test_support::FixtureRoom().enter();
  engine::object_locals& missing = engine::glaccess(obj_player);
  EXPECT_EQ(&missing, &engine::ldummy());
  EXPECT_EQ(missing.id, 0);
  EXPECT_EQ(missing.object_index, -4);
  EXPECT_EQ(missing.x, 0);
  EXPECT_EQ(missing.y, 0);
  auto* player = engine::instance_create_id(5, 6, obj_player, 100010);
  EXPECT_EQ(&engine::glaccess(obj_player), player);
  EXPECT_EQ(engine::glaccess(-5).id, -5);
}

TEST(Designators, WithBodyNamesAreTheVisitedInstances) {
  probe::reset();
  test_support::FixtureRoom().enter();
  auto* a = skeleton(270480);
  auto* b = skeleton(270481);
  engine::instance_create(0, 0, obj_chp2_4_player_ani);  // in obj_unit's list, holds no health
  engine::dummy_0().clear();
  engine::with(obj_unit, [] { engine::varaccess_health_current(-1) = variant(40); });
  int visited = 0;
  engine::with(obj_skeleton,
               [&](engine::object_locals& it) { visited += it.object_index == obj_skeleton; });
  EXPECT_EQ(visited, 2);
  EXPECT_EQ(a->health_current.real(), 40);
  EXPECT_EQ(b->health_current.real(), 40);
  EXPECT_EQ(engine::dummy_0().real(), 40);  // the puppet's miss
}

}  // namespace
