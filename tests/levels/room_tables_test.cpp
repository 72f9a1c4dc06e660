// The compiled room tables as the game reads them. The map compiler checks
// every room against rooms.txt and figures.txt before it writes the tables;
// these tests check that what it wrote is what it checked: the room list in
// rooms.txt's order, and each room's tables passing the compiler's own
// checks again.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/room/room.h"
#include "levels/room_tables.h"
#include "levels/rooms/room_creation_code.h"
#include "levels/rooms/room_settings.h"
#include "tools/mapc/checks.h"
#include "tools/mapc/rooms_file.h"

namespace {

const std::string kMaps = std::string(TAMBERLOW_SOURCE_DIR) + "/levels/maps";

// A room's tables read back into the compiler's form.
mapc::RoomData read_back(const mapc::Room& room, const mapc::Map& map) {
  const engine::RoomTables t = engine::room_tables(room.id);
  mapc::RoomData data;
  data.room = &room;
  data.map = room.map.empty() ? nullptr : &map;
  for (int i = 0; i < t.instance_count; ++i)
    data.instances.push_back(
        {t.instances[i][0], t.instances[i][1], t.instances[i][2], t.instances[i][3]});
  for (int i = 0; i < t.tile_count; ++i) {
    mapc::Tile tile;
    tile.id = t.tiles[i].id, tile.background = t.tiles[i].background, tile.depth = t.tiles[i].depth;
    tile.c = t.tiles[i].x / 32, tile.r = t.tiles[i].y / 32;
    data.tiles.push_back(tile);
  }
  return data;
}

// Each room in order, with its id, its name and its creation code.
TEST(RoomTables, TheRoomListFollowsRoomsTxt) {
  const auto rooms = mapc::read_rooms(kMaps + "/rooms.txt");
  ASSERT_EQ(rooms.size(), engine::room_settings_table.size());
  std::set<int> ids;
  for (std::size_t k = 0; k < rooms.size(); ++k) {
    const engine::RoomSettings& settings = engine::room_settings_table[k];
    EXPECT_EQ(settings.order, static_cast<int>(k));
    EXPECT_EQ(settings.id, rooms[k].id);
    EXPECT_EQ(settings.name, rooms[k].name);
    EXPECT_TRUE(ids.insert(settings.id).second) << settings.name << ": its id twice";
    EXPECT_TRUE(settings.id >= 0 && settings.id < engine::room_idmax) << settings.name;
    EXPECT_NE(engine::room_creation_code_of(static_cast<int>(k)), nullptr) << settings.name;
  }
  EXPECT_EQ(engine::room_creation_code_of(static_cast<int>(rooms.size())), nullptr);
}

TEST(RoomTables, EachRoomsTablesPassTheCompilersChecks) {
  const auto rooms = mapc::read_rooms(kMaps + "/rooms.txt");
  const auto figures = mapc::read_figures(kMaps + "/figures.txt");
  std::vector<mapc::RoomData> all;
  std::vector<mapc::Map> maps(rooms.size());
  for (std::size_t k = 0; k < rooms.size(); ++k) {
    const engine::RoomSettings& settings = engine::room_settings_table[k];
    mapc::Map& map = maps[k];
    map.name = rooms[k].map;
    map.width = settings.width, map.height = settings.height;
    map.cols = (settings.width + 31) / 32, map.rows = (settings.height + 31) / 32;
    all.push_back(read_back(rooms[k], map));
    std::vector<std::string> faults;
    mapc::check_room(all.back(), figures, faults);
    for (const auto& fault : faults) ADD_FAILURE() << fault;
  }
  std::vector<std::string> faults;
  mapc::check_game(all, faults);
  for (const auto& fault : faults) ADD_FAILURE() << fault;
}

TEST(RoomTables, IdsWithoutARoomHaveNoTables) {
  std::set<int> ids;
  for (const auto& settings : engine::room_settings_table) ids.insert(settings.id);
  for (int id = -1; id <= engine::room_idmax; ++id) {
    if (ids.count(id)) continue;
    const engine::RoomTables t = engine::room_tables(id);
    EXPECT_EQ(t.instance_count, 0) << id;
    EXPECT_EQ(t.tile_count, 0) << id;
  }
}

}  // namespace
