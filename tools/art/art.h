// Shared types of the art generator: a sprite's picture description and the
// registry every family of pictures adds itself to.
#pragma once

#include <cairo.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace art {

struct Box {
  int left, top, right, bottom;  // inclusive, picture pixels
};

// One sprite: its frames side by side, the origin, the collision box. The
// draw function paints one frame in picture coordinates (0..width, 0..height).
struct SpriteArt {
  int frames = 1;
  int width = 1;
  int height = 1;
  int xorigin = 0;
  int yorigin = 0;
  std::optional<Box> box;  // unset: the union of all frames' visible pixels
  std::function<void(cairo_t*, int frame)> draw;
};

using SpriteBook = std::map<std::string, SpriteArt>;

void add_character_art(SpriteBook& book);
void add_monster_art(SpriteBook& book);
void add_effect_art(SpriteBook& book);
void add_interface_art(SpriteBook& book);
void add_help_art(SpriteBook& book);
void add_scenery_art(SpriteBook& book);

// A spell icon's picture (256 x 256) by sprite name, for the help pictures.
void draw_spell_icon(cairo_t* cr, const std::string& name);

}  // namespace art
