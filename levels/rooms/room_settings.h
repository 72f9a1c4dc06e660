// The settings of the game's rooms, in room order, straight from the room
// list the map compiler writes from levels/maps/rooms.txt (levels/
// room_index.def in the build). The levels register them with the runtime,
// which builds the room records from them.
#pragma once

#include <array>
#include <string_view>

#include "runtime/names/resource_ids.h"
#include "runtime/rooms/room_records.h"

namespace engine {

// Records in the room table.
inline constexpr int room_loadtimecount = 0
#define TAMBERLOW_ROOM(order, id, name, width, height, colour, followed, border) +1
#include "levels/room_index.def"
#undef TAMBERLOW_ROOM
    ;

inline constexpr std::array<RoomSettings, room_loadtimecount> room_settings_table{{
#define TAMBERLOW_ROOM(order, id, name, width, height, colour, followed, border) \
  {order, id, #name, width, height, colour, object_index_of(#followed), border},
#include "levels/room_index.def"
#undef TAMBERLOW_ROOM
}};

// A followed object named in the table must be an object.
#define TAMBERLOW_ROOM(order, id, name, width, height, colour, followed, border) \
  static_assert(std::string_view(#followed) == "none" || object_index_of(#followed) >= 0);
#include "levels/room_index.def"
#undef TAMBERLOW_ROOM

}  // namespace engine
