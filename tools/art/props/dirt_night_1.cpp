// Loose things on the chapter 2 cave floor.
#include "tools/art/props/prop_sets.h"

#include "tools/art/props/prop_drawing.h"

#include <cmath>

namespace art::tiles::props {

const PropSet& dirt_night_1() {
  static const PropSet table = {
      {"pebbles",
       [](cairo_t* cr, Rng& r) {
         for (int k = 0; k < 5; ++k)
           stone(cr, r.range(6, 26), r.range(6, 26), r.range(1.5, 3), r.range(1.2, 2.2),
                 pal::cave_light, pal::cave_dark, rgb(30, 30, 40));
         set(cr, rgb(26, 24, 32), 0.8);
         cairo_set_line_width(cr, 0.9);
         cairo_move_to(cr, 4, 24);
         cairo_line_to(cr, 12, 20);
         cairo_line_to(cr, 16, 23);
         cairo_line_to(cr, 25, 17);
         cairo_stroke(cr);
       }},
      {"bones",
       [](cairo_t* cr, Rng&) {
         bone(cr, 7, 20, 17, 24);
         bone(cr, 15, 10, 25, 14);
         skull(cr, 22, 22, 3.6);
       }},
      {"puddle",
       [](cairo_t* cr, Rng&) {
         ellipse(cr, 16, 17, 11, 6.5);
         set(cr, rgb(24, 28, 44), 0.85);
         cairo_fill(cr);
         ellipse(cr, 12, 15, 4, 1.3);
         set(cr, rgb(170, 190, 220), 0.6);
         cairo_fill(cr);
       }},
  };
  return table;
}

}  // namespace art::tiles::props
