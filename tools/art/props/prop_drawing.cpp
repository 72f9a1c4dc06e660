// Small drawings that several prop sets share.
#include "tools/art/props/prop_drawing.h"

#include <cmath>
#include <utility>

namespace art::tiles {

// Paints small shapes directly onto the caller's context, building each from the shared fill,
// outline and shadow helpers, with later strokes covering earlier ones. The functions keep no
// state of their own, but the drawing settings they change, such as the round line cap here, stay
// set on the context afterwards. Blades vary in foot, lean and height through the caller's random
// source: h = 22 gives heights from 13.2 to 22, with full and darkened colour taking turns.
void blades(cairo_t* cr, Rng& rng, double cx, double cy, int n, double h, Rgb c) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int k = 0; k < n; ++k) {
    double x = cx + rng.range(-4, 4), lean = rng.range(-3, 3), hh = h * rng.range(0.6, 1.0);
    cairo_move_to(cr, x, cy);
    cairo_curve_to(cr, x, cy - hh * 0.5, x + lean * 0.5, cy - hh * 0.8, x + lean, cy - hh);
    set(cr, k % 2 ? c : scale(c, 0.7));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
}

// Petal centres sit r from the middle with radius 0.75 r, so neighbours overlap and the flower
// reaches 1.75 r. The heart comes last to cover the place where they meet.
void flower(cairo_t* cr, double x, double y, Rgb petal, double r) {
  for (int k = 0; k < 5; ++k) {
    double a = k * 2 * M_PI / 5;
    cairo_arc(cr, x + std::cos(a) * r, y + std::sin(a) * r, r * 0.75, 0, 2 * M_PI);
    set(cr, petal);
    cairo_fill(cr);
  }
  cairo_arc(cr, x, y, r * 0.6, 0, 2 * M_PI);
  set(cr, rgb(250, 220, 70));
  cairo_fill(cr);
}

void stone(cairo_t* cr, double x, double y, double rx, double ry, Rgb light, Rgb dark, Rgb line) {
  contact_shadow(cr, x + 1.2, y + ry * 0.6, rx * 1.05, ry * 0.6, 0.35);
  ellipse(cr, x, y, rx, ry);
  // The gradient ends at half the radius right of centre, so the dark side is reached early: x 15
  // with rx 10 shades from 5 to 20, though the stone ends at 25.
  fill_lit(cr, light, dark, line, x - rx, y - ry, x + rx * 0.5, y + ry, 0.9);
}

void skull(cairo_t* cr, double x, double y, double r) {
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  fill_lit(cr, pal::bone, pal::bone_dark, pal::bone_line, x - r, y - r, x + r, y + r, 0.9);
  // The jaw hangs below the round skull, down to y + 1.2 r, so callers need more room under the
  // centre than above it.
  rounded_rect(cr, x - r * 0.5, y + r * 0.6, r, r * 0.6, 1);
  fill_outlined(cr, pal::bone_dark, pal::bone_line, 0.7);
  for (int s = -1; s <= 1; s += 2) {
    cairo_arc(cr, x + s * r * 0.38, y + r * 0.05, r * 0.26, 0, 2 * M_PI);
    set(cr, rgb(30, 20, 24));
    cairo_fill(cr);
  }
}

void bone(cairo_t* cr, double x0, double y0, double x1, double y1) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The whole dark shape is laid down before the light one, so no outline cuts across the joints.
  // Shaft and knobs both keep a rim of 0.6.
  for (int pass = 0; pass < 2; ++pass) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    set(cr, pass ? pal::bone : pal::bone_line);
    cairo_set_line_width(cr, pass ? 1.6 : 2.8);
    cairo_stroke(cr);
    for (auto [x, y] : {std::pair{x0, y0}, std::pair{x1, y1}}) {
      cairo_arc(cr, x, y, pass ? 1.3 : 1.9, 0, 2 * M_PI);
      set(cr, pass ? pal::bone : pal::bone_line);
      cairo_fill(cr);
    }
  }
}

void box(cairo_t* cr, double x, double y, double w, double h, Rgb light, Rgb dark, Rgb line,
         double r) {
  rounded_rect(cr, x, y, w, h, r);
  fill_lit(cr, light, dark, line, x, y, x + w, y + h, 1.0);
}

void drop_shadow_rect(cairo_t* cr, double x, double y, double w, double h) {
  // Offset by 2 both ways, this must be painted before the object that casts it.
  rounded_rect(cr, x + 2, y + 2, w, h, 2);
  set(cr, rgb(10, 6, 10), 0.35);
  cairo_fill(cr);
}

void bucket(cairo_t* cr, double x, double y, double r, bool water) {
  contact_shadow(cr, x + 1.5, y + 1.5, r + 1, r * 0.9, 0.4);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  fill_lit(cr, pal::wood_light, pal::wood_dark, rgb(50, 30, 20), x - r, y - r, x + r, y + r, 1.0);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  set(cr, rgb(90, 94, 104));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // The opening is 2 smaller than the bucket, so r has to be above 2 for it to show.
  cairo_arc(cr, x, y, r - 2, 0, 2 * M_PI);
  set(cr, water ? pal::water : rgb(60, 40, 28));
  cairo_fill(cr);
  if (water) {
    ellipse(cr, x - 1.5, y - 1.5, r * 0.35, r * 0.2);
    set(cr, pal::water_light, 0.8);
    cairo_fill(cr);
  }
}

}  // namespace art::tiles
