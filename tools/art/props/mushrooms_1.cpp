// Cave fungus, some of it glowing.
#include "tools/art/props/prop_sets.h"

#include "tools/art/props/prop_drawing.h"

#include <cmath>

namespace art::tiles::props {

// Returns one lazily built table of mushroom drawings. Apart from the larger single one, the caps
// are half discs made by an arc and a closing line. Where there is a stem, it is painted before
// its cap, so the cap hides the joint. Only the cluster takes its layout from the random source.
const PropSet& mushrooms_1() {
  static const PropSet table = {
      {"cluster",
       [](cairo_t* cr, Rng& r) {
         for (int k = 0; k < 5; ++k) {
           // The three values are drawn in this order for every mushroom, so an added or moved
           // call changes all that follow under the same seed.
           double x = r.range(7, 25), y = r.range(12, 26), s = r.range(2.5, 4.5);
           cairo_rectangle(cr, x - s * 0.3, y - s, s * 0.6, s * 1.4);
           fill_outlined(cr, rgb(230, 224, 210), rgb(90, 80, 80), 0.7);
           // Cairo raises an end angle below the start by a full turn, so this runs from pi to 2
           // pi, over the top because y points down. Closing the path gives the flat underside.
           cairo_arc(cr, x, y - s, s, M_PI, 0);
           cairo_close_path(cr);
           fill_lit(cr, rgb(240, 230, 214), rgb(170, 150, 140), rgb(80, 66, 66), x - s, y - 2 * s,
                    x + s, y, 0.8);
         }
       }},
      {"glowing",
       [](cairo_t* cr, Rng&) {
         for (auto [x, y, s] : {std::tuple{9.0, 22.0, 3.5}, std::tuple{17.0, 17.0, 5.0},
                                std::tuple{24.0, 24.0, 3.0}}) {
           // Each glow is centred on its own cap and painted within the loop, so it can also tint
           // mushrooms painted before it.
           glow(cr, x, y - s, s * 3, rgb(90, 255, 210), 0.45);
           cairo_rectangle(cr, x - s * 0.3, y - s, s * 0.6, s * 1.6);
           fill_outlined(cr, rgb(190, 240, 230), rgb(40, 90, 90), 0.7);
           cairo_arc(cr, x, y - s, s, M_PI, 0);
           cairo_close_path(cr);
           fill_lit(cr, rgb(190, 255, 240), rgb(40, 190, 170), rgb(20, 80, 80), x - s, y - 2 * s,
                    x + s, y, 0.8);
         }
       }},
      {"single",
       [](cairo_t* cr, Rng&) {
         contact_shadow(cr, 17, 27, 8, 2.5, 0.45);
         cairo_rectangle(cr, 13.5, 15, 5, 12);
         fill_lit(cr, rgb(246, 240, 226), rgb(190, 180, 164), rgb(90, 80, 70), 13, 0, 19, 0, 0.9);
         // The cap's flat edge at y 17 lies 2 below the stem's top at y 15, so no gap shows.
         cairo_move_to(cr, 5, 17);
         cairo_curve_to(cr, 5, 6, 27, 6, 27, 17);
         cairo_close_path(cr);
         fill_lit(cr, rgb(255, 110, 90), rgb(170, 20, 30), rgb(80, 10, 14), 6, 6, 26, 17, 1.0);
         for (auto [x, y] : {std::pair{11.0, 12.0}, std::pair{18.0, 10.0}, std::pair{22.0, 14.0}}) {
           cairo_arc(cr, x, y, 1.3, 0, 2 * M_PI);
           set(cr, rgb(255, 250, 240));
           cairo_fill(cr);
         }
       }},
      {"ring",
       [](cairo_t* cr, Rng&) {
         for (int k = 0; k < 9; ++k) {
           // Nine steps of 40 degrees start at the right, (26, 17). Caps 4.4 wide do not touch at
           // this spacing, so their order does not matter.
           double a = k * 2 * M_PI / 9;
           double x = 16 + std::cos(a) * 10, y = 17 + std::sin(a) * 8;
           cairo_arc(cr, x, y, 2.2, M_PI, 0);
           cairo_close_path(cr);
           fill_outlined(cr, rgb(220, 200, 170), rgb(90, 70, 60), 0.6);
         }
       }},
  };
  return table;
}

}  // namespace art::tiles::props
