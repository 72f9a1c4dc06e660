// Draws a fixture scene with the game's own pictures and fonts through the
// drawing operations and the OpenGL renderer, and writes what the window
// shows to a PNG, so the renderer's output can be looked at.
//   linux_scene <output.png>
// Carries its resource block like the game; starts its own Xvfb.
#include <map>
#include <string>

#include "engine/draw/draw.h"
#include "engine/platform/platform.h"
#include "tests/support/scene_shot.h"

namespace {

int sprite(const std::string& name) {
  static const std::map<std::string, int> ids = {
#define TAMBERLOW_SPRITE(id, name) {#name, id},
#include "runtime/sprite_index.def"
#undef TAMBERLOW_SPRITE
  };
  auto it = ids.find(name);
  return it == ids.end() ? -1 : it->second;
}

void character(double x, double y, int frame, const char* const* parts, int count) {
  for (int i = 0; i < count; ++i)
    engine::draw_sprite(sprite(std::string("spr_") + parts[i] + "_walk_down"), frame, x, y);
}

void scene() {
  engine::Renderer& r = engine::platform().renderer();
  r.begin_view(0, 0, 500, 500, 0, 0, 500, 500);
  r.clear(engine::make_color_rgb(192, 192, 192));
  // Ground: grass cells of the first tile set, a dirt path.
  for (int y = 0; y < 500; y += 32)
    for (int x = 0; x < 500; x += 32) engine::draw_background_part(0, 96, 96, 32, 32, x, y);
  for (int x = 0; x < 500; x += 32) engine::draw_background_part(1, 96, 96, 32, 32, x, 224);

  const char* wizard[] = {"bodymalewhite", "shoes", "robepants", "robe", "beltrope", "hood"};
  const char* skeleton[] = {"bodyskeleton", "redgloweyes"};
  for (int f = 0; f < 4; ++f) character(70 + f * 70, 200, f * 2, wizard, 6);
  character(380, 330, 1, skeleton, 2);

  // A glow added onto the ground, a half-transparent dialogue box.
  engine::draw_set_blend_mode(1);
  engine::draw_circle_color(380, 300, 40, engine::make_color_rgb(255, 60, 20), 0, false);
  engine::draw_set_blend_mode(0);
  engine::draw_set_color(0);
  engine::draw_set_alpha(0.5);
  engine::draw_rectangle(20, 380, 480, 480, false);
  engine::draw_set_alpha(1);
  engine::draw_set_color(0xFFFFFF);
  engine::draw_set_font(2);
  engine::draw_text_ext(30, 390,
                        "The dialogue font wraps its words at the box's width, line after line, "
                        "and keeps to the box.",
                        -1, 440);
  engine::draw_set_font(0);
  engine::draw_set_halign(1);
  engine::draw_text(250, 20, "Tamberlow's Quest:\nthe Staff of Orrimond");
  engine::draw_set_halign(0);
  engine::draw_set_font(1);
  engine::draw_text(10, 470, "fps is: 30");
  engine::draw_set_font(-1);
  engine::draw_text(300, 470, "EngineDefault");
}

}  // namespace

int main(int argc, char** argv) {
  return tamberlow_test::shoot_scene("linux_scene", argc, argv, &scene);
}
