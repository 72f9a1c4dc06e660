// A room's final tables: its map's tiles (less its variant's edits) and its
// placed instances (map scenery plus the room's own), both in id order.
#pragma once

#include <vector>

#include "tools/mapc/model.h"

namespace mapc {

struct RoomData {
  const Room* room = nullptr;
  const Map* map = nullptr;  // null for a room without a map
  std::vector<Tile> tiles;
  std::vector<Instance> instances;
};

// Throws when a variant edit names no tile.
RoomData compose(const Room& room, const Map* map);

// Objects that are room controllers, not things in the world.
bool is_controller(int object);

}  // namespace mapc
