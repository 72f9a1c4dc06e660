// Odds and ends of the outdoors and the caves.
#include "tools/art/props/prop_sets.h"

#include "tools/art/props/prop_drawing.h"

#include <cmath>

namespace art::tiles::props {

// Builds the table for this set on the first call, because it is a function-local static, and
// hands out a reference to that same map on later calls. Each entry pairs a piece name with a
// lambda that paints straight onto the cairo context in cell coordinates. Later shapes cover
// earlier ones, so the order of calls inside a lambda is the depth order of the picture. The
// pebbles use the random source; the other pieces come out at fixed coordinates.
const PropSet& misc_1() {
  static const PropSet table = {
      {"stump",
       [](cairo_t* cr, Rng&) {
         contact_shadow(cr, 18, 25, 12, 4, 0.45);
         cairo_rectangle(cr, 7, 14, 18, 10);
         // Both gradient points have y 0, so the trunk shades purely from left to right.
         fill_lit(cr, pal::wood, pal::wood_dark, rgb(50, 30, 20), 7, 0, 25, 0, 1.0);
         // This ellipse spans x 7 to 25, just like the trunk, and rounds off its square bottom
         // edge at y 24. The next one does the same for the top at y 14.
         ellipse(cr, 16, 24, 9, 3);
         fill_outlined(cr, pal::wood, rgb(50, 30, 20), 1.0);
         ellipse(cr, 16, 14, 9, 4.5);
         fill_outlined(cr, rgb(214, 176, 120), rgb(50, 30, 20), 1.0);
         // Half height keeps the rings in the perspective of the 9 by 4.5 top: k = 6 gives a 6 by
         // 3 ring.
         for (double k : {6.0, 3.5, 1.5}) {
           ellipse(cr, 16, 14, k, k * 0.5);
           set(cr, rgb(150, 110, 70), 0.8);
           cairo_set_line_width(cr, 0.7);
           cairo_stroke(cr);
         }
       }},
      {"log",
       [](cairo_t* cr, Rng&) {
         contact_shadow(cr, 17, 22, 15, 3.5, 0.45);
         rounded_rect(cr, 3, 11, 26, 10, 5);
         fill_lit(cr, pal::wood_light, pal::wood_dark, rgb(50, 30, 20), 0, 11, 0, 21, 1.0);
         // The cut end reaches x 26 + 3 = 29 and spans y 11 to 21, matching the log's right end
         // exactly.
         ellipse(cr, 26, 16, 3, 5);
         fill_outlined(cr, rgb(214, 176, 120), rgb(50, 30, 20), 0.9);
         ellipse(cr, 12, 12, 6, 1.8);
         set(cr, pal::leaf);
         cairo_fill(cr);
       }},
      {"sign",
       [](cairo_t* cr, Rng&) {
         contact_shadow(cr, 16, 28, 6, 2, 0.45);
         cairo_rectangle(cr, 14.5, 12, 3, 16);
         fill_outlined(cr, pal::wood, rgb(50, 30, 20), 0.9);
         box(cr, 5, 5, 22, 10, pal::wood_light, pal::wood, rgb(50, 30, 20), 1.5);
         set(cr, rgb(70, 44, 28), 0.8);
         cairo_set_line_width(cr, 0.9);
         cairo_move_to(cr, 8, 9);
         cairo_line_to(cr, 22, 9);
         cairo_move_to(cr, 8, 12);
         cairo_line_to(cr, 18, 12);
         cairo_stroke(cr);
       }},
      {"stones",
       [](cairo_t* cr, Rng&) {
         stone(cr, 10, 12, 5, 3.5, pal::stone_light, pal::stone, pal::stone_line);
         stone(cr, 22, 15, 4.5, 3, pal::stone_light, pal::stone, pal::stone_line);
         stone(cr, 14, 23, 5.5, 3.5, pal::stone_light, pal::stone, pal::stone_line);
       }},
      {"bones",
       [](cairo_t* cr, Rng&) {
         bone(cr, 6, 24, 16, 20);
         bone(cr, 18, 26, 27, 22);
         skull(cr, 14, 12, 5);
       }},
      {"pebbles",
       [](cairo_t* cr, Rng& r) {
         // Centres stay 5 units off the cell's edge, so even a stone of radius 2.5, with its
         // shadow shifted to the right, ends before x 31.
         for (int k = 0; k < 8; ++k)
           stone(cr, r.range(5, 27), r.range(5, 27), r.range(1.3, 2.5), r.range(1, 2),
                 rgb(220, 214, 200), pal::stone, pal::stone_line);
       }},
      {"lantern",
       [](cairo_t* cr, Rng&) {
         // The glow goes first so that it lies behind the lantern instead of washing over it.
         glow(cr, 16, 16, 15, rgb(255, 200, 100), 0.45);
         contact_shadow(cr, 16, 27, 6, 2, 0.45);
         box(cr, 11, 12, 10, 14, rgb(255, 230, 150), rgb(230, 150, 60), rgb(40, 30, 30), 1);
         set(cr, rgb(40, 36, 40));
         cairo_set_line_width(cr, 1.4);
         // The bars cross at (16, 19), the middle of the 10 by 14 box that starts at (11, 12).
         cairo_move_to(cr, 16, 12);
         cairo_line_to(cr, 16, 26);
         cairo_move_to(cr, 11, 19);
         cairo_line_to(cr, 21, 19);
         cairo_stroke(cr);
         cairo_move_to(cr, 10, 12);
         cairo_line_to(cr, 16, 7);
         cairo_line_to(cr, 22, 12);
         cairo_close_path(cr);
         fill_outlined(cr, rgb(70, 66, 70), rgb(30, 26, 30), 0.9);
         cairo_arc(cr, 16, 5.5, 1.8, 0, 2 * M_PI);
         set(cr, rgb(30, 26, 30));
         cairo_set_line_width(cr, 1);
         cairo_stroke(cr);
       }},
      {"crack",
       [](cairo_t* cr, Rng&) {
         cairo_move_to(cr, 3, 10);
         cairo_line_to(cr, 11, 14);
         cairo_line_to(cr, 14, 11);
         cairo_line_to(cr, 20, 19);
         cairo_line_to(cr, 29, 22);
         // Going back to (14, 11) starts a side branch at a corner of the main crack. Both belong
         // to one path and one stroke, so the translucent colour does not double where they meet.
         cairo_move_to(cr, 14, 11);
         cairo_line_to(cr, 17, 5);
         set(cr, rgb(30, 22, 18), 0.85);
         cairo_set_line_width(cr, 1.6);
         cairo_stroke(cr);
       }},
  };
  return table;
}

}  // namespace art::tiles::props
