// Stones lying in the grass.
#include "tools/art/props/prop_sets.h"

#include "tools/art/props/prop_drawing.h"

#include <cmath>

namespace art::tiles::props {

// Returns one lazily built table of pieces that all rest on the shared stone drawing, which brings
// its own shadow. Only the pebbles are placed at random.
const PropSet& rocks() {
  static const PropSet table = {
      {"boulder",
       [](cairo_t* cr, Rng&) {
         // This wider shadow adds to the stone's own and grounds the large boulder.
         contact_shadow(cr, 18, 24, 12, 4, 0.5);
         stone(cr, 15, 17, 10, 8, pal::stone_light, pal::stone_dark, pal::stone_line);
       }},
      {"pebbles",
       [](cairo_t* cr, Rng& r) {
         for (int k = 0; k < 9; ++k)
           stone(cr, r.range(7, 25), r.range(7, 25), r.range(1.4, 2.6), r.range(1, 2),
                 pal::stone_light, pal::stone, pal::stone_line);
       }},
      {"mossy",
       [](cairo_t* cr, Rng&) {
         stone(cr, 16, 17, 11, 6, pal::stone_light, pal::stone_dark, pal::stone_line);
         // The moss stays inside the stone's outline, towards its lit upper left.
         ellipse(cr, 14, 15, 7, 3);
         set(cr, pal::leaf, 0.9);
         cairo_fill(cr);
       }},
  };
  return table;
}

}  // namespace art::tiles::props
