// Spells and effects: orbs, bolts, frost shards, the summoning ring, spikes,
// the explosion and sparks. Pictures the code tints are neutral grey.
#include "tools/art/art.h"
#include "tools/art/draw.h"
#include "tools/art/noise.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

const Rgb kWhite = rgb(255, 255, 255);

// Energy orb (tinted teal, red, brown or blue, additive): 32 x 32, centred.
void draw_energy_orb(cairo_t* cr) {
  // Radius 16 about the centre reaches the picture's edge just as the glow fades to zero, so no
  // cut edge shows.
  glow(cr, 16, 16, 16, kWhite, 0.7);
  // The inner centre lies 2 px up and left of the outer one, which moves the bright spot off the
  // middle and makes the disc look round.
  cairo_pattern_t* p = cairo_pattern_create_radial(14, 14, 0, 16, 16, 8);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(p, 0.7, 0.85, 0.85, 0.85, 0.9);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.7, 0.7, 0.7, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, 16, 16, 8, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// Bolt (tinted, additive, shown at 0.3): a streak pointing right, 64 x 24.
void draw_bolt(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 32, 12);
  // The streak is drawn tall and flattened: its outermost control points at 30 come to 9.6 px,
  // inside the half height of 12.
  cairo_scale(cr, 1, 0.32);
  cairo_pattern_t* p = cairo_pattern_create_linear(-32, 0, 30, 0);
  // Alpha climbs from nothing at the tail to 0.9 at the head, so the streak seems to trail off
  // behind.
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(p, 0.7, 1, 1, 1, 0.55);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.9);
  cairo_set_source(cr, p);
  cairo_move_to(cr, -31, 0);
  cairo_curve_to(cr, -10, -22, 18, -30, 26, -20);
  cairo_curve_to(cr, 33, -10, 33, 10, 26, 20);
  cairo_curve_to(cr, 18, 30, -10, 22, -31, 0);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
  // Drawn after the restore so that the head stays round. It spans x 39 to 61 and y 1 to 23, just
  // within the picture.
  glow(cr, 50, 12, 11, kWhite, 1.0);
  cairo_arc(cr, 50, 12, 4.5, 0, 2 * M_PI);
  set(cr, kWhite);
  cairo_fill(cr);
}

// Frost missile (untinted): a spinning ice shard pointing right, 32 x 16,
// eight frames.
void draw_frost_missile(cairo_t* cr, int frame) {
  // One full turn in eight frames: 1 at frame 0, 0 at frame 2, -1 at frame 4. Frame 8 would equal
  // frame 0, so the loop closes.
  double spin = std::cos(frame / 8.0 * 2 * M_PI);
  // trail
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 8, 20, 8);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.7, 0.9, 1, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.7, 0.9, 1, 0.6);
  cairo_set_source(cr, p);
  ellipse(cr, 11, 8, 10, 2.5);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // Half the shard's height: 5 px face on (frame 0) and 2.5 px edge on (frame 2), so it never
  // thins to nothing.
  double h = 2.5 + 2.5 * std::fabs(spin);
  cairo_move_to(cr, 31, 8);
  cairo_line_to(cr, 20, 8 - h);
  cairo_line_to(cr, 12, 8);
  cairo_line_to(cr, 20, 8 + h);
  cairo_close_path(cr);
  fill_lit(cr, rgb(240, 252, 255), rgb(90, 170, 230), rgb(30, 80, 150), 14, 8 - h, 28, 8 + h, 1.0);
  set(cr, kWhite, 0.9);
  cairo_set_line_width(cr, 0.8);
  cairo_move_to(cr, 29, 8);
  // Uses the signed spin, unlike the outline, so the glint travels from the upper facet to the
  // lower: y 4 at frame 0, y 12 at frame 4.
  cairo_line_to(cr, 20, 8 - h * spin * 0.8);
  cairo_stroke(cr);
  // sparkles
  Rng rng(seed_of("frost") + static_cast<unsigned>(frame));
  // The frame number is part of the seed, so every frame starts its sparkles from a different one.
  for (int k = 0; k < 3; ++k) {
    double x = rng.range(2, 14), y = rng.range(4, 12);
    cairo_arc(cr, x, y, 0.8, 0, 2 * M_PI);
    set(cr, kWhite, 0.8);
    cairo_fill(cr);
  }
}

// A soft white dot, centred: the slime shot and smoke puffs (tinted).
void draw_soft_dot(cairo_t* cr, double c) {
  // The one parameter is both centre and radius, so the picture must be 2c on a side: c 6 goes
  // with 12 x 12.
  glow(cr, c, c, c, kWhite, 1.0);
  cairo_arc(cr, c, c, c * 0.35, 0, 2 * M_PI);
  set(cr, kWhite, 0.9);
  cairo_fill(cr);
}

// The summoning ring (tinted, shown at 1/4 to 1/8 and squashed): thick white
// strokes on 256 x 256, centred.
void draw_summoning_circle(cairo_t* cr) {
  double c = 128;
  // Stays set on the context, so the open strokes of the runes further down get round ends too.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  set(cr, kWhite, 0.35);
  // A faint band from radius 101 to 123 that lies under the sharp ring at 116 and softens it on
  // both sides.
  cairo_set_line_width(cr, 22);
  cairo_arc(cr, c, c, 112, 0, 2 * M_PI);
  cairo_stroke(cr);
  set(cr, kWhite, 1.0);
  cairo_set_line_width(cr, 10);
  cairo_arc(cr, c, c, 116, 0, 2 * M_PI);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 7);
  cairo_arc(cr, c, c, 90, 0, 2 * M_PI);
  cairo_stroke(cr);
  // the star
  cairo_set_line_width(cr, 8);
  for (int k = 0; k < 5; ++k) {
    // Each step is 144 degrees, two corners of a pentagon on, so the line visits corners 0, 2, 4,
    // 1, 3 and closing the path draws the fifth stroke. It starts at the top because y grows
    // downwards.
    double a = -M_PI / 2 + k * 4 * M_PI / 5;
    double x = c + 90 * std::cos(a), y = c + 90 * std::sin(a);
    if (k == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
  cairo_stroke(cr);
  // runes between the rings
  for (int k = 0; k < 10; ++k) {
    double a = k * 2 * M_PI / 10 + 0.3;
    // Radius 103 is midway between the rings at 90 and 116.
    double x = c + 103 * std::cos(a), y = c + 103 * std::sin(a);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Turns the rune's own up direction away from the centre. At a = 0 the quarter turn sends up
    // to the right, so the tip of the V points inwards.
    cairo_rotate(cr, a + M_PI / 2);
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, -6, -4);
    cairo_line_to(cr, 0, 4);
    cairo_line_to(cr, 6, -4);
    // Odd runes get a stem as well, so two signs alternate round the ring.
    if (k % 2) {
      cairo_move_to(cr, 0, -5);
      cairo_line_to(cr, 0, 5);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  glow(cr, c, c, 60, kWhite, 0.35);
}

// Spikes: 32 x 40, origin (16, 36) at their base; sprout 0-3, full 4-6,
// retract 7-9 (frame 9 is the one least seen).
void draw_spikes(cairo_t* cr, int frame, bool ice) {
  // Share of full height by frame. The index is not checked: the frame must be 0 to 9, which the
  // count of 10 in add_effect_art has to match.
  static const double grow[10] = {0.15, 0.4, 0.7, 0.95, 1.0, 1.0, 0.95, 0.7, 0.4, 0.15};
  double g = grow[frame];
  Rgb light = ice ? rgb(230, 248, 255) : rgb(196, 160, 120);
  Rgb dark = ice ? rgb(80, 150, 220) : rgb(104, 72, 46);
  Rgb line = ice ? rgb(30, 70, 140) : rgb(58, 38, 26);
  // The shadow stops shrinking at 0.4 of its width, 4.8 px, while the spikes go down to 0.15.
  contact_shadow(cr, 16, 36, 12 * std::max(g, 0.4), 3.5, 0.4);
  // broken ground
  ellipse(cr, 16, 36, 11, 3);
  set(cr, ice ? rgb(170, 210, 235) : rgb(120, 90, 60), 0.85);
  cairo_fill(cr);
  struct Spike {
    double x, h, w, lean;
  };
  // Order is depth: the outer pair first, then the tall middle spike, then two shorter ones that
  // overlap its foot.
  const Spike spikes[] = {{8, 18, 3.2, -2.5},
                          {24, 20, 3.2, 2.5},
                          {16, 32, 4.4, 0},
                          {12, 24, 3.4, -1},
                          {20, 25, 3.4, 1.2}};
  for (const Spike& s : spikes) {
    double h = s.h * g;
    if (h < 1) continue;
    double base = 37;
    cairo_move_to(cr, s.x - s.w, base);
    // The lean grows with the height, so a spike keeps its direction as it rises instead of
    // tilting.
    cairo_line_to(cr, s.x + s.lean * g, base - h);
    cairo_line_to(cr, s.x + s.w, base);
    cairo_close_path(cr);
    fill_lit(cr, light, dark, line, s.x - s.w, base - h, s.x + s.w, base, 1.0);
    set(cr, ice ? rgb(255, 255, 255) : rgb(226, 200, 160), 0.8);
    cairo_set_line_width(cr, 0.8);
    cairo_move_to(cr, s.x - s.w * 0.4, base - 1);
    cairo_line_to(cr, s.x + s.lean * g, base - h + 1.5);
    cairo_stroke(cr);
  }
  // Growth passes 0.9 in frames 3 to 6 only, so the shine comes with the spikes at or near full
  // height.
  if (ice && g > 0.9) glow(cr, 16, 20, 12, rgb(220, 245, 255), 0.35);
}

// Explosion (drawn under units): a flash, a shockwave ring to about 40 px,
// scorch and smoke fading by frame 16. 128 x 128, centred; 17 frames.
void draw_explosion(cairo_t* cr, int frame) {
  // Dividing by 16 makes the last of the 17 frames exactly 1.
  double t = frame / 16.0;  // 0..1
  double c = 64;
  // scorch mark, stays while it fades
  double scorch = std::min(1.0, frame / 3.0) * (1 - std::max(0.0, (t - 0.6) / 0.4));
  ellipse(cr, c, c + 4, 30, 18);
  set(cr, rgb(30, 16, 12), 0.5 * scorch);
  cairo_fill(cr);
  // flash and a low fireball rolling outward
  if (frame < 10) {
    double f = 1 - frame / 10.0;
    glow(cr, c, c, 26 + 26 * t * 2, rgb(255, 246, 200), std::min(1.0, 1.2 * f));
    glow(cr, c, c - 2, 18 + 22 * t * 2, rgb(255, 150, 40), 0.95 * f);
    // The same seed in every frame gives each fireball the same angle, distance and size, so only
    // t moves it and it rolls outward instead of flickering.
    Rng fire(seed_of("explosion fire"));
    for (int k = 0; k < 10; ++k) {
      double a = fire.range(0, 2 * M_PI), d = fire.range(4, 16) * (0.6 + t * 3);
      double x = c + std::cos(a) * d, y = c + std::sin(a) * d * 0.65 - t * 10;
      glow(cr, x, y, fire.range(7, 12) * (1 + t), k % 2 ? rgb(255, 120, 30) : rgb(255, 210, 90),
           0.85 * f);
    }
  }
  // shockwave ring
  double r = 8 + 40 * std::sqrt(t);
  double ra = std::max(0.0, 1 - t * 1.3);
  cairo_save(cr);
  cairo_translate(cr, c, c + 2);
  cairo_scale(cr, 1, 0.62);
  cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
  // Restoring before the stroke squashes the ring but not its line width.
  cairo_restore(cr);
  set(cr, rgb(255, 220, 150), 0.8 * ra);
  cairo_set_line_width(cr, 4 * ra + 1);
  cairo_stroke(cr);
  // smoke puffs rising and fading
  Rng rng(seed_of("explosion smoke"));
  for (int k = 0; k < 12; ++k) {
    // All four numbers are drawn before the start test. Skipping them for a puff not yet begun
    // would shift the sequence and make later puffs jump between frames.
    double a = rng.range(0, 2 * M_PI), d = rng.range(6, 30), sz = rng.range(6, 12),
           start = rng.range(0.1, 0.4);
    if (t < start) continue;
    // The puff's own age from 0 to 1: one starting at 0.4 is half way at t 0.7. Starts stay near
    // 0.4 at most, so the divisor is never near zero.
    double u = (t - start) / (1 - start);
    double x = c + std::cos(a) * d * (0.5 + u), y = c + std::sin(a) * d * 0.6 * (0.5 + u) - 14 * u;
    double alpha = 0.55 * (1 - u);
    Rgb col = mix(rgb(90, 70, 60), rgb(160, 150, 140), u);
    glow(cr, x, y, sz * (0.7 + u), col, alpha);
  }
  // embers
  for (int k = 0; k < 14; ++k) {
    double a = rng.range(0, 2 * M_PI), v = rng.range(20, 48);
    // Past 0.8 the alpha below would turn negative. Leaving the loop early is harmless to the
    // random sequence, as nothing draws from it afterwards.
    if (t > 0.8) break;
    double x = c + std::cos(a) * v * t, y = c + std::sin(a) * v * t * 0.62 - 10 * t;
    cairo_arc(cr, x, y, 1.3, 0, 2 * M_PI);
    set(cr, rgb(255, 200, 90), 1 - t / 0.8);
    cairo_fill(cr);
  }
}

// Spark: a flame puff, 24 x 32, centred; 10 frames.
void draw_spark(cairo_t* cr, int frame) {
  double t = frame / 9.0;
  // The flame climbs from y 18 to 12 while its radius shrinks from 7 to 4.
  double cy = 18 - 6 * t, r = 7 - 3 * t;
  glow(cr, 12, cy, r + 5, rgb(255, 150, 40), 0.8 * (1 - t * 0.6));
  cairo_move_to(cr, 12 - r, cy + 2);
  // The sine of the frame number, in radians, sways the tip by up to 2 px to either side.
  cairo_curve_to(cr, 12 - r, cy - r, 12 - 1 + std::sin(frame) * 2, cy - r * 2.2,
                 12 + std::sin(frame) * 2, cy - r * 2.4);
  cairo_curve_to(cr, 13, cy - r, 12 + r, cy - r * 0.8, 12 + r, cy + 2);
  cairo_curve_to(cr, 12 + r * 0.6, cy + r, 12 - r * 0.6, cy + r, 12 - r, cy + 2);
  cairo_close_path(cr);
  // Runs upwards from the base to the tip, so the flame is pale at the foot and transparent at its
  // point.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, cy + r, 0, cy - r * 2.4);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.98, 0.7, 1);
  cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 0.6, 0.15, 0.9);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.8, 0.2, 0.05, 0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

}  // namespace

// Each entry gives the frame count, size and origin ahead of the drawing function. The counts must
// agree with the arithmetic inside the functions, such as 17 with the division by 16 in
// draw_explosion. Still pictures are wrapped to drop the frame number.
void add_effect_art(SpriteBook& book) {
  book["spr_energy_orb"] = {1, 32, 32, 16, 16, {}, [](cairo_t* cr, int) { draw_energy_orb(cr); }};
  book["spr_bolt"] = {1, 64, 24, 32, 12, {}, [](cairo_t* cr, int) { draw_bolt(cr); }};
  book["spr_frost_missile"] = {8, 32, 16, 16, 8, {}, draw_frost_missile};
  book["spr_orb_tiny"] = {1, 12, 12, 6, 6, {}, [](cairo_t* cr, int) { draw_soft_dot(cr, 6); }};
  book["spr_minuscule_orb"] = {1, 4, 4, 2, 2, {}, [](cairo_t* cr, int) { draw_soft_dot(cr, 2); }};
  book["spr_summoning_circle_1"] = {
      1, 256, 256, 128, 128, {}, [](cairo_t* cr, int) { draw_summoning_circle(cr); }};
  book["spr_spikes1"] = {
      10, 32, 40, 16, 36, {}, [](cairo_t* cr, int f) { draw_spikes(cr, f, false); }};
  book["spr_spikes1_ice"] = {
      10, 32, 40, 16, 36, {}, [](cairo_t* cr, int f) { draw_spikes(cr, f, true); }};
  book["spr_explosion"] = {17, 128, 128, 64, 64, {}, draw_explosion};
  book["spr_fire1"] = {10, 24, 32, 12, 16, {}, draw_spark};
}

}  // namespace art
