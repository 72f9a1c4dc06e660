// The crypt: floor slabs, graves, urns, pillars, skulls.
#include "tools/art/props/prop_sets.h"

#include "tools/art/props/prop_drawing.h"

#include <cmath>

namespace art::tiles::props {
namespace {

// A floor slab with a rune border, edge to edge.
void slab(cairo_t* cr, bool cracked) {
  // The ground colour fills the whole 32 by 32 cell first, so slabs laid side by side meet without
  // a gap around the inset box.
  cairo_rectangle(cr, 0, 0, 32, 32);
  set(cr, rgb(52, 48, 56));
  cairo_fill(cr);
  box(cr, 1, 1, 30, 30, pal::flag_light, pal::flag_dark, rgb(40, 36, 44), 1);
  rounded_rect(cr, 5, 5, 22, 22, 1);
  set(cr, rgb(70, 66, 76), 0.9);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (int k = 0; k < 8; ++k) {
    double t = 7 + k * 2.6;
    // Each step adds one small square per side, with t running from 7 to 25.2. The constants are
    // written 3.0 and 29.0 because an int would give pairs of differing types, and the list could
    // not be deduced.
    for (auto [x, y] :
         {std::pair{t, 3.0}, std::pair{t, 29.0}, std::pair{3.0, t}, std::pair{29.0, t}}) {
      cairo_rectangle(cr, x - 0.6, y - 0.6, 1.2, 1.2);
    }
  }
  set(cr, rgb(70, 66, 76));
  cairo_fill(cr);
  if (cracked) {
    cairo_move_to(cr, 6, 4);
    cairo_line_to(cr, 13, 14);
    cairo_line_to(cr, 11, 19);
    cairo_line_to(cr, 20, 27);
    // Going back to (13, 14), a corner of the first line, makes the second crack branch off there.
    cairo_move_to(cr, 13, 14);
    cairo_line_to(cr, 24, 11);
    set(cr, rgb(30, 26, 34));
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
  }
}

}  // namespace

const PropSet& crypt_1() {
  static const PropSet table = {
      {"grave",
       [](cairo_t* cr, Rng&) {
         drop_shadow_rect(cr, 9, 6, 14, 22);
         cairo_move_to(cr, 9, 28);
         cairo_line_to(cr, 9, 11);
         // With y pointing down, the sweep from pi to 0 is taken as pi to 2 pi, so it passes over
         // the top from (9, 11) to (23, 11).
         cairo_arc(cr, 16, 11, 7, M_PI, 0);
         cairo_line_to(cr, 23, 28);
         cairo_close_path(cr);
         fill_lit(cr, pal::flag_light, pal::flag_dark, rgb(36, 32, 40), 9, 4, 23, 28, 1.0);
         set(cr, rgb(50, 46, 56), 0.9);
         cairo_set_line_width(cr, 1.2);
         cairo_move_to(cr, 16, 9);
         cairo_line_to(cr, 16, 20);
         cairo_move_to(cr, 12.5, 13);
         cairo_line_to(cr, 19.5, 13);
         cairo_stroke(cr);
       }},
      {"urn",
       [](cairo_t* cr, Rng&) {
         contact_shadow(cr, 17, 27, 8, 2.5, 0.5);
         cairo_move_to(cr, 12, 27);
         cairo_curve_to(cr, 6, 20, 8, 12, 12, 9);
         cairo_line_to(cr, 20, 9);
         cairo_curve_to(cr, 24, 12, 26, 20, 20, 27);
         cairo_close_path(cr);
         fill_lit(cr, pal::flag_light, pal::flag_dark, rgb(36, 32, 40), 8, 9, 24, 27, 1.0);
         // The rim is drawn after the body so that it hides the straight top edge at y 9.
         ellipse(cr, 16, 9, 5, 1.8);
         fill_outlined(cr, pal::flag, rgb(36, 32, 40), 0.9);
       }},
      {"pillar",
       [](cairo_t* cr, Rng&) {
         // The shadow is centred 3 units right and down of the pillar, away from the light, and
         // must be laid before it.
         ellipse(cr, 19, 19, 13, 11);
         set(cr, rgb(10, 6, 10), 0.35);
         cairo_fill(cr);
         cairo_arc(cr, 16, 16, 12, 0, 2 * M_PI);
         fill_lit(cr, pal::flag_light, pal::flag_dark, rgb(36, 32, 40), 6, 6, 26, 26, 1.2);
         cairo_arc(cr, 16, 16, 8.5, 0, 2 * M_PI);
         fill_lit(cr, rgb(190, 186, 190), pal::flag, rgb(60, 56, 64), 8, 8, 24, 24, 0.9);
       }},
      {"skulls",
       [](cairo_t* cr, Rng&) {
         contact_shadow(cr, 17, 24, 12, 4, 0.45);
         skull(cr, 10, 21, 4.5);
         skull(cr, 22, 22, 4.5);
         skull(cr, 16, 13, 4.8);
       }},
      {"slab", [](cairo_t* cr, Rng&) { slab(cr, false); }},
      {"slab_cracked", [](cairo_t* cr, Rng&) { slab(cr, true); }},
  };
  return table;
}

}  // namespace art::tiles::props
