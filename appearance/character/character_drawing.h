// Drawing a character's eight layers, the view test that lets monsters off
// the screen skip their whole draw event, and drawing at whole pixels.
#pragma once

#include <array>

#include "appearance/character/layers.h"
#include "engine/draw/draw.h"
#include "engine/math/numbers.h"
#include "engine/room/room.h"
#include "engine/value/var.h"

namespace engine {

// scr_draw_character(x, y, row, direction, frame): every layer, body first,
// at (x, y) with one frame; row, direction, frame and each table entry are
// truncated to whole numbers. Each draw takes the frame modulo its own
// sprite's frame count; spr_empty shows nothing. Drawing leaves no state,
// so where nothing shows there is nothing to do.
template <class Self>
variant scr_draw_character(Self& self, const variant& x, const variant& y, const variant& row,
                           const variant& direction, const variant& frame) {
  if (!drawing_is_shown()) return 0;
  const int r = row.to_int(), d = direction.to_int();
  const double f = frame.to_int();
  int sprites[layer_count];
  int k = 0;
  for (const var* table : layer_tables(self)) sprites[k++] = table->get(r, d).to_int();
  draw_sprites(sprites, layer_count, f, x.real(), y.real());
  return 0;
}

// scr_draw_character_color: the same, each layer blended with its slot's
// colour, fully opaque.
template <class Self>
variant scr_draw_character_color(Self& self, const variant& x, const variant& y, const variant& row,
                                 const variant& direction, const variant& frame) {
  if (!drawing_is_shown()) return 0;
  const int r = row.to_int(), d = direction.to_int();
  const double f = frame.to_int();
  const std::array<var*, layer_count> tables = layer_tables(self);
  const std::array<var*, layer_count> colours = layer_colours(self);
  for (int k = 0; k < layer_count; ++k) {
    const Colour colour = static_cast<Colour>(colours[k]->to_int());
    draw_sprite_ext(tables[k]->get(r, d).to_int(), f, x.real(), y.real(), 1, 1, 0, colour, 1);
  }
  return 0;
}

// scr_drawing_is_inside_view(size): 1 when the square of side `size` centred
// on the caller meets view 0 (touching edges count), else 0.
template <class Self>
variant scr_drawing_is_inside_view(const Self& self, const variant& size) {
  const double h = size.real() / 2;
  const View& v = view(0);
  const bool inside = self.x + h >= v.xview && self.y + h >= v.yview &&
                      self.x - h <= v.xview + v.wview && self.y - h <= v.yview + v.hview;
  return inside ? 1 : 0;
}

// draw() with the caller at whole pixels (halves to the even neighbour),
// then its real position back, so the fractions stay for the step. The
// real position waits in the caller's x_saved and y_saved.
template <class Self, class Draw>
void draw_at_whole_pixels(Self& self, Draw&& draw) {
  self.x_saved = variant(self.x.get());
  self.y_saved = variant(self.y.get());
  self.x = round(self.x);
  self.y = round(self.y);
  draw();
  self.x = self.x_saved.real();
  self.y = self.y_saved.real();
}

}  // namespace engine
