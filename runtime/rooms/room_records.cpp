#include "runtime/rooms/room_records.h"

#include "levels/room_tables.h"
#include "runtime/rooms/room_creation_code.h"
#include "runtime/rooms/room_settings.h"
#include "runtime/rooms/static_startup.h"

namespace engine {

static_assert(sizeof(RoomState::by_id) / sizeof(RoomState::by_id[0]) == room_idmax);

namespace {

// Every room shows its colour at 30 steps a second through view 0 alone,
// 500 x 500 on a 500 x 500 port; views 1 to 7 are off with the engine's
// defaults; no background picture is shown (the world is tiles).
roomstruct make_record(const RoomSettings& settings) {
  roomstruct r;
  r.id = settings.id;
  r.order = settings.order;
  r.name = std::string(settings.name);
  r.caption = "";
  r.background_color = settings.background_colour;
  r.background_showcolor = 1;
  r.creation_code = room_creation_code_of(settings.order);
  r.width = settings.width;
  r.height = settings.height;
  r.speed = 30;
  r.views_enabled = 1;
  r.views[0] = ViewRecord{-1, 0, 0, 500, 500, 0, 0, 500, 500, settings.followed_object,
                          settings.border, settings.border, -1, -1};
  for (int k = 1; k < 8; ++k)
    r.views[k] = ViewRecord{0, 0, 0, 640, 480, 0, 0, 640, 480, -1, 32, 32, -1, -1};
  for (auto& background : r.backgrounds) background = BackgroundRecord{0, 0, -1, 0, 0, 0, 0, 1, 1, 0};
  const RoomTables tables = room_tables(settings.id);
  r.instance_count = tables.instance_count;
  r.instances = tables.instances;
  r.tile_count = tables.tile_count;
  r.tiles = tables.tiles;
  return r;
}

std::array<roomstruct, room_loadtimecount> build_room_records() {
  std::array<roomstruct, room_loadtimecount> records;
  for (std::size_t k = 0; k < records.size(); ++k) records[k] = make_record(room_settings_table[k]);
  return records;
}

}  // namespace

const std::array<roomstruct, room_loadtimecount>& grd_rooms() {
  static const std::array<roomstruct, room_loadtimecount> records = build_room_records();
  return records;
}

void rooms_load() {
  static_startup();
  set_room_table(grd_rooms().data(), room_loadtimecount);
}

void game_start() {
  if (const roomstruct* first = room_by_order(0)) first->gotome();
}

}  // namespace engine
