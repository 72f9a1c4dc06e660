// The unit registry (list 0) across a room change: obj_settings_room's room
// end destroys it, the next reader finds it empty and makes it anew.
#include "engine/ds/ds_list.h"
#include "engine/room/room.h"
#include "runtime/objects.h"
#include "runtime/rooms/room_records.h"
#include "tests/support/game_start_fixture.h"

#include <gtest/gtest.h>

namespace {

const engine::PlacedInstanceRecord level_instances[] = {
    {100001, 31, 0, 0},  // obj_settings_room
};

std::array<engine::roomstruct, 2> fixture_rooms() {
  std::array<engine::roomstruct, 2> rooms;
  rooms[0].id = 0;
  rooms[0].order = 0;
  rooms[0].name = "level";
  rooms[0].instance_count = 1;
  rooms[0].instances = level_instances;
  rooms[1].id = 3;
  rooms[1].order = 1;
  rooms[1].name = "menu";
  for (auto& r : rooms)
    r.views[0] = engine::ViewRecord{-1, 0, 0, 500, 500, 0, 0, 500, 500, -1, 32, 32, -1, -1};
  return rooms;
}

class Registry : public ::testing::Test {
 protected:
  void SetUp() override {
    rooms_test::start_game();
    engine::set_room_table(rooms.data(), static_cast<int>(rooms.size()));
  }
  void TearDown() override {
    engine::game_ending();
    engine::rooms_load();
    rooms_test::unload_sprites();
  }
  std::array<engine::roomstruct, 2> rooms = fixture_rooms();
};

TEST_F(Registry, LeavingARoomEndsItsRegistry) {
  engine::room_goto(0);
  ASSERT_NE(engine::fetch_instance_by_int(100001), nullptr);
  for (int id : {100002, 100003}) engine::ds_list_add(0, id);
  engine::room_goto(3);
  EXPECT_FALSE(engine::ds_list_exists(0));
  // A reader after the change sees an empty list, which the next room's
  // units then join.
  EXPECT_EQ(engine::ds_list_size(0), 0);
  engine::ds_list_add(0, 100009);
  EXPECT_EQ(engine::ds_list_size(0), 1);
}

TEST_F(Registry, ARoomWithoutSettingsKeepsTheRegistry) {
  engine::room_goto(3);
  engine::ds_list_add(0, 100002);
  engine::room_goto(3);  // the menu room places no obj_settings_room
  EXPECT_EQ(engine::ds_list_size(0), 1);
  // Leaving a level room while no registry exists destroys nothing.
  engine::ds_list_destroy(0);
  engine::room_goto(0);
  engine::room_goto(3);
  EXPECT_FALSE(engine::ds_list_exists(0));
}

TEST_F(Registry, ItsRoomStartIsNeverDispatched) {
  engine::room_goto(0);
  // The room-start body would store a new list's handle; nothing runs it.
  EXPECT_TRUE(engine::ENGINE_global_instance().unit_list.is_unassigned());
  EXPECT_FALSE(engine::ds_list_exists(0));
}

}  // namespace
