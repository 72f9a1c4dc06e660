// The study's furniture seen from above.
#include "tools/art/props/prop_sets.h"

#include "tools/art/props/prop_drawing.h"

#include <cmath>

namespace art::tiles::props {

const PropSet& furniture_1() {
  static const PropSet table = {
      {"chair",
       [](cairo_t* cr, Rng&) {
         drop_shadow_rect(cr, 8, 8, 16, 18);
         box(cr, 8, 11, 16, 14, pal::wood_light, pal::wood, rgb(40, 24, 16));
         // The back ends at y 11, where the seat begins, and is drawn second so that its outline
         // wins along the shared edge.
         box(cr, 8, 6, 16, 5, pal::wood, pal::wood_dark, rgb(40, 24, 16));
       }},
      {"table",
       [](cairo_t* cr, Rng&) {
         ellipse(cr, 18, 18, 13, 12);
         set(cr, rgb(10, 6, 10), 0.35);
         cairo_fill(cr);
         cairo_arc(cr, 16, 16, 12, 0, 2 * M_PI);
         fill_lit(cr, pal::wood_light, pal::wood_dark, rgb(40, 24, 16), 6, 6, 26, 26, 1.1);
         cairo_arc(cr, 16, 16, 9, 0, 2 * M_PI);
         set(cr, rgb(255, 220, 170), 0.2);
         cairo_set_line_width(cr, 1);
         cairo_stroke(cr);
       }},
      {"bookcase",
       [](cairo_t* cr, Rng& r) {
         drop_shadow_rect(cr, 2, 6, 28, 20);
         box(cr, 2, 6, 28, 20, pal::wood, pal::wood_dark, rgb(40, 24, 16));
         for (double x = 4; x < 28;) {
           // The width is drawn before the colour, two draws for each book. With a step from 2.5
           // to just under 4, the row takes seven to ten books, so the number of draws depends on
           // the widths.
           double w = r.range(2, 3.5);
           cairo_rectangle(cr, x, 8, w, 8);
           fill_outlined(cr, mix(rgb(150, 40, 40), rgb(50, 90, 150), r.uniform()), rgb(30, 20, 20),
                         0.5);
           x += w + 0.5;
         }
       }},
      {"candles",
       [](cairo_t* cr, Rng&) {
         // The glow goes down first so that the stand and candles stay crisp on top of it.
         glow(cr, 16, 10, 15, rgb(255, 210, 120), 0.45);
         contact_shadow(cr, 16, 27, 7, 2, 0.45);
         set(cr, pal::gold_dark);
         cairo_set_line_width(cr, 1.6);
         cairo_move_to(cr, 16, 27);
         cairo_line_to(cr, 16, 17);
         cairo_move_to(cr, 9, 14);
         cairo_curve_to(cr, 9, 19, 23, 19, 23, 14);
         cairo_stroke(cr);
         for (double x : {9.0, 16.0, 23.0}) {
           double top = x == 16 ? 8 : 10;
           // The height is worked out so that each candle stands on its holder: the outer ones run
           // from 10 to 14, where the arms end, and the middle one from 8 to 17, the top of the
           // stem.
           cairo_rectangle(cr, x - 1.3, top, 2.6, 14 - top + (x == 16 ? 3 : 0));
           fill_outlined(cr, rgb(250, 244, 224), rgb(120, 100, 80), 0.6);
           ellipse(cr, x, top - 2.5, 1.3, 2.3);
           set(cr, rgb(255, 210, 80));
           cairo_fill(cr);
         }
       }},
  };
  return table;
}

}  // namespace art::tiles::props
