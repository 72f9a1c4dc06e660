// The map compiler names each difference between a map and its figures, and
// each broken playability rule, precisely.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/mapc/catalogue.h"
#include "tools/mapc/checks.h"
#include "tools/mapc/compose.h"
#include "tools/mapc/map_source.h"
#include "tools/mapc/names.h"

namespace {

// ctest runs each case as its own process, in parallel: each needs its own folder.
std::filesystem::path scratch_dir() {
  return std::filesystem::temp_directory_path() / ("mapc_test_" + std::to_string(::getpid()));
}

// `rocks` and `grass` are the wanted figures, not what the map holds, so a case can miss a figure
// while its map stays sound.
struct Case {
  const char* what;
  const char* source;  // body of a 320 x 320 map (10 x 10 cells)
  int rocks;           // obj_rocks_1 the figures want
  int grass;           // bkg_grass_1 tiles at 500 the figures want
  const char* fault;   // expected fault text, "" for none
};

// Cells 2 to 7 each way make the meadow, so its outline has 8 * 8 - 6 * 6 = 28 rocks. Cases that
// add or drop rocks change the wanted count too (27 with the gap, 28 + 6 = 34 with the wall across
// row 5), which keeps the rock count from being a fault there.
const Case kCases[] = {
    // A 6 x 6 meadow ringed by 28 rocks, the player inside, an exit below.
    {"sealed meadow holds", "set walk = rect 2 2 7 7\nplace obj_rocks_1 outline walk\n", 28, 100, ""},
    {"one rock short", "set walk = rect 2 2 7 7\nplace obj_rocks_1 outline walk\n", 29, 100,
     "obj_rocks_1 28, wants 29 (-1)"},
    {"grass layer short", "set walk = rect 2 2 7 7\nplace obj_rocks_1 outline walk\n", 28, 101,
     "layer 500 bkg_grass_1 holds 100, wants 101 (-1)"},
    {"gap in the ring", "set walk = rect 2 2 7 7\nplace obj_rocks_1 outline walk - cell 5 1\n", 27, 100,
     "the player can walk out of the room"},
    {"player in a rock", "set walk = rect 2 2 7 7\nplace obj_rocks_1 outline walk + cell 4 4\n", 29, 100,
     "obj_player 200001 at (160, 128) overlaps scenery"},
    {"exit walled off",
     "set walk = rect 2 2 7 7\nplace obj_rocks_1 outline walk + rect 2 5 7 5\n", 34, 100,
     "obj_next_area 200002 at (96, 224) cannot be reached from the start"},
};

class MapCompiler : public ::testing::TestWithParam<Case> {};

TEST_P(MapCompiler, ReportsEachDifference) {
  const Case& c = GetParam();
  auto dir = scratch_dir();
  std::filesystem::create_directories(dir);
  auto path = (dir / "tiny.map").string();
  {
    std::ofstream out(path);
    out << "map tiny 320 320\ntile_ids 1 100\nscenery_ids 201001 201100\n"
        << "layer 500 bkg_grass_1 cover all holes none\n"
        << c.source;
  }
  auto catalogue = mapc::Catalogue::load(std::string(TAMBERLOW_SOURCE_DIR) + "/levels/tilesets/pieces.txt");
  // At 32 pixels a cell the player stands at the left edge of column 5 in row 4, and the exit in
  // column 3, row 7, so a wall across row 5 parts them.
  std::vector<mapc::Instance> actors = {{200001, mapc::object_index("obj_player"), 160, 128},
                                        {200002, mapc::object_index("obj_next_area"), 96, 224}};
  mapc::Map map = mapc::build_map(path, catalogue, actors);
  mapc::Room room;
  room.id = 99, room.name = "rm_tiny", room.map = "tiny";
  room.placed = actors;
  // The count and the id range below are taken from the built map, plus the 2 actors, so they
  // follow whatever the case places.
  room.count = static_cast<int>(map.scenery.size()) + 2;
  room.id_min = 200001, room.id_max = map.scenery.empty() ? 200002 : map.scenery.back().id;
  mapc::Figures figures;
  // Ten by ten cells covered once give 100 tiles with ids 1 to 100; the case with 101 grass tiles
  // alters the layer's figure alone.
  figures.tiles = 100, figures.first = 1, figures.last = 100;
  figures.covered = -1;
  figures.layers[{500, mapc::background_index("bkg_grass_1")}] = c.grass;
  figures.scenery[mapc::object_index("obj_rocks_1")] = c.rocks;
  std::vector<std::string> faults;
  mapc::check_room(mapc::compose(room, &map), {{"tiny", figures}}, faults);
  std::string all;
  for (const auto& f : faults) all += f + "\n";
  // A sound map must give no fault at all; a broken one has to give the expected text, and further
  // faults beside it are accepted.
  if (!*c.fault) {
    EXPECT_EQ(all, "") << c.what;
  } else {
    EXPECT_NE(all.find(c.fault), std::string::npos) << c.what << ": got\n" << all;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, MapCompiler, ::testing::ValuesIn(kCases));

// The unknown piece is used in the third line of the map, so the error has to carry that number.
TEST(MapCompilerSource, NamesTheLineOfAFault) {
  auto dir = scratch_dir();
  std::filesystem::create_directories(dir);
  auto path = (dir / "bad.map").string();
  {
    std::ofstream out(path);
    out << "map bad 320 320\nset a = rect 0 0 1 1\nlayer 500 bkg_grass_1 piece no_such_piece a\n";
  }
  auto catalogue = mapc::Catalogue::load(std::string(TAMBERLOW_SOURCE_DIR) + "/levels/tilesets/pieces.txt");
  try {
    mapc::build_map(path, catalogue, {});
    FAIL() << "no error";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("bad.map:3: tile catalogue has no piece bkg_grass_1 no_such_piece"), std::string::npos)
        << e.what();
  }
}

}  // namespace
