// Edge pieces come from a cell's 8 neighbours (inner corners where a diagonal
// is open), full cells take the tones of their grid corners, and pieces with
// variants spread over them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "tools/mapc/catalogue.h"
#include "tools/mapc/map_source.h"
#include "tools/mapc/names.h"

namespace {

const std::string kCatalogue = std::string(TAMBERLOW_SOURCE_DIR) + "/levels/tilesets/pieces.txt";

struct NameCase {
  int sides, diagonals;  // N 1 E 2 S 4 W 8; NE 1 SE 2 SW 4 NW 8
  const char* name;
};

const NameCase kNames[] = {
    {15, 15, "full"},           {15, 14, "full_in_ne"},  {15, 0, "full_in_ne_se_sw_nw"},
    {14, 0, "open_n_in_se_sw"},                     // a diagonal beside an open side is no corner
    {13, 0, "open_e_in_sw_nw"}, {5, 0, "open_ew"},  // a corridor has no corners
    {0, 0, "open_nesw"},        {7, 13, "open_w_in_se"},
};

TEST(EdgePieces, NameFromSidesAndDiagonals) {
  for (const auto& c : kNames)
    EXPECT_EQ(mapc::edge_piece_name(c.sides, c.diagonals), c.name) << c.sides << " " << c.diagonals;
}

// Every neighbourhood names one of 47 pieces, and every edge set has them all,
// and its full cells for every mix of the three corner tones.
TEST(EdgePieces, EveryEdgeSetHasAllFortySevenPieces) {
  std::set<std::string> names;
  for (int sides = 0; sides < 16; ++sides)
    for (int diagonals = 0; diagonals < 16; ++diagonals)
      names.insert(mapc::edge_piece_name(sides, diagonals));
  EXPECT_EQ(names.size(), 47u);
  auto cat = mapc::Catalogue::load(kCatalogue);
  std::set<std::pair<int, int>> cells;
  for (const char* set :
       {"bkg_grass_1", "bkg_dirt_1", "bkg_water_1", "bkg_mountains_1", "bkg_lava_1",
        "bkg_lavarock_1", "bkg_dirt_night_1", "bkg_floor_2", "bkg_grass_2"}) {
    cells.clear();
    for (const auto& n : names) {
      ASSERT_TRUE(cat.has(set, n)) << set << " " << n;
      auto p = cat.piece(set, n);
      EXPECT_TRUE(cells.insert({p.col, p.row}).second)
          << set << " " << n << " shares its sheet cell";
    }
    EXPECT_EQ(cat.corner_tones(set), 3) << set;
    for (int k = 0; k < 81; ++k) {
      std::string full = mapc::corner_piece_name(k / 27, k / 9 % 3, k / 3 % 3, k % 3);
      ASSERT_TRUE(cat.has(set, full)) << set << " " << full;
      auto p = cat.piece(set, full);
      EXPECT_TRUE(cells.insert({p.col, p.row}).second)
          << set << " " << full << " shares its sheet cell";
    }
  }
}

mapc::Map compile(const std::string& body) {
  auto dir = std::filesystem::temp_directory_path() / "edge_pieces_test";
  std::filesystem::create_directories(dir);
  std::string file = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  auto path = (dir / (file + ".map")).string();
  {
    std::ofstream out(path);
    out << "map edges 640 640\ntile_ids 1 400\n" << body;
  }
  return mapc::build_map(path, mapc::Catalogue::load(kCatalogue), {});
}

// The piece a cell shows, without its variant number.
std::string piece_at(const mapc::Map& m, const mapc::Catalogue& cat, int c, int r,
                     const std::string& set = "bkg_water_1") {
  for (const auto& t : m.tiles)
    if (t.c == c && t.r == r) {
      std::string name = cat.name_at(set, t.col, t.row);
      return name.substr(0, name.find('#'));
    }
  return "no tile";
}

// A pond with one land cell in it and one bay: the cells round the open
// diagonals get inner corners; the tile count stays one per cell.
TEST(EdgePieces, OpenDiagonalGivesInnerCorner) {
  auto cat = mapc::Catalogue::load(kCatalogue);
  auto m = compile("layer 250 bkg_water_1 edges rect 2 2 12 12 - cell 7 7\n");
  EXPECT_EQ(m.tiles.size(), 11u * 11u - 1u);
  struct Want {
    int c, r;
    const char* piece;
  } wants[] = {
      {6, 6, "full_in_se"}, {8, 6, "full_in_sw"}, {6, 8, "full_in_ne"}, {8, 8, "full_in_nw"},
      {7, 6, "open_s"},     {6, 7, "open_e"},     {2, 2, "open_nw"},    {12, 5, "open_e"},
  };
  for (const auto& w : wants) EXPECT_EQ(piece_at(m, cat, w.c, w.r), w.piece) << w.c << "," << w.r;
  for (auto [c, r] : {std::pair{4, 4}, {10, 10}, {3, 9}})
    EXPECT_EQ(piece_at(m, cat, c, r).rfind("full_c", 0), 0u);
}

// Grass comes into the holes of a grass cover from every side that has
// grass, round the hole's own outline: a hole's lip is its edge piece.
TEST(EdgePieces, LipsFollowTheOutlineOfTheHole) {
  EXPECT_EQ(mapc::lip_piece_name(15, 15), "");  // inside the hole: no grass
  EXPECT_EQ(mapc::lip_piece_name(14, 15), "lip_open_n");
  EXPECT_EQ(mapc::lip_piece_name(12, 15), "lip_open_ne");
  EXPECT_EQ(mapc::lip_piece_name(15, 14), "lip_full_in_ne");  // grass only across the corner
  EXPECT_EQ(mapc::lip_piece_name(0, 0), "lip_open_nesw");
  auto cat = mapc::Catalogue::load(kCatalogue);
  for (int sides = 0; sides < 16; ++sides)
    for (int diagonals = 0; diagonals < 16; ++diagonals) {
      std::string name = mapc::lip_piece_name(sides, diagonals);
      if (!name.empty()) {
        EXPECT_TRUE(cat.has("bkg_grass_1", name)) << sides << " " << diagonals;
      }
    }

  // a dirt square with a grass cell jutting into its corner and a lone grass
  // cell left inside it
  auto m = compile("layer 500 bkg_grass_1 cover all holes rect 2 2 6 6 - cell 6 2 - cell 4 4\n");
  auto at = [&](int c, int r) { return piece_at(m, cat, c, r, "bkg_grass_1"); };
  EXPECT_EQ(at(2, 2), "lip_open_nw");
  EXPECT_EQ(at(5, 2), "lip_open_ne");
  EXPECT_EQ(at(5, 3), "lip_full_in_ne_sw");  // grass only across two corners
  EXPECT_EQ(at(6, 3), "lip_open_ne");
  EXPECT_EQ(at(4, 3), "lip_open_s");  // the lone grass cell south of it
  EXPECT_EQ(at(3, 5), "lip_full_in_ne");
  EXPECT_EQ(at(4, 4), "full_c0000");  // the lone cell: its corners all touch lips
  EXPECT_EQ(m.tiles.size(), 400u);    // every hole touches grass here: one tile a cell
  auto n = compile("layer 500 bkg_grass_1 cover all holes rect 2 2 8 8\n");
  EXPECT_EQ(piece_at(n, cat, 5, 5, "bkg_grass_1"), "no tile");  // deep in the hole no grass
  EXPECT_EQ(n.tiles.size(), 400u - 25u);
}

// Full cells take the tones of their four grid corners: two cells that share
// a corner agree on its tone, a corner touching an edge piece has tone 0, all
// tones show, and the map comes out the same every time.
TEST(EdgePieces, FullCellsShareTheTonesOfTheirCorners) {
  auto cat = mapc::Catalogue::load(kCatalogue);
  const std::string body = "layer 250 bkg_water_1 edges rect 1 1 18 18 - cell 9 9\n";
  auto a = compile(body);
  auto b = compile(body);
  ASSERT_EQ(a.tiles.size(), b.tiles.size());
  for (std::size_t i = 0; i < a.tiles.size(); ++i) {
    EXPECT_EQ(a.tiles[i].col, b.tiles[i].col);
    EXPECT_EQ(a.tiles[i].row, b.tiles[i].row);
  }
  // the tone each cell gives each of its corners (nw, ne, se, sw)
  std::map<std::pair<int, int>, std::set<int>> tones;
  std::map<int, int> used;
  for (const auto& t : a.tiles) {
    std::string name = cat.name_at("bkg_water_1", t.col, t.row);
    const std::pair<int, int> corner[4] = {
        {t.c, t.r}, {t.c + 1, t.r}, {t.c + 1, t.r + 1}, {t.c, t.r + 1}};
    for (int k = 0; k < 4; ++k) {
      int tone = name.rfind("full_c", 0) == 0 ? name[6 + k] - '0' : 0;  // edge pieces: tone 0
      tones[corner[k]].insert(tone);
      ++used[tone];
    }
  }
  for (const auto& [corner, seen] : tones)
    EXPECT_EQ(seen.size(), 1u) << "cells disagree on corner " << corner.first << ","
                               << corner.second;
  for (int tone = 0; tone < 3; ++tone) EXPECT_GT(used[tone], 150) << tone;
}

// A tones statement weights the corner tones inside its cells.
TEST(EdgePieces, TonesStatementWeightsTheCorners) {
  auto cat = mapc::Catalogue::load(kCatalogue);
  auto m = compile("tones bkg_water_1 0 1 0 rect 0 0 9 19\nlayer 250 bkg_water_1 edges all\n");
  for (const auto& t : m.tiles) {
    if (t.c < 1 || t.c > 8 || t.r < 1 || t.r > 18) continue;  // corners inside the zone only
    EXPECT_EQ(cat.name_at("bkg_water_1", t.col, t.row), "full_c1111") << t.c << "," << t.r;
  }
}

// Straight rims spread over their variants by a fixed hash of the cell.
TEST(EdgePieces, StraightRimsSpreadOverTheirVariants) {
  auto cat = mapc::Catalogue::load(kCatalogue);
  auto m = compile("layer 250 bkg_water_1 edges rect 0 5 19 10\n");
  std::map<std::string, int> north;
  for (const auto& t : m.tiles)
    if (t.r == 5 && t.c > 0 && t.c < 19) ++north[cat.name_at("bkg_water_1", t.col, t.row)];
  EXPECT_EQ(north.size(), 3u);
  for (const auto& [name, n] : north) {
    EXPECT_EQ(name.rfind("open_n", 0), 0u) << name;
    EXPECT_GT(n, 2) << name;
  }
}

}  // namespace
