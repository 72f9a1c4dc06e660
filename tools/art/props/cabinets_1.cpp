// Cabinet tops: jars, books, a chest.
#include "tools/art/props/prop_sets.h"

#include "tools/art/props/prop_drawing.h"

#include <cmath>

namespace art::tiles::props {

const PropSet& cabinets_1() {
  static const PropSet table = {
      {"jars",
       [](cairo_t* cr, Rng&) {
         box(cr, 2, 4, 28, 24, pal::wood, pal::wood_dark, rgb(40, 24, 16));
         for (int k = 0; k < 4; ++k) {
           // Jar centres fall at 6, 12.5, 19 and 25.5, so with a width of 5 the row spans 3.5 to
           // 28 and leaves 1.5 between neighbours.
           double x = 6 + k * 6.5;
           Rgb c = k == 0   ? rgb(220, 60, 60)
                   : k == 1 ? rgb(80, 200, 120)
                   : k == 2 ? rgb(90, 120, 240)
                            : rgb(240, 200, 60);
           rounded_rect(cr, x - 2.5, 9, 5, 8, 1.5);
           fill_lit(cr, mix(c, rgb(255, 255, 255), 0.5), c, rgb(30, 30, 40), x - 2, 9, x + 2, 17,
                    0.7);
           rounded_rect(cr, x - 2.5, 19, 5, 7, 1.5);
           fill_lit(cr, mix(c, rgb(255, 255, 255), 0.3), scale(c, 0.7), rgb(30, 30, 40), x - 2, 19,
                    x + 2, 26, 0.7);
         }
         set(cr, rgb(40, 24, 16));
         cairo_set_line_width(cr, 1.2);
         // The shelf board sits at y 18, in the gap between the upper jars, which end at 17, and
         // the lower ones, which start at 19.
         cairo_move_to(cr, 3, 18);
         cairo_line_to(cr, 29, 18);
         cairo_stroke(cr);
       }},
      {"books",
       [](cairo_t* cr, Rng& r) {
         box(cr, 2, 2, 28, 28, pal::wood, pal::wood_dark, rgb(40, 24, 16));
         for (int shelf = 0; shelf < 2; ++shelf)
           for (double x = 5; x < 27;) {
             // Each book takes a random width and the step adds 0.4, so x grows by at least 2.4
             // and a shelf is full after six to ten books.
             double w = r.range(2, 3.5);
             Rgb c = mix(rgb(160, 40, 40), rgb(40, 90, 160), r.uniform());
             // The second mix goes at most halfway to green, so the red to blue base still shows
             // in each spine.
             c = mix(c, rgb(60, 130, 60), r.uniform() * 0.5);
             cairo_rectangle(cr, x, 5 + shelf * 12 + r.range(0, 2), w, 10 - r.range(0, 2));
             fill_outlined(cr, c, rgb(30, 20, 20), 0.6);
             x += w + 0.4;
           }
       }},
      {"chest",
       [](cairo_t* cr, Rng&) {
         drop_shadow_rect(cr, 4, 8, 24, 18);
         box(cr, 4, 8, 24, 18, pal::wood_light, pal::wood_dark, rgb(40, 24, 16), 2);
         set(cr, rgb(90, 92, 100));
         cairo_set_line_width(cr, 2);
         cairo_move_to(cr, 4, 14);
         cairo_line_to(cr, 28, 14);
         cairo_move_to(cr, 10, 8);
         cairo_line_to(cr, 10, 26);
         cairo_move_to(cr, 22, 8);
         cairo_line_to(cr, 22, 26);
         cairo_stroke(cr);
         // The gold plate comes last because it must cover the band at y 14, which the stroke has
         // just drawn across its place.
         box(cr, 14, 13, 4, 5, pal::gold, pal::gold_dark, rgb(60, 40, 10), 0.8);
       }},
  };
  return table;
}

}  // namespace art::tiles::props
