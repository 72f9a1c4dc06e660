/*
 * Draws a bar as up to three pieces, left to right, by turning each piece's width into a share of
 * the bar's length and comparing the ratio with where the shares end. Drawing stops at the piece
 * in which the ratio falls.
 */
#include "appearance/overlays/status_bars.h"

namespace engine {

namespace {
constexpr double strip_height = 11;
constexpr double strip_above_line = 5;
constexpr Colour white = 0xFFFFFF;
}  // namespace

void draw_status_bar(const BarPieces& pieces, double x, double y, double bar_length, double offset,
                     double ratio, double alpha) {
  if (!drawing_is_shown()) return;  // a bar leaves no state
  const int left = static_cast<int>(pieces.left), middle = static_cast<int>(pieces.middle),
            right = static_cast<int>(pieces.right);
  const double start = x - bar_length / 2;
  const double line = y + offset, strip_top = line - strip_above_line;
  const double left_width = sprite_get_width(left), right_width = sprite_get_width(right);
  const double left_share = left_width / bar_length, right_share = right_width / bar_length;
  // The middle takes what the end pieces leave: a bar of 100 with ends 10 wide has shares 0.1, 0.8
  // and 0.1, so middle_end is 0.9.
  const double middle_share = 1 - left_share - right_share;
  const double middle_end = left_share + middle_share;
  if (ratio <= left_share) {
    draw_sprite_part_ext(left, 0, 0, 0, ratio * bar_length, strip_height, start, strip_top, 1, 1,
                         white, alpha);
    return;
  }
  draw_sprite_ext(left, 0, start, line, 1, 1, 0, white, alpha);
  // At ratio 0.5 that bar shows 40 pixels of middle; past 0.9 the middle stays at 80 and the right
  // piece adds the rest, 5 pixels at 0.95.
  const double middle_cover = ratio <= middle_end ? ratio - left_share : middle_share;
  draw_sprite_part_ext(middle, 0, 0, 0, bar_length * middle_cover, strip_height, start + left_width,
                       strip_top, 1, 1, white, alpha);
  if (ratio <= middle_end) return;
  draw_sprite_part_ext(right, 0, 0, 0, bar_length * (ratio - middle_end), strip_height,
                       x + bar_length / 2 - right_width, strip_top, 1, 1, white, alpha);
}

}  // namespace engine
