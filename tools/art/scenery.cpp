// Scenery and story pictures: rocks, the bush, the staff, the Vessary cup
// and the mystic rune stone.
#include "tools/art/art.h"
#include "tools/art/draw.h"
#include "tools/art/noise.h"

#include <cmath>

namespace art {
namespace {

// A lumpy boulder outline around (cx, cy).
void boulder_path(cairo_t* cr, Rng& rng, double cx, double cy, double rx, double ry) {
  const int n = 9;
  double r[n];
  for (double& v : r) v = rng.range(0.82, 1.08);
  for (int k = 0; k <= n; ++k) {
    double a = k * 2 * M_PI / n;
    double x = cx + rx * r[k % n] * std::cos(a), y = cy + ry * r[k % n] * std::sin(a);
    if (k == 0)
      cairo_move_to(cr, x, y);
    else {
      double a0 = (k - 0.5) * 2 * M_PI / n;
      double m = (r[k % n] + r[(k - 1) % n]) / 2 * 1.06;
      cairo_curve_to(cr, cx + rx * m * std::cos(a0 - 0.15), cy + ry * m * std::sin(a0 - 0.15),
                     cx + rx * m * std::cos(a0 + 0.15), cy + ry * m * std::sin(a0 + 0.15), x, y);
    }
  }
  cairo_close_path(cr);
}

// Rocks stand on their 32 x 32 cell (origin (0, 16) of a 32 x 48 picture).
void draw_rocks(cairo_t* cr, int kind) {
  Rng rng(seed_of("rocks") + static_cast<unsigned>(kind));
  Rgb light = kind == 2 ? pal::basalt_light : pal::stone_light;
  Rgb dark = kind == 2 ? pal::basalt_dark : pal::stone_dark;
  Rgb line = kind == 2 ? rgb(24, 16, 20) : pal::stone_line;
  contact_shadow(cr, 17, 42, 16, 6, 0.5);
  struct R {
    double x, y, rx, ry;
  };
  const R rocks[] = {{22, 34, 9, 8.5}, {13, 30, 12.5, 13}, {8, 41, 5, 4}, {25, 42, 6, 4.5}};
  for (const R& r : rocks) {
    boulder_path(cr, rng, r.x, r.y, r.rx, r.ry);
    fill_lit(cr, light, dark, line, r.x - r.rx, r.y - r.ry, r.x + r.rx * 0.6, r.y + r.ry, 1.2);
    // lit facet
    ellipse(cr, r.x - r.rx * 0.35, r.y - r.ry * 0.4, r.rx * 0.4, r.ry * 0.25);
    set(cr, rgb(255, 255, 255), kind == 2 ? 0.12 : 0.25);
    cairo_fill(cr);
    if (kind == 1) {  // moss on top
      ellipse(cr, r.x - r.rx * 0.1, r.y - r.ry * 0.55, r.rx * 0.7, r.ry * 0.35);
      set(cr, pal::leaf, 0.85);
      cairo_fill(cr);
    }
    if (kind == 2) {  // a glowing seam
      set(cr, rgb(255, 110, 40), 0.8);
      cairo_set_line_width(cr, 0.9);
      cairo_move_to(cr, r.x - r.rx * 0.5, r.y + r.ry * 0.1);
      cairo_line_to(cr, r.x, r.y + r.ry * 0.3);
      cairo_line_to(cr, r.x + r.rx * 0.3, r.y);
      cairo_stroke(cr);
    }
  }
}

// The bush stands on its 2 x 2 cells: 64 x 88, origin (0, 24).
void draw_bush(cairo_t* cr) {
  Rng rng(seed_of("bush"));
  contact_shadow(cr, 34, 80, 31, 8, 0.5);
  struct B {
    double x, y, r;
  };
  const B blobs[] = {{18, 62, 15}, {46, 62, 15}, {32, 66, 15}, {16, 44, 14}, {48, 44, 14},
                     {32, 48, 16}, {24, 30, 13}, {42, 30, 13}, {32, 22, 11}};
  for (const B& b : blobs) {
    cairo_arc(cr, b.x, b.y, b.r, 0, 2 * M_PI);
    fill_lit(cr, pal::leaf_light, pal::leaf_dark, rgb(22, 56, 30), b.x - b.r, b.y - b.r,
             b.x + b.r * 0.7, b.y + b.r, 1.2);
  }
  // leaf clusters and berries
  for (int k = 0; k < 40; ++k) {
    double x = rng.range(8, 56), y = rng.range(14, 74);
    double dx = (x - 32) / 26, dy = (y - 46) / 32;
    if (dx * dx + dy * dy > 1) continue;
    ellipse(cr, x, y, 2.6, 1.6);
    set(cr, k % 3 ? pal::leaf_light : pal::leaf_dark, 0.8);
    cairo_fill(cr);
  }
  for (int k = 0; k < 7; ++k) {
    double x = rng.range(14, 50), y = rng.range(24, 66);
    cairo_arc(cr, x, y, 1.8, 0, 2 * M_PI);
    fill_outlined(cr, rgb(220, 40, 60), rgb(90, 10, 20), 0.7);
  }
}

// The staff: 48 x 64, origin (22, 36), crystal head at (32, 26).
void draw_staff(cairo_t* cr) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // shaft from the head down-left
  for (int pass = 0; pass < 2; ++pass) {
    cairo_move_to(cr, 31, 30);
    cairo_curve_to(cr, 27, 40, 22, 50, 14, 62);
    set(cr, pass ? pal::wood_light : pal::wood_dark);
    cairo_set_line_width(cr, pass ? 2.6 : 4.2);
    cairo_stroke(cr);
  }
  // claws holding the crystal
  set(cr, pal::gold_dark);
  cairo_set_line_width(cr, 1.8);
  for (int s = -1; s <= 1; s += 2) {
    cairo_move_to(cr, 31, 31);
    cairo_curve_to(cr, 31 + s * 7, 30, 32 + s * 8, 24, 32 + s * 4, 19);
  }
  cairo_stroke(cr);
  glow(cr, 32, 26, 12, rgb(255, 80, 80), 0.6);
  cairo_move_to(cr, 32, 16);
  cairo_line_to(cr, 37, 24);
  cairo_line_to(cr, 32, 32);
  cairo_line_to(cr, 27, 24);
  cairo_close_path(cr);
  fill_lit(cr, rgb(255, 200, 200), rgb(200, 20, 40), rgb(90, 0, 20), 27, 16, 37, 32, 1.0);
  cairo_move_to(cr, 30, 20);
  cairo_line_to(cr, 32, 17);
  set(cr, rgb(255, 255, 255), 0.9);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// The Vessary cup: a silver chalice, 32 x 40, origin (16, 38), mouth on
// row 13, 30 frames of shimmer.
void draw_vessary_cup(cairo_t* cr, int frame) {
  double t = frame / 30.0;
  Rgb l = rgb(236, 236, 246), m = rgb(170, 174, 196), d = rgb(92, 94, 120), line = rgb(40, 40, 60);
  contact_shadow(cr, 16, 37.5, 11, 2.8, 0.45);
  ellipse(cr, 16, 36, 9, 2.6);
  fill_lit(cr, l, d, line, 7, 33, 25, 39, 1.0);
  cairo_rectangle(cr, 14, 24, 4, 12);
  fill_lit(cr, l, d, line, 14, 0, 18, 0, 1.0);
  ellipse(cr, 16, 28, 3.6, 1.8);
  fill_lit(cr, l, d, line, 12, 26, 20, 30, 0.9);
  cup_bowl(cr, 13, 25);
  fill_lit(cr, l, m, line, 4, 13, 26, 25, 1.1);
  // gems on the bowl
  for (int k = -1; k <= 1; ++k) {
    cairo_arc(cr, 16 + k * 6, 18.5 + std::abs(k) * 0.5, 1.5, 0, 2 * M_PI);
    fill_outlined(cr, k ? rgb(80, 160, 255) : rgb(230, 40, 60), line, 0.6);
  }
  ellipse(cr, 16, 13, 12, 3);
  fill_outlined(cr, m, line, 1.0);
  ellipse(cr, 16, 13.2, 10, 2.1);
  set(cr, rgb(150, 20, 40));
  cairo_fill(cr);
  // a shimmer sweeping across the bowl
  double sx = 2 + 28 * t;
  cairo_save(cr);
  cup_bowl(cr, 13, 25);
  cairo_clip(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(sx - 4, 0, sx + 4, 0);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, 0.75);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
  glow(cr, 16, 12, 7, rgb(255, 90, 90), 0.3 + 0.2 * std::sin(t * 2 * M_PI));
}

// The mystic rune stone: 40 x 48, origin (20, 44), glyph about 20 px above
// the base, 60 frames of glow pulse.
void draw_mystic_symbol(cairo_t* cr, int frame) {
  double pulse = 0.5 + 0.5 * std::sin(frame / 60.0 * 2 * M_PI);
  contact_shadow(cr, 21, 44, 16, 4, 0.5);
  cairo_move_to(cr, 8, 44);
  cairo_line_to(cr, 9, 14);
  cairo_curve_to(cr, 10, 5, 30, 5, 31, 14);
  cairo_line_to(cr, 32, 44);
  cairo_curve_to(cr, 24, 46, 16, 46, 8, 44);
  cairo_close_path(cr);
  fill_lit(cr, pal::stone_light, pal::stone_dark, pal::stone_line, 8, 6, 34, 44, 1.3);
  // the right face, in shade
  cairo_move_to(cr, 26, 10);
  cairo_curve_to(cr, 30, 11, 31, 13, 31, 14);
  cairo_line_to(cr, 32, 44);
  cairo_curve_to(cr, 30, 44.6, 28, 45, 26, 45.2);
  cairo_close_path(cr);
  set(cr, rgb(0, 0, 0), 0.18);
  cairo_fill(cr);
  Rgb g = rgb(110, 255, 140);
  glow(cr, 20, 24, 14, g, 0.25 + 0.4 * pulse);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (int pass = 0; pass < 2; ++pass) {
    cairo_move_to(cr, 20, 15);
    cairo_line_to(cr, 20, 33);
    cairo_move_to(cr, 14, 20);
    cairo_line_to(cr, 20, 25);
    cairo_line_to(cr, 26, 20);
    cairo_move_to(cr, 15, 31);
    cairo_line_to(cr, 25, 31);
    set(cr, pass ? mix(rgb(60, 200, 100), rgb(230, 255, 230), pulse) : rgb(20, 60, 30));
    cairo_set_line_width(cr, pass ? 1.6 : 3.0);
    cairo_stroke(cr);
  }
}

}  // namespace

void add_scenery_art(SpriteBook& book) {
  for (int k = 0; k < 3; ++k) {
    const char* names[3] = {"spr_rocks_1", "spr_rocks_2", "spr_rocks_3"};
    book[names[k]] = {1, 32, 48, 0, 16, {}, [k](cairo_t* cr, int) { draw_rocks(cr, k); }};
  }
  book["spr_bush_1"] = {1, 64, 88, 0, 24, {}, [](cairo_t* cr, int) { draw_bush(cr); }};
  book["spr_staff"] = {1, 48, 64, 22, 36, {}, [](cairo_t* cr, int) { draw_staff(cr); }};
  book["spr_vessary_cup"] = {30, 32, 40, 16, 38, {}, draw_vessary_cup};
  book["spr_mystic_symbol"] = {60, 40, 48, 20, 44, {}, draw_mystic_symbol};
}

}  // namespace art
