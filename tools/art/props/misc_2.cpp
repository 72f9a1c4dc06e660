// Dungeon furnishings: braziers, chains, banners.
#include "tools/art/props/prop_sets.h"

#include "tools/art/props/prop_drawing.h"

#include <cmath>

namespace art::tiles::props {

// Returns one lazily built table of fixed drawings; none of them uses the random source, so a
// variant's seed changes nothing here. Shapes are painted from back to front, with glow and floor
// shadow ahead of the solid parts.
const PropSet& misc_2() {
  static const PropSet table = {
      {"brazier",
       [](cairo_t* cr, Rng&) {
         glow(cr, 16, 12, 16, rgb(255, 150, 60), 0.5);
         contact_shadow(cr, 16, 28, 8, 2.5, 0.5);
         // The legs meet at (16, 18), which the bowl, spanning y 12 to 20, covers afterwards.
         cairo_move_to(cr, 11, 28);
         cairo_line_to(cr, 16, 18);
         cairo_line_to(cr, 21, 28);
         set(cr, rgb(40, 36, 40));
         cairo_set_line_width(cr, 1.6);
         cairo_stroke(cr);
         ellipse(cr, 16, 16, 9, 4);
         fill_lit(cr, rgb(110, 104, 110), rgb(40, 36, 40), rgb(20, 16, 20), 7, 12, 25, 20, 1.0);
         // Each flame is 6 wide at y 15 and h tall, its right curve mirroring the left. The middle
         // one, h = 13, peaks at y 2.
         for (auto [x, h] : {std::pair{12.0, 9.0}, std::pair{16.0, 13.0}, std::pair{20.0, 8.0}}) {
           cairo_move_to(cr, x - 3, 15);
           cairo_curve_to(cr, x - 3, 15 - h * 0.5, x, 15 - h * 0.7, x, 15 - h);
           cairo_curve_to(cr, x, 15 - h * 0.7, x + 3, 15 - h * 0.5, x + 3, 15);
           cairo_close_path(cr);
           fill_lit(cr, rgb(255, 240, 150), rgb(240, 90, 20), rgb(160, 40, 10), 0, 15 - h, 0, 15,
                    0);
         }
       }},
      {"chains",
       [](cairo_t* cr, Rng&) {
         for (int k = 0; k < 7; ++k) {
           // The links step right and sag along a sine: k = 0 lands on (5, 10), k = 6 on about
           // (25.4, 16.5).
           double x = 5 + k * 3.4, y = 10 + std::sin(k * 0.9) * 4 + k * 1.6;
           // Odd links lie flat and even ones stand upright, so they seem to interlock.
           ellipse(cr, x, y, k % 2 ? 2.6 : 1.4, k % 2 ? 1.4 : 2.4);
           set(cr, rgb(40, 24, 20));
           cairo_set_line_width(cr, 1.8);
           // Preserving the path lets the thinner stroke retrace it, leaving a dark rim of 0.45 on
           // either side.
           cairo_stroke_preserve(cr);
           set(cr, rgb(160, 96, 60));
           cairo_set_line_width(cr, 0.9);
           cairo_stroke(cr);
         }
       }},
      {"banner",
       [](cairo_t* cr, Rng&) {
         contact_shadow(cr, 16, 29, 6, 2, 0.5);
         cairo_rectangle(cr, 7, 3, 2, 26);
         fill_outlined(cr, pal::wood, rgb(40, 24, 16), 0.8);
         cairo_move_to(cr, 9, 5);
         cairo_line_to(cr, 26, 5);
         cairo_line_to(cr, 25, 20);
         cairo_line_to(cr, 22, 17);
         cairo_line_to(cr, 19, 22);
         cairo_line_to(cr, 16, 18);
         cairo_line_to(cr, 9, 21);
         cairo_close_path(cr);
         fill_lit(cr, rgb(170, 30, 40), rgb(80, 10, 20), rgb(40, 6, 10), 9, 5, 26, 22, 1.0);
         skull(cr, 17, 11, 3);
       }},
  };
  return table;
}

}  // namespace art::tiles::props
