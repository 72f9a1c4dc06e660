// Wild flowers, one colour a piece.
#include "tools/art/props/prop_sets.h"

#include "tools/art/props/prop_drawing.h"

#include <cmath>

namespace art::tiles::props {
namespace {

// A flower on a short stem with two leaves, at a random spot of the cell.
void leafy_flower(cairo_t* cr, Rng& r, Rgb petal) {
  double x = r.range(6, 26), y = r.range(6, 24);
  for (int s = -1; s <= 1; s += 2) {
    ellipse(cr, x + s * 2.2, y + 4, 2.2, 1.1);
    set(cr, pal::leaf_dark, 0.9);
    cairo_fill(cr);
  }
  set(cr, pal::leaf);
  cairo_set_line_width(cr, 0.9);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x, y + 5);
  cairo_stroke(cr);
  flower(cr, x, y, petal);
}

}  // namespace

const PropSet& flowers_2() {
  static const PropSet table = {
      {"red",
       [](cairo_t* cr, Rng& r) {
         for (int k = 0; k < 5; ++k) leafy_flower(cr, r, rgb(230, 50, 50));
       }},
      {"yellow",
       [](cairo_t* cr, Rng& r) {
         for (int k = 0; k < 5; ++k) leafy_flower(cr, r, rgb(255, 220, 50));
       }},
      {"white",
       [](cairo_t* cr, Rng& r) {
         for (int k = 0; k < 6; ++k) leafy_flower(cr, r, rgb(255, 255, 250));
       }},
      {"blue",
       [](cairo_t* cr, Rng& r) {
         for (int k = 0; k < 5; ++k) leafy_flower(cr, r, rgb(100, 130, 240));
       }},
  };
  return table;
}

}  // namespace art::tiles::props
