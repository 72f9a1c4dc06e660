// Edge pieces come from a cell's 8 neighbours (inner corners where a diagonal
// is open), and full cells spread over their set's variants.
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
    {15, 15, "full"},
    {15, 14, "full_in_ne"},
    {15, 0, "full_in_ne_se_sw_nw"},
    {14, 0, "open_n_in_se_sw"},   // a diagonal beside an open side is no corner
    {13, 0, "open_e_in_sw_nw"},
    {5, 0, "open_ew"},            // a corridor has no corners
    {0, 0, "open_nesw"},
    {7, 13, "open_w_in_se"},
};

TEST(EdgePieces, NameFromSidesAndDiagonals) {
  for (const auto& c : kNames)
    EXPECT_EQ(mapc::edge_piece_name(c.sides, c.diagonals), c.name) << c.sides << " " << c.diagonals;
}

// Every neighbourhood names one of 47 pieces, and every edge set has them all.
TEST(EdgePieces, EveryEdgeSetHasAllFortySevenPieces) {
  std::set<std::string> names;
  for (int sides = 0; sides < 16; ++sides)
    for (int diagonals = 0; diagonals < 16; ++diagonals) names.insert(mapc::edge_piece_name(sides, diagonals));
  EXPECT_EQ(names.size(), 47u);
  auto cat = mapc::Catalogue::load(kCatalogue);
  std::set<std::pair<int, int>> cells;
  for (const char* set : {"bkg_grass_1", "bkg_dirt_1", "bkg_water_1", "bkg_mountains_1", "bkg_lava_1",
                          "bkg_lavarock_1", "bkg_dirt_night_1", "bkg_floor_2", "bkg_grass_2"}) {
    cells.clear();
    for (const auto& n : names) {
      ASSERT_TRUE(cat.has(set, n)) << set << " " << n;
      auto p = cat.piece(set, n);
      EXPECT_TRUE(cells.insert({p.col, p.row}).second) << set << " " << n << " shares its sheet cell";
    }
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(cat.has(set, "full#" + std::to_string(k))) << set;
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

std::string piece_at(const mapc::Map& m, const mapc::Catalogue& cat, int c, int r) {
  for (const auto& t : m.tiles)
    if (t.c == c && t.r == r) return cat.name_at("bkg_water_1", t.col, t.row);
  return "";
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
  for (auto [c, r] : {std::pair{4, 4}, {10, 10}, {3, 9}}) EXPECT_EQ(piece_at(m, cat, c, r).rfind("full", 0), 0u);
}

// Grass lips over dirt taper where a lip ends at a corner with no grass
// along or across it, so two lips round a grass corner meet on a slant.
TEST(EdgePieces, LipsTaperRoundAGrassCorner) {
  EXPECT_EQ(mapc::lip_piece_name(2, 15), "lip_e");
  EXPECT_EQ(mapc::lip_piece_name(2, 0), "lip_e_taper_ne_se");
  EXPECT_EQ(mapc::lip_piece_name(3, 0), "lip_ne_taper_se_nw");
  EXPECT_EQ(mapc::lip_piece_name(5, 0), "lip_ns_taper_ne_se_sw_nw");
  EXPECT_EQ(mapc::lip_piece_name(15, 0), "lip_nesw");
  auto cat = mapc::Catalogue::load(kCatalogue);
  for (int sides = 1; sides < 16; ++sides)
    for (int diagonals = 0; diagonals < 16; ++diagonals)
      EXPECT_TRUE(cat.has("bkg_grass_1", mapc::lip_piece_name(sides, diagonals))) << sides << " " << diagonals;

  // a grass cell jutting into the corner of a dirt square
  auto m = compile("layer 500 bkg_grass_1 cover all holes rect 2 2 6 6 - cell 6 2\n");
  auto at = [&](int c, int r) {
    for (const auto& t : m.tiles)
      if (t.c == c && t.r == r) return cat.name_at("bkg_grass_1", t.col, t.row);
    return std::string("no tile");
  };
  EXPECT_EQ(at(5, 2), "lip_ne_taper_se");
  EXPECT_EQ(at(6, 3), "lip_ne_taper_nw");
  EXPECT_EQ(at(5, 3), "no tile");  // a dirt cell without grass beside it keeps no tile
  EXPECT_EQ(m.tiles.size(), 400u - 9u);
}

// Full cells use every variant, roughly evenly, and the same way every time.
TEST(EdgePieces, FullVariantsAllUsedAndFixed) {
  auto cat = mapc::Catalogue::load(kCatalogue);
  auto a = compile("layer 250 bkg_water_1 edges all\n");
  auto b = compile("layer 250 bkg_water_1 edges all\n");
  ASSERT_EQ(a.tiles.size(), 400u);
  std::map<std::string, int> used;
  for (std::size_t i = 0; i < a.tiles.size(); ++i) {
    EXPECT_EQ(a.tiles[i].col, b.tiles[i].col);
    EXPECT_EQ(a.tiles[i].row, b.tiles[i].row);
    ++used[cat.name_at("bkg_water_1", a.tiles[i].col, a.tiles[i].row)];
  }
  ASSERT_EQ(used.size(), 4u);
  for (const auto& [name, n] : used) {
    EXPECT_EQ(name.rfind("full", 0), 0u) << name;
    EXPECT_GT(n, 60) << name;
  }
}

}  // namespace
