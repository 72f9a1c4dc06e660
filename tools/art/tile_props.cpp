// Tile props: small drawings on transparent cells (stumps, bones, flowers,
// furniture) and multi-cell pieces cut from one larger drawing.
#include "tools/art/tile_props.h"

#include "tools/art/draw.h"
#include "tools/art/noise.h"
#include "tools/art/tile_grounds.h"

#include <cmath>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

namespace art::tiles {
namespace {

// --- decorations ------------------------------------------------------------------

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

void flower(cairo_t* cr, double x, double y, Rgb petal, double r = 2.2) {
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

void stone(cairo_t* cr, double x, double y, double rx, double ry, Rgb light, Rgb dark, Rgb line) {
  contact_shadow(cr, x + 1.2, y + ry * 0.6, rx * 1.05, ry * 0.6, 0.35);
  ellipse(cr, x, y, rx, ry);
  fill_lit(cr, light, dark, line, x - rx, y - ry, x + rx * 0.5, y + ry, 0.9);
}

void skull(cairo_t* cr, double x, double y, double r) {
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  fill_lit(cr, pal::bone, pal::bone_dark, pal::bone_line, x - r, y - r, x + r, y + r, 0.9);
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
         double r = 1.5) {
  rounded_rect(cr, x, y, w, h, r);
  fill_lit(cr, light, dark, line, x, y, x + w, y + h, 1.0);
}

void drop_shadow_rect(cairo_t* cr, double x, double y, double w, double h) {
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
  cairo_arc(cr, x, y, r - 2, 0, 2 * M_PI);
  set(cr, water ? pal::water : rgb(60, 40, 28));
  cairo_fill(cr);
  if (water) {
    ellipse(cr, x - 1.5, y - 1.5, r * 0.35, r * 0.2);
    set(cr, pal::water_light, 0.8);
    cairo_fill(cr);
  }
}

using Deco = std::function<void(cairo_t*, Rng&)>;

const std::map<std::string, Deco>& decorations() {
  static const std::map<std::string, Deco> d = {
      // bkg_grass_1 overlays
      {"bkg_grass_1/lip_none",
       [](cairo_t* cr, Rng& r) {
         blades(cr, r, 9, 12, 2, 5, pal::grass_light);
         blades(cr, r, 22, 24, 2, 5, pal::grass);
       }},
      {"bkg_grass_1/tuft_1",
       [](cairo_t* cr, Rng& r) {
         contact_shadow(cr, 17, 22, 7, 2.5, 0.25);
         blades(cr, r, 16, 22, 9, 11, pal::grass_light);
       }},
      {"bkg_grass_1/tuft_2",
       [](cairo_t* cr, Rng& r) {
         blades(cr, r, 10, 16, 6, 8, pal::grass_light);
         blades(cr, r, 22, 26, 6, 8, pal::grass_light);
         flower(cr, 23, 18, rgb(255, 255, 255), 1.5);
       }},
      // chapter 2 floor overlays
      {"bkg_dirt_night_1/pebbles",
       [](cairo_t* cr, Rng& r) {
         for (int k = 0; k < 5; ++k)
           stone(cr, r.range(6, 26), r.range(6, 26), r.range(1.5, 3), r.range(1.2, 2.2),
                 pal::cave_light, pal::cave_dark, rgb(30, 30, 40));
         set(cr, rgb(26, 24, 32), 0.8);
         cairo_set_line_width(cr, 0.9);
         cairo_move_to(cr, 4, 24);
         cairo_line_to(cr, 12, 20);
         cairo_line_to(cr, 16, 23);
         cairo_line_to(cr, 25, 17);
         cairo_stroke(cr);
       }},
      {"bkg_dirt_night_1/bones",
       [](cairo_t* cr, Rng&) {
         bone(cr, 7, 20, 17, 24);
         bone(cr, 15, 10, 25, 14);
         skull(cr, 22, 22, 3.6);
       }},
      {"bkg_dirt_night_1/puddle",
       [](cairo_t* cr, Rng&) {
         ellipse(cr, 16, 17, 11, 6.5);
         set(cr, rgb(24, 28, 44), 0.85);
         cairo_fill(cr);
         ellipse(cr, 12, 15, 4, 1.3);
         set(cr, rgb(170, 190, 220), 0.6);
         cairo_fill(cr);
       }},
      {"bkg_lavarock_1/ember_crack",
       [](cairo_t* cr, Rng&) {
         cairo_move_to(cr, 2, 12);
         cairo_line_to(cr, 10, 15);
         cairo_line_to(cr, 15, 13);
         cairo_line_to(cr, 21, 19);
         cairo_line_to(cr, 30, 20);
         cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
         set(cr, rgb(255, 80, 20), 0.35);
         cairo_set_line_width(cr, 5);
         cairo_stroke_preserve(cr);
         set(cr, rgb(20, 10, 10));
         cairo_set_line_width(cr, 2.2);
         cairo_stroke_preserve(cr);
         set(cr, rgb(255, 170, 60));
         cairo_set_line_width(cr, 1);
         cairo_stroke(cr);
       }},
      {"bkg_lavarock_1/ash",
       [](cairo_t* cr, Rng& r) {
         glow(cr, 16, 16, 12, rgb(150, 144, 140), 0.75);
         for (int k = 0; k < 4; ++k) {
           cairo_arc(cr, r.range(10, 22), r.range(10, 22), 0.8, 0, 2 * M_PI);
           set(cr, rgb(255, 120, 40), 0.8);
           cairo_fill(cr);
         }
       }},
      {"bkg_mountains_1/stalagmite",
       [](cairo_t* cr, Rng&) {
         contact_shadow(cr, 18, 28, 9, 3, 0.45);
         cairo_move_to(cr, 8, 28);
         cairo_curve_to(cr, 12, 18, 14, 8, 16, 2);
         cairo_curve_to(cr, 18, 10, 21, 20, 25, 28);
         cairo_curve_to(cr, 19, 30, 13, 30, 8, 28);
         cairo_close_path(cr);
         fill_lit(cr, rgb(170, 160, 146), rgb(70, 62, 60), rgb(40, 34, 34), 10, 4, 24, 28, 1.0);
       }},
      {"bkg_mountains_1/rubble",
       [](cairo_t* cr, Rng& r) {
         for (int k = 0; k < 6; ++k)
           stone(cr, r.range(6, 26), r.range(8, 26), r.range(2, 4.5), r.range(1.6, 3.2),
                 rgb(170, 160, 146), rgb(80, 72, 66), rgb(40, 34, 34));
       }},
      {"bkg_mountains_1/crystal",
       [](cairo_t* cr, Rng&) {
         glow(cr, 16, 18, 14, rgb(150, 210, 255), 0.4);
         const double spikes[][3] = {
             {10, 26, -3}, {16, 24, 0}, {22, 26, 3}, {13, 26, -1}, {19, 26, 1.5}};
         const double heights[] = {10, 18, 11, 14, 13};
         for (int k = 0; k < 5; ++k) {
           double x = spikes[k][0], y = spikes[k][1], l = spikes[k][2], h = heights[k];
           cairo_move_to(cr, x - 2.5, y);
           cairo_line_to(cr, x - 2 + l, y - h + 2);
           cairo_line_to(cr, x + l, y - h);
           cairo_line_to(cr, x + 2 + l, y - h + 2);
           cairo_line_to(cr, x + 2.5, y);
           cairo_close_path(cr);
           fill_lit(cr, rgb(230, 246, 255), rgb(90, 150, 220), rgb(30, 60, 120), x - 2, y - h,
                    x + 2, y, 0.8);
         }
       }},
      // bkg_grass_2 garden
      {"bkg_grass_2/flower_bed",
       [](cairo_t* cr, Rng& r) {
         ellipse(cr, 16, 16, 14, 13);
         fill_outlined(cr, rgb(90, 60, 40), rgb(60, 40, 28), 1.0);
         for (int k = 0; k < 14; ++k) {
           double a = r.range(0, 2 * M_PI), d = r.range(0, 10);
           double x = 16 + std::cos(a) * d, y = 16 + std::sin(a) * d * 0.9;
           cairo_arc(cr, x, y + 1, 2, 0, 2 * M_PI);
           set(cr, pal::leaf_dark);
           cairo_fill(cr);
           flower(cr, x, y, k % 2 ? rgb(230, 40, 50) : rgb(255, 210, 40), 1.4);
         }
       }},
      {"bkg_grass_2/hedge",
       [](cairo_t* cr, Rng& r) {
         contact_shadow(cr, 18, 29, 15, 3, 0.5);
         box(cr, 3, 4, 26, 24, pal::leaf_light, pal::leaf_dark, rgb(22, 56, 30), 5);
         for (int k = 0; k < 20; ++k) {
           ellipse(cr, r.range(6, 26), r.range(7, 25), 2, 1.3);
           set(cr, k % 2 ? rgb(140, 200, 90) : pal::leaf_dark, 0.6);
           cairo_fill(cr);
         }
       }},
      {"bkg_grass_2/stone_path",
       [](cairo_t* cr, Rng&) {
         stone(cr, 9, 10, 6, 5, rgb(222, 214, 196), rgb(160, 150, 134), rgb(96, 88, 80));
         stone(cr, 23, 20, 6, 5, rgb(222, 214, 196), rgb(160, 150, 134), rgb(96, 88, 80));
         stone(cr, 10, 26, 4, 3, rgb(222, 214, 196), rgb(160, 150, 134), rgb(96, 88, 80));
       }},
      // bkg_watergrass_1 rims
      {"bkg_watergrass_1/lily",
       [](cairo_t* cr, Rng& r) {
         // two or three pads, each with its notch, one perhaps in flower
         int pads = 2 + r.below(2);
         double fx = 0, fy = 0;
         for (int k = 0; k < pads; ++k) {
           double rr = r.range(3.5, 5.5), x = r.range(10, 22), y = r.range(10, 22),
                  turn = r.range(0, 2 * M_PI);
           cairo_move_to(cr, x, y);
           cairo_arc(cr, x, y, rr, turn + 0.4, turn + 2 * M_PI - 0.1);
           cairo_close_path(cr);
           fill_lit(cr, rgb(120, 190, 80), rgb(50, 120, 50), rgb(24, 70, 30), x - rr, y - rr,
                    x + rr, y + rr, 0.9);
           if (k == 0) fx = x + 1, fy = y - 1;
         }
         if (r.uniform() < 0.6) flower(cr, fx, fy, rgb(250, 150, 190), 1.8);
       }},
      // bkg_misc_1 props
      {"bkg_misc_1/stump",
       [](cairo_t* cr, Rng&) {
         contact_shadow(cr, 18, 25, 12, 4, 0.45);
         cairo_rectangle(cr, 7, 14, 18, 10);
         fill_lit(cr, pal::wood, pal::wood_dark, rgb(50, 30, 20), 7, 0, 25, 0, 1.0);
         ellipse(cr, 16, 24, 9, 3);
         fill_outlined(cr, pal::wood, rgb(50, 30, 20), 1.0);
         ellipse(cr, 16, 14, 9, 4.5);
         fill_outlined(cr, rgb(214, 176, 120), rgb(50, 30, 20), 1.0);
         for (double k : {6.0, 3.5, 1.5}) {
           ellipse(cr, 16, 14, k, k * 0.5);
           set(cr, rgb(150, 110, 70), 0.8);
           cairo_set_line_width(cr, 0.7);
           cairo_stroke(cr);
         }
       }},
      {"bkg_misc_1/log",
       [](cairo_t* cr, Rng&) {
         contact_shadow(cr, 17, 22, 15, 3.5, 0.45);
         rounded_rect(cr, 3, 11, 26, 10, 5);
         fill_lit(cr, pal::wood_light, pal::wood_dark, rgb(50, 30, 20), 0, 11, 0, 21, 1.0);
         ellipse(cr, 26, 16, 3, 5);
         fill_outlined(cr, rgb(214, 176, 120), rgb(50, 30, 20), 0.9);
         ellipse(cr, 12, 12, 6, 1.8);
         set(cr, pal::leaf);
         cairo_fill(cr);
       }},
      {"bkg_misc_1/sign",
       [](cairo_t* cr, Rng&) {
         contact_shadow(cr, 16, 28, 6, 2, 0.45);
         cairo_rectangle(cr, 14.5, 12, 3, 16);
         fill_outlined(cr, pal::wood, rgb(50, 30, 20), 0.9);
         box(cr, 5, 5, 22, 10, pal::wood_light, pal::wood, rgb(50, 30, 20), 1.5);
         set(cr, rgb(70, 44, 28), 0.8);
         cairo_set_line_width(cr, 0.9);
         cairo_move_to(cr, 8, 9);
         cairo_line_to(cr, 22, 9);
         cairo_move_to(cr, 8, 12);
         cairo_line_to(cr, 18, 12);
         cairo_stroke(cr);
       }},
      {"bkg_misc_1/stones",
       [](cairo_t* cr, Rng&) {
         stone(cr, 10, 12, 5, 3.5, pal::stone_light, pal::stone, pal::stone_line);
         stone(cr, 22, 15, 4.5, 3, pal::stone_light, pal::stone, pal::stone_line);
         stone(cr, 14, 23, 5.5, 3.5, pal::stone_light, pal::stone, pal::stone_line);
       }},
      {"bkg_misc_1/bones",
       [](cairo_t* cr, Rng&) {
         bone(cr, 6, 24, 16, 20);
         bone(cr, 18, 26, 27, 22);
         skull(cr, 14, 12, 5);
       }},
      {"bkg_misc_1/pebbles",
       [](cairo_t* cr, Rng& r) {
         for (int k = 0; k < 8; ++k)
           stone(cr, r.range(5, 27), r.range(5, 27), r.range(1.3, 2.5), r.range(1, 2),
                 rgb(220, 214, 200), pal::stone, pal::stone_line);
       }},
      {"bkg_misc_1/lantern",
       [](cairo_t* cr, Rng&) {
         glow(cr, 16, 16, 15, rgb(255, 200, 100), 0.45);
         contact_shadow(cr, 16, 27, 6, 2, 0.45);
         box(cr, 11, 12, 10, 14, rgb(255, 230, 150), rgb(230, 150, 60), rgb(40, 30, 30), 1);
         set(cr, rgb(40, 36, 40));
         cairo_set_line_width(cr, 1.4);
         cairo_move_to(cr, 16, 12);
         cairo_line_to(cr, 16, 26);
         cairo_move_to(cr, 11, 19);
         cairo_line_to(cr, 21, 19);
         cairo_stroke(cr);
         cairo_move_to(cr, 10, 12);
         cairo_line_to(cr, 16, 7);
         cairo_line_to(cr, 22, 12);
         cairo_close_path(cr);
         fill_outlined(cr, rgb(70, 66, 70), rgb(30, 26, 30), 0.9);
         cairo_arc(cr, 16, 5.5, 1.8, 0, 2 * M_PI);
         set(cr, rgb(30, 26, 30));
         cairo_set_line_width(cr, 1);
         cairo_stroke(cr);
       }},
      {"bkg_misc_1/crack",
       [](cairo_t* cr, Rng&) {
         cairo_move_to(cr, 3, 10);
         cairo_line_to(cr, 11, 14);
         cairo_line_to(cr, 14, 11);
         cairo_line_to(cr, 20, 19);
         cairo_line_to(cr, 29, 22);
         cairo_move_to(cr, 14, 11);
         cairo_line_to(cr, 17, 5);
         set(cr, rgb(30, 22, 18), 0.85);
         cairo_set_line_width(cr, 1.6);
         cairo_stroke(cr);
       }},
      // bkg_misc_2 dungeon debris
      {"bkg_misc_2/brazier",
       [](cairo_t* cr, Rng&) {
         glow(cr, 16, 12, 16, rgb(255, 150, 60), 0.5);
         contact_shadow(cr, 16, 28, 8, 2.5, 0.5);
         cairo_move_to(cr, 11, 28);
         cairo_line_to(cr, 16, 18);
         cairo_line_to(cr, 21, 28);
         set(cr, rgb(40, 36, 40));
         cairo_set_line_width(cr, 1.6);
         cairo_stroke(cr);
         ellipse(cr, 16, 16, 9, 4);
         fill_lit(cr, rgb(110, 104, 110), rgb(40, 36, 40), rgb(20, 16, 20), 7, 12, 25, 20, 1.0);
         for (auto [x, h] : {std::pair{12.0, 9.0}, std::pair{16.0, 13.0}, std::pair{20.0, 8.0}}) {
           cairo_move_to(cr, x - 3, 15);
           cairo_curve_to(cr, x - 3, 15 - h * 0.5, x, 15 - h * 0.7, x, 15 - h);
           cairo_curve_to(cr, x, 15 - h * 0.7, x + 3, 15 - h * 0.5, x + 3, 15);
           cairo_close_path(cr);
           fill_lit(cr, rgb(255, 240, 150), rgb(240, 90, 20), rgb(160, 40, 10), 0, 15 - h, 0, 15,
                    0);
         }
       }},
      {"bkg_misc_2/chains",
       [](cairo_t* cr, Rng&) {
         for (int k = 0; k < 7; ++k) {
           double x = 5 + k * 3.4, y = 10 + std::sin(k * 0.9) * 4 + k * 1.6;
           ellipse(cr, x, y, k % 2 ? 2.6 : 1.4, k % 2 ? 1.4 : 2.4);
           set(cr, rgb(40, 24, 20));
           cairo_set_line_width(cr, 1.8);
           cairo_stroke_preserve(cr);
           set(cr, rgb(160, 96, 60));
           cairo_set_line_width(cr, 0.9);
           cairo_stroke(cr);
         }
       }},
      {"bkg_misc_2/banner",
       [](cairo_t* cr, Rng&) {
         contact_shadow(cr, 16, 29, 6, 2, 0.5);
         cairo_rectangle(cr, 7, 3, 2, 26);
         fill_outlined(cr, pal::wood, rgb(40, 24, 16), 0.8);
         cairo_move_to(cr, 9, 5);
         cairo_line_to(cr, 26, 5);
         cairo_line_to(cr, 25, 20);
         cairo_line_to(cr, 22, 17);
         cairo_line_to(cr, 19, 22);
         cairo_line_to(cr, 16, 18);
         cairo_line_to(cr, 9, 21);
         cairo_close_path(cr);
         fill_lit(cr, rgb(170, 30, 40), rgb(80, 10, 20), rgb(40, 6, 10), 9, 5, 26, 22, 1.0);
         skull(cr, 17, 11, 3);
       }},
      // bkg_rocks
      {"bkg_rocks/boulder",
       [](cairo_t* cr, Rng&) {
         contact_shadow(cr, 18, 24, 12, 4, 0.5);
         stone(cr, 15, 17, 10, 8, pal::stone_light, pal::stone_dark, pal::stone_line);
       }},
      {"bkg_rocks/pebbles",
       [](cairo_t* cr, Rng& r) {
         for (int k = 0; k < 9; ++k)
           stone(cr, r.range(7, 25), r.range(7, 25), r.range(1.4, 2.6), r.range(1, 2),
                 pal::stone_light, pal::stone, pal::stone_line);
       }},
      {"bkg_rocks/mossy",
       [](cairo_t* cr, Rng&) {
         stone(cr, 16, 17, 11, 6, pal::stone_light, pal::stone_dark, pal::stone_line);
         ellipse(cr, 14, 15, 7, 3);
         set(cr, pal::leaf, 0.9);
         cairo_fill(cr);
       }},
      // bkg_reed_1
      {"bkg_reed_1/reeds",
       [](cairo_t* cr, Rng& r) {
         ellipse(cr, 16, 26, 10, 3);
         set(cr, pal::water_dark, 0.5);
         cairo_fill(cr);
         blades(cr, r, 16, 26, 12, 22, rgb(120, 170, 70));
       }},
      {"bkg_reed_1/cattails",
       [](cairo_t* cr, Rng& r) {
         ellipse(cr, 16, 27, 10, 3);
         set(cr, pal::water_dark, 0.5);
         cairo_fill(cr);
         blades(cr, r, 16, 27, 8, 18, rgb(120, 170, 70));
         for (auto [x, y] : {std::pair{11.0, 8.0}, std::pair{18.0, 5.0}, std::pair{23.0, 10.0}}) {
           set(cr, rgb(90, 120, 50));
           cairo_set_line_width(cr, 1);
           cairo_move_to(cr, x, y);
           cairo_line_to(cr, x + (16 - x) * 0.3, 26);
           cairo_stroke(cr);
           rounded_rect(cr, x - 1.6, y, 3.2, 7, 1.6);
           fill_outlined(cr, rgb(130, 80, 44), rgb(60, 36, 20), 0.8);
         }
       }},
      // bkg_flowers_2
      {"bkg_flowers_2/red",
       [](cairo_t* cr, Rng& r) {
         for (int k = 0; k < 5; ++k) leafy_flower(cr, r, rgb(230, 50, 50));
       }},
      {"bkg_flowers_2/yellow",
       [](cairo_t* cr, Rng& r) {
         for (int k = 0; k < 5; ++k) leafy_flower(cr, r, rgb(255, 220, 50));
       }},
      {"bkg_flowers_2/white",
       [](cairo_t* cr, Rng& r) {
         for (int k = 0; k < 6; ++k) leafy_flower(cr, r, rgb(255, 255, 250));
       }},
      {"bkg_flowers_2/blue",
       [](cairo_t* cr, Rng& r) {
         for (int k = 0; k < 5; ++k) leafy_flower(cr, r, rgb(100, 130, 240));
       }},
      // bkg_water_2
      {"bkg_water_2/ripple",
       [](cairo_t* cr, Rng&) {
         for (double rr : {4.0, 8.0, 12.0}) {
           ellipse(cr, 16, 16, rr, rr * 0.55);
           set(cr, rgb(255, 255, 255), 0.95 - rr / 20);
           cairo_set_line_width(cr, 1.4);
           cairo_stroke(cr);
         }
       }},
      {"bkg_water_2/stones",
       [](cairo_t* cr, Rng&) {
         for (auto [x, y] : {std::pair{10.0, 12.0}, std::pair{22.0, 21.0}}) {
           ellipse(cr, x, y + 1, 7.5, 4.5);
           set(cr, pal::foam, 0.7);
           cairo_fill(cr);
           stone(cr, x, y, 6, 4, pal::stone_light, pal::stone_dark, pal::stone_line);
         }
       }},
      {"bkg_water_2/lily",
       [](cairo_t* cr, Rng&) {
         for (auto [x, y, rr] : {std::tuple{10.0, 11.0, 5.5}, std::tuple{22.0, 20.0, 6.0},
                                 std::tuple{12.0, 24.0, 3.5}}) {
           cairo_move_to(cr, x, y);
           cairo_arc(cr, x, y, rr, 0.5, 2 * M_PI - 0.1);
           cairo_close_path(cr);
           fill_lit(cr, rgb(120, 190, 80), rgb(50, 120, 50), rgb(24, 70, 30), x - rr, y - rr,
                    x + rr, y + rr, 0.9);
         }
       }},
      // bkg_crypt_1
      {"bkg_crypt_1/grave",
       [](cairo_t* cr, Rng&) {
         drop_shadow_rect(cr, 9, 6, 14, 22);
         cairo_move_to(cr, 9, 28);
         cairo_line_to(cr, 9, 11);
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
      {"bkg_crypt_1/urn",
       [](cairo_t* cr, Rng&) {
         contact_shadow(cr, 17, 27, 8, 2.5, 0.5);
         cairo_move_to(cr, 12, 27);
         cairo_curve_to(cr, 6, 20, 8, 12, 12, 9);
         cairo_line_to(cr, 20, 9);
         cairo_curve_to(cr, 24, 12, 26, 20, 20, 27);
         cairo_close_path(cr);
         fill_lit(cr, pal::flag_light, pal::flag_dark, rgb(36, 32, 40), 8, 9, 24, 27, 1.0);
         ellipse(cr, 16, 9, 5, 1.8);
         fill_outlined(cr, pal::flag, rgb(36, 32, 40), 0.9);
       }},
      {"bkg_crypt_1/pillar",
       [](cairo_t* cr, Rng&) {
         ellipse(cr, 19, 19, 13, 11);
         set(cr, rgb(10, 6, 10), 0.35);
         cairo_fill(cr);
         cairo_arc(cr, 16, 16, 12, 0, 2 * M_PI);
         fill_lit(cr, pal::flag_light, pal::flag_dark, rgb(36, 32, 40), 6, 6, 26, 26, 1.2);
         cairo_arc(cr, 16, 16, 8.5, 0, 2 * M_PI);
         fill_lit(cr, rgb(190, 186, 190), pal::flag, rgb(60, 56, 64), 8, 8, 24, 24, 0.9);
       }},
      {"bkg_crypt_1/skulls",
       [](cairo_t* cr, Rng&) {
         contact_shadow(cr, 17, 24, 12, 4, 0.45);
         skull(cr, 10, 21, 4.5);
         skull(cr, 22, 22, 4.5);
         skull(cr, 16, 13, 4.8);
       }},
      // bkg_mushrooms_1
      {"bkg_mushrooms_1/cluster",
       [](cairo_t* cr, Rng& r) {
         for (int k = 0; k < 5; ++k) {
           double x = r.range(7, 25), y = r.range(12, 26), s = r.range(2.5, 4.5);
           cairo_rectangle(cr, x - s * 0.3, y - s, s * 0.6, s * 1.4);
           fill_outlined(cr, rgb(230, 224, 210), rgb(90, 80, 80), 0.7);
           cairo_arc(cr, x, y - s, s, M_PI, 0);
           cairo_close_path(cr);
           fill_lit(cr, rgb(240, 230, 214), rgb(170, 150, 140), rgb(80, 66, 66), x - s, y - 2 * s,
                    x + s, y, 0.8);
         }
       }},
      {"bkg_mushrooms_1/glowing",
       [](cairo_t* cr, Rng&) {
         for (auto [x, y, s] : {std::tuple{9.0, 22.0, 3.5}, std::tuple{17.0, 17.0, 5.0},
                                std::tuple{24.0, 24.0, 3.0}}) {
           glow(cr, x, y - s, s * 3, rgb(90, 255, 210), 0.45);
           cairo_rectangle(cr, x - s * 0.3, y - s, s * 0.6, s * 1.6);
           fill_outlined(cr, rgb(190, 240, 230), rgb(40, 90, 90), 0.7);
           cairo_arc(cr, x, y - s, s, M_PI, 0);
           cairo_close_path(cr);
           fill_lit(cr, rgb(190, 255, 240), rgb(40, 190, 170), rgb(20, 80, 80), x - s, y - 2 * s,
                    x + s, y, 0.8);
         }
       }},
      {"bkg_mushrooms_1/single",
       [](cairo_t* cr, Rng&) {
         contact_shadow(cr, 17, 27, 8, 2.5, 0.45);
         cairo_rectangle(cr, 13.5, 15, 5, 12);
         fill_lit(cr, rgb(246, 240, 226), rgb(190, 180, 164), rgb(90, 80, 70), 13, 0, 19, 0, 0.9);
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
      {"bkg_mushrooms_1/ring",
       [](cairo_t* cr, Rng&) {
         for (int k = 0; k < 9; ++k) {
           double a = k * 2 * M_PI / 9;
           double x = 16 + std::cos(a) * 10, y = 17 + std::sin(a) * 8;
           cairo_arc(cr, x, y, 2.2, M_PI, 0);
           cairo_close_path(cr);
           fill_outlined(cr, rgb(220, 200, 170), rgb(90, 70, 60), 0.6);
         }
       }},
      // chp2_3 study furniture
      {"bkg_fish_farming_1/barrel",
       [](cairo_t* cr, Rng&) {
         bucket(cr, 16, 16, 12, true);
         for (auto [x, y] : {std::pair{12.0, 14.0}, std::pair{19.0, 18.0}}) {
           ellipse(cr, x, y, 3.5, 1.4);
           set(cr, rgb(200, 210, 220));
           cairo_fill(cr);
         }
       }},
      {"bkg_fish_farming_1/net",
       [](cairo_t* cr, Rng&) {
         contact_shadow(cr, 16, 28, 13, 2.5, 0.45);
         set(cr, pal::wood_dark);
         cairo_set_line_width(cr, 2);
         cairo_move_to(cr, 4, 28);
         cairo_line_to(cr, 4, 5);
         cairo_line_to(cr, 28, 5);
         cairo_line_to(cr, 28, 28);
         cairo_stroke(cr);
         set(cr, rgb(200, 190, 160), 0.85);
         cairo_set_line_width(cr, 0.7);
         for (double k = 6; k < 28; k += 3.5) {
           cairo_move_to(cr, k, 6);
           cairo_line_to(cr, k + 2, 24);
           cairo_move_to(cr, 5, k);
           cairo_line_to(cr, 27, k + 1 + (k - 6) * 0.1);
         }
         cairo_stroke(cr);
       }},
      {"bkg_fish_farming_1/rack",
       [](cairo_t* cr, Rng&) {
         contact_shadow(cr, 16, 28, 13, 2.5, 0.45);
         set(cr, pal::wood_dark);
         cairo_set_line_width(cr, 2);
         cairo_move_to(cr, 4, 28);
         cairo_line_to(cr, 4, 8);
         cairo_move_to(cr, 28, 28);
         cairo_line_to(cr, 28, 8);
         cairo_move_to(cr, 3, 9);
         cairo_line_to(cr, 29, 9);
         cairo_stroke(cr);
         for (double x : {9.0, 16.0, 23.0}) {
           cairo_move_to(cr, x, 9);
           cairo_curve_to(cr, x - 3, 14, x - 2, 19, x, 22);
           cairo_curve_to(cr, x + 2, 19, x + 3, 14, x, 9);
           fill_lit(cr, rgb(210, 200, 180), rgb(130, 120, 110), rgb(60, 50, 44), x - 3, 9, x + 3,
                    22, 0.8);
         }
       }},
      {"bkg_cabinets_1/jars",
       [](cairo_t* cr, Rng&) {
         box(cr, 2, 4, 28, 24, pal::wood, pal::wood_dark, rgb(40, 24, 16));
         for (int k = 0; k < 4; ++k) {
           double x = 6 + k * 6.5;
           Rgb c = k == 0   ? rgb(220, 60, 60)
                   : k == 1 ? rgb(80, 200, 120)
                   : k == 2 ? rgb(90, 120, 240)
                            : rgb(240, 200, 60);
           rounded_rect(cr, x - 2.5, 9, 5, 8, 1.5);
           fill_lit(cr, mix(c, rgb(255, 255, 255), 0.5), c, rgb(30, 30, 40), x - 2, 9, x + 2, 17,
                    0.7);
           rounded_rect(cr, x - 2.5, 19, 5, 7, 1.5);
           fill_lit(cr, mix(c, rgb(255, 255, 255), 0.3), scale(c, 0.7), rgb(30, 30, 40), x - 2, 19,
                    x + 2, 26, 0.7);
         }
         set(cr, rgb(40, 24, 16));
         cairo_set_line_width(cr, 1.2);
         cairo_move_to(cr, 3, 18);
         cairo_line_to(cr, 29, 18);
         cairo_stroke(cr);
       }},
      {"bkg_cabinets_1/books",
       [](cairo_t* cr, Rng& r) {
         box(cr, 2, 2, 28, 28, pal::wood, pal::wood_dark, rgb(40, 24, 16));
         for (int shelf = 0; shelf < 2; ++shelf)
           for (double x = 5; x < 27;) {
             double w = r.range(2, 3.5);
             Rgb c = mix(rgb(160, 40, 40), rgb(40, 90, 160), r.uniform());
             c = mix(c, rgb(60, 130, 60), r.uniform() * 0.5);
             cairo_rectangle(cr, x, 5 + shelf * 12 + r.range(0, 2), w, 10 - r.range(0, 2));
             fill_outlined(cr, c, rgb(30, 20, 20), 0.6);
             x += w + 0.4;
           }
       }},
      {"bkg_cabinets_1/chest",
       [](cairo_t* cr, Rng&) {
         drop_shadow_rect(cr, 4, 8, 24, 18);
         box(cr, 4, 8, 24, 18, pal::wood_light, pal::wood_dark, rgb(40, 24, 16), 2);
         set(cr, rgb(90, 92, 100));
         cairo_set_line_width(cr, 2);
         cairo_move_to(cr, 4, 14);
         cairo_line_to(cr, 28, 14);
         cairo_move_to(cr, 10, 8);
         cairo_line_to(cr, 10, 26);
         cairo_move_to(cr, 22, 8);
         cairo_line_to(cr, 22, 26);
         cairo_stroke(cr);
         box(cr, 14, 13, 4, 5, pal::gold, pal::gold_dark, rgb(60, 40, 10), 0.8);
       }},
      {"bkg_furniture_1/chair",
       [](cairo_t* cr, Rng&) {
         drop_shadow_rect(cr, 8, 8, 16, 18);
         box(cr, 8, 11, 16, 14, pal::wood_light, pal::wood, rgb(40, 24, 16));
         box(cr, 8, 6, 16, 5, pal::wood, pal::wood_dark, rgb(40, 24, 16));
       }},
      {"bkg_furniture_1/table",
       [](cairo_t* cr, Rng&) {
         ellipse(cr, 18, 18, 13, 12);
         set(cr, rgb(10, 6, 10), 0.35);
         cairo_fill(cr);
         cairo_arc(cr, 16, 16, 12, 0, 2 * M_PI);
         fill_lit(cr, pal::wood_light, pal::wood_dark, rgb(40, 24, 16), 6, 6, 26, 26, 1.1);
         cairo_arc(cr, 16, 16, 9, 0, 2 * M_PI);
         set(cr, rgb(255, 220, 170), 0.2);
         cairo_set_line_width(cr, 1);
         cairo_stroke(cr);
       }},
      {"bkg_furniture_1/bookcase",
       [](cairo_t* cr, Rng& r) {
         drop_shadow_rect(cr, 2, 6, 28, 20);
         box(cr, 2, 6, 28, 20, pal::wood, pal::wood_dark, rgb(40, 24, 16));
         for (double x = 4; x < 28;) {
           double w = r.range(2, 3.5);
           cairo_rectangle(cr, x, 8, w, 8);
           fill_outlined(cr, mix(rgb(150, 40, 40), rgb(50, 90, 150), r.uniform()), rgb(30, 20, 20),
                         0.5);
           x += w + 0.5;
         }
       }},
      {"bkg_furniture_1/candles",
       [](cairo_t* cr, Rng&) {
         glow(cr, 16, 10, 15, rgb(255, 210, 120), 0.45);
         contact_shadow(cr, 16, 27, 7, 2, 0.45);
         set(cr, pal::gold_dark);
         cairo_set_line_width(cr, 1.6);
         cairo_move_to(cr, 16, 27);
         cairo_line_to(cr, 16, 17);
         cairo_move_to(cr, 9, 14);
         cairo_curve_to(cr, 9, 19, 23, 19, 23, 14);
         cairo_stroke(cr);
         for (double x : {9.0, 16.0, 23.0}) {
           double top = x == 16 ? 8 : 10;
           cairo_rectangle(cr, x - 1.3, top, 2.6, 14 - top + (x == 16 ? 3 : 0));
           fill_outlined(cr, rgb(250, 244, 224), rgb(120, 100, 80), 0.6);
           ellipse(cr, x, top - 2.5, 1.3, 2.3);
           set(cr, rgb(255, 210, 80));
           cairo_fill(cr);
         }
       }},
      {"bkg_buckets_1/bucket", [](cairo_t* cr, Rng&) { bucket(cr, 16, 16, 10, false); }},
      {"bkg_buckets_1/bucket_water", [](cairo_t* cr, Rng&) { bucket(cr, 16, 16, 10, true); }},
      {"bkg_buckets_1/buckets",
       [](cairo_t* cr, Rng&) {
         bucket(cr, 11, 18, 8, false);
         bucket(cr, 21, 13, 8, true);
       }},
      {"bkg_scrolls/pile",
       [](cairo_t* cr, Rng&) {
         contact_shadow(cr, 17, 24, 13, 4, 0.45);
         for (auto [x, y, a] : {std::tuple{16.0, 22.0, 0.1}, std::tuple{14.0, 18.0, -0.3},
                                std::tuple{18.0, 14.0, 0.4}}) {
           cairo_save(cr);
           cairo_translate(cr, x, y);
           cairo_rotate(cr, a);
           rounded_rect(cr, -11, -3, 22, 6, 3);
           fill_lit(cr, pal::parchment_light, pal::parchment_dark, pal::parchment_burnt, 0, -3, 0,
                    3, 0.9);
           ellipse(cr, 11, 0, 1.5, 3);
           fill_outlined(cr, pal::parchment, pal::parchment_burnt, 0.7);
           cairo_rectangle(cr, -1.5, -3.2, 3, 6.4);
           set(cr, rgb(170, 30, 30));
           cairo_fill(cr);
           cairo_restore(cr);
         }
       }},
      {"bkg_scrolls/open",
       [](cairo_t* cr, Rng& r) {
         drop_shadow_rect(cr, 5, 7, 22, 18);
         cairo_rectangle(cr, 6, 8, 20, 16);
         fill_outlined(cr, pal::parchment_light, pal::parchment_burnt, 0.8);
         for (double y : {7.0, 24.0}) {
           rounded_rect(cr, 4, y - 2, 24, 4, 2);
           fill_lit(cr, pal::parchment, pal::parchment_dark, pal::parchment_burnt, 0, y - 2, 0,
                    y + 2, 0.8);
         }
         set(cr, pal::ink, 0.55);
         cairo_set_line_width(cr, 0.8);
         for (double y = 11; y < 22; y += 2.5) {
           cairo_move_to(cr, 8, y);
           cairo_line_to(cr, 8 + r.range(10, 16), y);
         }
         cairo_stroke(cr);
       }},
      {"bkg_scrolls/map",
       [](cairo_t* cr, Rng&) {
         drop_shadow_rect(cr, 4, 6, 24, 20);
         cairo_move_to(cr, 4, 6);
         cairo_line_to(cr, 28, 7);
         cairo_line_to(cr, 27, 26);
         cairo_line_to(cr, 5, 25);
         cairo_close_path(cr);
         fill_outlined(cr, pal::parchment_light, pal::parchment_burnt, 0.9);
         set(cr, rgb(120, 90, 60), 0.8);
         cairo_set_line_width(cr, 0.8);
         cairo_move_to(cr, 7, 20);
         cairo_curve_to(cr, 12, 12, 17, 22, 24, 10);
         cairo_stroke(cr);
         set(cr, rgb(70, 110, 170), 0.7);
         cairo_move_to(cr, 8, 10);
         cairo_curve_to(cr, 12, 14, 9, 18, 13, 23);
         cairo_stroke(cr);
         set(cr, rgb(200, 20, 20));
         cairo_set_line_width(cr, 1.5);
         cairo_move_to(cr, 19, 14);
         cairo_line_to(cr, 23, 18);
         cairo_move_to(cr, 23, 14);
         cairo_line_to(cr, 19, 18);
         cairo_stroke(cr);
       }},
  };
  return d;
}

// --- multi-cell furniture: each half draws the whole thing shifted ------------------

void sarcophagus(cairo_t* cr) {
  rounded_rect(cr, 6, 8, 56, 20, 3);
  set(cr, rgb(10, 6, 10), 0.35);
  cairo_fill(cr);
  box(cr, 3, 5, 56, 20, pal::flag_light, pal::flag_dark, rgb(36, 32, 40), 3);
  box(cr, 7, 8, 48, 14, rgb(170, 166, 172), pal::flag, rgb(60, 56, 64), 2);
  skull(cr, 14, 15, 3.2);
  set(cr, rgb(60, 56, 64), 0.8);
  cairo_set_line_width(cr, 1.2);
  cairo_move_to(cr, 22, 15);
  cairo_line_to(cr, 50, 15);
  cairo_move_to(cr, 36, 10);
  cairo_line_to(cr, 36, 20);
  cairo_stroke(cr);
}

void fish_tank(cairo_t* cr) {
  drop_shadow_rect(cr, 3, 4, 58, 24);
  box(cr, 3, 4, 58, 24, pal::wood_light, pal::wood_dark, rgb(40, 24, 16), 2);
  rounded_rect(cr, 6, 7, 52, 18, 1.5);
  set(cr, pal::water);
  cairo_fill(cr);
  for (auto [x, y, d] :
       {std::tuple{16.0, 13.0, 1.0}, std::tuple{34.0, 19.0, -1.0}, std::tuple{48.0, 12.0, 1.0}}) {
    ellipse(cr, x, y, 4, 1.6);
    set(cr, rgb(240, 150, 60));
    cairo_fill(cr);
    cairo_move_to(cr, x - d * 4, y);
    cairo_line_to(cr, x - d * 6.5, y - 1.8);
    cairo_line_to(cr, x - d * 6.5, y + 1.8);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  ellipse(cr, 14, 9, 6, 1);
  set(cr, pal::water_light, 0.7);
  cairo_fill(cr);
}

void cabinet(cairo_t* cr) {
  box(cr, 2, 0, 60, 30, pal::wood, pal::wood_dark, rgb(40, 24, 16), 2);
  box(cr, 5, 3, 26, 24, pal::wood_light, pal::wood, rgb(40, 24, 16), 1);
  box(cr, 33, 3, 26, 24, pal::wood_light, pal::wood, rgb(40, 24, 16), 1);
  for (double x : {28.0, 36.0}) {
    cairo_arc(cr, x, 15, 1.3, 0, 2 * M_PI);
    fill_outlined(cr, pal::gold, pal::gold_dark, 0.6);
  }
}

void desk(cairo_t* cr) {
  drop_shadow_rect(cr, 2, 4, 60, 24);
  box(cr, 2, 4, 60, 24, pal::wood_light, pal::wood_dark, rgb(40, 24, 16), 2);
  cairo_save(cr);
  cairo_translate(cr, 16, 15);
  cairo_rotate(cr, -0.15);
  cairo_rectangle(cr, -7, -6, 14, 11);
  fill_outlined(cr, pal::parchment_light, pal::parchment_burnt, 0.7);
  cairo_restore(cr);
  cairo_rectangle(cr, 24, 9, 11, 8);
  fill_outlined(cr, pal::parchment, pal::parchment_burnt, 0.7);
  glow(cr, 50, 12, 11, rgb(255, 210, 120), 0.5);
  cairo_rectangle(cr, 48.5, 11, 3, 8);
  fill_outlined(cr, rgb(250, 244, 224), rgb(120, 100, 80), 0.6);
  ellipse(cr, 50, 9, 1.3, 2.2);
  set(cr, rgb(255, 210, 80));
  cairo_fill(cr);
}

void bed(cairo_t* cr) {
  drop_shadow_rect(cr, 4, 2, 24, 60);
  box(cr, 4, 2, 24, 60, pal::wood_light, pal::wood_dark, rgb(40, 24, 16), 2);
  box(cr, 6, 4, 20, 56, rgb(236, 232, 220), rgb(190, 184, 170), rgb(90, 80, 70), 2);
  box(cr, 8, 6, 16, 9, rgb(255, 255, 250), rgb(210, 206, 196), rgb(90, 80, 70), 3);
  box(cr, 6, 20, 20, 40, rgb(150, 60, 70), rgb(90, 30, 40), rgb(50, 16, 20), 2);
  set(cr, rgb(200, 120, 110), 0.6);
  cairo_set_line_width(cr, 1);
  cairo_move_to(cr, 6, 24);
  cairo_line_to(cr, 26, 24);
  cairo_stroke(cr);
}

void rug(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, 64, 64);
  set(cr, rgb(150, 40, 44));
  cairo_fill(cr);
  rounded_rect(cr, 3, 3, 58, 58, 2);
  set(cr, rgb(230, 180, 90));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  rounded_rect(cr, 8, 8, 48, 48, 2);
  set(cr, rgb(90, 20, 30));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_move_to(cr, 32, 14);
  cairo_line_to(cr, 50, 32);
  cairo_line_to(cr, 32, 50);
  cairo_line_to(cr, 14, 32);
  cairo_close_path(cr);
  fill_outlined(cr, rgb(200, 120, 60), rgb(90, 20, 30), 1.5);
  cairo_arc(cr, 32, 32, 6, 0, 2 * M_PI);
  fill_outlined(cr, rgb(60, 80, 140), rgb(30, 20, 40), 1);
}

void bridge(cairo_t* cr, int col, int row) {
  // 96 x 64: planks run north-south, rails on both long sides
  cairo_rectangle(cr, 4, 4, 88, 56);
  set(cr, rgb(10, 6, 10), 0.3);
  cairo_fill(cr);
  for (double x = 2; x < 94; x += 6) {
    double y0 = 4 + (static_cast<int>(x) % 3), y1 = 60 - (static_cast<int>(x * 7) % 3);
    rounded_rect(cr, x, y0, 5.4, y1 - y0, 1);
    fill_lit(cr, pal::wood_light, pal::wood_dark, rgb(50, 30, 20), x, 0, x + 5, 0, 0.8);
  }
  for (double y : {6.0, 58.0}) {
    set(cr, rgb(60, 40, 24));
    cairo_set_line_width(cr, 2.4);
    cairo_move_to(cr, 4, y);
    cairo_curve_to(cr, 30, y + 3, 66, y + 3, 92, y);
    cairo_stroke(cr);
    set(cr, rgb(220, 190, 130));
    cairo_set_line_width(cr, 1.2);
    cairo_move_to(cr, 4, y);
    cairo_curve_to(cr, 30, y + 3, 66, y + 3, 92, y);
    cairo_stroke(cr);
    for (double x : {4.0, 92.0}) {
      cairo_arc(cr, x, y, 3.2, 0, 2 * M_PI);
      fill_lit(cr, pal::wood_light, pal::wood_dark, rgb(50, 30, 20), x - 3, y - 3, x + 3, y + 3, 1);
    }
  }
  (void)col;
  (void)row;
}

void waterfall(cairo_t* cr) {
  // 96 x 96, three cells wide: the crest (row 0) where the stream tips over
  // the cliff's edge, the falling water (row 1, which stacks on itself for
  // a taller fall), the plunge foam in the pool below (row 2)
  const double left = 6, right = 90;  // the ribbon, the rock face beside it
  Rng rng(seed_of("waterfall"));
  // row 0: the stream's water, the lit lip of rock, water tipping over
  cairo_rectangle(cr, left - 4, 0, right - left + 8, 12);
  set(cr, pal::water, 1);
  cairo_fill(cr);
  rounded_rect(cr, left - 6, 11, right - left + 12, 5, 2.5);
  fill_lit(cr, rgb(180, 170, 154), rgb(80, 72, 66), rgb(44, 38, 36), 0, 11, 0, 16, 1);
  ellipse(cr, 48, 13, 44, 3.5);
  set(cr, pal::foam, 0.85);
  cairo_fill(cr);
  // the ribbon: darker at its edges, lit in the middle, bright streaks
  // wrapping round the 32-pixel row so fall cells stack seamlessly
  for (int row = 0; row < 2; ++row) {
    double top = row == 0 ? 14 : 32, bottom = row == 0 ? 32 : 64;
    cairo_save(cr);
    cairo_rectangle(cr, left, top, right - left, bottom - top);
    cairo_clip(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(left, 0, right, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.18, 0.42, 0.66);
    cairo_pattern_add_color_stop_rgb(p, 0.3, 0.36, 0.66, 0.9);
    cairo_pattern_add_color_stop_rgb(p, 0.7, 0.32, 0.62, 0.88);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.16, 0.38, 0.62);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    Rng streaks(seed_of("waterfall streaks"));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int k = 0; k < 34; ++k) {
      double x = streaks.range(left + 2, right - 2), y0 = streaks.range(0, 32),
             len = streaks.range(10, 26);
      set(cr, k % 3 ? pal::water_light : pal::foam, k % 3 ? 0.6 : 0.85);
      cairo_set_line_width(cr, streaks.range(1, 2.4));
      for (double shift : {-32.0, 0.0, 32.0}) {
        cairo_move_to(cr, x, 32 + y0 + shift);
        cairo_line_to(cr, x + streaks.range(-0.4, 0.4), 32 + y0 + len + shift);
      }
      cairo_stroke(cr);
    }
    cairo_restore(cr);
  }
  // row 2: the falling water plunging into foam, spray over the pool
  cairo_rectangle(cr, left, 64, right - left, 10);
  set(cr, rgb(86, 160, 214));
  cairo_fill(cr);
  for (int k = 0; k < 26; ++k) {
    double x = rng.range(left - 4, right + 4), y = rng.range(66, 90), r = rng.range(3, 7.5);
    glow(cr, x, y, r, pal::foam, 0.95);
  }
}

// A large drawing split into cells: draws the part at (col, row) of it.
void draw_part_of(cairo_surface_t* cell, int col, int row,
                  const std::function<void(cairo_t*)>& whole) {
  cairo_t* cr = cairo_create(cell);
  cairo_translate(cr, -32.0 * col, -32.0 * row);
  whole(cr);
  cairo_destroy(cr);
}

struct MultiCell {
  const char* key;
  int col, row;
  std::function<void(cairo_t*)> whole;
};

const std::vector<MultiCell>& multi_cells() {
  static const std::vector<MultiCell> m = {
      {"bkg_crypt_1/tomb_w", 0, 0, sarcophagus},
      {"bkg_crypt_1/tomb_e", 1, 0, sarcophagus},
      {"bkg_fish_farming_1/tank_w", 0, 0, fish_tank},
      {"bkg_fish_farming_1/tank_e", 1, 0, fish_tank},
      {"bkg_cabinets_1/cabinet_w", 0, 0, cabinet},
      {"bkg_cabinets_1/cabinet_e", 1, 0, cabinet},
      {"bkg_furniture_1/desk_w", 0, 0, desk},
      {"bkg_furniture_1/desk_e", 1, 0, desk},
      {"bkg_furniture_1/bed_n", 0, 0, bed},
      {"bkg_furniture_1/bed_s", 0, 1, bed},
      {"bkg_furniture_1/rug_nw", 0, 0, rug},
      {"bkg_furniture_1/rug_ne", 1, 0, rug},
      {"bkg_furniture_1/rug_sw", 0, 1, rug},
      {"bkg_furniture_1/rug_se", 1, 1, rug},
      {"bkg_bridges_1/deck_w_n", 0, 0, [](cairo_t* cr) { bridge(cr, 0, 0); }},
      {"bkg_bridges_1/deck_n", 1, 0, [](cairo_t* cr) { bridge(cr, 1, 0); }},
      {"bkg_bridges_1/deck_e_n", 2, 0, [](cairo_t* cr) { bridge(cr, 2, 0); }},
      {"bkg_bridges_1/deck_w_s", 0, 1, [](cairo_t* cr) { bridge(cr, 0, 1); }},
      {"bkg_bridges_1/deck_s", 1, 1, [](cairo_t* cr) { bridge(cr, 1, 1); }},
      {"bkg_bridges_1/deck_e_s", 2, 1, [](cairo_t* cr) { bridge(cr, 2, 1); }},
      {"bkg_waterfall_1/lip_w", 0, 0, waterfall},
      {"bkg_waterfall_1/lip_m", 1, 0, waterfall},
      {"bkg_waterfall_1/lip_e", 2, 0, waterfall},
      {"bkg_waterfall_1/fall_w", 0, 1, waterfall},
      {"bkg_waterfall_1/fall_m", 1, 1, waterfall},
      {"bkg_waterfall_1/fall_e", 2, 1, waterfall},
      {"bkg_waterfall_1/foam_w", 0, 2, waterfall},
      {"bkg_waterfall_1/foam_m", 1, 2, waterfall},
      {"bkg_waterfall_1/foam_e", 2, 2, waterfall},
  };
  return m;
}

// Water-grass rims: clumps of reeds at the water's side of the cell (the
// named side, or the named corner), each clump its own height and lean, with
// gaps between, some with a cattail; variants ("#k") put them elsewhere.
void reed_clump(cairo_t* cr, Rng& rng, double x, double y, double tall) {
  contact_shadow(cr, x + 1, y + 0.5, 4.5, 1.8, 0.3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  int blades = 4 + rng.below(4);
  for (int k = 0; k < blades; ++k) {
    double bx = x + rng.range(-3, 3), lean = rng.range(-3.5, 3.5) + (bx - x) * 0.5;
    double h = tall * rng.range(0.55, 1.0);
    cairo_move_to(cr, bx, y);
    cairo_curve_to(cr, bx, y - h * 0.5, bx + lean * 0.4, y - h * 0.85, bx + lean, y - h);
    set(cr, k % 3 == 0 ? rgb(70, 120, 50) : k % 3 == 1 ? rgb(104, 158, 66) : rgb(140, 180, 84));
    cairo_set_line_width(cr, rng.range(0.9, 1.4));
    cairo_stroke(cr);
  }
  if (rng.uniform() < 0.45) {
    // a cattail on a stiff stem
    double cx = x + rng.range(-1.5, 1.5), top = y - tall - rng.range(0, 2);
    cairo_move_to(cr, cx, y);
    cairo_line_to(cr, cx + 0.5, top + 3);
    set(cr, rgb(96, 140, 60));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    rounded_rect(cr, cx - 1.1, top - 1, 2.2, 4.5, 1.1);
    fill_outlined(cr, rgb(130, 84, 48), rgb(70, 42, 26), 0.6);
  }
}

void watergrass(cairo_t* cr, const std::string& name) {
  Rng rng(seed_of(name));
  std::string sides =
      name.substr(4, name.find('#') == std::string::npos ? std::string::npos : name.find('#') - 4);
  Sides s = sides_of(sides);
  bool corner = sides.size() == 2;
  if (corner) {
    // one clump towards the corner, sometimes a second, smaller one
    double x = s.w ? rng.range(5, 9) : rng.range(23, 27),
           y = s.n ? rng.range(10, 13) : rng.range(25, 29);
    reed_clump(cr, rng, x, y, rng.range(8, 12));
    if (rng.uniform() < 0.5)
      reed_clump(cr, rng, x + (s.w ? 6 : -6), y + (s.n ? -3 : 1), rng.range(5, 8));
    return;
  }
  // two or three clumps along the side, never evenly spaced
  int clumps = 2 + rng.below(2);
  double along = rng.range(3, 8);
  for (int k = 0; k < clumps && along < 30; ++k) {
    double tall = rng.range(8, 13), off = rng.range(0, 3);
    if (s.s) reed_clump(cr, rng, along, 29 - off, tall);
    if (s.n) reed_clump(cr, rng, along, 11 + off, tall * 0.8);
    if (s.w) reed_clump(cr, rng, 4 + off, along + 2, tall);
    if (s.e) reed_clump(cr, rng, 28 - off, along + 2, tall);
    along += rng.range(9, 14);
  }
}

void slab(cairo_t* cr, bool cracked) {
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
    cairo_move_to(cr, 13, 14);
    cairo_line_to(cr, 24, 11);
    set(cr, rgb(30, 26, 34));
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
  }
}

}  // namespace

bool draw_prop(cairo_surface_t* cell, const std::string& background, const std::string& name) {
  // a variant ("#k") draws its piece's picture from another seed
  const std::string key = background + "/" + name.substr(0, name.find('#'));
  for (const MultiCell& m : multi_cells())
    if (key == m.key) {
      draw_part_of(cell, m.col, m.row, m.whole);
      return true;
    }
  auto deco = decorations().find(key);
  bool watergrass_rim = background == "bkg_watergrass_1" && name.rfind("rim_", 0) == 0;
  bool crypt_slab = key == "bkg_crypt_1/slab" || key == "bkg_crypt_1/slab_cracked";
  if (deco == decorations().end() && !watergrass_rim && !crypt_slab) return false;
  cairo_t* cr = cairo_create(cell);
  Rng rng(seed_of(background + "/" + name));
  if (deco != decorations().end())
    deco->second(cr, rng);
  else if (watergrass_rim)
    watergrass(cr, name);
  else
    slab(cr, name == "slab_cracked");
  cairo_destroy(cr);
  return true;
}

void draw_unknown_prop(cairo_surface_t* cell) {
  cairo_t* cr = cairo_create(cell);
  stone(cr, 16, 18, 8, 6, pal::stone_light, pal::stone_dark, pal::stone_line);
  cairo_destroy(cr);
}

}  // namespace art::tiles
