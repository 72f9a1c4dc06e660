// The map compiler names each difference between a map and its figures, and
// each broken playability rule, precisely.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/case_name.h"
#include "tools/mapc/catalogue.h"
#include "tools/mapc/checks.h"
#include "tools/mapc/compose.h"
#include "tools/mapc/map_source.h"
#include "tools/mapc/names.h"
#include "tools/mapc/rooms_file.h"

namespace {

// ctest runs each case as its own process, in parallel: each needs its own folder.
std::filesystem::path scratch_dir() {
  // The process id keeps the folders of parallel cases apart. This only names the folder: each
  // caller creates it before it writes there.
  return std::filesystem::temp_directory_path() / ("mapc_test_" + std::to_string(::getpid()));
}

// One map body with the figures it is held against. Rocks and grass are what the figures ask for,
// so a count fault is provoked by asking for one more than the body lays.
struct Case {
  const char* what;
  const char* source;  // body of a 320 x 320 map (10 x 10 cells)
  int rocks;           // obj_rocks_1 the figures want
  int grass;           // bkg_grass_1 tiles at 500 the figures want
  const char* fault;   // expected fault text, "" for none
};

// The ring of an 8 x 8 square round a 6 x 6 one is 64 - 36 = 28 rocks. The playability cases ask
// for the count their own body lays, so that the counts agree: a gap at cell 5 1 leaves 27, a rock
// at cell 4 4 makes 29, a wall of six across row 5 makes 34. That wall parts the player in row 4
// (128 / 32) from the exit in row 7 (224 / 32).
const Case kCases[] = {
    // A 6 x 6 meadow ringed by 28 rocks, the player inside, an exit below.
    {"sealed meadow holds", "set walk = rect 2 2 7 7\nplace obj_rocks_1 outline walk\n", 28, 100,
     ""},
    {"one rock short", "set walk = rect 2 2 7 7\nplace obj_rocks_1 outline walk\n", 29, 100,
     "obj_rocks_1 28, wants 29 (-1)"},
    {"grass layer short", "set walk = rect 2 2 7 7\nplace obj_rocks_1 outline walk\n", 28, 101,
     "layer 500 bkg_grass_1 holds 100, wants 101 (-1)"},
    {"gap in the ring", "set walk = rect 2 2 7 7\nplace obj_rocks_1 outline walk - cell 5 1\n", 27,
     100, "the player can walk out of the room"},
    {"player in a rock", "set walk = rect 2 2 7 7\nplace obj_rocks_1 outline walk + cell 4 4\n", 29,
     100, "obj_player 200001 at (160, 128) overlaps scenery"},
    {"exit walled off", "set walk = rect 2 2 7 7\nplace obj_rocks_1 outline walk + rect 2 5 7 5\n",
     34, 100, "obj_next_area 200002 at (96, 224) cannot be reached from the start"},
};

class MapCompiler : public ::testing::TestWithParam<Case> {};

// Takes a case through the whole compiler: its text goes to a file, build_map reads it, compose
// joins it to a hand-made room, and check_room sets the result against hand-made figures.
TEST_P(MapCompiler, ReportsEachDifference) {
  const Case& c = GetParam();
  auto dir = scratch_dir();
  std::filesystem::create_directories(dir);
  // ctest runs the cases side by side: each writes its own file
  std::string file = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  // A parameterised test's name holds a slash, as in ReportsEachDifference/0, which the path would
  // take for a folder that does not exist.
  for (char& ch : file)
    if (ch == '/') ch = '_';
  auto path = (dir / (file + ".map")).string();
  {
    // The block ends the stream's life, so the text is flushed and the file closed before
    // build_map opens it.
    std::ofstream out(path);
    out << "map tiny 320 320\ntile_ids 1 100\nscenery_ids 201001 201100\n"
        << "layer 500 bkg_grass_1 cover all holes none\n"
        << c.source;
  }
  auto catalogue =
      mapc::Catalogue::load(std::string(TAMBERLOW_SOURCE_DIR) + "/levels/tilesets/pieces.txt");
  // The start and the exit stand in cells 5 4 and 3 7, both inside the walk rectangle. build_map
  // and the room get the same list, so both speak of the same two instances.
  std::vector<mapc::Instance> actors = {{200001, mapc::object_index("obj_player"), 160, 128},
                                        {200002, mapc::object_index("obj_next_area"), 96, 224}};
  mapc::Map map = mapc::build_map(path, catalogue, actors);
  mapc::Room room;
  room.id = 99, room.name = "rm_tiny", room.map = "tiny";
  room.placed = actors;
  // Count and id range are taken from the map just built, so they fit whatever rocks the case
  // lays: the sealed meadow gives 28 + 2 = 30.
  room.count = static_cast<int>(map.scenery.size()) + 2;
  // The last scenery item is taken to hold the highest id. back() on an empty vector is undefined,
  // so a map without scenery ends its range at the exit's id instead.
  room.id_min = 200001, room.id_max = map.scenery.empty() ? 200002 : map.scenery.back().id;
  mapc::Figures figures;
  figures.tiles = 100, figures.first = 1, figures.last = 100;
  figures.covered = -1;
  figures.layers[{500, mapc::background_index("bkg_grass_1")}] = c.grass;
  figures.scenery[mapc::object_index("obj_rocks_1")] = c.rocks;
  std::vector<std::string> faults;
  mapc::check_room(mapc::compose(room, &map), {{"tiny", figures}}, faults);
  std::string all;
  for (const auto& f : faults) all += f + "\n";
  // A sound map must raise no fault at all. A broken one must raise its own fault somewhere in the
  // list, and others beside it do not fail the case.
  if (!*c.fault) {
    EXPECT_EQ(all, "") << c.what;
  } else {
    EXPECT_NE(all.find(c.fault), std::string::npos) << c.what << ": got\n" << all;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, MapCompiler, ::testing::ValuesIn(kCases));

// The unknown piece stands on the third line written. The message is searched, not compared whole,
// since the folder changes with the process id.
TEST(MapCompilerSource, NamesTheLineOfAFault) {
  auto dir = scratch_dir();
  std::filesystem::create_directories(dir);
  auto path = (dir / "bad.map").string();
  {
    std::ofstream out(path);
    out << "map bad 320 320\nset a = rect 0 0 1 1\nlayer 500 bkg_grass_1 piece no_such_piece a\n";
  }
  auto catalogue =
      mapc::Catalogue::load(std::string(TAMBERLOW_SOURCE_DIR) + "/levels/tilesets/pieces.txt");
  try {
    mapc::build_map(path, catalogue, {});
    FAIL() << "no error";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find(
                  "bad.map:3: tile catalogue has no piece bkg_grass_1 no_such_piece"),
              std::string::npos)
        << e.what();
  }
}

// A random rule draws from the map's seed and its line's `draw`, not from
// where the line stands: a line added above it moves none of its cells.
TEST(MapCompilerSource, RandomRulesKeepTheirDrawWhereverTheyStand) {
  const auto catalogue =
      mapc::Catalogue::load(std::string(TAMBERLOW_SOURCE_DIR) + "/levels/tilesets/pieces.txt");
  const std::string head = "map draws 320 320\ntile_ids 1 100\nseed 4\n";
  const std::string rules =
      "set blob = growto 30 (cell 5 5) within all draw 7\n"
      "layer 500 bkg_grass_1 upto 12 full blob draw 8\n";
  // Keeps the column and row of each tile in the map's own order and drops the ids, so the
  // comparisons see which cells were drawn and in what order.
  auto cells = [&](const std::string& text) {
    std::vector<std::pair<int, int>> out;
    for (const auto& t : mapc::build_map_text("draws", text, catalogue).tiles)
      out.emplace_back(t.c, t.r);
    return out;
  };
  const auto kept = cells(head + rules);
  // Without this check two empty maps would compare equal and the next line would prove nothing.
  ASSERT_EQ(kept.size(), 12u);
  EXPECT_EQ(cells(head + "# a comment\nset other = rect 0 0 1 1\n\n" + rules), kept);
  // Another draw is another blob.
  EXPECT_NE(cells(head + "set blob = growto 30 (cell 5 5) within all draw 9\n"
                         "layer 500 bkg_grass_1 upto 12 full blob draw 8\n"),
            kept);
}

struct DrawCase {
  const char* name;
  const char* body;   // after the map, tile_ids and seed lines
  const char* fault;  // the message, from the line it names
};

const DrawCase kDrawCases[] = {
    {"random rule without a draw", "set a = growto 4 (cell 1 1) within all\n",
     "draws:4: a random rule needs its own draw: end the line with draw <n>"},
    {"scenery drawn without a draw", "place obj_rocks_1 upto 2 all\n",
     "draws:4: a random rule needs its own draw"},
    {"one draw on two lines",
     "set a = scatter 3 all draw 2\nset b = growto 4 (cell 1 1) within all draw 2\n",
     "draws:5: draw 2 is already drawn on line 4"},
    {"draw on a line without random rules", "set a = rect 0 0 1 1 draw 3\n",
     "draws:4: draw 3 on a line that draws nothing"},
};

class MapCompilerDraw : public ::testing::TestWithParam<DrawCase> {};

TEST_P(MapCompilerDraw, NamesTheLineOfAFault) {
  const DrawCase& c = GetParam();
  const auto catalogue =
      mapc::Catalogue::load(std::string(TAMBERLOW_SOURCE_DIR) + "/levels/tilesets/pieces.txt");
  try {
    mapc::build_map_text(
        "draws", std::string("map draws 320 320\ntile_ids 1 100\nseed 4\n") + c.body, catalogue);
    FAIL() << c.name << ": no error";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << c.name << ": " << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, MapCompilerDraw, ::testing::ValuesIn(kDrawCases),
                         test_support::case_name);

// A room that draws its map less some tiles, one of them renumbered and moved
// to the end of the table (as a twin of a shared map does).
TEST(MapCompilerVariant, RemovesAndRenumbersTilesOfItsMap) {
  auto dir = scratch_dir();
  std::filesystem::create_directories(dir);
  const auto path = (dir / "variant.map").string();
  // The stream is a temporary that closes at the end of the statement, before build_map reads the
  // file. The wrong variant names depth 300, where this map has no layer, yet the map must still
  // build: the fault is due when a room asks for that variant.
  std::ofstream(path) << "map tiny 320 320\ntile_ids 1 100\nscenery_ids 201001 201100\n"
                         "layer 500 bkg_grass_1 cover all holes none\n"
                         "variant less remove 0 0 500\nvariant less renumber 64 32 500 555\n"
                         "variant wrong remove 0 0 300\n";
  const auto catalogue =
      mapc::Catalogue::load(std::string(TAMBERLOW_SOURCE_DIR) + "/levels/tilesets/pieces.txt");
  const mapc::Map map = mapc::build_map(path, catalogue, {});
  mapc::Room room;
  room.name = "rm_tiny", room.map = "tiny";
  ASSERT_EQ(mapc::compose(room, &map).tiles.size(), 100u);
  room.variant = "less";
  // Of 100 tiles one is removed, leaving 99. The renumber line gives a place in pixels and a
  // depth: 64 / 32 and 32 / 32 make it the tile at column 2, row 1, which takes id 555.
  const auto tiles = mapc::compose(room, &map).tiles;
  ASSERT_EQ(tiles.size(), 99u);
  for (const auto& t : tiles) EXPECT_FALSE(t.c == 0 && t.r == 0) << t.id;
  EXPECT_EQ(tiles.back().id, 555);
  EXPECT_EQ(tiles.back().c, 2);
  EXPECT_EQ(tiles.back().r, 1);
  // A variant without figures of its own is reported, not taken for the map's.
  std::vector<std::string> faults;
  // The figures hold an entry for tiny but none for tiny/less, and the room still asks for the
  // less variant.
  mapc::check_room(mapc::compose(room, &map), {{"tiny", mapc::Figures{}}}, faults);
  EXPECT_NE(std::find(faults.begin(), faults.end(), "rm_tiny: no figures for tiny/less"),
            faults.end());
  room.variant = "wrong";
  try {
    mapc::compose(room, &map);
    FAIL() << "no error";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()), "tiny/wrong: no tile at 0 0 depth 300");
  }
}

// The room list: what a room line and the lines after it may say, and the
// rules over every room.
struct RoomsCase {
  const char* name;
  const char* text;   // a rooms.txt
  const char* fault;  // expected fault text, "" for none
};

const RoomsCase kRoomsCases[] = {
    {"well formed", "room 7 rm_a map - count 0 ids 0 0\nsize 500 500\ncolour 0\nview none 32\n",
     ""},
    {"size of a room with a map", "room 3 rm_a map menu count 0 ids 0 0\nsize 500 500\n",
     "rooms.txt:2: rm_a takes its size from its map"},
    {"colour out of range", "room 7 rm_a map - count 0 ids 0 0\ncolour 16777216\n",
     "rooms.txt:2: expected colour"},
    {"unknown followed object", "room 7 rm_a map - count 0 ids 0 0\nview obj_nothing 32\n",
     "rooms.txt:2: unknown object obj_nothing"},
    {"setting before any room", "colour 0\n", "rooms.txt:1: colour before any room"},
    {"id past the room ids",
     "room 36 rm_a map - count 0 ids 0 0\nsize 500 500\ncolour 0\nview none 32\n",
     "rm_a: id 36 outside 0..35"},
    {"no size", "room 7 rm_a map - count 0 ids 0 0\ncolour 0\nview none 32\n",
     "rm_a: a room without a map needs a size line"},
    {"no view", "room 7 rm_a map - count 0 ids 0 0\nsize 500 500\ncolour 0\n",
     "rm_a: no view line"},
    {"settings and a spell bar",
     "room 7 rm_a map - count 0 ids 0 0\nsize 500 500\ncolour 0\nview none 32\n"
     "spells -1 spell_energy_orb spell_spikes spell_slimes -1 -1 -1 -1 -1 -1\n"
     "inst 5 obj_skeleton 32 32 team 1\ninst 6 obj_next_area 64 32 next_room rm_a\n"
     "inst 7 obj_talk 96 32 text \"a line, with (signs)...\" text_color rgb(128,128,255)\n"
     "inst 8 obj_help 128 32 help_sprite spr_keys_orb\n",
     ""},
    {"unknown setting", "room 7 rm_a map - count 0 ids 0 0\ninst 5 obj_help 0 0 colour 3\n",
     "rooms.txt:2: unknown setting colour"},
    {"setting without a value", "room 7 rm_a map - count 0 ids 0 0\ninst 5 obj_skeleton 0 0 team\n",
     "rooms.txt:2: team without a value"},
    {"team not a number", "room 7 rm_a map - count 0 ids 0 0\ninst 5 obj_skeleton 0 0 team one\n",
     "rooms.txt:2: team wants a whole number, not one"},
    {"unknown help picture",
     "room 7 rm_a map - count 0 ids 0 0\ninst 5 obj_help 0 0 help_sprite spr_nothing\n",
     "rooms.txt:2: help_sprite wants a sprite name, not spr_nothing"},
    {"text without quotes", "room 7 rm_a map - count 0 ids 0 0\ninst 5 obj_talk 0 0 text hello\n",
     "rooms.txt:2: text wants a text in double quotes, not hello"},
    {"text left open", "room 7 rm_a map - count 0 ids 0 0\ninst 5 obj_talk 0 0 text \"hello\n",
     "rooms.txt:2: a text without its closing quote"},
    {"text colour out of range",
     "room 7 rm_a map - count 0 ids 0 0\ninst 5 obj_talk 0 0 text_color rgb(1,2,256)\n",
     "rooms.txt:2: text_color wants rgb(<red>,<green>,<blue>), not rgb(1,2,256)"},
    {"nine slots", "room 7 rm_a map - count 0 ids 0 0\nspells -1 -1 -1 -1 -1 -1 -1 -1 -1\n",
     "rooms.txt:2: expected spells and ten slots"},
    {"a slot of no spell",
     "room 7 rm_a map - count 0 ids 0 0\nspells -1 spell_fire -1 -1 -1 -1 -1 -1 -1 -1\n",
     "rooms.txt:2: a slot holds -1 or spell_energy_orb, spell_spikes or spell_slimes, not "
     "spell_fire"},
    {"an exit to no room",
     "room 7 rm_a map - count 0 ids 0 0\nsize 500 500\ncolour 0\nview none 32\n"
     "spells -1 -1 -1 -1 -1 -1 -1 -1 -1 -1\ninst 6 obj_next_area 64 32 next_room rm_b\n",
     "rm_a: obj_next_area 6 leads to rm_b, which is no room"},
    {"a fighter without a team",
     "room 7 rm_a map - count 0 ids 0 0\nsize 500 500\ncolour 0\nview none 32\n"
     "spells -1 -1 -1 -1 -1 -1 -1 -1 -1 -1\ninst 5 obj_ghost 32 32\n",
     "rm_a: obj_ghost 5 is given no team"},
    {"settings without a spell bar",
     "room 7 rm_a map - count 0 ids 0 0\nsize 500 500\ncolour 0\nview none 32\n"
     "inst 5 obj_lichlord 32 32 team 1\n",
     "rm_a: obj_lichlord 5 has settings, but the room has no spells line to run creation code"},
    {"name twice",
     "room 7 rm_a map - count 0 ids 0 0\nsize 500 500\ncolour 0\nview none 32\n"
     "room 8 rm_a map - count 0 ids 0 0\nsize 500 500\ncolour 0\nview none 32\n",
     "room name rm_a used twice"},
};

class RoomList : public ::testing::TestWithParam<RoomsCase> {};

// Reading may throw at a bad line, while check_game gathers faults in a list. Both end up in one
// string, so a case need not say which stage finds its fault.
TEST_P(RoomList, ReportsEachFault) {
  const RoomsCase& c = GetParam();
  std::string folder = c.name;
  std::replace(folder.begin(), folder.end(), ' ', '_');
  // Messages name the file as rooms.txt, so the file name has to stay the same; the case's own
  // folder keeps the files apart instead.
  const auto dir = scratch_dir() / folder;
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "rooms.txt").string();
  std::ofstream(path) << c.text;
  std::string all;
  try {
    const auto rooms = mapc::read_rooms(path);
    std::vector<mapc::RoomData> data;
    for (const auto& room : rooms) data.push_back(mapc::compose(room, nullptr));
    std::vector<std::string> faults;
    // All rooms go in together, because an exit's target and a name used twice can be judged only
    // against the whole list.
    mapc::check_game(data, faults);
    for (const auto& f : faults) all += f + "\n";
  } catch (const std::exception& e) {
    all = e.what();
  }
  if (!*c.fault)
    EXPECT_EQ(all, "");
  else
    EXPECT_NE(all.find(c.fault), std::string::npos) << "got\n" << all;
}

INSTANTIATE_TEST_SUITE_P(Cases, RoomList, ::testing::ValuesIn(kRoomsCases),
                         test_support::case_name);

}  // namespace
