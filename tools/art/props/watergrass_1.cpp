// Water grass: a lily pad, and the reed rims along the water.
#include "tools/art/props/prop_sets.h"

#include "tools/art/props/prop_drawing.h"
#include "tools/art/tile_shape.h"

#include <cmath>
#include <string>

namespace art::tiles::props {
namespace {

// Water-grass rims: clumps of reeds at the water's side of the cell (the
// named side, or the named corner), each clump its own height and lean, with
// gaps between, some with a cattail; variants ("#k") put them elsewhere.
void reed_clump(cairo_t* cr, Rng& rng, double x, double y, double tall) {
  contact_shadow(cr, x + 1, y + 0.5, 4.5, 1.8, 0.3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  int blades = 4 + rng.below(4);
  for (int k = 0; k < blades; ++k) {
    double bx = x + rng.range(-3, 3), lean = rng.range(-3.5, 3.5) + (bx - x) * 0.5;
    double h = tall * rng.range(0.55, 1.0);
    cairo_move_to(cr, bx, y);
    cairo_curve_to(cr, bx, y - h * 0.5, bx + lean * 0.4, y - h * 0.85, bx + lean, y - h);
    set(cr, k % 3 == 0 ? rgb(70, 120, 50) : k % 3 == 1 ? rgb(104, 158, 66) : rgb(140, 180, 84));
    cairo_set_line_width(cr, rng.range(0.9, 1.4));
    cairo_stroke(cr);
  }
  if (rng.uniform() < 0.45) {
    // a cattail on a stiff stem
    double cx = x + rng.range(-1.5, 1.5), top = y - tall - rng.range(0, 2);
    cairo_move_to(cr, cx, y);
    cairo_line_to(cr, cx + 0.5, top + 3);
    set(cr, rgb(96, 140, 60));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    rounded_rect(cr, cx - 1.1, top - 1, 2.2, 4.5, 1.1);
    fill_outlined(cr, rgb(130, 84, 48), rgb(70, 42, 26), 0.6);
  }
}

}  // namespace

void watergrass_rim(cairo_t* cr, const std::string& name) {
  Rng rng(seed_of(name));
  std::string sides =
      name.substr(4, name.find('#') == std::string::npos ? std::string::npos : name.find('#') - 4);
  Sides s = sides_of(sides);
  bool corner = sides.size() == 2;
  if (corner) {
    // one clump towards the corner, sometimes a second, smaller one
    double x = s.w ? rng.range(5, 9) : rng.range(23, 27),
           y = s.n ? rng.range(10, 13) : rng.range(25, 29);
    reed_clump(cr, rng, x, y, rng.range(8, 12));
    if (rng.uniform() < 0.5)
      reed_clump(cr, rng, x + (s.w ? 6 : -6), y + (s.n ? -3 : 1), rng.range(5, 8));
    return;
  }
  // two or three clumps along the side, never evenly spaced
  int clumps = 2 + rng.below(2);
  double along = rng.range(3, 8);
  for (int k = 0; k < clumps && along < 30; ++k) {
    double tall = rng.range(8, 13), off = rng.range(0, 3);
    if (s.s) reed_clump(cr, rng, along, 29 - off, tall);
    if (s.n) reed_clump(cr, rng, along, 11 + off, tall * 0.8);
    if (s.w) reed_clump(cr, rng, 4 + off, along + 2, tall);
    if (s.e) reed_clump(cr, rng, 28 - off, along + 2, tall);
    along += rng.range(9, 14);
  }
}

const PropSet& watergrass_1() {
  static const PropSet table = {
      {"lily",
       [](cairo_t* cr, Rng& r) {
         // two or three pads, each with its notch, one perhaps in flower
         int pads = 2 + r.below(2);
         double fx = 0, fy = 0;
         for (int k = 0; k < pads; ++k) {
           double rr = r.range(3.5, 5.5), x = r.range(10, 22), y = r.range(10, 22),
                  turn = r.range(0, 2 * M_PI);
           cairo_move_to(cr, x, y);
           cairo_arc(cr, x, y, rr, turn + 0.4, turn + 2 * M_PI - 0.1);
           cairo_close_path(cr);
           fill_lit(cr, rgb(120, 190, 80), rgb(50, 120, 50), rgb(24, 70, 30), x - rr, y - rr,
                    x + rr, y + rr, 0.9);
           if (k == 0) fx = x + 1, fy = y - 1;
         }
         if (r.uniform() < 0.6) flower(cr, fx, fy, rgb(250, 150, 190), 1.8);
       }},
  };
  return table;
}

}  // namespace art::tiles::props
