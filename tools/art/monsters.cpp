// Monster pictures: ghosts, slimes, the slime pool, the burning cup and its
// flame, and the frost symbol.
#include "tools/art/art.h"
#include "tools/art/draw.h"
#include "tools/art/noise.h"

#include <cmath>
#include <string>

namespace art {
namespace {

// The position in this list is the facing number that the drawing functions test: 0 is seen from
// behind, 1 looks left and 3 looks right. Reordering it would put pictures under the wrong names.
const char* kFacings[4] = {"up", "left", "down", "right"};

// Ghost: 64 x 64, origin (32, 57) so it hovers where characters stand; four
// frames of a slow bob. Pale and luminous, it reads over the dark void.
void draw_ghost(cairo_t* cr, int facing, int frame) {
  // Over the four frames this gives 0, 2, 0 and -2. Since y grows downward, the ghost is lowest in
  // frame 1.
  double bob = std::sin(frame / 4.0 * 2 * M_PI) * 2.0;
  // The hem moves half as far as the head, so the body also stretches: 22 to 55 in frame 1, but 18
  // to 53 in frame 3.
  double cx = 32, top = 20 + bob, bottom = 54 + bob * 0.5;
  bool side = facing == 1 || facing == 3;
  double dir = facing == 1 ? -1 : 1;
  glow(cr, cx, 36 + bob, 26, rgb(170, 230, 255), 0.35);
  // body: round head, tapering skirt with a wavy tail
  cairo_move_to(cr, cx - 11, 34 + bob);
  cairo_curve_to(cr, cx - 12, top - 2, cx + 12, top - 2, cx + 11, 34 + bob);
  // A quarter turn per frame, so the ripple closes after four frames like the bob.
  double wave = frame * M_PI / 2;
  // The tail trails behind the movement: facing left, dir is -1 and the hem shifts 6 px to the
  // right.
  double tail = side ? -dir * 6 : 0;
  cairo_curve_to(cr, cx + 11, 44 + bob, cx + 9 + tail * 0.5, bottom - 4, cx + 7 + tail, bottom);
  // Four ripples of 3.5 px run from right to left, from cx + 7 + tail to cx - 7 + tail. The 1.6
  // added per step shifts their phase, so they don't rise and fall together. The curve after the
  // loop takes the outline back up the left side.
  for (int k = 0; k < 4; ++k) {
    double x0 = cx + 7 + tail - (k + 1) * 3.5;
    double y0 = bottom - 3 + 3 * std::sin(wave + k * 1.6);
    cairo_curve_to(cr, x0 + 1.5, y0 - 3, x0 + 1, y0 + 2, x0, y0);
  }
  cairo_curve_to(cr, cx - 9, bottom - 6, cx - 11, 44 + bob, cx - 11, 34 + bob);
  cairo_close_path(cr);
  // The gradient follows the bob with top and bottom, and its alpha falls from 0.95 to 0.35, so
  // the tail seems to dissolve.
  cairo_pattern_t* p = cairo_pattern_create_linear(cx - 10, top, cx + 8, bottom);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.96, 0.99, 1.0, 0.95);
  cairo_pattern_add_color_stop_rgba(p, 0.6, 0.72, 0.86, 0.96, 0.85);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.5, 0.66, 0.86, 0.35);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  set(cr, rgb(70, 110, 160), 0.8);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  // little arms
  double ay = 38 + bob;
  for (int s = -1; s <= 1; s += 2) {
    if (side) {
      // A side view shows a single arm, so just one of the two passes draws. Both branches leave a
      // path for the shared fill and outline below.
      if (s != 1) continue;
      // one stubby arm reaching forward
      cairo_save(cr);
      cairo_translate(cr, cx + dir * 6.5, ay + 2.5);
      cairo_rotate(cr, dir * 0.5);
      ellipse(cr, 0, 0, 4.2, 2.4);
      // Restoring undoes the rotation but not the path, whose points are already placed. The
      // outline is then stroked in the normal coordinates.
      cairo_restore(cr);
    } else {
      double ax = cx + s * 11;
      cairo_move_to(cr, ax, ay - 2);
      cairo_curve_to(cr, ax + s * 5, ay, ax + s * 6, ay + 5, ax + s * 3, ay + 6);
      cairo_curve_to(cr, ax + s * 1, ay + 4, ax, ay + 2, ax, ay + 1);
      cairo_close_path(cr);
    }
    set(cr, rgb(226, 240, 252), 0.9);
    cairo_fill_preserve(cr);
    set(cr, rgb(70, 110, 160), 0.7);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
  }
  if (facing == 0) return;  // seen from behind: no face
  Rgb dark = rgb(24, 30, 60);
  // The glint is up and to the left in all views, so the light doesn't turn with the ghost.
  auto eye = [&](double x, double y) {
    ellipse(cr, x, y, 2.0, 2.8);
    set(cr, dark);
    cairo_fill(cr);
    cairo_arc(cr, x - 0.6, y - 1, 0.7, 0, 2 * M_PI);
    set(cr, rgb(255, 255, 255));
    cairo_fill(cr);
  };
  double ey = 29 + bob;
  if (side) {
    eye(cx + dir * 5.5, ey);
    // Only adds the mouth to the path. The shared fill at the end paints it for both views.
    ellipse(cr, cx + dir * 8.2, ey + 6.5, 0.9, 1.3);
  } else {
    eye(cx - 4.2, ey);
    eye(cx + 4.2, ey);
    // The mouth opens and closes with the hem's wave, with a half height from 2.1 to 3.1 px.
    ellipse(cr, cx, ey + 6, 2.0, 2.6 + std::sin(wave) * 0.5);
  }
  set(cr, dark, 0.9);
  cairo_fill(cr);
}

// Slime: 40 x 32, origin (20, 28) at its base, four frames of squash and
// stretch. The body is yellow-green with red-rich highlights, so the red
// tint (255) still shows its shape.
void draw_slime(cairo_t* cr, int facing, int frame) {
  // Indexed by frame, so frame must stay within 0 to 3. The entry must match the frame count of 4
  // set in add_monster_art().
  static const double squash[4] = {0, 0.6, 1, 0.4};
  double s = squash[frame];
  double cx = 20, base = 28;
  // The body widens as it sinks. Frame 0 has rx 14 and its top at 28 - 1.6 * 13 = 7.2; frame 2 has
  // rx 16.5 and its top at 12. The base stays put, so the slime doesn't slide on the ground.
  double rx = 14 + 2.5 * s, ry = 13 - 3 * s;
  contact_shadow(cr, cx, base, rx + 1, 3, 0.3);
  cairo_move_to(cr, cx - rx, base);
  cairo_curve_to(cr, cx - rx, base - ry * 1.1, cx - rx * 0.5, base - ry * 1.6, cx, base - ry * 1.6);
  cairo_curve_to(cr, cx + rx * 0.5, base - ry * 1.6, cx + rx, base - ry * 1.1, cx + rx, base);
  cairo_curve_to(cr, cx + rx * 0.5, base + 1.5, cx - rx * 0.5, base + 1.5, cx - rx, base);
  cairo_close_path(cr);
  cairo_pattern_t* p =
      cairo_pattern_create_radial(cx - 5, base - ry * 1.1, 1, cx, base - ry * 0.5, rx * 1.3);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.86, 0.98, 0.6, 0.97);
  cairo_pattern_add_color_stop_rgba(p, 0.5, 0.59, 0.9, 0.31, 0.94);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.36, 0.62, 0.2, 0.97);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  set(cr, rgb(54, 90, 30));
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
  // highlight
  ellipse(cr, cx - rx * 0.45, base - ry * 1.15, 3.2, 2.0);
  set(cr, rgb(255, 250, 230), 0.85);
  cairo_fill(cr);
  // bubbles inside
  cairo_arc(cr, cx + rx * 0.35, base - ry * 0.5, 1.6, 0, 2 * M_PI);
  set(cr, rgb(230, 255, 190), 0.6);
  cairo_fill(cr);
  // Seen from behind, so the body is complete without eyes.
  if (facing == 0) return;
  double look = facing == 1 ? -5 : facing == 3 ? 5 : 0;
  double ey = base - ry * 0.75;
  for (int k = -1; k <= 1; k += 2) {
    // Picks the eye on the side away from the look. Facing left, look is -5, so k = 1 gives a
    // negative product and this eye becomes a sliver of half width 1.0 in place of 2.2.
    if (look != 0 && k * look < 0 && std::fabs(look) > 0) {
      // the far eye, nearly hidden
      ellipse(cr, cx + look + k * 2.2, ey, 1.0, 2.2);
    } else {
      ellipse(cr, cx + look + k * 4, ey, 2.2, 3.0);
    }
    set(cr, rgb(30, 20, 16));
    cairo_fill(cr);
  }
  for (int k = -1; k <= 1; k += 2) {
    // The same test as above, because the sliver is too narrow for a glint.
    if (look != 0 && k * look < 0) continue;
    cairo_arc(cr, cx + look + k * 4 - 0.7, ey - 1.2, 0.8, 0, 2 * M_PI);
    set(cr, rgb(255, 255, 255));
    cairo_fill(cr);
  }
}

// The slime pool: 96 x 80, origin (48, 40).
void draw_slime_circle(cairo_t* cr) {
  double cx = 48, cy = 46;
  contact_shadow(cr, cx, cy + 4, 46, 24, 0.35);
  // stone rim
  ellipse(cr, cx, cy, 44, 26);
  fill_lit(cr, pal::stone_light, pal::stone_dark, pal::stone_line, cx - 40, cy - 26, cx + 40,
           cy + 26, 1.2);
  // Fourteen stones are set about 25.7 degrees apart. They all get the pool's extent for shading,
  // not their own, so the light runs across the ring as a whole.
  for (int k = 0; k < 14; ++k) {
    double a = k * 2 * M_PI / 14;
    ellipse(cr, cx + 40 * std::cos(a), cy + 23 * std::sin(a), 5.5, 3.8);
    fill_lit(cr, pal::stone_light, pal::stone, pal::stone_line, cx - 40, cy - 26, cx + 40, cy + 26,
             0.8);
  }
  // slime
  ellipse(cr, cx, cy - 1, 35, 19);
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - 10, cy - 10, 2, cx, cy, 38);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.86, 0.98, 0.56);
  cairo_pattern_add_color_stop_rgb(p, 0.55, 0.59, 0.88, 0.3);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.38, 0.6, 0.18);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  set(cr, rgb(50, 84, 28));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // A fixed seed puts the bubbles in the same places on every run. The order of the range() calls
  // is part of the picture: one call more or less moves the bubbles after it.
  Rng rng(seed_of("slime pool"));
  for (int k = 0; k < 9; ++k) {
    // With r at most 0.8 a centre stays within 24 px across and 12 px up or down. Even the largest
    // bubble, 3.5 px, then fits inside the slime's radii of 35 and 19.
    double a = rng.range(0, 2 * M_PI), r = rng.range(0.1, 0.8);
    double bx = cx + 30 * r * std::cos(a), by = cy - 1 + 15 * r * std::sin(a),
           br = rng.range(1.5, 3.5);
    cairo_arc(cr, bx, by, br, 0, 2 * M_PI);
    set(cr, rgb(220, 250, 170), 0.75);
    cairo_fill_preserve(cr);
    set(cr, rgb(70, 110, 40), 0.7);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    cairo_arc(cr, bx - br * 0.35, by - br * 0.35, br * 0.3, 0, 2 * M_PI);
    set(cr, rgb(255, 255, 240), 0.9);
    cairo_fill(cr);
  }
  ellipse(cr, cx - 14, cy - 9, 9, 3);
  set(cr, rgb(255, 250, 220), 0.5);
  cairo_fill(cr);
}

// The burning cup: a bronze brazier bowl, 32 x 32, origin (16, 16); the
// rim on row 8 carries the flame, the foot stands on row 30.
void draw_cup(cairo_t* cr) {
  Rgb bronze_l = rgb(232, 184, 110), bronze = rgb(178, 120, 58), bronze_d = rgb(104, 62, 30),
      line = rgb(62, 34, 20);
  // Built from the ground up, so that each later part covers the joint with the one below it: the
  // bowl hides the top of the stem, and the rim closes the bowl.
  contact_shadow(cr, 16, 29.5, 10, 2.8, 0.45);
  // foot and stem
  ellipse(cr, 16, 28.5, 7.5, 2.2);
  fill_lit(cr, bronze_l, bronze_d, line, 9, 27, 23, 31, 1.0);
  cairo_rectangle(cr, 14, 17, 4, 11);
  // Both y values are 0, so the shading runs only from left to right and makes the flat rectangle
  // look round.
  fill_lit(cr, bronze_l, bronze_d, line, 14, 0, 18, 0, 1.0);
  ellipse(cr, 16, 21, 3.5, 1.6);
  fill_lit(cr, bronze_l, bronze_d, line, 12, 19, 20, 23, 0.9);
  // bowl
  cup_bowl(cr, 8, 18.5);
  fill_lit(cr, bronze_l, bronze_d, line, 4, 8, 26, 18, 1.1);
  // band
  set(cr, bronze_d, 0.8);
  cairo_set_line_width(cr, 1.0);
  cairo_move_to(cr, 5.5, 12);
  cairo_curve_to(cr, 10, 14.5, 22, 14.5, 26.5, 12);
  cairo_stroke(cr);
  // rim and embers
  ellipse(cr, 16, 8, 12, 3);
  fill_outlined(cr, bronze, line, 1.0);
  // The second of three nested ellipses on the rim. Half widths of 12, 10 and 7 give the bronze
  // lip, the dark hollow and the embers.
  ellipse(cr, 16, 8, 10, 2.1);
  set(cr, rgb(60, 30, 24));
  cairo_fill(cr);
  ellipse(cr, 16, 8.2, 7, 1.4);
  set(cr, rgb(255, 150, 60), 0.85);
  cairo_fill(cr);
}

// The cup's flame, drawn additively with tint (0, 128, 0): white to
// yellow-white, the brightness in the alpha. 24 x 32, origin (12, 30).
void draw_flame(cairo_t* cr, int frame) {
  // One turn in 8 frames. Below, t is only multiplied by whole numbers, so the faster flickers
  // also close after the last frame.
  double t = frame / 8.0 * 2 * M_PI;
  // Draws one tongue standing on row 30, the picture's origin row, with half width w at the foot
  // and the tip moved sideways by lean.
  auto tongue = [&](double cx, double h, double w, double lean, double alpha) {
    double base = 30;
    cairo_move_to(cr, cx - w, base);
    cairo_curve_to(cr, cx - w * 1.1, base - h * 0.45, cx - w * 0.3 + lean * 0.5, base - h * 0.7,
                   cx + lean, base - h);
    cairo_curve_to(cr, cx + w * 0.3 + lean * 0.5, base - h * 0.7, cx + w * 1.1, base - h * 0.45,
                   cx + w, base);
    cairo_curve_to(cr, cx + w * 0.5, base + 1.5, cx - w * 0.5, base + 1.5, cx - w, base);
    cairo_close_path(cr);
    // The gradient spans the tongue's height in this frame, so the alpha reaches 0 exactly at the
    // moving tip and leaves no hard point.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, base, 0, base - h);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.6, 1, 1, 0.9, alpha * 0.75);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 0.8, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  };
  glow(cr, 12, 24, 11, rgb(255, 255, 240), 0.35);
  // The tall tongue goes first, then the two at the sides, and the small bright core last on top.
  // The tall one varies from 21 to 27 px, so its tip stays between rows 3 and 9.
  tongue(12, 24 + 3 * std::sin(t), 7, 2.5 * std::sin(t + 1), 0.75);
  tongue(8.5, 14 + 3 * std::sin(t * 2 + 1), 3.5, -1.5, 0.6);
  tongue(15.5, 16 + 3 * std::cos(t * 2), 3.5, 1.5, 0.6);
  tongue(12, 13 + 2 * std::sin(t * 3), 3.5, std::sin(t), 0.95);
}

// The frost symbol: an icy rune hovering 30 px above its point; 48 x 48,
// origin (24, 24).
void draw_frost_symbol(cairo_t* cr) {
  double c = 24;
  glow(cr, c, c, 23, rgb(160, 220, 255), 0.55);
  // Drops whatever path is current, so the hexagon starts clean.
  cairo_new_path(cr);
  for (int k = 0; k < 6; ++k) {
    // Subtracting a quarter turn starts at the top: the first corner is (24, 9), so the hexagon
    // stands on a point.
    double a = k * M_PI / 3 - M_PI / 2;
    double x = c + 15 * std::cos(a), y = c + 15 * std::sin(a);
    if (k == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
  fill_lit(cr, rgb(230, 248, 255), rgb(90, 160, 220), rgb(30, 70, 130), c - 12, c - 12, c + 12,
           c + 12, 1.4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The same lines are stroked twice, 2.8 px dark and then 1.3 px white, which leaves a dark rim
  // of 0.75 px on each side. All arms share one path per pass, so no dark stroke crosses a white
  // one.
  for (int pass = 0; pass < 2; ++pass) {
    for (int k = 0; k < 6; ++k) {
      double a = k * M_PI / 3 - M_PI / 2;
      double ca = std::cos(a), sa = std::sin(a);
      cairo_move_to(cr, c, c);
      // An arm is 11 px long and the hexagon's sides are 15 * cos(30 degrees) = 13 px from the
      // centre, so the arms end inside it.
      cairo_line_to(cr, c + 11 * ca, c + 11 * sa);
      double bx = c + 7 * ca, by = c + 7 * sa;
      for (int s = -1; s <= 1; s += 2) {
        // Two twigs leave the arm 7 px out, turned 0.7 radians, about 40 degrees, to either side.
        double b = a + s * 0.7;
        cairo_move_to(cr, bx, by);
        cairo_line_to(cr, bx + 3.5 * std::cos(b), by + 3.5 * std::sin(b));
      }
    }
    set(cr, pass == 0 ? rgb(30, 70, 140) : rgb(255, 255, 255));
    cairo_set_line_width(cr, pass == 0 ? 2.8 : 1.3);
    cairo_stroke(cr);
  }
  cairo_arc(cr, c, c, 2.5, 0, 2 * M_PI);
  set(cr, rgb(255, 255, 255));
  cairo_fill(cr);
}

}  // namespace

void add_monster_art(SpriteBook& book) {
  // f is the facing. The lambdas capture it by value, since they run after the loop has ended and
  // each needs its own number.
  for (int f = 0; f < 4; ++f) {
    SpriteArt g;
    g.frames = 4;
    g.width = g.height = 64;
    g.xorigin = 32;
    g.yorigin = 57;
    g.draw = [f](cairo_t* cr, int frame) { draw_ghost(cr, f, frame); };
    // No box is set, so generate() measures one over all four frames, bob included.
    book[std::string("spr_ghost_") + kFacings[f]] = g;

    SpriteArt s;
    s.frames = 4;
    s.width = 40;
    s.height = 32;
    s.xorigin = 20;
    s.yorigin = 28;
    s.draw = [f](cairo_t* cr, int frame) { draw_slime(cr, f, frame); };
    book[std::string("spr_slime_") + kFacings[f]] = s;
  }
  book["spr_slime_circle"] = {
      1, 96, 80, 48, 40, {}, [](cairo_t* cr, int) { draw_slime_circle(cr); }};
  book["spr_cup"] = {1, 32, 32, 16, 16, {}, [](cairo_t* cr, int) { draw_cup(cr); }};
  // The frame count of 8 must match the divisor in draw_flame(), or the loop would jump.
  book["spr_flame1"] = {8, 24, 32, 12, 30, {}, draw_flame};
  book["spr_symbol_1"] = {1, 48, 48, 24, 24, {}, [](cairo_t* cr, int) { draw_frost_symbol(cr); }};
}

}  // namespace art
