// Reeds and cattails at the water.
#include "tools/art/props/prop_sets.h"

#include "tools/art/props/prop_drawing.h"

#include <cmath>

namespace art::tiles::props {

// Returns one lazily built table of two plants, each painted as a dark water patch, then random
// blades, then any cattail heads on top.
const PropSet& reed_1() {
  static const PropSet table = {
      {"reeds",
       [](cairo_t* cr, Rng& r) {
         ellipse(cr, 16, 26, 10, 3);
         set(cr, pal::water_dark, 0.5);
         cairo_fill(cr);
         blades(cr, r, 16, 26, 12, 22, rgb(120, 170, 70));
       }},
      {"cattails",
       [](cairo_t* cr, Rng& r) {
         ellipse(cr, 16, 27, 10, 3);
         set(cr, pal::water_dark, 0.5);
         cairo_fill(cr);
         blades(cr, r, 16, 27, 8, 18, rgb(120, 170, 70));
         for (auto [x, y] : {std::pair{11.0, 8.0}, std::pair{18.0, 5.0}, std::pair{23.0, 10.0}}) {
           set(cr, rgb(90, 120, 50));
           cairo_set_line_width(cr, 1);
           cairo_move_to(cr, x, y);
           // Stems lean towards x 16 at the foot: a head at x 11 stands on 12.5, one at 23 on
           // 20.9.
           cairo_line_to(cr, x + (16 - x) * 0.3, 26);
           cairo_stroke(cr);
           // Painted after the stem, the head hides its upper 7 units.
           rounded_rect(cr, x - 1.6, y, 3.2, 7, 1.6);
           fill_outlined(cr, rgb(130, 80, 44), rgb(60, 36, 20), 0.8);
         }
       }},
  };
  return table;
}

}  // namespace art::tiles::props
