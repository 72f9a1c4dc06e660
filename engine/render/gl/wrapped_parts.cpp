#include "engine/render/gl/wrapped_parts.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A stretch of one side of the source, from a to b (a < b), that shows the
// picture from texel `local` on.
struct Stretch {
  double a, b, local;
};

// The stretches of the source from `start` over `span` texels (either
// direction) that fall on the picture of `size` texels repeating every
// `period`; false when there are too many.
bool showing_stretches(double start, double span, int size, int period, std::vector<Stretch>& out) {
  out.clear();
  const double low = std::min(start, start + span), high = std::max(start, start + span);
  if (!std::isfinite(low) || !std::isfinite(high)) return false;
  for (double a = low; a < high;) {
    const double repeat = std::floor(a / period) * period;
    const double local = a - repeat;
    if (local < size) {
      const double b = std::min(high, repeat + size);
      if (static_cast<int>(out.size()) == max_pieces_a_side) return false;
      out.push_back({a, b, local});
      a = b;
    } else {
      a = std::min(high, repeat + period);  // padding: nothing shows
    }
  }
  return true;
}

Point2 lerp(const Point2& from, const Point2& to, double f) {
  if (f == 0) return from;
  if (f == 1) return to;
  return {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f};
}

// The point of the quad at fraction fs along its source's width and ft
// along its height.
Point2 at(const TexturedQuad& q, double fs, double ft) {
  return lerp(lerp(q.corner[0], q.corner[1], fs), lerp(q.corner[3], q.corner[2], fs), ft);
}

}  // namespace

TexturedQuad cut_to(const TexturedQuad& q, double left, double top, double right, double bottom) {
  const double fl = (left - q.src_left) / q.src_width, fr = (right - q.src_left) / q.src_width;
  const double ft = (top - q.src_top) / q.src_height, fb = (bottom - q.src_top) / q.src_height;
  TexturedQuad part;
  part.corner[0] = at(q, fl, ft);
  part.corner[1] = at(q, fr, ft);
  part.corner[2] = at(q, fr, fb);
  part.corner[3] = at(q, fl, fb);
  part.src_left = left;
  part.src_top = top;
  part.src_width = right - left;
  part.src_height = bottom - top;
  return part;
}

bool inside_picture(const TexturedQuad& q, const RepeatingPicture& p) {
  const double right = q.src_left + q.src_width, bottom = q.src_top + q.src_height;
  return std::min(q.src_left, right) >= 0 && std::max(q.src_left, right) <= p.width &&
         std::min(q.src_top, bottom) >= 0 && std::max(q.src_top, bottom) <= p.height;
}

void wrapped_pieces(const TexturedQuad& q, const RepeatingPicture& p,
                    std::vector<TexturedQuad>& pieces) {
  pieces.clear();
  if (q.src_width == 0 || q.src_height == 0) return;
  static std::vector<Stretch> columns, rows;
  if (!showing_stretches(q.src_left, q.src_width, p.width, p.pot_width, columns) ||
      !showing_stretches(q.src_top, q.src_height, p.height, p.pot_height, rows))
    return;
  for (const Stretch& row : rows)
    for (const Stretch& column : columns) {
      TexturedQuad piece = cut_to(q, column.a, row.a, column.b, row.b);
      piece.src_left = column.local;
      piece.src_top = row.local;
      pieces.push_back(piece);
    }
}

}  // namespace engine
