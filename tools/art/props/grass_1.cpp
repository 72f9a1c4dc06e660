// Meadow overlays: a grass lip and tufts.
#include "tools/art/props/prop_sets.h"

#include "tools/art/props/prop_drawing.h"

#include <cmath>

namespace art::tiles::props {

const PropSet& grass_1() {
  static const PropSet table = {
      {"lip_none",
       [](cairo_t* cr, Rng& r) {
         // Both clumps are handed the same generator, so changing or reordering these calls can
         // alter the blades that follow.
         blades(cr, r, 9, 12, 2, 5, pal::grass_light);
         blades(cr, r, 22, 24, 2, 5, pal::grass);
       }},
      {"tuft_1",
       [](cairo_t* cr, Rng& r) {
         // The shadow must come before the blades, which it would otherwise dim.
         contact_shadow(cr, 17, 22, 7, 2.5, 0.25);
         blades(cr, r, 16, 22, 9, 11, pal::grass_light);
       }},
      {"tuft_2",
       [](cairo_t* cr, Rng& r) {
         blades(cr, r, 10, 16, 6, 8, pal::grass_light);
         blades(cr, r, 22, 26, 6, 8, pal::grass_light);
         // The flower is drawn last so that no blade covers it.
         flower(cr, 23, 18, rgb(255, 255, 255), 1.5);
       }},
  };
  return table;
}

}  // namespace art::tiles::props
