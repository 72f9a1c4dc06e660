// The character tables of game start, filled into a plain holder of the
// global names. (The initializer's constants are checked where the game
// uses them: the spell table's icons by the spell bar's draw, its prices by
// the casts, the glow colours by the orbs' and spike balls' draws, the
// animation speed by the characters' image speed.)
#include "appearance/tables/character_tables.h"
#include "engine/resources/resource_store.h"
#include "runtime/names/names.h"
#include "tests/support/runtime_harness.h"

#include <gtest/gtest.h>

namespace {

using engine::var;
using engine::variant;

struct Globals {
  var ani_spellcast, ani_walk, ani_stand, ani_slash, ani, aniLength;
  var dir_up, dir_down, dir_left, dir_right, dir, dirLength, characters_map;
};

struct Maker {
  var a, sprite_max;
};

struct Character {
  var state, state_stand, state_walk, state_spellcast, state_slash, ani_state;
};

class CharacterTables : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ds_maps_reset();
    test_support::load_named_sprites();
    engine::build_character_tables(maker, g);
  }
  void TearDown() override {
    for (auto& s : engine::resources().sprites) s.exists = false;
    engine::ds_maps_reset();
  }
  Globals g;
  Maker maker;
};

TEST_F(CharacterTables, MapHoldsEverySpriteByName) {
  const int map = g.characters_map.to_int();
  EXPECT_EQ(engine::ds_map_size(map), 174);
  EXPECT_FALSE(engine::ds_map_exists(map, "<undefined>"));
  const struct {
    const char* name;
    int id;
  } present[] = {
      {"spr_empty", 41},          {"spr_hood_spellcast_up", 3},
      {"spr_hood_walk_up", 66},   {"spr_bodyskeleton_stand_down", 104},
      {"spr_hood_slash_up", 119}, {"spr_keys_slimes", 191},
      {"spr_mask_standard", 2},
  };
  for (const auto& p : present)
    EXPECT_EQ(engine::ds_map_find_value(map, p.name), variant(p.id)) << p.name;
  for (const char* absent : {"spr__walk_up", "spr_robe_slash_up", "spr_"})
    EXPECT_FALSE(engine::ds_map_exists(map, absent)) << absent;
  // The walk went one past the last sprite id.
  EXPECT_EQ(maker.a.real(), 193);
  EXPECT_EQ(maker.sprite_max.real(), 192);
}

TEST_F(CharacterTables, NamesAreIndexedByTheirOwnNumbers) {
  EXPECT_EQ(g.ani.get(g.ani_walk.to_int()).text(), "walk");
  EXPECT_EQ(g.ani.get(g.ani_slash.to_int()).text(), "slash");
  EXPECT_EQ(g.ani.value().text(), "spellcast");
  EXPECT_EQ(g.dir.get(g.dir_left.to_int()).text(), "left");
  EXPECT_EQ(g.dir.get(g.dir_down.to_int()).text(), "down");
  EXPECT_EQ(g.aniLength.real(), 4);
  EXPECT_EQ(g.dirLength.real(), 4);
}

TEST_F(CharacterTables, DirectionIndexIsTheGlobalsNumber) {
  const struct {
    double angle;
    double index;
  } cases[] = {
      {45, 0}, {44.9, 3}, {135.5, 2}, {235.5, 1}, {405, 0}, {-90, 3},
  };
  for (const auto& c : cases) {
    const variant index = engine::direction_index_of(g, variant(c.angle));
    EXPECT_TRUE(index.is_real());
    EXPECT_EQ(index.real(), c.index) << c.angle;
  }
}

TEST_F(CharacterTables, DrawingStateMapsStatesOntoRows) {
  Character c;
  c.state_stand = variant(0);
  c.state_walk = variant(1);
  c.state_spellcast = variant(2);
  c.state_slash = variant(3);
  const struct { double state, row; } cases[] = {{0, 2}, {1, 1}, {2, 0}, {3, 3}};
  for (const auto& k : cases) {
    c.state = variant(k.state);
    engine::set_drawing_state(c, g);
    EXPECT_EQ(c.ani_state.real(), k.row) << k.state;
  }
  c.state = variant(7);  // no such state: the row stays
  engine::set_drawing_state(c, g);
  EXPECT_EQ(c.ani_state.real(), 3);
  Character unset;  // a state never assigned equals no constant
  engine::set_drawing_state(unset, g);
  EXPECT_TRUE(unset.ani_state.is_unassigned());
}

}  // namespace
