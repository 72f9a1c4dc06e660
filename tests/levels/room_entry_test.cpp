// Entering each room, headless, creates exactly the instances its table
// places, with their ids and objects.
#include <gtest/gtest.h>

#include <set>

#include "engine/instance/instance_store.h"
#include "engine/room/room.h"
#include "levels/room_tables.h"
#include "runtime/objects.h"
#include "tests/rooms/game_start_fixture.h"

namespace {

enum { OBJ_ROCKS_1 = 37, OBJ_ROCKS_2 = 38, OBJ_ROCKS_3 = 52, OBJ_BUSH_1 = 48 };

const int kRoomIds[] = {7, 3, 35, 0, 16, 11, 17, 12, 18, 13, 19, 15, 20, 21, 22, 23, 24, 28, 31, 29, 32, 25, 27};

class RoomEntry : public ::testing::Test {
 protected:
  void SetUp() override { rooms_test::start_game(); }
  void TearDown() override {
    engine::game_ending();
    rooms_test::unload_sprites();
  }
};

TEST_F(RoomEntry, EveryRoomCreatesItsPlacedInstances) {
  for (int id : kRoomIds) {
    SCOPED_TRACE(id);
    const engine::roomstruct* record = engine::room_by_id(id);
    ASSERT_NE(record, nullptr);
    record->gotome();
    ASSERT_EQ(engine::room(), id);
    auto tables = engine::room_tables(id);
    std::set<int> placed;
    for (int i = 0; i < tables.instance_count; ++i) {
      const auto& p = tables.instances[i];
      placed.insert(p[0]);
      const engine::object_basic* it = engine::fetch_instance_by_int(p[0]);
      ASSERT_NE(it, nullptr) << p[0];
      EXPECT_EQ(it->object_index, p[1]) << p[0];
    }
    // Nothing else of the placed id range exists.
    int others = 0;
    engine::with_instances(-3, [&](engine::object_basic& it) {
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
    for (int object : {OBJ_ROCKS_1, OBJ_ROCKS_2, OBJ_ROCKS_3, OBJ_BUSH_1})
      engine::with_instances(object, [&](engine::object_basic& it) {
        auto& planar = static_cast<engine::object_graphics&>(it);
        EXPECT_EQ(planar.depth(), -static_cast<double>(planar.y)) << it.id;
        ++seen;
      });
    EXPECT_GT(seen, 80) << id;
  }
}

}  // namespace
