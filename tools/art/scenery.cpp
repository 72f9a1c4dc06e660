// Scenery and story pictures: rocks, the bush, the staff, the Vessary cup
// and the mystic rune stone.
#include "tools/art/art.h"
#include "tools/art/draw.h"
#include "tools/art/noise.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

// A boulder cut into facets: an irregular outline round (cx, cy), and from a
// point up and left of its middle a fan of faces, each lit by how it faces
// the light from the top left.
void faceted_boulder(cairo_t* cr, Rng& rng, double cx, double cy, double rx, double ry, Rgb light,
                     Rgb dark, Rgb line) {
  const int n = 7 + rng.below(3);
  double px[10], py[10];
  for (int k = 0; k < n; ++k) {
    double a = (k + rng.range(-0.3, 0.3)) * 2 * M_PI / n, r = rng.range(0.78, 1.1);
    px[k] = cx + rx * r * std::cos(a);
    py[k] = cy + ry * r * std::sin(a);
  }
  const double ax = cx - rx * rng.range(0.1, 0.35), ay = cy - ry * rng.range(0.2, 0.45);
  for (int k = 0; k < n; ++k) {
    int j = (k + 1) % n;
    // the face's outward direction against the light (up and left)
    double mx = (px[k] + px[j]) / 2 - ax, my = (py[k] + py[j]) / 2 - ay;
    double lit = -(mx + my) / (std::hypot(mx, my) * std::sqrt(2.0) + 1e-9);
    cairo_move_to(cr, ax, ay);
    cairo_line_to(cr, px[k], py[k]);
    cairo_line_to(cr, px[j], py[j]);
    cairo_close_path(cr);
    set(cr, mix(dark, light, std::clamp(0.5 + 0.55 * lit + rng.range(-0.08, 0.08), 0.0, 1.0)));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 0.5);
    set(cr, mix(dark, line, 0.5), 0.5);
    cairo_stroke(cr);
  }
  for (int k = 0; k <= n; ++k) (k ? cairo_line_to : cairo_move_to)(cr, px[k % n], py[k % n]);
  cairo_close_path(cr);
  set(cr, line);
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
}

// A soft patch of moss or lichen on a stone.
void moss_patch(cairo_t* cr, Rng& rng, double x, double y, double r, Rgb c, double alpha) {
  for (int k = 0; k < 5; ++k) {
    ellipse(cr, x + rng.range(-r, r) * 0.6, y + rng.range(-r, r) * 0.35, r * rng.range(0.35, 0.6),
            r * rng.range(0.2, 0.35));
    set(cr, k % 2 ? c : mix(c, rgb(210, 220, 140), 0.35), alpha);
    cairo_fill(cr);
  }
}

// Rocks stand on their 32 x 32 cell (origin (0, 16) of a 32 x 48 picture):
// a heap of faceted boulders of their own sizes, grey (kind 0), grown with
// moss (kind 1) or black lava rock with a glowing seam (kind 2), a little
// scree at their feet.
void draw_rocks(cairo_t* cr, int kind) {
  Rng rng(seed_of("rocks") + static_cast<unsigned>(kind));
  Rgb light = kind == 2 ? pal::basalt_light : pal::stone_light;
  Rgb dark = kind == 2 ? pal::basalt_dark : pal::stone_dark;
  Rgb line = kind == 2 ? rgb(24, 16, 20) : pal::stone_line;
  // an uneven shadow, deeper under the big stone
  contact_shadow(cr, 15, 43, 15, 4.5, 0.4);
  contact_shadow(cr, 21, 41, 9, 4, 0.3);
  struct R {
    double x, y, rx, ry;
  };
  // Each heap spans its cell with stones of unlike sizes, back to front, so
  // heaps side by side or one above the next run together into one bank of
  // stones rather than standing apart as copies.
  const R heaps[3][6] = {{{8, 26, 7, 9},
                          {22, 23, 8.5, 9},
                          {14, 35, 8, 8},
                          {27, 38, 4.5, 5.5},
                          {4.5, 42, 4, 3.5},
                          {19, 44, 6, 3.4}},
                         {{21, 25, 8, 9.5},
                          {8, 23, 7, 8},
                          {15, 36, 8.5, 7.5},
                          {4.5, 38, 4, 5},
                          {27.5, 42, 4, 3.5},
                          {12, 44, 6, 3.2}},
                         {{12, 24, 9, 9.5},
                          {26, 27, 5.5, 7},
                          {21, 37, 8.5, 7.5},
                          {6, 37, 5.5, 6},
                          {28, 43, 3.5, 3},
                          {11, 44, 5.5, 3.2}}};
  for (const R& r : heaps[kind]) {
    faceted_boulder(cr, rng, r.x, r.y, r.rx, r.ry, light, dark, line);
    if (kind == 1 && r.rx > 5) {  // moss on the tops and down one side
      moss_patch(cr, rng, r.x - r.rx * 0.15, r.y - r.ry * 0.55, r.rx * 0.8, pal::leaf, 0.8);
      moss_patch(cr, rng, r.x + r.rx * 0.45, r.y + r.ry * 0.1, r.rx * 0.4, pal::leaf_dark, 0.7);
    }
    if (kind == 0 && r.rx > 7)  // grey-green lichen here and there
      moss_patch(cr, rng, r.x + r.rx * 0.2, r.y - r.ry * 0.4, r.rx * 0.35, rgb(150, 160, 120),
                 0.45);
    if (kind == 2 && r.rx > 6) {  // a glowing seam across the stone
      set(cr, rgb(255, 110, 40), 0.85);
      cairo_set_line_width(cr, 0.9);
      cairo_move_to(cr, r.x - r.rx * 0.6, r.y + r.ry * rng.range(-0.1, 0.3));
      cairo_line_to(cr, r.x - r.rx * 0.1, r.y + r.ry * rng.range(0.1, 0.4));
      cairo_line_to(cr, r.x + r.rx * 0.4, r.y + r.ry * rng.range(-0.2, 0.1));
      cairo_stroke(cr);
    }
  }
  // scree at the feet
  for (int k = 0; k < 5; ++k) {
    double x = rng.range(3, 29), y = rng.range(43, 46.5), r = rng.range(0.8, 1.6);
    ellipse(cr, x, y, r, r * 0.7);
    fill_lit(cr, light, dark, line, x - r, y - r, x + r, y + r, 0.5);
  }
}

// The bush stands on its 2 x 2 cells: 64 x 88, origin (0, 24). Its crown is
// a heap of leafy lumps, no two alike, lit from the top left, with hollows of
// shade between them and a few berries.
void draw_bush(cairo_t* cr) {
  Rng rng(seed_of("bush"));
  contact_shadow(cr, 34, 80, 30, 8, 0.45);
  contact_shadow(cr, 26, 78, 16, 6, 0.25);
  // the stem showing under the crown
  cairo_move_to(cr, 29, 84);
  cairo_curve_to(cr, 30, 76, 33, 72, 32, 66);
  cairo_line_to(cr, 36, 66);
  cairo_curve_to(cr, 36, 72, 37, 78, 39, 84);
  cairo_close_path(cr);
  fill_lit(cr, pal::wood_light, pal::wood_dark, rgb(40, 24, 16), 29, 66, 39, 84, 0.8);
  struct B {
    double x, y, r;
  };
  // lumps reaching out to the sides, so crowns side by side grow into one
  // canopy, and leaning a little west, so the crown is no even round
  const B lumps[] = {{15, 64, 13}, {47, 61, 14}, {31, 70, 12}, {12, 46, 12}, {50, 42, 13},
                     {30, 50, 17}, {21, 29, 12}, {43, 27, 11}, {29, 16, 9},  {56, 54, 7.5},
                     {7, 57, 8},   {38, 39, 10}, {5, 38, 6},   {59, 34, 5}};
  for (const B& b : lumps) {
    double r = b.r * rng.range(0.9, 1.1), x = b.x + rng.range(-1.5, 1.5);
    cairo_arc(cr, x, b.y, r, 0, 2 * M_PI);
    fill_lit(cr, pal::leaf_light, pal::leaf_dark, mix(pal::leaf_dark, rgb(22, 56, 30), 0.6), x - r,
             b.y - r, x + r * 0.7, b.y + r, 0.6);
    // the lump's own lit side and its shaded underside
    ellipse(cr, x - r * 0.3, b.y - r * 0.35, r * 0.5, r * 0.35);
    set(cr, mix(pal::leaf_light, rgb(230, 250, 160), 0.3), 0.35);
    cairo_fill(cr);
  }
  // leaf clusters, more of them lit on the sunny side
  for (int k = 0; k < 160; ++k) {
    double x = rng.range(4, 60), y = rng.range(10, 76);
    double dx = (x - 32) / 28, dy = (y - 45) / 34;
    if (dx * dx + dy * dy > 1) continue;
    double a = rng.range(0, M_PI);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, a);
    ellipse(cr, 0, 0, 2.2, 1.1);
    cairo_restore(cr);
    bool sunny = x + y < 70 + rng.range(-10, 10);
    set(cr, sunny ? pal::leaf_light : pal::leaf_dark, 0.75);
    cairo_fill(cr);
  }
  // a few berries half hidden among the leaves, too dim to mark the spot
  for (int k = 0; k < 7; ++k) {
    double x = rng.range(10, 54), y = rng.range(24, 70);
    double dx = (x - 32) / 24, dy = (y - 46) / 28;
    if (dx * dx + dy * dy > 1) continue;
    cairo_arc(cr, x, y, rng.range(1.1, 1.6), 0, 2 * M_PI);
    set(cr, rgb(170, 36, 50), 0.75);
    cairo_fill(cr);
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
    // the boxes the pieces have always stood in, whatever the pictures show
    const Box boxes[3] = {{0, 15, 31, 47}, {1, 15, 31, 47}, {1, 17, 31, 47}};
    book[names[k]] = {1, 32, 48, 0, 16, boxes[k], [k](cairo_t* cr, int) { draw_rocks(cr, k); }};
  }
  book["spr_bush_1"] = {
      1, 64, 88, 0, 24, Box{1, 10, 63, 87}, [](cairo_t* cr, int) { draw_bush(cr); }};
  book["spr_staff"] = {1, 48, 64, 22, 36, {}, [](cairo_t* cr, int) { draw_staff(cr); }};
  book["spr_vessary_cup"] = {30, 32, 40, 16, 38, {}, draw_vessary_cup};
  book["spr_mystic_symbol"] = {60, 40, 48, 20, 44, {}, draw_mystic_symbol};
}

}  // namespace art
