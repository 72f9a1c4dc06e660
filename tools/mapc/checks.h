// Every figure a room must hold and the playability rules of its map.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/mapc/compose.h"

namespace mapc {

// Appends one line per difference; empty when all holds.
void check_room(const RoomData& room, const std::map<std::string, Figures>& figures,
                std::vector<std::string>& faults);
// Rules over all rooms at once: one object per instance id; room ids unique
// and below room_idmax, names unique; every room has its colour, its view and
// a size (its own or its map's); the creation code's rooms exist, every
// placed fighter but the wizard is given a team, and only a room with a
// spell bar line gives settings.
void check_game(const std::vector<RoomData>& rooms, std::vector<std::string>& faults);

// Cells a walker can reach from the player's start (empty without a player).
Cells reachable(const RoomData& room);
// Cells covered by a scenery box.
Cells blocked(const RoomData& room);

}  // namespace mapc
