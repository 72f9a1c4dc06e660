// The parchment frame of the menus and the help markers: nine pieces round
// an inner rectangle. The corners sit by their origins on the rectangle's
// corners; the centre and the four edges are rectangles cut from their
// piece's top-left corner (repeating it past its size) and cover the corners
// where they overlap.
#pragma once

#include "engine/draw/draw.h"
#include "engine/math/numbers.h"
#include "engine/value/var.h"
#include "runtime/sprite_ids.h"

namespace engine {

// Draws the frame round (left, top)-(right, bottom), whole pixels; the edge
// thickness is the left-edge piece's width (left and right) and height (top
// and bottom).
void draw_scroll_frame(int left, int top, int right, int bottom, int thickness_x, int thickness_y);

// scr_draw_scroll(left, top, right, bottom): rounds the rectangle (halves to
// even) into the caller's x_s, y_s, x_e, y_e, keeps the edge thickness in its
// width and height, and draws the frame.
template <class Self>
variant scr_draw_scroll(Self& self, const variant& left, const variant& top, const variant& right,
                        const variant& bottom) {
  self.x_s = variant(round(left.real()));
  self.y_s = variant(round(top.real()));
  self.x_e = variant(round(right.real()));
  self.y_e = variant(round(bottom.real()));
  const int edge = static_cast<int>(sprite_id::spr_scroll_2_1);
  self.width = variant(sprite_get_width(edge));
  self.height = variant(sprite_get_height(edge));
  draw_scroll_frame(self.x_s.to_int(), self.y_s.to_int(), self.x_e.to_int(), self.y_e.to_int(),
                    self.width.to_int(), self.height.to_int());
  return 0;
}

}  // namespace engine
