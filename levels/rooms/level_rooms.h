// The game's rooms for the runtime's room table: the settings, placed
// instances, tiles and creation code of each, in room order.
#pragma once

namespace engine {

// Registers them (runtime/rooms/room_records.h); called by the start-up
// before the room table is loaded.
void register_level_rooms();

}  // namespace engine
