/*
 * Gathers each room's settings, placed instances, tiles and creation code into one record, in room
 * order, and hands the whole array to the runtime.
 */
#include "levels/rooms/level_rooms.h"

#include <array>

#include "levels/room_tables.h"
#include "levels/rooms/room_creation_code.h"
#include "levels/rooms/room_settings.h"

namespace engine {

void register_level_rooms() {
  static const std::array<RoomSource, room_loadtimecount> rooms = [] {
    std::array<RoomSource, room_loadtimecount> made{};
    for (std::size_t k = 0; k < made.size(); ++k) {
      const RoomSettings& settings = room_settings_table[k];
      const RoomTables tables = room_tables(settings.id);
      // Creation code is looked up by room order, the tables by room id.
      made[k] = RoomSource{settings,     tables.instances,  tables.instance_count,
                           tables.tiles, tables.tile_count, room_creation_code_of(settings.order)};
    }
    return made;
  }();
  register_rooms(rooms);
}

}  // namespace engine
