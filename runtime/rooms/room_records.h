// The room table grd_rooms: 23 records in room order, and the entry points
// that load it and enter the first room.
#pragma once

#include <array>

#include "engine/room/room.h"
#include "runtime/rooms/resource_bounds.h"

namespace engine {

// Built by static_startup; valid from then on.
const std::array<roomstruct, room_loadtimecount>& grd_rooms();

// Indexes the table by id (36 entries, 13 of them empty) and by order.
void rooms_load();
// Enters the first room of the order, rm_init, with its game-start events.
void game_start();

}  // namespace engine
