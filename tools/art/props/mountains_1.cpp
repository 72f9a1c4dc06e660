// What stands at the foot of cave walls: stalagmites, rubble, crystals.
#include "tools/art/props/prop_sets.h"

#include "tools/art/props/prop_drawing.h"

#include <cmath>

namespace art::tiles::props {

// Returns one lazily built table of cave pieces, painted from back to front. The rubble takes its
// places and sizes from the random source, while the stalagmite and the crystal are fixed shapes.
const PropSet& mountains_1() {
  static const PropSet table = {
      {"stalagmite",
       [](cairo_t* cr, Rng&) {
         contact_shadow(cr, 18, 28, 9, 3, 0.45);
         cairo_move_to(cr, 8, 28);
         cairo_curve_to(cr, 12, 18, 14, 8, 16, 2);
         cairo_curve_to(cr, 18, 10, 21, 20, 25, 28);
         cairo_curve_to(cr, 19, 30, 13, 30, 8, 28);
         cairo_close_path(cr);
         fill_lit(cr, rgb(170, 160, 146), rgb(70, 62, 60), rgb(40, 34, 34), 10, 4, 24, 28, 1.0);
       }},
      {"rubble",
       [](cairo_t* cr, Rng& r) {
         // Stones are painted in loop order, so a later one may partly cover an earlier one.
         for (int k = 0; k < 6; ++k)
           stone(cr, r.range(6, 26), r.range(8, 26), r.range(2, 4.5), r.range(1.6, 3.2),
                 rgb(170, 160, 146), rgb(80, 72, 66), rgb(40, 34, 34));
       }},
      {"crystal",
       [](cairo_t* cr, Rng&) {
         glow(cr, 16, 18, 14, rgb(150, 210, 255), 0.4);
         const double spikes[][3] = {
             {10, 26, -3}, {16, 24, 0}, {22, 26, 3}, {13, 26, -1}, {19, 26, 1.5}};
         // Heights pair with spikes by index, and the loop bound of 5 must match both arrays. The
         // last two spikes stand between the first three and are painted over them.
         const double heights[] = {10, 18, 11, 14, 13};
         for (int k = 0; k < 5; ++k) {
           double x = spikes[k][0], y = spikes[k][1], l = spikes[k][2], h = heights[k];
           cairo_move_to(cr, x - 2.5, y);
           // Spike k = 1 has x 16, y 24, lean 0 and height 18: its tip is at (16, 6), its
           // shoulders at (14, 8) and (18, 8), its foot from 13.5 to 18.5.
           cairo_line_to(cr, x - 2 + l, y - h + 2);
           cairo_line_to(cr, x + l, y - h);
           cairo_line_to(cr, x + 2 + l, y - h + 2);
           cairo_line_to(cr, x + 2.5, y);
           cairo_close_path(cr);
           fill_lit(cr, rgb(230, 246, 255), rgb(90, 150, 220), rgb(30, 60, 120), x - 2, y - h,
                    x + 2, y, 0.8);
         }
       }},
  };
  return table;
}

}  // namespace art::tiles::props
