// Layer tables built from part names, the eight-layer draw in slot order,
// the colour form, the numbered forms and the view test.
#include <gtest/gtest.h>

#include <string>

#include "appearance/character/character_drawing.h"
#include "appearance/character/character_sprites.h"
#include "engine/draw/draw.h"
#include "engine/room/room.h"
#include "runtime/names/names.h"
#include "runtime/objects.h"
#include "runtime/objects/obj_lichlord.h"
#include "runtime/objects/obj_player.h"
#include "runtime/objects/obj_skeleton.h"
#include "runtime/rooms/script_table.h"
#include "tests/appearance/appearance_fixture.h"

namespace {

using appearance_test::AppearanceTest;
using engine::var;
using engine::variant;

constexpr int spr_empty = 41;
constexpr int rows = 4, directions = 4;
const char* const row_names[rows] = {"spellcast", "walk", "stand", "slash"};
const char* const direction_names[directions] = {"up", "down", "left", "right"};

// A game class made as room entry makes it: no event runs.
template <class Object>
Object& construct(int id) {
  return *static_cast<Object*>(engine::instance_create_id(100, 100, Object::object, id));
}

// The name of the sprite in a table entry.
std::string name_at(const var& table, int row, int direction) {
  return engine::sprite_get_name(table.get(row, direction).to_int());
}

class LayerTables : public AppearanceTest {
 protected:
  void SetUp() override {
    AppearanceTest::SetUp();
    build_character_tables();
  }
};

TEST_F(LayerTables, PartsBecomeSpritesByRowAndDirectionName) {
  auto& player = construct<engine::OBJ_obj_player>(100100);
  engine::scr_initialize_character_sprites(player, "bodymalewhite", "shoes", "robe", "robepants",
                                           "hood", "beltrope");
  // Walk row, direction 2: left. The sprites run up, left, down, right, so
  // the direction index is no offset from the up sprite.
  EXPECT_EQ(player.ani_head.get(1, 2).real(), 67);
  EXPECT_EQ(name_at(player.ani_head, 1, 2), "spr_hood_walk_left");
  EXPECT_EQ(player.a.real(), 4);
  EXPECT_EQ(player.i.real(), 4);
  for (int r = 0; r < rows; ++r)
    for (int d = 0; d < directions; ++d) {
      SCOPED_TRACE(std::string(row_names[r]) + " " + direction_names[d]);
      const std::string suffix = std::string("_") + row_names[r] + "_" + direction_names[d];
      // The wizard has no slash row but the hood's; no eyes, no hands.
      EXPECT_EQ(name_at(player.ani_body, r, d),
                r == 3 ? "spr_empty" : "spr_bodymalewhite" + suffix);
      EXPECT_EQ(name_at(player.ani_feet, r, d), r == 3 ? "spr_empty" : "spr_shoes" + suffix);
      EXPECT_EQ(name_at(player.ani_torso, r, d), r == 3 ? "spr_empty" : "spr_robe" + suffix);
      EXPECT_EQ(name_at(player.ani_head, r, d), "spr_hood" + suffix);
      EXPECT_EQ(name_at(player.ani_belt, r, d), r == 3 ? "spr_empty" : "spr_beltrope" + suffix);
      EXPECT_EQ(player.ani_eyes.get(r, d).real(), spr_empty);
      EXPECT_EQ(player.ani_hands.get(r, d).real(), spr_empty);
    }
}

TEST_F(AppearanceTest, WithoutTheTablesOfAGameStartNoLayerIsFilledAndTheWalkEnds) {
  // Rooms entered directly (tools, tests) have no row or direction counts.
  auto& player = construct<engine::OBJ_obj_player>(100100);
  engine::scr_initialize_character_sprites(player, "bodymalewhite", "shoes", "robe", "robepants",
                                           "hood", "beltrope");
  EXPECT_EQ(player.a.real(), 0);
  EXPECT_TRUE(player.ani_body.get(2, 3).is_unassigned());
}

TEST_F(LayerTables, SkeletonAndLichLordAppearances) {
  auto& skeleton = construct<engine::OBJ_obj_skeleton>(100101);
  engine::scr_initialize_character_sprites(skeleton, "bodyskeleton");
  auto& lich = construct<engine::OBJ_obj_lichlord>(100102);
  engine::scr_initialize_character_sprites(lich, "bodyskeleton", "shoes", "robe", "robepants",
                                           "hood", "beltrope", "", "redgloweyes");
  const int hands_row0[directions] = {42, 44, 43, 45};  // up, down, left, right
  for (int r = 0; r < rows; ++r)
    for (int d = 0; d < directions; ++d) {
      SCOPED_TRACE(std::string(row_names[r]) + " " + direction_names[d]);
      // The skeleton has only its body, in every row.
      EXPECT_NE(skeleton.ani_body.get(r, d).real(), spr_empty);
      for (const var* slot :
           {&skeleton.ani_feet, &skeleton.ani_torso, &skeleton.ani_legs, &skeleton.ani_head,
            &skeleton.ani_belt, &skeleton.ani_eyes, &skeleton.ani_hands})
        EXPECT_EQ(slot->get(r, d).real(), spr_empty);
      // The lich lord's eyes slot was named "": empty everywhere; its red
      // eyes sit in the hands slot, in the spellcast row only.
      EXPECT_EQ(lich.ani_eyes.get(r, d).real(), spr_empty);
      EXPECT_EQ(lich.ani_hands.get(r, d).real(), r == 0 ? hands_row0[d] : spr_empty);
      if (r == 3) {
        EXPECT_NE(lich.ani_body.get(r, d).real(), spr_empty);
        EXPECT_NE(lich.ani_head.get(r, d).real(), spr_empty);
        for (const var* slot : {&lich.ani_feet, &lich.ani_torso, &lich.ani_legs, &lich.ani_belt})
          EXPECT_EQ(slot->get(r, d).real(), spr_empty);
      }
    }
}

TEST_F(LayerTables, TheNumberedFormFillsTheCurrentInstancesTables) {
  auto& player = construct<engine::OBJ_obj_player>(100100);
  engine::script_arguments args{};  // arguments not given read as real 0: no text
  args[0] = variant("bodymalewhite");
  args[4] = variant("hood");
  {
    engine::CurrentScope scope(&player);
    engine::script_execute(0, args);
  }
  EXPECT_EQ(name_at(player.ani_body, 2, 1), "spr_bodymalewhite_stand_down");
  EXPECT_EQ(name_at(player.ani_head, 0, 3), "spr_hood_spellcast_right");
  EXPECT_EQ(player.ani_feet.get(2, 1).real(), spr_empty);
  EXPECT_EQ(player.a.real(), 4);
}

// A plain holder of the eight tables and colours.
struct Layers {
  var ani_body, ani_feet, ani_torso, ani_legs, ani_head, ani_belt, ani_eyes, ani_hands;
  var ani_body_color, ani_feet_color, ani_torso_color, ani_legs_color, ani_head_color,
      ani_belt_color, ani_eyes_color, ani_hands_color;
  var* tables[8] = {&ani_body, &ani_feet, &ani_torso, &ani_legs,
                    &ani_head, &ani_belt, &ani_eyes,  &ani_hands};
  var* colours[8] = {&ani_body_color, &ani_feet_color, &ani_torso_color, &ani_legs_color,
                     &ani_head_color, &ani_belt_color, &ani_eyes_color,  &ani_hands_color};
};

class CharacterDrawing : public AppearanceTest {
 protected:
  void SetUp() override {
    AppearanceTest::SetUp();
    // Eight layer sprites of 8 frames, origin (32, 32), under ids 10..17 in
    // row 1, direction 2; another in row 2 to tell rows apart.
    for (int k = 0; k < 8; ++k) {
      add_sprite(10 + k, 64, 64, 32, 32, 8);
      layers.tables[k]->at(1, 2) = variant(10 + k);
      layers.tables[k]->at(2, 2) = variant(20);
    }
    add_sprite(20, 64, 64, 32, 32, 8);
  }
  Layers layers;
};

TEST_F(CharacterDrawing, EightLayersBackToFrontAtOnePointAndFrame) {
  engine::draw_set_color(engine::make_color_rgb(255, 0, 0));
  engine::draw_set_alpha(0.3);
  engine::scr_draw_character(layers, 100, 75, 1.9, 2.5, 7.99);  // row 1, direction 2, frame 7
  const auto calls = drawn();
  ASSERT_EQ(calls.size(), 8u);
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(calls[k].sprite, 10 + k);
    EXPECT_EQ(calls[k].frame, 7);
    EXPECT_EQ(calls[k].left(), 100 - 32);
    EXPECT_EQ(calls[k].top(), 75 - 32);
    EXPECT_EQ(calls[k].colour, 0xFFFFFFu);  // untinted, opaque, whatever the state
    EXPECT_EQ(calls[k].alpha, 1);
  }
}

// The lich lord's colours, given in slot order (body, feet, torso, legs,
// head, belt, eyes, hands), tint the layers drawn in that order.
TEST_F(CharacterDrawing, TheColourFormBlendsEachLayerWithItsSlotsColour) {
  engine::scr_initialize_character_sprites_color(layers, 16777215, 32768, 32768, 32768, 32768,
                                                 engine::make_color_rgb(255, 32, 32), 16777215,
                                                 16777215);
  const double colours[8] = {16777215, 32768, 32768, 32768, 32768, 2105599, 16777215, 16777215};
  engine::draw_set_alpha(0.3);
  engine::scr_draw_character_color(layers, 100, 75, 1, 2, 9);  // frame 9 of 8 is frame 1
  const auto coloured = drawn();
  ASSERT_EQ(coloured.size(), 8u);
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(coloured[k].sprite, 10 + k);
    EXPECT_EQ(coloured[k].frame, 1);
    EXPECT_EQ(coloured[k].colour, static_cast<engine::Colour>(colours[k]));
    EXPECT_EQ(coloured[k].alpha, 1);
  }
  // White is the plain draw exactly.
  renderer->clear_calls();
  for (var* c : layers.colours) *c = variant(16777215);
  engine::scr_draw_character_color(layers, 100, 75, 2, 2, 3);
  const auto white = drawn();
  renderer->clear_calls();
  engine::scr_draw_character(layers, 100, 75, 2, 2, 3);
  const auto plain = drawn();
  ASSERT_EQ(white.size(), plain.size());
  for (std::size_t k = 0; k < plain.size(); ++k) {
    EXPECT_EQ(white[k].sprite, plain[k].sprite);
    EXPECT_EQ(white[k].frame, plain[k].frame);
    EXPECT_EQ(white[k].colour, plain[k].colour);
    EXPECT_EQ(white[k].left(), plain[k].left());
  }
}

TEST_F(CharacterDrawing, TheNumberedFormDrawsTheCurrentInstancesLayers) {
  auto& player = construct<engine::OBJ_obj_player>(100100);
  for (int k = 0; k < 8; ++k) {
    var* table[] = {&player.ani_body, &player.ani_feet, &player.ani_torso, &player.ani_legs,
                    &player.ani_head, &player.ani_belt, &player.ani_eyes,  &player.ani_hands};
    table[k]->at(1, 2) = variant(10 + k);
  }
  engine::script_arguments args{};
  args[0] = variant(40);
  args[1] = variant(50);
  args[2] = variant(1);
  args[3] = variant(2);
  args[4] = variant(5);
  {
    engine::CurrentScope scope(&player);
    engine::script_execute(1, args);
  }
  const auto calls = drawn();
  ASSERT_EQ(calls.size(), 8u);
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(calls[k].sprite, 10 + k);
    EXPECT_EQ(calls[k].frame, 5);
    EXPECT_EQ(calls[k].left(), 40 - 32);
  }
}

TEST_F(AppearanceTest, InsideTheViewWhenTheSquareMeetsIt) {
  engine::View& v = engine::view(0);
  v.xview = 100;
  v.yview = 50;
  v.wview = 500;
  v.hview = 400;
  struct At {
    double x, y;
  };
  const struct {
    const char* what;
    double size;
    At at;
    double inside;
  } cases[] = {
      {"well inside", 128, {300, 200}, 1},
      {"left edge touching", 128, {100 - 64, 200}, 1},
      {"left, half a pixel off", 128, {100 - 64.5, 200}, 0},
      {"right edge touching", 128, {600 + 64, 200}, 1},
      {"right, half a pixel off", 128, {600 + 64.5, 200}, 0},
      {"top edge touching", 128, {300, 50 - 64}, 1},
      {"above", 128, {300, 50 - 64.5}, 0},
      {"bottom edge touching", 128, {300, 450 + 64}, 1},
      {"below", 128, {300, 450 + 64.5}, 0},
      {"a smaller square", 64, {100 - 33, 200}, 0},
      {"corner contact", 128, {100 - 64, 50 - 64}, 1},
  };
  for (const auto& c : cases) {
    const At& self = c.at;
    EXPECT_EQ(engine::scr_drawing_is_inside_view(self, c.size).real(), c.inside) << c.what;
  }
}

}  // namespace
