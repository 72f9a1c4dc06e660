// The per-room settings of the room table, in room order, straight from
// room_index.def. The room records are built from these.
#pragma once

#include <array>
#include <string_view>

#include "runtime/names/resource_ids.h"
#include "runtime/rooms/resource_bounds.h"

namespace engine {

struct RoomSettings {
  int order;
  int id;
  std::string_view name;
  int width;
  int height;
  int background_colour;
  int followed_object;  // view 0's object, -1 none
  int border;           // view 0's horizontal and vertical border
};

inline constexpr std::array<RoomSettings, room_loadtimecount> room_settings_table{{
#define TAMBERLOW_ROOM(order, id, name, width, height, colour, followed, border) \
  {order, id, #name, width, height, colour, object_index_of(#followed), border},
#include "runtime/rooms/room_index.def"
#undef TAMBERLOW_ROOM
}};

// A followed object named in the table must be an object.
#define TAMBERLOW_ROOM(order, id, name, width, height, colour, followed, border) \
  static_assert(std::string_view(#followed) == "none" || object_index_of(#followed) >= 0);
#include "runtime/rooms/room_index.def"
#undef TAMBERLOW_ROOM

}  // namespace engine
