// A fixture room drawn with the game's own art through the appearance
// scripts and the OpenGL renderer: a wizard, a skeleton and the lich lord,
// each with its team mark, bars and count as their draw events order them,
// and a parchment scroll. Writes what the window shows to a PNG.
//   appearance_scene <output.png>
// Carries its resource block like the game; starts its own Xvfb.

#include "appearance/character/character_drawing.h"
#include "appearance/character/character_sprites.h"
#include "appearance/overlays/status_bars.h"
#include "appearance/overlays/team_mark.h"
#include "appearance/overlays/unit_count.h"
#include "appearance/scroll/scroll.h"
#include "appearance/tables/character_tables.h"
#include "engine/draw/draw.h"
#include "engine/platform/platform.h"
#include "runtime/objects.h"
#include "runtime/objects/obj_lichlord.h"
#include "runtime/objects/obj_player.h"
#include "runtime/objects/obj_room_menu_scroll.h"
#include "runtime/objects/obj_skeleton.h"
#include "tests/support/scene_shot.h"

namespace {

using engine::variant;

template <class Object>
Object& place(int id, int x, int y) {
  return *static_cast<Object*>(engine::instance_create_id(x, y, Object::object, id));
}

// What a character's draw event draws, in its order: mark, layers 25 pixels
// above the feet, bars, count.
template <bool coloured = false, class Character>
void draw_character(Character& self, int row, int facing, double frame) {
  engine::scr_draw_team(self, 1);
  if constexpr (coloured)
    engine::scr_draw_character_color(self, self.x.get(), self.y - 25, row, facing, frame);
  else
    engine::scr_draw_character(self, self.x.get(), self.y - 25, row, facing, frame);
  engine::scr_draw_health(self, 32, 20, 1);
}

void ground() {
  for (int y = 0; y < 500; y += 32)
    for (int x = 0; x < 500; x += 32) engine::draw_background_part(0, 96, 96, 32, 32, x, y);
  for (int x = 0; x < 500; x += 32) engine::draw_background_part(1, 96, 96, 32, 32, x, 352);
}

void scene() {
  engine::Renderer& r = engine::platform().renderer();
  r.begin_view(0, 0, 500, 500, 0, 0, 500, 500);
  r.clear(engine::make_color_rgb(64, 64, 64));
  ground();

  struct {
    engine::var a, sprite_max;
  } maker;
  engine::build_character_tables(maker, engine::ENGINE_global_instance());
  constexpr int spellcast = 0, walk = 1, stand = 2, down = 1, left = 2;

  auto& wizard = place<engine::OBJ_obj_player>(100001, 110, 300);
  engine::scr_initialize_character_sprites(wizard, "bodymalewhite", "shoes", "robe", "robepants",
                                           "hood", "beltrope");
  wizard.team = variant(0);
  wizard.health_current = variant(400);
  wizard.health_maximum = variant(500);
  wizard.mana_current = variant(250);
  wizard.mana_maximum = variant(500);
  draw_character(wizard, walk, down, 3);
  engine::scr_draw_mana(wizard, 32, 32);
  engine::scr_draw_unit_control_count(wizard, 18, 14, 2, 5);

  auto& skeleton = place<engine::OBJ_obj_skeleton>(100002, 250, 300);
  engine::scr_initialize_character_sprites(skeleton, "bodyskeleton");
  skeleton.team = variant(1);
  skeleton.health_current = variant(150);
  skeleton.health_maximum = variant(300);
  draw_character(skeleton, stand, left, 0);

  auto& lich = place<engine::OBJ_obj_lichlord>(100003, 390, 300);
  engine::scr_initialize_character_sprites(lich, "bodyskeleton", "shoes", "robe", "robepants",
                                           "hood", "beltrope", "", "redgloweyes");
  engine::scr_initialize_character_sprites_color(lich, 16777215, 32768, 32768, 32768, 32768,
                                                 engine::make_color_rgb(255, 32, 32), 16777215,
                                                 16777215);
  lich.team = variant(1);
  lich.health_current = variant(6000);
  lich.health_maximum = variant(6000);
  draw_character<true>(lich, spellcast, down, 3);
  engine::scr_draw_unit_control_count(lich, 18, 14, 1, 3);

  auto& menu = place<engine::OBJ_obj_room_menu_scroll>(100004, 0, 0);
  engine::scr_draw_scroll(menu, 60, 50, 440, 170);
  engine::draw_set_color(0);
  engine::draw_text(80, 70, "A parchment frame round any rectangle");
  engine::draw_set_color(0xFFFFFF);
}

}  // namespace

int main(int argc, char** argv) {
  return tamberlow_test::shoot_scene("appearance_scene", argc, argv, [] {
    engine::event_system_initialize();
    scene();
    engine::game_ending();
  });
}
