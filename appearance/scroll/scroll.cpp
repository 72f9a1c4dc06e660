/*
 * Builds the frame from nine draws whose order matters: corners first, then the centre, then the
 * edges, so that later pieces lie over earlier ones.
 */
#include "appearance/scroll/scroll.h"

namespace engine {

namespace {
int piece(sprite_id id) { return static_cast<int>(id); }
}  // namespace

void draw_scroll_frame(int left, int top, int right, int bottom, int thickness_x, int thickness_y) {
  const double across = right - left, down = bottom - top;
  draw_sprite(piece(sprite_id::spr_scroll_1_1), 0, left, top);
  draw_sprite(piece(sprite_id::spr_scroll_1_3), 0, right, top);
  draw_sprite(piece(sprite_id::spr_scroll_3_1), 0, left, bottom);
  draw_sprite(piece(sprite_id::spr_scroll_3_3), 0, right, bottom);
  draw_sprite_part(piece(sprite_id::spr_scroll_2_2), 0, 0, 0, across, down, left, top);
  // The left and top edges start one thickness outside the rectangle, the right and bottom ones on
  // its border: with left 10, right 110 and thickness_x 8, the sides cover 2 to 10 and 110 to 118.
  draw_sprite_part(piece(sprite_id::spr_scroll_2_1), 0, 0, 0, thickness_x, down, left - thickness_x,
                   top);
  draw_sprite_part(piece(sprite_id::spr_scroll_1_2), 0, 0, 0, across, thickness_y, left,
                   top - thickness_y);
  draw_sprite_part(piece(sprite_id::spr_scroll_2_3), 0, 0, 0, thickness_x, down, right, top);
  draw_sprite_part(piece(sprite_id::spr_scroll_3_2), 0, 0, 0, across, thickness_y, left, bottom);
}

}  // namespace engine
