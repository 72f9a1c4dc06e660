/*
 * Starts the real game for each test and checks what the start leaves behind: the first room with
 * its placed instances, the globals, and the alarm that leads to the menu. The fixture stops right
 * after the first room is entered, before any step, so a test advances time itself with run_steps
 * or changes rooms with room_goto. Further tests read the room records directly and compare them
 * with the room state that entering a room produces.
 */
#include "appearance/tables/character_scripts.h"
#include "engine/ds/ds_list.h"
#include "engine/ds/ds_map.h"
#include "engine/instance/instance_store.h"
#include "engine/room/room.h"
#include "levels/rooms/room_ids.h"
#include "runtime/objects/obj_character_maker.h"
#include "runtime/objects/obj_player.h"
#include "runtime/objects/obj_room_init.h"
#include "runtime/rooms/room_records.h"
#include "runtime/rooms/script_table.h"
#include "tests/support/game_start_fixture.h"

#include <gtest/gtest.h>

namespace {

using engine::variant;

// The designator -3 visits every live instance, whatever its object.
int live_instances() {
  int count = 0;
  engine::with_instances(-3, [&count](engine::object_basic&) { ++count; });
  return count;
}

class GameStart : public ::testing::Test {
 protected:
  void SetUp() override { rooms_test::start_game(); }
  // The game ends first, while the sprites its instances may use are still loaded.
  void TearDown() override {
    engine::game_ending();
    rooms_test::unload_sprites();
  }
};

TEST_F(GameStart, FirstRoomIsTheFirstOfTheOrder) {
  EXPECT_EQ(engine::room(), engine::rm_init);
  EXPECT_EQ(engine::room(), 7);
  // Its three instances, in record order, with their designed ids.
  const struct {
    // The ids come from the room record and not from the runtime counter, so they can be written
    // here as fixed numbers.
    int id, object, x, y;
  } placed[] = {{100719, 5, 32, 32}, {100720, 3, 64, 32}, {102090, 32, 32, 96}};
  for (const auto& p : placed) {
    const engine::object_basic* it = engine::fetch_instance_by_int(p.id);
    ASSERT_NE(it, nullptr) << p.id;
    EXPECT_EQ(it->object_index, p.object);
    EXPECT_EQ(engine::glaccess(p.id).x, p.x);
    EXPECT_EQ(engine::glaccess(p.id).y, p.y);
  }
  EXPECT_EQ(live_instances(), 3);
}

TEST_F(GameStart, GameStartFilledTheGlobals) {
  auto& g = engine::ENGINE_global_instance();
  EXPECT_EQ(g.spell_left_icon.get(1).real(), 136);  // spr_icon_spikes
  EXPECT_EQ(g.spell_right_manaprice.get(1).real(), 80);
  EXPECT_EQ(g.spell_left_summonprice.get(2).real(), 1);
  // Reading an array variable without an index gives its element 0.
  EXPECT_EQ(g.spell_left_icon.real(), 109);  // element 0: spr_icon_energy_orb
  // The colour packs three bytes, the lowest first: 139 + 17664 + 1245184 = 1262987.
  EXPECT_EQ(g.c_brown.real(), 139 + 69 * 256 + 19 * 65536);
  EXPECT_EQ(g.general_image_speed.real(), 0.27);
  // The map goes from sprite name to sprite id, the reverse of sprite_get_name: spr_empty gives
  // 41. Ids without a name must not have left an "<undefined>" key.
  const int map = g.characters_map.to_int();
  EXPECT_EQ(engine::ds_map_size(map), 174);
  EXPECT_FALSE(engine::ds_map_exists(map, "<undefined>"));
  EXPECT_EQ(engine::ds_map_find_value(map, "spr_empty"), variant(41));
  // The maker's own walk variables stay with the maker.
  auto* maker = engine::instance_as<engine::OBJ_obj_character_maker>(100720);
  ASSERT_NE(maker, nullptr);
  EXPECT_EQ(maker->a.real(), 193);
  // Nothing touched the unit registry in the start-up room.
  EXPECT_FALSE(engine::ds_list_exists(0));
}

// The alarm is set to 5 before the first step. Each step lowers it by one, so it stands at 0 after
// the fifth, and the sixth finds it at 0 and runs the event that changes the room.
TEST_F(GameStart, MenuIsEnteredInTheSixthStep) {
  auto* init = engine::instance_as<engine::OBJ_obj_room_init>(102090);
  ASSERT_NE(init, nullptr);
  EXPECT_EQ(init->alarm[0], 5);  // set by its create event at room entry
  for (int step = 1; step <= 5; ++step) {
    rooms_test::run_steps(1);
    ASSERT_EQ(engine::room(), engine::rm_init) << "step " << step;
    EXPECT_EQ(init->alarm[0], 5 - step) << "step " << step;
  }
  rooms_test::run_steps(1);
  EXPECT_EQ(engine::room(), engine::rm_menu);
  EXPECT_EQ(engine::room(), 3);
  // The old room's instances are gone by now, so init must not be read from here on.
  EXPECT_EQ(engine::fetch_instance_by_int(102090), nullptr);
  EXPECT_EQ(engine::fetch_instance_by_int(100719), nullptr);
  ASSERT_NE(engine::fetch_instance_by_int(102142), nullptr);
  ASSERT_NE(engine::fetch_instance_by_int(109779), nullptr);
  EXPECT_EQ(live_instances(), 2);
  // The menu room stays.
  rooms_test::run_steps(30);
  EXPECT_EQ(engine::room(), engine::rm_menu);
}

// Walks the whole room table. The window size is the same in each room, while the room's width
// follows its own record.
TEST_F(GameStart, EveryRoomOpensA500By500Window) {
  for (const engine::roomstruct& record : engine::grd_rooms()) {
    engine::room_goto(record.id);
    // The change takes effect at once. If it failed, the state below would still be that of the
    // room before, so the test stops here.
    ASSERT_EQ(engine::room(), record.id) << record.name;
    const engine::RoomState& s = engine::room_state();
    EXPECT_EQ(s.window_width, 500) << record.name;
    EXPECT_EQ(s.window_height, 500) << record.name;
    EXPECT_EQ(s.room_width, record.width) << record.name;
    EXPECT_EQ(s.room_speed, 30);
    EXPECT_EQ(s.room_caption, "");
    EXPECT_TRUE(s.background_showcolor);
    EXPECT_TRUE(s.views[0].visible);
    for (int k = 1; k < 8; ++k) EXPECT_FALSE(s.views[k].visible);
  }
}

// Enters the first room a second time. The map handle must be the old one, and no map with the
// next number may hold the sprite names, as a repeated game start would leave behind.
TEST_F(GameStart, GameStartRunsOnlyInTheFirstRoom) {
  auto& g = engine::ENGINE_global_instance();
  const variant map = g.characters_map;
  rooms_test::run_steps(6);
  engine::room_goto(engine::rm_init);  // placed again, but no game start now
  EXPECT_EQ(g.characters_map, map);
  EXPECT_FALSE(engine::ds_map_exists(map.to_int() + 1, "spr_empty"));
  EXPECT_EQ(g.spell_left_manaprice.get(2).real(), 200);
  rooms_test::run_steps(6);
  EXPECT_EQ(engine::room(), engine::rm_menu);  // and its create event counted again
}

TEST_F(GameStart, CharacterScriptsRunInTheCallersScope) {
  // The number-called form and the direct call agree.
  engine::script_arguments args{};
  // 405 is 45 degrees past a full turn, so this also covers an angle above 360.
  args[0] = variant(405);
  EXPECT_EQ(engine::script_execute(2, args), variant(0));                 // dir_up
  EXPECT_EQ(engine::scr_get_direction_name(variant(235.5)), variant(1));  // dir_down
  const int id = engine::instance_create(100, 100, 0);  // a player: it holds the state names
  auto* player = engine::instance_as<engine::OBJ_obj_player>(id);
  ASSERT_NE(player, nullptr);
  // The four states get different values, so that a state of 2 can match only state_spellcast.
  player->state_stand = variant(0);
  player->state_walk = variant(1);
  player->state_spellcast = variant(2);
  player->state_slash = variant(3);
  player->state = variant(2);
  {
    // Makes the player the current instance for the call; the block's end puts the former one
    // back.
    engine::CurrentScope scope(player);
    // The return value is just 0; the result is what the script writes to ani_state.
    EXPECT_EQ(engine::scr_set_drawing_state(*player), variant(0));
  }
  EXPECT_EQ(player->ani_state, variant(0));  // ani_spellcast
}

TEST_F(GameStart, RecordsCarryTheirRoomsTables) {
  const auto& rooms = engine::grd_rooms();
  EXPECT_EQ(rooms[0].instance_count, 3);
  EXPECT_EQ(rooms[0].tile_count, 0);
  EXPECT_EQ(rooms[1].instance_count, 2);
  EXPECT_EQ(rooms[1].tile_count, 336);
  for (const engine::roomstruct& r : rooms) {
    // Starts at 1 to compare neighbours, so a room with fewer than two instances passes. Strictly
    // ascending also rules out duplicate ids.
    for (int k = 1; k < r.instance_count; ++k)
      EXPECT_LT(r.instances[k - 1][0], r.instances[k][0]) << r.name;  // ascending ids
    for (const auto& b : r.backgrounds) {
      EXPECT_EQ(b.index, -1);
      EXPECT_EQ(b.visible, 0);
      EXPECT_EQ(b.htiled, 1);
    }
  }
  // The menu's tiles go into the layers of their depths, highest first.
  engine::room_goto(engine::rm_menu);
  const auto& layers = engine::room_state().tile_layers;
  ASSERT_EQ(layers.size(), 3u);
  EXPECT_EQ(layers[0].depth, 100);
  EXPECT_EQ(layers[1].depth, 0);
  EXPECT_EQ(layers[2].depth, -150);
}

// An id that names no room leaves the current room as it is. Ids and order are separate
// numberings: the first room in order has id 7, while id 0 belongs to rm_chp1_1.
TEST_F(GameStart, AnIdWithoutARoomIsIgnored) {
  for (int id : {1, 14, 34, 36, -1}) {
    engine::room_goto(id);
    EXPECT_EQ(engine::room(), engine::rm_init) << id;
  }
  EXPECT_EQ(engine::room_by_id(14), nullptr);
  ASSERT_NE(engine::room_by_order(0), nullptr);
  EXPECT_EQ(engine::room_by_order(0)->id, 7);
  EXPECT_EQ(engine::room_by_id(0)->name, "rm_chp1_1");
}

}  // namespace
