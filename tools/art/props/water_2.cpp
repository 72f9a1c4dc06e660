// Things on open water: ripples, stones, lilies.
#include "tools/art/props/prop_sets.h"

#include "tools/art/props/prop_drawing.h"

#include <cmath>

namespace art::tiles::props {

// Returns one lazily built table of fixed drawings, none of which uses the random source.
const PropSet& water_2() {
  static const PropSet table = {
      {"ripple",
       [](cairo_t* cr, Rng&) {
         // Rings fade as they widen: radii 4, 8 and 12 give opacities 0.75, 0.55 and 0.35. A
         // radius of 19 would already be invisible.
         for (double rr : {4.0, 8.0, 12.0}) {
           ellipse(cr, 16, 16, rr, rr * 0.55);
           set(cr, rgb(255, 255, 255), 0.95 - rr / 20);
           cairo_set_line_width(cr, 1.4);
           cairo_stroke(cr);
         }
       }},
      {"stones",
       [](cairo_t* cr, Rng&) {
         for (auto [x, y] : {std::pair{10.0, 12.0}, std::pair{22.0, 21.0}}) {
           // The foam is wider than the stone and sits 1 lower, so it shows at the sides and
           // below.
           ellipse(cr, x, y + 1, 7.5, 4.5);
           set(cr, pal::foam, 0.7);
           cairo_fill(cr);
           stone(cr, x, y, 6, 4, pal::stone_light, pal::stone_dark, pal::stone_line);
         }
       }},
      {"lily",
       [](cairo_t* cr, Rng&) {
         for (auto [x, y, rr] : {std::tuple{10.0, 11.0, 5.5}, std::tuple{22.0, 20.0, 6.0},
                                 std::tuple{12.0, 24.0, 3.5}}) {
           // Starting at the centre makes the arc a pie shape. The missing 0.6 radians, from -0.1
           // to 0.5, form the pad's notch on the right.
           cairo_move_to(cr, x, y);
           cairo_arc(cr, x, y, rr, 0.5, 2 * M_PI - 0.1);
           cairo_close_path(cr);
           fill_lit(cr, rgb(120, 190, 80), rgb(50, 120, 50), rgb(24, 70, 30), x - rr, y - rr,
                    x + rr, y + rr, 0.9);
         }
       }},
  };
  return table;
}

}  // namespace art::tiles::props
