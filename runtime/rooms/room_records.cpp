#include "runtime/rooms/room_records.h"

#include <vector>

#include "runtime/rooms/static_startup.h"

namespace engine {

namespace {

struct RoomTable {
  std::span<const RoomSource> sources;
  std::vector<roomstruct> records;
};

RoomTable& table() {
  static RoomTable rooms;
  return rooms;
}

// Every room shows its colour at 30 steps a second through view 0 alone,
// 500 x 500 on a 500 x 500 port; views 1 to 7 are off with the engine's
// defaults; no background picture is shown (the world is tiles).
roomstruct make_record(const RoomSource& source) {
  const RoomSettings& settings = source.settings;
  roomstruct r;
  r.id = settings.id;
  r.order = settings.order;
  r.name = std::string(settings.name);
  r.caption = "";
  r.background_color = settings.background_colour;
  r.background_showcolor = 1;
  r.creation_code = source.creation_code;
  r.width = settings.width;
  r.height = settings.height;
  r.speed = 30;
  r.views_enabled = 1;
  // clang-format off
  r.views[0] = ViewRecord{-1, 0, 0, 500, 500, 0, 0, 500, 500, settings.followed_object,
                          settings.border, settings.border, -1, -1};
  // clang-format on
  for (int k = 1; k < 8; ++k)
    r.views[k] = ViewRecord{0, 0, 0, 640, 480, 0, 0, 640, 480, -1, 32, 32, -1, -1};
  for (auto& background : r.backgrounds)
    background = BackgroundRecord{0, 0, -1, 0, 0, 0, 0, 1, 1, 0};
  r.instance_count = source.instance_count;
  r.instances = source.instances;
  r.tile_count = source.tile_count;
  r.tiles = source.tiles;
  return r;
}

}  // namespace

void register_rooms(std::span<const RoomSource> rooms) {
  RoomTable& t = table();
  // The same list again (a second start in one process) keeps its records,
  // which the engine's room index may point at.
  if (rooms.data() == t.sources.data() && rooms.size() == t.sources.size()) return;
  t.sources = rooms;
  t.records.clear();
}

std::span<const roomstruct> grd_rooms() {
  RoomTable& t = table();
  if (t.records.size() != t.sources.size()) {
    t.records.clear();
    for (const RoomSource& source : t.sources) t.records.push_back(make_record(source));
  }
  return t.records;
}

void rooms_load() {
  static_startup();
  const std::span<const roomstruct> records = grd_rooms();
  set_room_table(records.data(), static_cast<int>(records.size()));
}

void game_start() {
  if (const roomstruct* first = room_by_order(0)) first->gotome();
}

}  // namespace engine
