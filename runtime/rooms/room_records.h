// The room table grd_rooms, built from the rooms the levels register, and the
// entry points that load it and enter the first room.
#pragma once

#include <span>
#include <string_view>

#include "engine/room/room.h"

namespace engine {

// What differs from room to room; the rest of a record is the same in every
// room.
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

// One room as the levels give it: its settings, what it places and the
// creation code it runs last on entry.
struct RoomSource {
  RoomSettings settings;
  const PlacedInstanceRecord* instances = nullptr;
  int instance_count = 0;
  const TileRecord* tiles = nullptr;
  int tile_count = 0;
  void (*creation_code)() = nullptr;
};

// The levels' rooms in room order; they stay where they are (static data).
void register_rooms(std::span<const RoomSource> rooms);

// The records of the registered rooms (every room: caption "", show colour
// 1, speed 30, views enabled, view 0 visible with area and port 0,0,500,500
// following the room's object with its border and speeds -1, views 1..7 off
// at 0,0,640,480 with borders 32, all eight backgrounds {0,0,-1,0,0,0,0,1,1,0}).
// Built by the static start-up; valid from then on.
std::span<const roomstruct> grd_rooms();

// Static start-up, then the table indexed by id and by order.
void rooms_load();
// Enters the first room of the order, rm_init, with its game-start events.
void game_start();

}  // namespace engine
