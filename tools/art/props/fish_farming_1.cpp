// The study's fishing gear: a barrel, a net, a drying rack.
#include "tools/art/props/prop_sets.h"

#include "tools/art/props/prop_drawing.h"

#include <cmath>

namespace art::tiles::props {

const PropSet& fish_farming_1() {
  static const PropSet table = {
      {"barrel",
       [](cairo_t* cr, Rng&) {
         bucket(cr, 16, 16, 12, true);
         // The two pale ellipses are painted after the bucket so that they lie on top of its
         // contents.
         for (auto [x, y] : {std::pair{12.0, 14.0}, std::pair{19.0, 18.0}}) {
           ellipse(cr, x, y, 3.5, 1.4);
           set(cr, rgb(200, 210, 220));
           cairo_fill(cr);
         }
       }},
      {"net",
       [](cairo_t* cr, Rng&) {
         contact_shadow(cr, 16, 28, 13, 2.5, 0.45);
         set(cr, pal::wood_dark);
         cairo_set_line_width(cr, 2);
         // One open path makes both posts and the top bar; it is not closed, so no line joins the
         // feet.
         cairo_move_to(cr, 4, 28);
         cairo_line_to(cr, 4, 5);
         cairo_line_to(cr, 28, 5);
         cairo_line_to(cr, 28, 28);
         cairo_stroke(cr);
         set(cr, rgb(200, 190, 160), 0.85);
         cairo_set_line_width(cr, 0.7);
         // k takes seven values from 6 to 27. The cross cords slope more each time: the first
         // drops by 1 over its length, the last by 3.1.
         for (double k = 6; k < 28; k += 3.5) {
           cairo_move_to(cr, k, 6);
           cairo_line_to(cr, k + 2, 24);
           cairo_move_to(cr, 5, k);
           cairo_line_to(cr, 27, k + 1 + (k - 6) * 0.1);
         }
         // Stroking all cords at once matters because the colour is translucent: separate strokes
         // would build up where cords cross.
         cairo_stroke(cr);
       }},
      {"rack",
       [](cairo_t* cr, Rng&) {
         contact_shadow(cr, 16, 28, 13, 2.5, 0.45);
         set(cr, pal::wood_dark);
         cairo_set_line_width(cr, 2);
         cairo_move_to(cr, 4, 28);
         cairo_line_to(cr, 4, 8);
         cairo_move_to(cr, 28, 28);
         cairo_line_to(cr, 28, 8);
         cairo_move_to(cr, 3, 9);
         cairo_line_to(cr, 29, 9);
         cairo_stroke(cr);
         for (double x : {9.0, 16.0, 23.0}) {
           cairo_move_to(cr, x, 9);
           // The two curves mirror each other about x: down one side from the bar to a point at y
           // 22, then up the other.
           cairo_curve_to(cr, x - 3, 14, x - 2, 19, x, 22);
           cairo_curve_to(cr, x + 2, 19, x + 3, 14, x, 9);
           fill_lit(cr, rgb(210, 200, 180), rgb(130, 120, 110), rgb(60, 50, 44), x - 3, 9, x + 3,
                    22, 0.8);
         }
       }},
  };
  return table;
}

}  // namespace art::tiles::props
