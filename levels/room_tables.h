// The placed instances and tiles of each room, compiled from the maps in
// levels/maps by the map compiler (tools/mapc). The generated tables are
// named insts_<room id> and tiles_<room id>; a challenge twin that shares
// its area's tiles refers to the same tile table.
#pragma once

#include "engine/room/room.h"

namespace engine {

struct RoomTables {
  const PlacedInstanceRecord* instances = nullptr;
  int instance_count = 0;
  const TileRecord* tiles = nullptr;
  int tile_count = 0;
};

// The tables of the room with that id; empty for ids without a room.
RoomTables room_tables(int room_id);

}  // namespace engine
