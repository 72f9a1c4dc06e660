// Every room entered straight from the game's start, as the chapter menus
// enter it: before the first step its spell bar holds the room's slots and
// nothing is chosen, every placed fighter has its side, and the exit (or the
// pick-up, or the cut-scene's director), the help markers and the talk
// marker hold their rooms, pictures, texts and colours, each on its own
// instance (the shared dummy stays untouched). Then the digit keys choose
// what the slots hold.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/room/room.h"
#include "levels/room_tables.h"
#include "levels/rooms/room_ids.h"
#include "runtime/names/resource_ids.h"
#include "runtime/objects.h"
#include "runtime/objects/obj_spells.h"
#include "runtime/sprite_ids.h"
#include "tests/levels/level_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/runtime_harness.h"
#include "tests/support/variant_printer.h"

namespace {

using engine::variant;
using levels_test::press;
using levels_test::run_until;

constexpr int orb = 0, spikes = 1, slimes = 2, none = -1;  // the spell numbers of game start
using Slots = std::vector<int>;
const Slots orb_only = {none, orb, none, none, none, none, none, none, none, none};
const Slots with_spikes = {none, orb, spikes, none, none, none, none, none, none, none};
const Slots with_slimes = {none, orb, spikes, slimes, none, none, none, none, none, none};

const engine::Colour wizard_colour = 16744576;  // make_color_rgb(128, 128, 255)
const char* const entrance_line =
    "(The entrance fits with the description. I should be careful going in, there's no telling "
    "what awaits me down there)";
const char* const staff_line =
    "...it is actually here...it really is here...the staff of Orrimond...";

struct Help {
  int id;
  engine::sprite_id picture;
};
struct Talk {
  int id;
  const char* text;
};

struct RoomCase {
  const char* name;
  int room;
  Slots slots;
  int leads_on;  // the instance that holds next_room; 0 for none
  int next_room;
  std::vector<Help> helps;
  std::vector<Talk> talks;
  std::vector<int> allies;  // placed fighters of the wizard's side
};

using engine::sprite_id;
// clang-format off
const RoomCase rooms[] = {
    {"rm_victory", engine::rm_victory, with_slimes, 0, 0, {}, {}, {}},
    {"rm_chp1_1", engine::rm_chp1_1, orb_only, 110972, engine::rm_chp1_2,
     {{108857, sprite_id::spr_keys_movement}, {108858, sprite_id::spr_keys_orb},
      {140740, sprite_id::spr_keys_escape}}, {}, {}},
    {"rm_chp1_1_challenge", engine::rm_chp1_1_challenge, orb_only, 110972,
     engine::rm_chp1_2_challenge,
     {{108857, sprite_id::spr_keys_movement}, {108858, sprite_id::spr_keys_orb},
      {140740, sprite_id::spr_keys_escape}}, {}, {}},
    {"rm_chp1_2", engine::rm_chp1_2, orb_only, 120790, engine::rm_chp1_3, {}, {}, {}},
    {"rm_chp1_2_challenge", engine::rm_chp1_2_challenge, orb_only, 120790,
     engine::rm_chp1_3_challenge, {}, {}, {}},
    {"rm_chp1_3", engine::rm_chp1_3, with_spikes, 125914, engine::rm_chp1_4,
     {{124500, sprite_id::spr_keys_spikes}}, {}, {}},
    {"rm_chp1_3_challenge", engine::rm_chp1_3_challenge, with_spikes, 125914,
     engine::rm_chp1_4_challenge, {{124500, sprite_id::spr_keys_spikes}}, {}, {}},
    {"rm_chp1_4", engine::rm_chp1_4, with_spikes, 129591, engine::rm_chp1_5, {}, {}, {}},
    {"rm_chp1_4_challenge", engine::rm_chp1_4_challenge, with_spikes, 129591,
     engine::rm_chp1_5_challenge, {}, {}, {}},
    {"rm_chp1_5", engine::rm_chp1_5, with_spikes, 159100, engine::rm_chp2_1,
     {{265039, sprite_id::spr_keys_text}}, {{149808, entrance_line}}, {}},
    {"rm_chp1_5_challenge", engine::rm_chp1_5_challenge, with_spikes, 159270,
     engine::rm_chp2_1_challenge, {{265209, sprite_id::spr_keys_text}},
     {{154875, entrance_line}}, {}},
    {"rm_chp2_1", engine::rm_chp2_1, with_spikes, 262729, engine::rm_chp2_2, {}, {}, {}},
    {"rm_chp2_1_challenge", engine::rm_chp2_1_challenge, with_spikes, 263039,
     engine::rm_chp2_2_challenge, {}, {}, {}},
    {"rm_chp2_2", engine::rm_chp2_2, with_spikes, 260683, engine::rm_chp2_3, {}, {}, {}},
    {"rm_chp2_2_challenge", engine::rm_chp2_2_challenge, with_spikes, 261040,
     engine::rm_chp2_3_challenge, {}, {}, {}},
    {"rm_chp2_3", engine::rm_chp2_3, with_spikes, 218542, engine::rm_chp2_4, {},
     {{224824, staff_line}}, {}},
    {"rm_chp2_3_challenge", engine::rm_chp2_3_challenge, with_spikes, 218542,
     engine::rm_chp2_4_challenge, {}, {{224824, staff_line}}, {}},
    {"rm_chp2_4", engine::rm_chp2_4, with_slimes, 232047, engine::rm_chp2_5, {}, {}, {}},
    {"rm_chp2_4_challenge", engine::rm_chp2_4_challenge, with_slimes, 232047,
     engine::rm_chp2_5_challenge, {}, {}, {}},
    {"rm_chp2_5", engine::rm_chp2_5, with_slimes, 270478, engine::rm_victory, {}, {},
     {176293, 176294}},
    {"rm_chp2_5_challenge", engine::rm_chp2_5_challenge, with_slimes, 270479, engine::rm_victory,
     {}, {}, {176293, 176294}},
};
// clang-format on

// The fighters placed units can be; every one of them takes its side from
// the creation code.
bool is_fighter(int object) {
  static const std::set<int> fighters = [] {
    std::set<int> made;
    for (const char* name :
         {"obj_skeleton", "obj_burning_cup", "obj_symbol_1", "obj_ghost", "obj_slime_green",
          "obj_slime_red", "obj_slime_circle_green", "obj_slime_circle_red", "obj_lichlord"})
      made.insert(engine::object_index_of(name));
    return made;
  }();
  return fighters.count(object) != 0;
}

class CreationCode : public levels_test::LevelTest, public testing::WithParamInterface<RoomCase> {};

TEST_P(CreationCode, GivesEachPlacedInstanceItsSettingsBeforeTheFirstStep) {
  const RoomCase& c = GetParam();
  engine::room_by_id(c.room)->gotome();
  ASSERT_EQ(engine::room(), c.room);

  auto* bar = test_support::first_of<engine::OBJ_obj_spells>();
  ASSERT_NE(bar, nullptr);
  for (int k = 0; k < 10; ++k) EXPECT_EQ(bar->myspells.get(k), variant(c.slots[k])) << "slot " << k;
  EXPECT_EQ(bar->spell_selected_index, variant(-1));

  const engine::RoomTables tables = engine::room_tables(c.room);
  const std::set<int> allies(c.allies.begin(), c.allies.end());
  for (int k = 0; k < tables.instance_count; ++k) {
    const int id = tables.instances[k][0], object = tables.instances[k][1];
    if (object == engine::object_index_of("obj_player")) {
      EXPECT_EQ(engine::varaccess_team(id), variant(0)) << "the wizard";
    } else if (is_fighter(object)) {
      EXPECT_EQ(engine::varaccess_team(id), variant(allies.count(id) ? 0 : 1)) << id;
    }
  }

  if (c.leads_on) {
    EXPECT_EQ(engine::varaccess_next_room(c.leads_on), variant(c.next_room));
  }
  for (const Help& h : c.helps)
    EXPECT_EQ(engine::varaccess_help_sprite(h.id), variant(static_cast<int>(h.picture))) << h.id;
  for (const Talk& t : c.talks) {
    EXPECT_EQ(engine::varaccess_text(t.id), variant(t.text)) << t.id;
    EXPECT_EQ(engine::varaccess_text_color(t.id), variant(wizard_colour)) << t.id;
  }
  // Every write found its instance and a variable of its own.
  EXPECT_TRUE(engine::dummy_0().is_unassigned());
}

TEST_P(CreationCode, DigitKeysChooseWhatTheSlotsHold) {
  const RoomCase& c = GetParam();
  engine::room_by_id(c.room)->gotome();
  auto* bar = test_support::first_of<engine::OBJ_obj_spells>();
  ASSERT_NE(bar, nullptr);
  // An empty slot keeps the choice as it was.
  int chosen = -1;
  const int first = levels_test::steps_done() + 1;
  for (int k = 0; k < 10; ++k) {
    const int step = first + 2 * k;
    press(step, '0' + k);
    run_until(step);
    if (c.slots[k] != none) chosen = c.slots[k];
    EXPECT_EQ(bar->spell_selected_index, variant(chosen)) << "key " << k;
    renderer->clear_calls();
  }
}

INSTANTIATE_TEST_SUITE_P(Rooms, CreationCode, testing::ValuesIn(rooms), test_support::case_name);

}  // namespace
