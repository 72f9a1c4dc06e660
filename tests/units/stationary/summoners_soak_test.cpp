// Chapter 2 area 5 left to itself for 5,000 steps, every sprite with the
// art's own size, box and frames: the lich lord, its cups and turrets
// against the wizard and the two slime pools on the wizard's side. Checked
// after every step: every summoner's slots stay within 0 and its cap, the
// unit registry never shrinks, and nobody who walks stands inside scenery.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/collision/queries.h"
#include "engine/ds/ds_list.h"
#include "engine/room/room.h"
#include "levels/rooms/room_ids.h"
#include "runtime/objects.h"
#include "runtime/objects/obj_burning_cup.h"
#include "runtime/objects/obj_lichlord.h"
#include "runtime/objects/obj_obstacle_low_real.h"
#include "runtime/objects/obj_obstacle_real.h"
#include "runtime/objects/obj_player.h"
#include "runtime/objects/obj_skeleton.h"
#include "runtime/objects/obj_slime_circle_green.h"
#include "runtime/objects/obj_slime_circle_red.h"
#include "runtime/objects/obj_slime_green.h"
#include "runtime/objects/obj_slime_red.h"
#include "runtime/objects/obj_summoning_slime.h"
#include "runtime/objects/obj_summoning_spell.h"
#include "runtime/objects/obj_unit.h"
#include "tests/support/art_geometry.h"
#include "tests/support/runtime_harness.h"
#include "units/model/registry.h"

namespace {

class Soak : public testing::Test {
 protected:
  void TearDown() override { engine::game_ending(); }
};

TEST_F(Soak, TheLichLordsLairRunsFiveThousandStepsWithoutInput) {
  test_support::start_game(20260101, &test_support::load_art_geometry);
  engine::room_by_id(engine::rm_chp2_5)->gotome();
  ASSERT_EQ(engine::room(), engine::rm_chp2_5);
  // The room's code gave the pools the wizard's side and the rest the enemies'.
  for (engine::object_basic* it : test_support::instances_of(engine::OBJ_obj_unit::object)) {
    const bool pool = it->object_index == engine::OBJ_obj_slime_circle_green::object ||
                      it->object_index == engine::OBJ_obj_slime_circle_red::object;
    const bool wizard = it->object_index == engine::OBJ_obj_player::object;
    EXPECT_EQ(engine::varaccess_team(it->id).real(), pool || wizard ? 0 : 1) << it->id;
  }

  const int summoners[] = {engine::OBJ_obj_burning_cup::object,
                           engine::OBJ_obj_slime_circle_green::object,
                           engine::OBJ_obj_slime_circle_red::object,
                           engine::OBJ_obj_lichlord::object, engine::OBJ_obj_player::object};
  const int walkers[] = {engine::OBJ_obj_skeleton::object, engine::OBJ_obj_slime_green::object,
                         engine::OBJ_obj_slime_red::object, engine::OBJ_obj_player::object};
  const int scenery[] = {engine::OBJ_obj_obstacle_real::object,
                         engine::OBJ_obj_obstacle_low_real::object};
  int registered = 0, most_units = 0;
  std::set<int> summonings;
  for (int step = 1; step <= 5000; ++step) {
    test_support::run_steps(1);
    ASSERT_EQ(engine::room(), engine::rm_chp2_5) << step;
    for (int object : summoners)
      for (engine::object_basic* it : test_support::instances_of(object)) {
        const double current = engine::varaccess_monsters_current(it->id).real();
        const double maximum = engine::varaccess_monsters_maximum(it->id).real();
        ASSERT_GE(current, 0) << "step " << step << ", " << it->id;
        ASSERT_LE(current, maximum) << "step " << step << ", " << it->id;
      }
    const int size = engine::ds_list_size(engine::unit_registry());
    ASSERT_GE(size, registered) << step;
    registered = size;
    for (int object : walkers)
      for (engine::object_basic* it : test_support::instances_of(object)) {
        const auto& walker = static_cast<const engine::object_collisions&>(*it);
        for (int blocking : scenery)
          ASSERT_FALSE(engine::place_meeting(walker, walker.x, walker.y, blocking))
              << "step " << step << ": " << it->id << " at " << walker.x << ", " << walker.y;
      }
    for (int object :
         {engine::OBJ_obj_summoning_spell::object, engine::OBJ_obj_summoning_slime::object})
      for (engine::object_basic* it : test_support::instances_of(object)) summonings.insert(it->id);
    most_units =
        std::max(most_units,
                 static_cast<int>(test_support::instances_of(engine::OBJ_obj_unit::object).size()));
  }
  // The cups, pools and the lich lord called up their waves meanwhile, and
  // what they called up registered itself.
  EXPECT_GT(summonings.size(), 20u);
  EXPECT_GT(registered, 20);
  RecordProperty("summonings", static_cast<int>(summonings.size()));
  RecordProperty("registry", registered);
  RecordProperty("most_units_at_once", most_units);
}

}  // namespace
