// Marks on the scorched lava rock.
#include "tools/art/props/prop_sets.h"

#include "tools/art/props/prop_drawing.h"

#include <cmath>

namespace art::tiles::props {

const PropSet& lavarock_1() {
  static const PropSet table = {
      {"ember_crack",
       [](cairo_t* cr, Rng&) {
         cairo_move_to(cr, 2, 12);
         cairo_line_to(cr, 10, 15);
         cairo_line_to(cr, 15, 13);
         cairo_line_to(cr, 21, 19);
         cairo_line_to(cr, 30, 20);
         cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
         set(cr, rgb(255, 80, 20), 0.35);
         cairo_set_line_width(cr, 5);
         // The path is kept between strokes, so one crack is laid down three times, narrower each
         // time: a glow 5 wide, a dark line of 2.2 and a hot core of 1. The widest must come first
         // or it would cover the others.
         cairo_stroke_preserve(cr);
         set(cr, rgb(20, 10, 10));
         cairo_set_line_width(cr, 2.2);
         cairo_stroke_preserve(cr);
         set(cr, rgb(255, 170, 60));
         cairo_set_line_width(cr, 1);
         cairo_stroke(cr);
       }},
      {"ash",
       [](cairo_t* cr, Rng& r) {
         glow(cr, 16, 16, 12, rgb(150, 144, 140), 0.75);
         for (int k = 0; k < 4; ++k) {
           cairo_arc(cr, r.range(10, 22), r.range(10, 22), 0.8, 0, 2 * M_PI);
           set(cr, rgb(255, 120, 40), 0.8);
           // Filling each spark at once empties the path; otherwise the next arc would be joined
           // to this one by a line.
           cairo_fill(cr);
         }
       }},
  };
  return table;
}

}  // namespace art::tiles::props
