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
         // The crack is stroked after the pebbles, so it runs over any that lie in its way; its
         // course is fixed while the pebbles vary with the generator.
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
         // wet stone round it, then still water that mirrors a little light
         glow(cr, 16, 17, 14, rgb(22, 26, 38), 0.45);
         cairo_move_to(cr, 5, 17);
         cairo_curve_to(cr, 6, 11, 14, 10, 19, 11.5);
         cairo_curve_to(cr, 25, 12, 28, 15, 27, 19);
         cairo_curve_to(cr, 26, 23, 18, 24, 13, 22.5);
         // The last curve ends at the starting point (5, 17), so closing the path adds no visible
         // straight edge.
         cairo_curve_to(cr, 8, 22, 5, 20, 5, 17);
         cairo_close_path(cr);
         cairo_pattern_t* water = cairo_pattern_create_linear(0, 10, 0, 24);
         // Both stops are partly transparent, so the ground and the dark glow beneath show through
         // the water.
         cairo_pattern_add_color_stop_rgba(water, 0, 58 / 255.0, 74 / 255.0, 98 / 255.0, 0.8);
         cairo_pattern_add_color_stop_rgba(water, 1, 26 / 255.0, 32 / 255.0, 48 / 255.0, 0.85);
         cairo_set_source(cr, water);
         cairo_fill(cr);
         // The context holds its own reference to the pattern after cairo_set_source, so ours is
         // released here; without this each draw would leak one.
         cairo_pattern_destroy(water);
         ellipse(cr, 14, 14.5, 4.5, 1.0);
         set(cr, rgb(160, 180, 210), 0.45);
         cairo_fill(cr);
       }},
  };
  return table;
}

}  // namespace art::tiles::props
