// Room ids by name (rm_menu is 3): the values the game assigns to `room`.
#pragma once

namespace engine {

enum room_id : int {
#define TAMBERLOW_ROOM(order, id, name, width, height, colour, followed, border) name = id,
#include "levels/room_index.def"
#undef TAMBERLOW_ROOM
};

}  // namespace engine
