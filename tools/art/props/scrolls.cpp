// Scrolls: a pile, an open one, a map.
#include "tools/art/props/prop_sets.h"

#include "tools/art/props/prop_drawing.h"

#include <cmath>

namespace art::tiles::props {

// Returns one lazily built table of parchment pieces, painted from the shadow upwards to the ink.
// Only the open scroll uses the random source, for the lengths of its written lines.
const PropSet& scrolls() {
  static const PropSet table = {
      {"pile",
       [](cairo_t* cr, Rng&) {
         contact_shadow(cr, 17, 24, 13, 4, 0.45);
         for (auto [x, y, a] : {std::tuple{16.0, 22.0, 0.1}, std::tuple{14.0, 18.0, -0.3},
                                std::tuple{18.0, 14.0, 0.4}}) {
           cairo_save(cr);
           // Moving before turning makes each scroll spin about its own middle, so its parts can
           // use coordinates around (0, 0). The save and restore keep one scroll's turn from
           // adding to the next.
           cairo_translate(cr, x, y);
           cairo_rotate(cr, a);
           rounded_rect(cr, -11, -3, 22, 6, 3);
           fill_lit(cr, pal::parchment_light, pal::parchment_dark, pal::parchment_burnt, 0, -3, 0,
                    3, 0.9);
           ellipse(cr, 11, 0, 1.5, 3);
           fill_outlined(cr, pal::parchment, pal::parchment_burnt, 0.7);
           // The band is 6.4 high on a roll of 6, so it stands out slightly on both sides.
           cairo_rectangle(cr, -1.5, -3.2, 3, 6.4);
           set(cr, rgb(170, 30, 30));
           cairo_fill(cr);
           cairo_restore(cr);
         }
       }},
      {"open",
       [](cairo_t* cr, Rng& r) {
         drop_shadow_rect(cr, 5, 7, 22, 18);
         cairo_rectangle(cr, 6, 8, 20, 16);
         fill_outlined(cr, pal::parchment_light, pal::parchment_burnt, 0.8);
         // The rolls cover y 5 to 9 and 22 to 26, hiding the sheet's edges at 8 and 24.
         for (double y : {7.0, 24.0}) {
           rounded_rect(cr, 4, y - 2, 24, 4, 2);
           fill_lit(cr, pal::parchment, pal::parchment_dark, pal::parchment_burnt, 0, y - 2, 0,
                    y + 2, 0.8);
         }
         set(cr, pal::ink, 0.55);
         cairo_set_line_width(cr, 0.8);
         // Five lines result, at y 11, 13.5, 16, 18.5 and 21. They end between x 18 and 24, short
         // of the sheet's edge at 26, and share the single stroke after the loop.
         for (double y = 11; y < 22; y += 2.5) {
           cairo_move_to(cr, 8, y);
           cairo_line_to(cr, 8 + r.range(10, 16), y);
         }
         cairo_stroke(cr);
       }},
      {"map",
       [](cairo_t* cr, Rng&) {
         drop_shadow_rect(cr, 4, 6, 24, 20);
         cairo_move_to(cr, 4, 6);
         cairo_line_to(cr, 28, 7);
         cairo_line_to(cr, 27, 26);
         cairo_line_to(cr, 5, 25);
         cairo_close_path(cr);
         fill_outlined(cr, pal::parchment_light, pal::parchment_burnt, 0.9);
         set(cr, rgb(120, 90, 60), 0.8);
         cairo_set_line_width(cr, 0.8);
         cairo_move_to(cr, 7, 20);
         cairo_curve_to(cr, 12, 12, 17, 22, 24, 10);
         cairo_stroke(cr);
         set(cr, rgb(70, 110, 170), 0.7);
         // The line width of 0.8 still holds from the stroke before; only the colour has changed.
         cairo_move_to(cr, 8, 10);
         cairo_curve_to(cr, 12, 14, 9, 18, 13, 23);
         cairo_stroke(cr);
         set(cr, rgb(200, 20, 20));
         cairo_set_line_width(cr, 1.5);
         // Two separate strokes of the pen cross at (21, 16).
         cairo_move_to(cr, 19, 14);
         cairo_line_to(cr, 23, 18);
         cairo_move_to(cr, 23, 14);
         cairo_line_to(cr, 19, 18);
         cairo_stroke(cr);
       }},
  };
  return table;
}

}  // namespace art::tiles::props
