// Rectangles, lines, points and circles in the current colour and alpha.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/draw/draw.h"
#include "engine/draw/draw_context.h"

namespace engine {

using draw_detail::state;
using draw_detail::target;

void draw_rectangle(double x1, double y1, double x2, double y2, bool outline) {
  // Opposite corners may come in either order; the strips below rely on x1 <= x2 and y1 <= y2.
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  Renderer& r = target();
  const Colour c = state().colour;
  const double a = state().alpha;
  if (!outline) {
    r.draw_rectangle(x1, y1, x2, y2, c, a);
    return;
  }
  // Four one-pixel strips that never overlap, so a translucent outline has
  // even corners.
  r.draw_rectangle(x1, y1, x2, y1, c, a);
  // An outline one pixel high is the top strip alone; a second one would blend over it.
  if (y2 > y1) r.draw_rectangle(x1, y2, x2, y2, c, a);
  // The sides fill only the rows between top and bottom. From y 0 to 2 that is row 1; from 0 to 1
  // there is none.
  if (y2 - y1 >= 2) {
    r.draw_rectangle(x1, y1 + 1, x1, y2 - 1, c, a);
    if (x2 > x1) r.draw_rectangle(x2, y1 + 1, x2, y2 - 1, c, a);
  }
}

void draw_line(double x1, double y1, double x2, double y2) {
  target().draw_line(x1, y1, x2, y2, state().colour, state().alpha);
}

void draw_point(double x, double y) { target().draw_point(x, y, state().colour, state().alpha); }

void draw_circle_color(double x, double y, double radius, Colour inner, Colour outer,
                       bool outline) {
  // Written as a negation so that a NaN radius is turned away too.
  if (!(radius > 0)) return;
  Renderer& r = target();
  const double a = state().alpha;
  if (!outline) {
    r.draw_circle(x, y, radius, inner & 0xFFFFFFu, outer & 0xFFFFFFu, a);
    return;
  }
  // The rim alone, in the outer colour.
  constexpr int segments = 32;
  // Each chord spans 360 / 32 = 11.25 degrees and ends where the next begins, which closes the
  // rim. Sine is subtracted because y grows downward.
  for (int i = 0; i < segments; ++i) {
    const double t0 = 2 * std::numbers::pi * i / segments;
    const double t1 = 2 * std::numbers::pi * (i + 1) / segments;
    r.draw_line(x + radius * std::cos(t0), y - radius * std::sin(t0), x + radius * std::cos(t1),
                y - radius * std::sin(t1), outer & 0xFFFFFFu, a);
  }
}

}  // namespace engine
