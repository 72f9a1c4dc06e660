// Entering each room, headless, creates exactly the instances its table
// places, with their ids and objects.
#include <gtest/gtest.h>

#include <set>

#include "engine/instance/instance_store.h"
#include "engine/room/room.h"
#include "levels/room_tables.h"
#include "runtime/names/resource_ids.h"
#include "runtime/objects.h"
#include "runtime/rooms/room_records.h"
#include "tests/support/game_start_fixture.h"

namespace {

// Each test runs in a freshly started game. TearDown ends the game first and unloads the sprites
// after, so the ending still runs with them loaded.
class RoomEntry : public ::testing::Test {
 protected:
  void SetUp() override { rooms_test::start_game(); }
  void TearDown() override {
    engine::game_ending();
    rooms_test::unload_sprites();
  }
};

TEST_F(RoomEntry, EveryRoomCreatesItsPlacedInstances) {
  ASSERT_FALSE(engine::grd_rooms().empty());
  for (const engine::roomstruct& record : engine::grd_rooms()) {
    const int id = record.id;
    SCOPED_TRACE(record.name);
    record.gotome();
    ASSERT_EQ(engine::room(), id);
    auto tables = engine::room_tables(id);
    std::set<int> placed;
    for (int i = 0; i < tables.instance_count; ++i) {
      const auto& p = tables.instances[i];
      placed.insert(p[0]);
      const engine::object_basic* it = engine::fetch_instance_by_int(p[0]);
      // This has to be an ASSERT, because the next check reads through the pointer.
      ASSERT_NE(it, nullptr) << p[0];
      EXPECT_EQ(it->object_index, p[1]) << p[0];
    }
    // Nothing else of the placed id range exists.
    int others = 0;
    engine::with_instances(-3, [&](engine::object_basic& it) {
      // Target -3 walks all instances. Only ids below 270480 are compared with the table, so an
      // instance with id 270480 or above is not counted, while a lower id missing from the table
      // is.
      if (it.id < 270480 && !placed.count(it.id)) ++others;
    });
    EXPECT_EQ(others, 0);
  }
}

TEST_F(RoomEntry, RocksAndBushesTakeTheirDepthFromTheirFeet) {
  // Chapter 1 areas 1 (rocks 1 and 2), 2 (bushes) and 5 (rocks 3).
  for (int id : {0, 11, 15}) {
    engine::room_by_id(id)->gotome();
    int seen = 0;
    for (const char* object : {"obj_rocks_1", "obj_rocks_2", "obj_rocks_3", "obj_bush_1"})
      engine::with_instances(engine::object_index_of(object), [&](engine::object_basic& it) {
        auto& planar = static_cast<engine::object_graphics&>(it);
        // A piece at y 320 must have depth -320, so one lower on the screen is drawn in front of
        // one higher up.
        EXPECT_EQ(planar.depth(), -static_cast<double>(planar.y)) << it.id;
        ++seen;
      });
    // The count covers the four objects together, per room. Without it a room with no such
    // instances would pass, since the check above would never run.
    EXPECT_GT(seen, 80) << id;
  }
}

}  // namespace
