// The victory garden: flower beds, hedges, stepping stones.
#include "tools/art/props/prop_sets.h"

#include "tools/art/props/prop_drawing.h"

#include <cmath>

namespace art::tiles::props {

const PropSet& grass_2() {
  static const PropSet table = {
      {"flower_bed",
       [](cairo_t* cr, Rng& r) {
         ellipse(cr, 16, 16, 14, 13);
         fill_outlined(cr, rgb(90, 60, 40), rgb(60, 40, 28), 1.0);
         for (int k = 0; k < 14; ++k) {
           // Angle and distance are each picked evenly, so flowers crowd towards the middle.
           // Centres reach at most 10 across and 9 down, which keeps them inside the 14 by 13 bed.
           double a = r.range(0, 2 * M_PI), d = r.range(0, 10);
           double x = 16 + std::cos(a) * d, y = 16 + std::sin(a) * d * 0.9;
           // The leaf disc sits one unit lower than the bloom, so a dark edge can show beneath it.
           cairo_arc(cr, x, y + 1, 2, 0, 2 * M_PI);
           set(cr, pal::leaf_dark);
           cairo_fill(cr);
           flower(cr, x, y, k % 2 ? rgb(230, 40, 50) : rgb(255, 210, 40), 1.4);
         }
       }},
      {"hedge",
       [](cairo_t* cr, Rng& r) {
         contact_shadow(cr, 18, 29, 15, 3, 0.5);
         box(cr, 3, 4, 26, 24, pal::leaf_light, pal::leaf_dark, rgb(22, 56, 30), 5);
         // Light and dark specks alternate, ten of each, and their centres stay at least 3 units
         // inside the box.
         for (int k = 0; k < 20; ++k) {
           ellipse(cr, r.range(6, 26), r.range(7, 25), 2, 1.3);
           set(cr, k % 2 ? rgb(140, 200, 90) : pal::leaf_dark, 0.6);
           cairo_fill(cr);
         }
       }},
      {"stone_path",
       [](cairo_t* cr, Rng&) {
         // The stones have fixed places and sizes, so the path does not vary with the seed.
         stone(cr, 9, 10, 6, 5, rgb(222, 214, 196), rgb(160, 150, 134), rgb(96, 88, 80));
         stone(cr, 23, 20, 6, 5, rgb(222, 214, 196), rgb(160, 150, 134), rgb(96, 88, 80));
         stone(cr, 10, 26, 4, 3, rgb(222, 214, 196), rgb(160, 150, 134), rgb(96, 88, 80));
       }},
  };
  return table;
}

}  // namespace art::tiles::props
