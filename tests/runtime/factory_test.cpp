// The factory, the generated classes and shutdown.
#include <gtest/gtest.h>

#include "probe.h"
#include "runtime/objects/obj_player.h"
#include "runtime/objects/obj_skeleton.h"
#include "tests/support/runtime_harness.h"

using engine::object_locals;

namespace {

// Object indices as the factory takes them; the tests below rely on the skeleton descending from
// the unit and both obstacle objects named in the ancestor test.
constexpr int obj_player = 0, obj_unit = 10, obj_obstacle = 13, obj_skeleton = 15,
              obj_obstacle_low = 43, obj_obstacle_standard = 14, obj_spells = 7;

// A call that fails still uses up an id. The four calls in the first room take 270480 to 270483,
// so the next one, in another room, gets 270484.
TEST(Factory, RunTimeIdsCountFrom270480AlsoPastBadIndicesAndRoomChanges) {
  probe::reset();
  test_support::FixtureRoom(1).enter();
  EXPECT_EQ(engine::instance_create(0, 0, probe::obj_probe), 270480);
  EXPECT_EQ(engine::instance_create(0, 0, 18), -1);  // no object at 18
  EXPECT_EQ(engine::instance_create(0, 0, 99), -1);  // beyond the table
  EXPECT_EQ(engine::instance_create(0, 0, -1), -1);
  test_support::FixtureRoom(2).enter();
  EXPECT_EQ(engine::instance_create(0, 0, probe::obj_probe), 270484);
}

// The handler runs before instance_create returns, with the new instance as the current one. What
// the caller sets afterwards therefore replaces what the create event set, here 9 over 5.
TEST(Factory, CreateEventRunsInsideTheCallAndTheCallerOverridesAfterwards) {
  probe::reset();
  test_support::FixtureRoom().enter();
  int current_in_create = 0;
  probe::on(probe::obj_probe, "create", [&](object_locals& self) {
    current_in_create = engine::current_instance()->id;
    static_cast<engine::OBJ_obj_probe&>(self).count = engine::variant(5);
  });
  const int id = engine::instance_create(10, -3, probe::obj_probe);
  EXPECT_EQ(current_in_create, id);
  // The test calls from outside any instance, so the value restored is null.
  EXPECT_EQ(engine::current_instance(), nullptr);  // the caller's again
  auto* made = static_cast<engine::OBJ_obj_probe*>(test_support::instance_by_id(id));
  EXPECT_EQ(made->count.real(), 5);
  made->count = engine::variant(9);
  EXPECT_EQ(made->count.real(), 9);
  EXPECT_EQ(made->x, 10);
  EXPECT_EQ(made->y, -3);
}

TEST(Factory, CreateEventThatDestroysItsInstanceStillYieldsTheId) {
  probe::reset();
  test_support::FixtureRoom().enter();
  // Without an argument instance_destroy acts on the current instance, which during this event is
  // the one being made.
  probe::on(probe::obj_probe, "create", [](object_locals&) { engine::instance_destroy(); });
  // The id returned may thus belong to an instance that is already gone; a caller has to look it
  // up before using it.
  const int id = engine::instance_create(0, 0, probe::obj_probe);
  EXPECT_EQ(id, 270480);
  EXPECT_EQ(engine::fetch_instance_by_int(id), nullptr);
  EXPECT_FALSE(engine::instance_exists(id));
}

// instance_create_id takes the id from its caller, logs no event here and leaves the run-time
// counter alone, so the next instance_create still gets 270480.
TEST(Factory, PlacedInstancesKeepTheirIdsAndRunNoEvent) {
  probe::reset();
  object_locals* made =
      static_cast<object_locals*>(engine::instance_create_id(32, 64, probe::obj_probe, 100719));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->id, 100719);
  EXPECT_TRUE(probe::log().empty());
  // With no object at that index the result is a null pointer, where instance_create returns -1.
  EXPECT_EQ(engine::instance_create_id(0, 0, 18, 100720), nullptr);
  EXPECT_EQ(engine::instance_create(0, 0, probe::obj_probe), 270480);  // maxid unchanged
}

TEST(Factory, GeneratedConstructorDefaults) {
  probe::reset();
  test_support::FixtureRoom().enter();
  // Made as room entry makes it: no create event runs.
  auto* skeleton = static_cast<engine::OBJ_obj_skeleton*>(
      engine::instance_create_id(7, 9, obj_skeleton, 270480));
  // All twelve alarms must start at -1; a 0 left by plain zeroing would fail.
  for (int n = 0; n < 12; ++n) EXPECT_EQ(skeleton->alarm[n], -1) << n;
  // Variables of the object exist from construction but count as unassigned until an event sets
  // them.
  EXPECT_TRUE(skeleton->team.is_unassigned());
  EXPECT_TRUE(skeleton->slash_ready.is_unassigned());
  EXPECT_EQ(skeleton->image_speed, 1);
  // 16777215 is 0xFFFFFF, white.
  EXPECT_EQ(skeleton->image_blend, 16777215);
  EXPECT_EQ(skeleton->gravity_direction, 270);
  // The start and previous positions are taken from the coordinates passed in, 7 and 9.
  EXPECT_EQ(skeleton->xstart, 7);
  EXPECT_EQ(skeleton->yprevious, 9);
  EXPECT_EQ(skeleton->sprite_index,
            static_cast<int>(engine::sprite_id::spr_bodyskeleton_stand_down));
  EXPECT_EQ(skeleton->mask_index, static_cast<int>(engine::sprite_id::spr_mask_standard));
  EXPECT_TRUE(skeleton->visible);
  auto* hidden = static_cast<object_locals*>(
      test_support::instance_by_id(engine::instance_create(0, 0, obj_obstacle_standard)));
  EXPECT_FALSE(hidden->visible);
  auto* spells = static_cast<object_locals*>(
      test_support::instance_by_id(engine::instance_create(0, 0, obj_spells)));
  EXPECT_EQ(spells->depth(), -10000);
}

// Asking for an ancestor's index must count its descendants as well, so one skeleton counts once
// under each of its ancestors and not at all under the player.
TEST(Factory, AnInstanceJoinsItsOwnAndEveryAncestorsList) {
  probe::reset();
  test_support::FixtureRoom().enter();
  engine::instance_create_id(0, 0, obj_skeleton, 270480);  // without its create event
  struct Case {
    int object, count;
  } cases[] = {{obj_skeleton, 1},     {obj_unit, 1},   {obj_obstacle, 1},
               {obj_obstacle_low, 1}, {obj_player, 0}, {62, 0}};
  for (const Case& c : cases) EXPECT_EQ(engine::instance_number(c.object), c.count) << c.object;
  // Being in several lists must not make the visit repeat: the skeleton is seen once through
  // obj_obstacle.
  int visits = 0;
  engine::with_instances(obj_obstacle, [&](engine::object_basic&) { ++visits; });
  EXPECT_EQ(visits, 1);
}

TEST(Factory, ObjectTableShapesTheClasses) {
  // The unit objects hold the vocabulary names of the unit model; the player
  // declares 54 variables, the skeleton 41.
  probe::reset();
  test_support::FixtureRoom().enter();
  // Made with instance_create, so the create event has run, and spellcasting_ready must still be
  // unassigned after it.
  auto* player = static_cast<engine::OBJ_obj_player*>(
      test_support::instance_by_id(engine::instance_create(0, 0, obj_player)));
  EXPECT_TRUE(player->spellcasting_ready.is_unassigned());
  EXPECT_NE(engine::instances().events[engine::ev_globalleftbutton].count(), 0);
  EXPECT_NE(engine::instances().events[engine::ev_keyboard].count(), 0);
  EXPECT_EQ(engine::instances().events[engine::ev_draw].count(), 0);  // never filled
  // The player is the only instance made here, so a count of 1 is its own entry, and 0 means that
  // it did not join that event's list.
  EXPECT_EQ(engine::instances().events[engine::ev_beginstep].count(), 1);
  EXPECT_EQ(engine::instances().events[engine::ev_localsweep].count(), 1);
  EXPECT_EQ(engine::instances().events[engine::ev_endstep].count(), 0);
}

TEST(Factory, ShutdownDeletesEveryInstanceOnceWithoutEvents) {
  probe::reset();
  test_support::FixtureRoom().enter();
  for (int k = 0; k < 3; ++k) engine::instance_create(0, 0, probe::obj_probe);
  // The three ids are 270480 to 270482, so this is the middle one. Shutdown then has both live
  // instances and a destroyed one still waiting to be freed.
  engine::instance_destroy(test_support::instance_by_id(270481));  // waits in the destroyed set
  // Taken after the destroy call, so that anything this call logs is not blamed on game_ending.
  const std::size_t before = probe::log().size();
  engine::game_ending();
  EXPECT_EQ(probe::log().size(), before);  // no room end, no destroy
  EXPECT_EQ(engine::instances().all.count(), 0);
  EXPECT_TRUE(engine::instances().destroyed.empty());
  // If game_ending freed the waiting instance but left it in the set, this call would free it
  // again.
  engine::dispose_destroyed_instances();  // nothing left to free twice
}

}  // namespace
