// The compiled room tables against the figures every room must hold, and the
// map compiler's playability rules run again over the compiled arrays.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "levels/room_tables.h"
#include "tools/mapc/checks.h"
#include "tools/mapc/names.h"

namespace {

struct RoomFigures {
  int id;
  const char* name;
  const char* map;  // "" for none
  int width, height;
  int instances, id_min, id_max;
  int tiles, tile_min, tile_max;
};

const RoomFigures kRooms[] = {
    {7, "rm_init", "", 500, 500, 3, 100719, 102090, 0, 0, 0},
    {3, "rm_menu", "menu", 500, 500, 2, 102142, 109779, 336, 10000640, 10004258},
    {35, "rm_victory", "victory", 500, 500, 12, 267039, 267759, 385, 10040507, 10041087},
    {0, "rm_chp1_1", "chp1_1", 1500, 1500, 246, 100001, 140740, 2510, 10000088, 10007569},
    {16, "rm_chp1_1_challenge", "chp1_1", 1500, 1500, 246, 100001, 140740, 2510, 10000088, 10007569},
    {11, "rm_chp1_2", "chp1_2", 2000, 2000, 230, 100001, 120790, 4500, 10000088, 10012015},
    {17, "rm_chp1_2_challenge", "chp1_2", 2000, 2000, 234, 100001, 120790, 4500, 10000088, 10012015},
    {12, "rm_chp1_3", "chp1_3", 1500, 1500, 117, 100001, 125914, 2508, 10000088, 10012012},
    {18, "rm_chp1_3_challenge", "chp1_3", 1500, 1500, 117, 100001, 125914, 2508, 10000088, 10012012},
    {13, "rm_chp1_4", "chp1_4", 2000, 2000, 170, 100001, 129591, 4994, 10000088, 10011533},
    {19, "rm_chp1_4_challenge", "chp1_4", 2000, 2000, 184, 100001, 129591, 4994, 10000088, 10011533},
    {15, "rm_chp1_5", "chp1_5", 2000, 2000, 168, 100001, 265039, 6088, 10000088, 10014558},
    {20, "rm_chp1_5_challenge", "chp1_5", 2000, 2000, 170, 100001, 265209, 6088, 10000088, 10014558},
    {21, "rm_chp2_1", "chp2_1", 2000, 3000, 309, 147228, 262729, 3315, 10014596, 10021023},
    {22, "rm_chp2_1_challenge", "chp2_1", 2000, 3000, 310, 147228, 263039, 3315, 10014596, 10021023},
    {23, "rm_chp2_2", "chp2_map", 3000, 4000, 351, 161798, 260683, 9124, 10021025, 10038791},
    {24, "rm_chp2_2_challenge", "chp2_map", 3000, 4000, 357, 161798, 261040, 9126, 10021025, 10038787},
    {28, "rm_chp2_3", "chp2_3", 1500, 1500, 104, 186705, 238468, 625, 10038795, 10040506},
    {31, "rm_chp2_3_challenge", "chp2_3", 1500, 1500, 104, 186705, 238468, 625, 10038795, 10040506},
    {29, "rm_chp2_4", "chp2_map", 3000, 4000, 348, 161799, 255594, 9126, 10021025, 10038787},
    {32, "rm_chp2_4_challenge", "chp2_map", 3000, 4000, 348, 161799, 255594, 9126, 10021025, 10038787},
    {25, "rm_chp2_5", "chp2_map", 3000, 4000, 355, 161798, 270478, 9126, 10021025, 10038787},
    {27, "rm_chp2_5_challenge", "chp2_map", 3000, 4000, 356, 161798, 270479, 9126, 10021025, 10038787},
};

// Layers of each tile table: room, depth, tile set, count.
struct Layer {
  int room;
  int depth;
  const char* set;
  int count;
};

const Layer kLayers[] = {
    {3, 100, "bkg_dirt_1", 70}, {3, 0, "bkg_grass_1", 244}, {3, -150, "bkg_watergrass_1", 16}, {3, -150, "bkg_water_1", 6},
    {35, 750, "bkg_dirt_1", 41}, {35, 500, "bkg_grass_1", 260}, {35, 500, "bkg_grass_2", 13}, {35, 250, "bkg_water_1", 47},
    {35, 100, "bkg_grass_2", 24},
    {0, 750, "bkg_dirt_1", 94}, {0, 500, "bkg_grass_1", 2210}, {0, 250, "bkg_water_1", 173}, {0, 190, "bkg_misc_1", 16},
    {0, 50, "bkg_rocks", 12}, {0, 50, "bkg_misc_1", 5},
    {11, 750, "bkg_dirt_1", 167}, {11, 500, "bkg_grass_1", 3863}, {11, 250, "bkg_water_1", 366}, {11, 200, "bkg_reed_1", 30},
    {11, 190, "bkg_water_2", 3}, {11, 190, "bkg_misc_1", 1}, {11, 50, "bkg_rocks", 5}, {11, 40, "bkg_flowers_2", 65},
    {12, 750, "bkg_dirt_1", 94}, {12, 500, "bkg_grass_1", 2131}, {12, 250, "bkg_water_1", 193}, {12, 200, "bkg_reed_1", 22},
    {12, 190, "bkg_misc_1", 8}, {12, 190, "bkg_water_2", 5}, {12, 40, "bkg_flowers_2", 55},
    {13, 750, "bkg_dirt_1", 177}, {13, 500, "bkg_grass_1", 3881}, {13, 450, "bkg_water_1", 10}, {13, 400, "bkg_mountains_1", 64},
    {13, 250, "bkg_water_1", 203}, {13, 225, "bkg_waterfall_1", 18}, {13, 100, "bkg_grass_1", 631}, {13, 20, "bkg_bridges_1", 10},
    {15, 900, "bkg_lavarock_1", 73}, {15, 750, "bkg_dirt_1", 95}, {15, 700, "bkg_lavarock_1", 2}, {15, 500, "bkg_grass_1", 3923},
    {15, 405, "bkg_mountains_1", 59}, {15, 400, "bkg_mountains_1", 415}, {15, 100, "bkg_grass_1", 1521},
    {21, 1000, "bkg_floor_2", 156}, {21, 800, "bkg_dirt_night_1", 2350}, {21, 700, "bkg_lavarock_1", 218},
    {21, 405, "bkg_mountains_1", 22}, {21, 400, "bkg_mountains_1", 533}, {21, 50, "bkg_lavarock_1", 17},
    {21, 20, "bkg_mountains_1", 19},
    {24, 1000, "bkg_floor_2", 137}, {24, 950, "bkg_dirt_1", 70}, {24, 800, "bkg_dirt_night_1", 7212},
    {24, 700, "bkg_lavarock_1", 154}, {24, 475, "bkg_lava_1", 15}, {24, 450, "bkg_water_1", 33}, {24, 405, "bkg_mountains_1", 11},
    {24, 400, "bkg_mountains_1", 447}, {24, 400, "bkg_water_1", 10}, {24, 300, "bkg_lava_1", 38}, {24, 250, "bkg_water_1", 782},
    {24, 156, "bkg_crypt_1", 16}, {24, 153, "bkg_crypt_1", 4}, {24, 150, "bkg_crypt_1", 4}, {24, 50, "bkg_dirt_night_1", 57},
    {24, 50, "bkg_lavarock_1", 6}, {24, 20, "bkg_misc_2", 5}, {24, 10, "bkg_mountains_1", 43}, {24, 5, "bkg_mushrooms_1", 42},
    {24, 5, "bkg_misc_1", 39}, {24, 5, "bkg_misc_2", 1},
    {28, 1000, "bkg_floor_2", 219}, {28, 900, "bkg_lavarock_1", 21}, {28, 800, "bkg_dirt_night_1", 113},
    {28, 700, "bkg_lavarock_1", 21}, {28, 475, "bkg_lava_1", 19}, {28, 400, "bkg_mountains_1", 115}, {28, 300, "bkg_lava_1", 46},
    {28, 156, "bkg_crypt_1", 9}, {28, 153, "bkg_crypt_1", 4}, {28, 150, "bkg_crypt_1", 7}, {28, 6, "bkg_furniture_1", 24},
    {28, 5, "bkg_fish_farming_1", 10}, {28, 5, "bkg_cabinets_1", 9}, {28, 5, "bkg_buckets_1", 5}, {28, 5, "bkg_scrolls", 3},
};

// Extents of the chapter 2 tables and their covered cells.
struct Cover {
  int room, min_x, max_x, min_y, max_y, cells;
};
const Cover kCovers[] = {
    {21, 384, 1600, 416, 2592, 2363}, {24, 384, 2976, 0, 3584, 7453}, {28, 448, 1056, 416, 1056, 403}};

// Placed instances the story relies on: room, id, object, x, y.
struct Placed {
  int room, id;
  const char* object;
  int x, y;
};
const Placed kPlaced[] = {
    {7, 100719, "obj_initializer", 32, 32}, {7, 100720, "obj_character_maker", 64, 32}, {7, 102090, "obj_room_init", 32, 96},
    {3, 102142, "obj_room_menu_scroll", 32, 96}, {3, 109779, "obj_room_menu_start", 32, 32},
    {35, 267759, "obj_victory", 250, 250}, {35, 267751, "obj_vessary_cup", 436, 96},
    {0, 100001, "obj_player", 736, 896}, {0, 108857, "obj_help", 736, 896}, {0, 109522, "obj_training_skeletons", 896, 640},
    {0, 110972, "obj_next_area", 736, 448}, {16, 140740, "obj_help", 736, 576},
    {11, 119857, "obj_skeleton", 1440, 544}, {17, 119857, "obj_skeleton", 1440, 544}, {17, 119852, "obj_skeleton", 960, 896},
    {12, 125914, "obj_next_area", 1024, 928}, {13, 129110, "obj_burning_cup", 1376, 544},
    {19, 129590, "obj_skeleton", 1504, 1312}, {15, 159100, "obj_next_area_no_enemies", 1152, 448},
    {20, 136638, "obj_symbol_1", 1024, 1152}, {21, 156153, "obj_ghost", 896, 1632}, {22, 156153, "obj_ghost", 640, 1632},
    {23, 164636, "obj_player", 544, 3040}, {24, 167099, "obj_slime_circle_green", 2464, 2048},
    {28, 216370, "obj_staff_of_orrimond", 960, 912}, {28, 218542, "obj_chp2_3_get_staff_of_orrimond", 896, 960},
    {29, 232047, "obj_chp2_4_camera_special", 64, 32}, {29, 231002, "obj_chp2_4_lichlord_ani", 2400, 3040},
    {25, 164636, "obj_player", 1344, 512}, {25, 184840, "obj_burning_cup", 2400, 2880},
    {27, 176297, "obj_burning_cup", 1856, 3008}, {27, 270479, "obj_next_area_no_enemies", 512, 3072},
};

const RoomFigures& figures(int id) {
  for (const auto& r : kRooms)
    if (r.id == id) return r;
  throw std::out_of_range("room");
}

TEST(RoomTables, EveryRoomHoldsItsCountsAndIdRanges) {
  for (const auto& f : kRooms) {
    SCOPED_TRACE(f.name);
    auto t = engine::room_tables(f.id);
    ASSERT_EQ(t.instance_count, f.instances);
    EXPECT_EQ(t.instances[0][0], f.id_min);
    EXPECT_EQ(t.instances[t.instance_count - 1][0], f.id_max);
    for (int i = 1; i < t.instance_count; ++i) EXPECT_LT(t.instances[i - 1][0], t.instances[i][0]);
    ASSERT_EQ(t.tile_count, f.tiles);
    if (!f.tiles) continue;
    EXPECT_EQ(t.tiles[0][0], f.tile_min);
    EXPECT_EQ(t.tiles[t.tile_count - 1][0], f.tile_max);
    for (int i = 0; i < t.tile_count; ++i) {
      if (i) {
        EXPECT_LT(t.tiles[i - 1][0], t.tiles[i][0]);
      }
      EXPECT_EQ(t.tiles[i][5], 32);
      EXPECT_EQ(t.tiles[i][6], 32);
      EXPECT_EQ(t.tiles[i][7] % 32, 0);
      EXPECT_EQ(t.tiles[i][8] % 32, 0);
      if (f.id != 3) {
        EXPECT_GE(t.tiles[i][4], 5);
      }
    }
  }
}

TEST(RoomTables, RoomIdsWithoutARoomAreEmpty) {
  for (int id : {1, 2, 4, 5, 6, 8, 9, 10, 14, 26, 30, 33, 34, -1, 36}) {
    auto t = engine::room_tables(id);
    EXPECT_EQ(t.instance_count, 0) << id;
    EXPECT_EQ(t.tile_count, 0) << id;
  }
}

TEST(RoomTables, LayersHoldTheirTileCounts) {
  std::map<int, std::map<std::pair<int, int>, int>> want;
  for (const auto& l : kLayers) want[l.room][{l.depth, mapc::background_index(l.set)}] = l.count;
  // Area 2 draws the shared map less two pieces.
  want[23] = want[24];
  want[23][{400, mapc::background_index("bkg_mountains_1")}] = 446;
  want[23][{5, mapc::background_index("bkg_mushrooms_1")}] = 41;
  for (const auto& [room, layers] : want) {
    SCOPED_TRACE(figures(room).name);
    auto t = engine::room_tables(room);
    std::map<std::pair<int, int>, int> have;
    for (int i = 0; i < t.tile_count; ++i) ++have[{t.tiles[i][4], t.tiles[i][1]}];
    EXPECT_EQ(have, layers);
  }
}

TEST(RoomTables, TwinsAndTheSharedMapShareTheirTileTables) {
  const std::pair<int, int> twins[] = {{0, 16}, {11, 17}, {12, 18}, {13, 19}, {15, 20}, {21, 22}, {28, 31},
                                       {24, 29}, {24, 32}, {24, 25}, {24, 27}};
  for (auto [a, b] : twins) {
    auto ta = engine::room_tables(a), tb = engine::room_tables(b);
    ASSERT_EQ(ta.tile_count, tb.tile_count) << a << " " << b;
    for (int i = 0; i < ta.tile_count; ++i)
      for (int k = 0; k < 9; ++k) ASSERT_EQ(ta.tiles[i][k], tb.tiles[i][k]) << a << " " << b << " record " << i;
  }
}

TEST(RoomTables, AreaTwoIsTheSharedMapLessTwoPiecesWithOneRenumbered) {
  auto full = engine::room_tables(24), area = engine::room_tables(23);
  std::vector<std::vector<int>> rest, moved;
  for (int i = 0; i < full.tile_count; ++i) {
    const auto& t = full.tiles[i];
    bool corner = t[7] == 1472 && t[8] == 320, mushroom = t[7] == 480 && t[8] == 3168 && t[4] == 5;
    if (corner && t[4] == 400) {
      EXPECT_EQ(t[1], mapc::background_index("bkg_mountains_1"));
      EXPECT_EQ(t[2], 32);
      EXPECT_EQ(t[3], 96);
      continue;
    }
    if (mushroom) {
      EXPECT_EQ(t[1], mapc::background_index("bkg_mushrooms_1"));
      continue;
    }
    std::vector<int> record(t, t + 9);
    if (corner) {
      record[0] = 10038791;
      moved.push_back(record);
    } else {
      rest.push_back(record);
    }
  }
  ASSERT_EQ(moved.size(), 1u);
  rest.push_back(moved[0]);
  ASSERT_EQ(static_cast<int>(rest.size()), area.tile_count);
  for (int i = 0; i < area.tile_count; ++i) EXPECT_EQ(rest[i], std::vector<int>(area.tiles[i], area.tiles[i] + 9)) << i;
  EXPECT_FALSE(full.tiles[0][7] == 1472 && full.tiles[0][8] == 320);
}

TEST(RoomTables, ChapterTwoCoversItsCellsAndExtents) {
  for (const auto& c : kCovers) {
    SCOPED_TRACE(figures(c.room).name);
    auto t = engine::room_tables(c.room);
    std::set<std::pair<int, int>> cells;
    int min_x = 1 << 30, max_x = -1, min_y = 1 << 30, max_y = -1;
    for (int i = 0; i < t.tile_count; ++i) {
      cells.insert({t.tiles[i][7], t.tiles[i][8]});
      min_x = std::min(min_x, t.tiles[i][7]), max_x = std::max(max_x, t.tiles[i][7]);
      min_y = std::min(min_y, t.tiles[i][8]), max_y = std::max(max_y, t.tiles[i][8]);
    }
    EXPECT_EQ(static_cast<int>(cells.size()), c.cells);
    EXPECT_EQ(min_x, c.min_x);
    EXPECT_EQ(max_x, c.max_x);
    EXPECT_EQ(min_y, c.min_y);
    EXPECT_EQ(max_y, c.max_y);
  }
  // Chapter 1, the menu and the victory garden leave no cell bare.
  for (int room : {3, 35, 0, 11, 12, 13, 15}) {
    auto t = engine::room_tables(room);
    std::set<std::pair<int, int>> cells;
    for (int i = 0; i < t.tile_count; ++i) cells.insert({t.tiles[i][7], t.tiles[i][8]});
    int cols = (figures(room).width + 31) / 32, rows = (figures(room).height + 31) / 32;
    EXPECT_EQ(static_cast<int>(cells.size()), cols * rows) << figures(room).name;
  }
}

TEST(RoomTables, StoryInstancesStandWhereTheStoryNeedsThem) {
  for (const auto& p : kPlaced) {
    auto t = engine::room_tables(p.room);
    bool found = false;
    for (int i = 0; i < t.instance_count; ++i)
      if (t.instances[i][0] == p.id) {
        found = true;
        EXPECT_EQ(t.instances[i][1], mapc::object_index(p.object)) << p.id;
        EXPECT_EQ(t.instances[i][2], p.x) << p.id;
        EXPECT_EQ(t.instances[i][3], p.y) << p.id;
      }
    EXPECT_TRUE(found) << figures(p.room).name << " " << p.id;
  }
}

TEST(RoomTables, AnIdNamesOneObjectInEveryRoom) {
  std::map<int, int> object_of;
  int total = 0;
  for (const auto& f : kRooms) {
    auto t = engine::room_tables(f.id);
    total += t.instance_count;
    for (int i = 0; i < t.instance_count; ++i) {
      auto [it, fresh] = object_of.insert({t.instances[i][0], t.instances[i][1]});
      EXPECT_EQ(it->second, t.instances[i][1]) << "id " << t.instances[i][0] << " in " << f.name;
      EXPECT_GE(t.instances[i][0], 100001);
      EXPECT_LE(t.instances[i][0], 270479);
    }
  }
  EXPECT_EQ(total, 4841);
  EXPECT_EQ(object_of.at(100001), mapc::object_index("obj_player"));
}

// The compiler's playability rules, on the compiled arrays.
TEST(RoomTables, PlayersAreSealedInAndReachEverything) {
  for (const auto& f : kRooms) {
    if (!*f.map) continue;
    SCOPED_TRACE(f.name);
    auto t = engine::room_tables(f.id);
    mapc::Map map;
    map.name = f.map;
    map.width = f.width, map.height = f.height;
    map.cols = (f.width + 31) / 32, map.rows = (f.height + 31) / 32;
    mapc::Room room;
    room.id = f.id, room.name = f.name, room.map = f.map, room.count = f.instances;
    room.id_min = f.id_min, room.id_max = f.id_max;
    mapc::RoomData data;
    data.room = &room, data.map = &map;
    for (int i = 0; i < t.instance_count; ++i)
      data.instances.push_back({t.instances[i][0], t.instances[i][1], t.instances[i][2], t.instances[i][3]});
    for (int i = 0; i < t.tile_count; ++i) {
      mapc::Tile tile;
      tile.id = t.tiles[i][0], tile.background = t.tiles[i][1], tile.depth = t.tiles[i][4];
      tile.c = t.tiles[i][7] / 32, tile.r = t.tiles[i][8] / 32;
      data.tiles.push_back(tile);
    }
    // The figures the compiler checks, from this file's tables.
    std::map<std::string, mapc::Figures> figures_of;
    auto& fig = figures_of[f.map];
    fig.tiles = f.tiles, fig.first = f.tile_min, fig.last = f.tile_max;
    for (const auto& l : kLayers)
      if (std::string(figures(l.room).map) == f.map) fig.layers[{l.depth, mapc::background_index(l.set)}] = l.count;
    if (f.id == 23) {
      fig.layers[{400, mapc::background_index("bkg_mountains_1")}] = 446;
      fig.layers[{5, mapc::background_index("bkg_mushrooms_1")}] = 41;
    }
    std::vector<std::string> faults;
    mapc::check_room(data, figures_of, faults);
    for (const auto& fault : faults) ADD_FAILURE() << fault;
    bool has_player = f.id != 29 && f.id != 32 && f.id != 7 && f.id != 3 && f.id != 35;
    EXPECT_EQ(mapc::reachable(data).count() > 0, has_player);
  }
}

}  // namespace
