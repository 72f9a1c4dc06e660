/*
 * Checks every record of the room settings table against values worked out from its name, id and
 * order, and reports a mismatch under the room's name.
 */
#include "levels/rooms/room_settings.h"
#include "levels/rooms/room_ids.h"

#include <gtest/gtest.h>

namespace {

TEST(RoomTable, FollowedObjectsAndBorders) {
  for (const auto& room : engine::room_settings_table) {
    const bool level = room.name.starts_with("rm_chp");
    const bool special = room.id == engine::rm_chp2_4 || room.id == engine::rm_chp2_4_challenge;
    const int followed = !level ? -1 : special ? 94 : 2;
    EXPECT_EQ(room.followed_object, followed) << room.name;
    const bool small_border = room.id == engine::rm_init || room.id == engine::rm_menu;
    EXPECT_EQ(room.border, small_border ? 32 : 10000) << room.name;
    // Order is tested first, so the first two rooms expect 0 whatever their names.
    const int colour = room.order < 2 ? 0 : room.name.starts_with("rm_chp2") ? 2433330 : 12632256;
    EXPECT_EQ(room.background_colour, colour) << room.name;
  }
}

}  // namespace
