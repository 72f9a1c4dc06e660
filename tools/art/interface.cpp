// Interface pictures: masks, bars, team marks, spell icons and their frame,
// the parchment scroll, level markers and the fog.
#include "tools/art/art.h"
#include "tools/art/draw.h"
#include "tools/art/noise.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace art {
namespace {

// A sprite of w x h with its origin at (ox, oy) whose box is the whole picture.
SpriteArt whole_box_art(int w, int h, int ox, int oy) {
  // The box corners are inclusive, so a 24 x 16 picture gets {0, 0, 23, 15}. Because it is set,
  // generate() uses it as it stands and doesn't measure the drawn alpha. The caller still has to
  // fill in draw, as generate() stops on an entry without one.
  SpriteArt a;
  a.width = w;
  a.height = h;
  a.xorigin = ox;
  a.yorigin = oy;
  a.box = Box{0, 0, w - 1, h - 1};
  return a;
}

// --- masks -------------------------------------------------------------------

SpriteArt mask(int w, int h, int ox, int oy) {
  SpriteArt a = whole_box_art(w, h, ox, oy);
  // The size is captured by value because this runs later, from generate(), after mask() has
  // returned.
  a.draw = [w, h](cairo_t* cr, int) {
    cairo_rectangle(cr, 0, 0, w, h);
    set(cr, rgb(255, 0, 255), 0.5);
    cairo_fill(cr);
  };
  return a;
}

// --- bars ----------------------------------------------------------------------
// Pieces are 11 high with the bar line on row 5: a 5-pixel bar (rows 3-7)
// with a dark rim, rows 0-2 empty and a soft shadow on row 8.

enum class BarEnd { left, middle, right };

// Writes rows 3 to 8 pixel by pixel, without paths, so the rows stay crisp. Only the outer end of
// a left or right piece gets a rim column; a middle piece has none, so pieces set side by side
// join without a dark line between them.
void draw_bar_piece(cairo_t* cr, int w, BarEnd end, Rgb c, Rgb light) {
  Rgb rim = scale(c, 0.35);
  cairo_surface_t* s = cairo_get_target(cr);
  // Pending cairo drawing has to reach the surface before its pixels are written directly. The
  // mark_dirty call at the end tells cairo that they changed behind its back.
  cairo_surface_flush(s);
  double ox, oy;
  // Turns the point (0, 0) into surface pixels, because the direct writes below bypass the
  // translation that generate() sets for a frame.
  cairo_user_to_device(cr, &(ox = 0), &(oy = 0));
  for (int x = 0; x < w; ++x) {
    bool edge = (end == BarEnd::left && x == 0) || (end == BarEnd::right && x == w - 1);
    for (int y = 3; y <= 8; ++y) {
      Pixel p{0, 0, 0, 1};
      // The order of these tests matters. Row 8 comes first, so the shadow also runs under an end
      // column, and the rim test comes before the light row 4, so an end column stays dark from
      // row 3 to row 7.
      if (y == 8)
        p = {0, 0, 0, 0.3};
      else if (y == 3 || y == 7 || edge)
        p = {rim.r, rim.g, rim.b, 1};
      else if (y == 4)
        p = {light.r, light.g, light.b, 1};
      else if (y == 5)
        p = {c.r, c.g, c.b, 1};
      else
        p = {c.r * 0.78, c.g * 0.78, c.b * 0.78, 1};
      put_pixel(s, static_cast<int>(ox) + x, static_cast<int>(oy) + y, p);
    }
  }
  cairo_surface_mark_dirty(s);
}

// The three pieces share a y origin on row 5, so they line up when drawn at the same height. Their
// box is left empty, so generate() measures it from the alpha: rows 3 to 8, with the shadow
// counted in.
void add_bar(SpriteBook& book, const std::string& stem, Rgb c, Rgb light) {
  book[stem + "_part1"] = {1, 3, 11, 0, 5, {}, [c, light](cairo_t* cr, int) {
                             draw_bar_piece(cr, 3, BarEnd::left, c, light);
                           }};
  book[stem + "_part2"] = {1, 64, 11, 0, 5, {}, [c, light](cairo_t* cr, int) {
                             draw_bar_piece(cr, 64, BarEnd::middle, c, light);
                           }};
  book[stem + "_part3"] = {1, 3, 11, 0, 5, {}, [c, light](cairo_t* cr, int) {
                             draw_bar_piece(cr, 3, BarEnd::right, c, light);
                           }};
}

// --- team marks ------------------------------------------------------------------

void draw_team_mark(cairo_t* cr, Rgb c) {
  // The shadow goes down first and the two rings over it. The outer ring reaches 13.5 + 0.8 = 14.3
  // px sideways and 6.2 + 0.8 = 7 px up and down from (16, 8), so it fits the 32 x 16 picture,
  // whose origin is that same centre.
  contact_shadow(cr, 16, 8, 13, 6, 0.45);
  ellipse(cr, 16, 8, 13.5, 6.2);
  set(cr, c, 0.95);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  ellipse(cr, 16, 8.3, 11.5, 5.0);
  set(cr, mix(c, rgb(255, 255, 255), 0.5), 0.5);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

// --- spell icons and frame --------------------------------------------------------

void icon_backdrop(cairo_t* cr, Rgb tint) {
  // The square is meant to go under the frame's border. Its corner (8, 8) is hypot(11, 11) = 15.6
  // px from (19, 19), the centre of the frame's outer corner arc of radius 18, so it doesn't stick
  // out past the rounded corner.
  cairo_pattern_t* p = cairo_pattern_create_radial(100, 90, 10, 128, 128, 150);
  Rgb a = mix(rgb(40, 36, 52), tint, 0.25), b = rgb(14, 12, 20);
  cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
  cairo_set_source(cr, p);
  cairo_rectangle(cr, 8, 8, 240, 240);
  cairo_fill(cr);
  // The context holds its own reference to the source pattern, so ours can be dropped here;
  // without this call the pattern would leak.
  cairo_pattern_destroy(p);
}

// Paints from back to front: backdrop, glow, flames if asked for, ball, highlight. The ball has to
// follow the flames because it hides their roots.
void icon_orb(cairo_t* cr, Rgb c, bool fire) {
  icon_backdrop(cr, c);
  glow(cr, 128, 128, 110, c, 0.8);
  if (fire) {
    for (int k = 0; k < 7; ++k) {
      // Seven tongues stand 360 / 7, about 51.4 degrees, apart. The save and restore around each
      // one keep the rotations from adding up.
      double a = k * 2 * M_PI / 7;
      cairo_save(cr);
      cairo_translate(cr, 128, 128);
      cairo_rotate(cr, a);
      // The root corners are hypot(22, 40) = 45.7 px from the centre, under the ball of radius 60,
      // while the tip at 98 px shows. The right side bulges further than the left, which makes the
      // flames seem to swirl one way.
      cairo_move_to(cr, -22, -40);
      cairo_curve_to(cr, -10, -80, 10, -80, 0, -98);
      cairo_curve_to(cr, 30, -70, 24, -50, 22, -40);
      cairo_close_path(cr);
      set(cr, rgb(255, 150, 40), 0.85);
      cairo_fill(cr);
      cairo_restore(cr);
    }
  }
  // The inner circle is shifted up and left, so the ball looks lit from there. The outer radius 62
  // is a little more than the ball's 60, so the gradient covers the whole ball.
  cairo_pattern_t* p = cairo_pattern_create_radial(108, 104, 6, 128, 128, 62);
  Rgb hi = mix(c, rgb(255, 255, 255), 0.75), dk = scale(c, 0.55);
  cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 0.6, c.r, c.g, c.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dk.r, dk.g, dk.b);
  cairo_set_source(cr, p);
  cairo_arc(cr, 128, 128, 60, 0, 2 * M_PI);
  // Keeps the circle as the current path so that the outline below can stroke it.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  set(cr, scale(c, 0.3));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  ellipse(cr, 106, 102, 20, 13);
  set(cr, rgb(255, 255, 255), 0.75);
  cairo_fill(cr);
}

// Both variants share their shapes. The flag picks the colours and adds the pale glow at the end.
void icon_spikes(cairo_t* cr, bool ice) {
  Rgb light = ice ? rgb(230, 248, 255) : rgb(214, 170, 120);
  Rgb mid = ice ? rgb(90, 160, 240) : rgb(139, 69, 19);
  Rgb line = ice ? rgb(20, 50, 130) : rgb(60, 30, 12);
  icon_backdrop(cr, mid);
  ellipse(cr, 128, 196, 96, 26);
  set(cr, ice ? rgb(120, 170, 220) : rgb(90, 60, 36));
  cairo_fill(cr);
  struct S {
    double x, h, w, lean;
  };
  // Here w is half the base width and lean moves only the tip. The first spike stands on 40 to 84
  // and peaks at (46, 104). List order is paint order: the last two spikes overlap the three
  // before them and so stand in front.
  const S spikes[] = {{62, 96, 22, -16},
                      {194, 104, 22, 16},
                      {128, 160, 30, 0},
                      {96, 124, 24, -8},
                      {162, 130, 24, 8}};
  for (const S& s : spikes) {
    cairo_move_to(cr, s.x - s.w, 200);
    cairo_line_to(cr, s.x + s.lean, 200 - s.h);
    cairo_line_to(cr, s.x + s.w, 200);
    cairo_close_path(cr);
    // The spike's own extent is passed, so the shading is fitted to each spike and not spread over
    // the whole group.
    fill_lit(cr, light, mid, line, s.x - s.w, 200 - s.h, s.x + s.w, 200, 5);
  }
  // Drawn last so that it lies over the finished spikes like a haze.
  if (ice) glow(cr, 128, 110, 70, rgb(220, 245, 255), 0.35);
}

void icon_slime(cairo_t* cr, bool red) {
  Rgb body = red ? rgb(236, 60, 50) : rgb(120, 210, 70);
  Rgb light = red ? rgb(255, 170, 150) : rgb(220, 250, 160);
  Rgb line = red ? rgb(90, 14, 14) : rgb(36, 80, 24);
  icon_backdrop(cr, body);
  contact_shadow(cr, 128, 196, 92, 20, 0.6);
  // The outline mirrors itself about x = 128. The bottom curve has its control points at 212 but
  // sinks only three quarters of the way from 196, to 208, which leaves it well above the frame's
  // inner edge at 235.
  cairo_move_to(cr, 36, 196);
  cairo_curve_to(cr, 36, 120, 76, 56, 128, 56);
  cairo_curve_to(cr, 180, 56, 220, 120, 220, 196);
  cairo_curve_to(cr, 170, 212, 86, 212, 36, 196);
  cairo_close_path(cr);
  fill_lit(cr, light, body, line, 60, 60, 200, 200, 6);
  ellipse(cr, 88, 98, 22, 13);
  set(cr, rgb(255, 255, 255), 0.8);
  cairo_fill(cr);
  // Runs for -1 and 1, which puts the eyes at x = 98 and 158. The glint moves 4 px left in both,
  // not mirrored, so that both eyes seem lit from one side.
  for (int s = -1; s <= 1; s += 2) {
    ellipse(cr, 128 + s * 30, 134, 13, 19);
    set(cr, rgb(26, 16, 16));
    cairo_fill(cr);
    cairo_arc(cr, 128 + s * 30 - 4, 126, 5, 0, 2 * M_PI);
    set(cr, rgb(255, 255, 255));
    cairo_fill(cr);
  }
}

void draw_icon_frame(cairo_t* cr) {
  // Transparent window inside a bevelled gold border about 20 px wide.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  // Both outlines go into one path. Under the even-odd rule the area inside both of them is left
  // unfilled, and this is what keeps the window open for the icon below. With the winding rule the
  // window could be filled too.
  rounded_rect(cr, 1, 1, 254, 254, 18);
  rounded_rect(cr, 21, 21, 214, 214, 8);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 256, 256);
  cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.9, 0.55);
  cairo_pattern_add_color_stop_rgb(p, 0.5, 0.8, 0.6, 0.22);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.45, 0.28, 0.1);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // The rule stays set on the context, so it is put back for the studs below and for whatever the
  // caller draws next.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  rounded_rect(cr, 1.5, 1.5, 253, 253, 18);
  set(cr, rgb(60, 36, 14));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // The stroke before this one cleared the path but kept the colour and the width of 3, so the
  // window edge gets the same outline as the outer edge.
  rounded_rect(cr, 21, 21, 214, 214, 8);
  cairo_stroke(cr);
  rounded_rect(cr, 10, 10, 236, 236, 12);
  set(cr, rgb(255, 240, 180), 0.6);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The border runs from 1 to 21 and from 235 to 255, so 11 and 245 put a stud in the middle of
  // its width at each corner.
  for (double x : {11.0, 245.0})
    for (double y : {11.0, 245.0}) {
      cairo_arc(cr, x, y, 6, 0, 2 * M_PI);
      fill_lit(cr, rgb(255, 240, 190), rgb(150, 100, 40), rgb(60, 36, 14), x - 5, y - 5, x + 5,
               y + 5, 1.5);
    }
}

// --- parchment ------------------------------------------------------------------
// Each piece is drawn per pixel: a low-contrast fibre texture that repeats
// with the piece, burnt darker toward the outer edge, with a thin dark line.

using EdgeDistance =
    std::function<double(double x, double y)>;  // > 0 inside, px from the outer edge

// Colours each pixel by its distance d from the outer edge, in layers: fibre texture, burnt band,
// ink line, then alpha. The caller shapes the piece through dist alone.
void draw_parchment(cairo_t* cr, int w, int h, int period_px, const EdgeDistance& dist) {
  cairo_surface_t* s = cairo_get_target(cr);
  cairo_surface_flush(s);
  double ox = 0, oy = 0;
  cairo_user_to_device(cr, &ox, &oy);
  // One noise cell is 8 px wide, so a period of 32 px gives 4 cells and 256 gives 32. The division
  // is on integers: period_px must be a multiple of 8, and at least 8, for the texture to repeat
  // at that length.
  PeriodicNoise fibres(seed_of("parchment"), period_px / 8);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The distance is taken at the pixel's centre. A piece without a distance function counts as
      // 99 px inside, so it gets neither burn nor ink and is fully opaque.
      double d = dist ? dist(x + 0.5, y + 0.5) : 99;
      if (d <= -1) continue;
      // Doubling y squeezes the pattern into flat fibres and still lets it repeat: 32 px of height
      // cover 8 cells, two rounds of a 4-cell period.
      double n = fibres.fbm((x + 0.5) / 8.0, (y + 0.5) / 8.0 * 2.0, 3);
      Rgb c = mix(pal::parchment_dark, pal::parchment_light, 0.42 + 0.22 * n);
      // The share of plain texture rises from 0.4 at d = 1.5 to 1 at d = 9; at d = 5.25 it is 0.5
      // * 0.6 + 0.4 = 0.7. It reaches 1 just where the branch ends, so the burn has no visible
      // border.
      if (d < 9)
        c = mix(pal::parchment_burnt, c, std::clamp((d - 1.5) / 7.5, 0.0, 1.0) * 0.6 + 0.4);
      // Pure ink up to d = 1.2, fading into the burnt colour by 2.2. This has to follow the burn,
      // or the burn would tint the line.
      if (d < 2.2) c = mix(pal::ink, c, std::clamp(d - 1.2, 0.0, 1.0));
      // Softens the rim over one pixel: d = -0.5 gives 0, d = 0 gives half and d = 0.5 gives 1. A
      // straight edge at y = 3 falls between pixel centres, so row 2 is clear and row 3 is solid.
      double a = std::clamp(d + 0.5, 0.0, 1.0);
      put_pixel(s, static_cast<int>(ox) + x, static_cast<int>(oy) + y, {c.r, c.g, c.b, a});
    }
  cairo_surface_mark_dirty(s);
}

SpriteArt parchment_piece(int w, int h, int ox, int oy, int period, EdgeDistance d) {
  SpriteArt a = whole_box_art(w, h, ox, oy);
  a.draw = [w, h, period, d](cairo_t* cr, int) { draw_parchment(cr, w, h, period, d); };
  return a;
}

void add_scroll(SpriteBook& book) {
  const double inset = 3;  // the outer edge lies 3 px inside each edge piece
  const double round = 12;
  // Corner: distance from a rounded outer corner; (cx, cy) is the inner
  // corner, (sx, sy) the outward direction.
  auto corner = [=](double cx, double cy, double sx, double sy) {
    return [=](double x, double y) {
      // (ex, ey) is the centre of the rounding, 32 - 3 - 12 = 17 px outward from the inner corner.
      // For the top-left piece that is (15, 15). Multiplying by sx and sy below makes dx and dy
      // grow outward in all four corners.
      double ex = (cx + sx * (32 - inset - round)), ey = (cy + sy * (32 - inset - round));
      double dx = (x - ex) * sx, dy = (y - ey) * sy;
      // The result jumps here from about 12 to 111 or more. This doesn't show, because the
      // distance stops affecting the colour from 9 px on.
      if (dx <= 0 && dy <= 0) return round + std::min(-dx, -dy) + 0.0 + 99;
      // Beside the arc the edge is straight and has to meet the neighbouring piece. At the top
      // left dy = 15 - y, so this gives 12 - (15 - y) = y - 3, the same distance that
      // spr_scroll_1_2 uses.
      if (dx <= 0) return round - dy;
      if (dy <= 0) return round - dx;
      return round - std::hypot(dx, dy);
    };
  };
  // A corner's origin equals the inner corner passed as (cx, cy), so the piece extends outward
  // from the point where it is placed. The edges and the centre have their origin at the top left
  // instead.
  book["spr_scroll_1_1"] = parchment_piece(32, 32, 32, 32, 32, corner(32, 32, -1, -1));
  book["spr_scroll_1_3"] = parchment_piece(32, 32, 0, 32, 32, corner(0, 32, 1, -1));
  book["spr_scroll_3_1"] = parchment_piece(32, 32, 32, 0, 32, corner(32, 0, -1, 1));
  book["spr_scroll_3_3"] = parchment_piece(32, 32, 0, 0, 32, corner(0, 0, 1, 1));
  // The period equals the length of 128, so copies laid end to end continue the texture without a
  // seam.
  book["spr_scroll_1_2"] =
      parchment_piece(128, 32, 0, 0, 128, [=](double, double y) { return y - inset; });
  book["spr_scroll_3_2"] =
      parchment_piece(128, 32, 0, 0, 128, [=](double, double y) { return 32 - inset - y; });
  book["spr_scroll_2_1"] =
      parchment_piece(32, 32, 0, 0, 32, [=](double x, double) { return x - inset; });
  book["spr_scroll_2_3"] =
      parchment_piece(32, 32, 0, 0, 32, [=](double x, double) { return 32 - inset - x; });
  book["spr_scroll_2_2"] = parchment_piece(256, 256, 0, 0, 256, nullptr);
}

// --- markers ----------------------------------------------------------------------

void ground_ring(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, double alpha) {
  // The one alpha scales both shadow and ring, so they fade together. The question mark passes 0.8
  // and gets 0.2 and 0.64.
  contact_shadow(cr, cx, cy, rx, ry, 0.25 * alpha);
  ellipse(cr, cx, cy, rx, ry);
  set(cr, c, 0.8 * alpha);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

void glyph_marker(cairo_t* cr, const char* glyph, double cx, double base, double size, Rgb fill,
                  Rgb line, double alpha) {
  // outlined bold glyph in the game's font
  for (int dx = -2; dx <= 2; ++dx)
    for (int dy = -2; dy <= 2; ++dy) {
      // Drops the four corners of the 5 x 5 grid, where the sum is 8, and leaves 21 copies in a
      // roughly round brush. The farthest, such as (2, 1), lies 0.7 * 2.24 = 1.6 px out, which is
      // the width of the outline.
      if (dx * dx + dy * dy > 5) continue;
      // text() takes a colour but no alpha, so the glyph is drawn into a group that is then
      // painted with the alpha. Overlapping copies build up: two coats at 0.82 already cover 0.97.
      cairo_push_group(cr);
      text(cr, glyph, cx + dx * 0.7, base + dy * 0.7, size, true, line);
      cairo_pop_group_to_source(cr);
      cairo_paint_with_alpha(cr, alpha);
    }
  // The fill goes over the outline copies and leaves only their outer fringe in the line colour.
  cairo_push_group(cr);
  text(cr, glyph, cx, base, size, true, fill);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
}

void draw_question_mark(cairo_t* cr) {
  ground_ring(cr, 14, 34, 12, 4.5, pal::gold, 0.8);
  glow(cr, 14, 18, 14, rgb(255, 230, 140), 0.35);
  glyph_marker(cr, "?", 14, 29, 28, rgb(255, 226, 110), rgb(110, 70, 20), 0.82);
}

void draw_exclamation(cairo_t* cr, int frame, double cx, double base_y, double size, Rgb fill,
                      Rgb line, Rgb ring, double rx) {
  // One full wave in 30 frames, so frame 30 would equal frame 0 and the loop has no jump. The
  // divisor must match the frame count registered in add_interface_art().
  double bob = std::sin(frame / 30.0 * 2 * M_PI) * 2.5;
  // The ring gets no bob. It stays on the ground while the glow and the glyph move together above
  // it.
  ground_ring(cr, cx, base_y, rx, rx * 0.38, ring, 0.9);
  glow(cr, cx, base_y - 18 + bob, size * 0.5, mix(fill, rgb(255, 255, 255), 0.5), 0.3);
  glyph_marker(cr, "!", cx, base_y - 6 + bob, size, fill, line, 1.0);
}

void draw_ok_mark(cairo_t* cr, int frame) {
  double t = frame / 30.0 * 2 * M_PI;
  // a green portal ring on the ground with an arrow bobbing above it
  for (int k = 0; k < 3; ++k) {
    // Three rings a third of a cycle apart grow from 8 towards 13 and start again. At frame 15
    // ring 1 has phase 0.833, so r is 12.17 and its alpha 0.7 * 0.167 = 0.12. The fade nears 0 at
    // 13, so a ring is almost gone before it jumps back.
    double r = 8 + 5 * std::fmod(frame / 30.0 + k / 3.0, 1.0);
    ellipse(cr, 16, 36, r + 2, (r + 2) * 0.36);
    set(cr, rgb(120, 255, 140), 0.7 * (1 - (r - 8) / 5));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
  }
  ellipse(cr, 16, 36, 14, 5);
  set(cr, rgb(40, 160, 70), 0.9);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // The arrow's top moves between 7 and 13, so its tip, 18 px lower, stays above the ring centre
  // at 36.
  double y = 10 + std::sin(t) * 3;
  cairo_move_to(cr, 11, y);
  cairo_line_to(cr, 21, y);
  cairo_line_to(cr, 21, y + 8);
  cairo_line_to(cr, 26, y + 8);
  cairo_line_to(cr, 16, y + 18);
  cairo_line_to(cr, 6, y + 8);
  cairo_line_to(cr, 11, y + 8);
  cairo_close_path(cr);
  fill_lit(cr, rgb(180, 255, 170), rgb(40, 170, 60), rgb(16, 70, 30), 6, y, 26, y + 18, 1.3);
}

void draw_fog(cairo_t* cr) {
  // Pixels are written at plain surface coordinates, with no origin lookup as in draw_parchment(),
  // so the picture has to start at the surface's corner, as a sprite of one frame does.
  cairo_surface_t* s = cairo_get_target(cr);
  cairo_surface_flush(s);
  // Eight cells of 32 px make 256 px, the size of the picture, so the fog tiles without a seam.
  PeriodicNoise n(seed_of("fog"), 8);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) {
      double v = n.fbm(x / 32.0, y / 32.0, 4);
      // The colour stays white and only the alpha varies. Noise up to 0.35 is clear, 0.6 gives
      // 0.3, and from about 0.93 on it is held at 0.7, so the fog never hides the scene
      // completely.
      put_pixel(s, x, y, {1, 1, 1, std::clamp((v - 0.35) * 1.2, 0.0, 0.7)});
    }
  cairo_surface_mark_dirty(s);
}

}  // namespace

// Draws an icon with its frame in one go, while the book below keeps the two as separate pictures.
// Names and colours repeat those in add_interface_art() and have to change together with them. A
// name that isn't listed gets the bare frame.
void draw_spell_icon(cairo_t* cr, const std::string& name) {
  if (name == "spr_icon_energy_orb")
    icon_orb(cr, rgb(40, 200, 200), false);
  else if (name == "spr_icon_energy_orb_fire")
    icon_orb(cr, rgb(230, 50, 30), true);
  else if (name == "spr_icon_spikes")
    icon_spikes(cr, false);
  else if (name == "spr_icon_spikes_ice")
    icon_spikes(cr, true);
  else if (name == "spr_icon_slime_green")
    icon_slime(cr, false);
  else if (name == "spr_icon_slime_red")
    icon_slime(cr, true);
  draw_icon_frame(cr);
}

void add_interface_art(SpriteBook& book) {
  // Units: a feet footprint centred on the ground point, 24 x 16, so a
  // unit passes a one-cell gap and slash reach (50) is met from any side.
  book["spr_mask_standard"] = mask(24, 16, 12, 8);
  book["spr_mask_small"] = mask(12, 12, 6, 6);
  book["spr_mask_tiny"] = mask(6, 6, 3, 3);
  book["spr_mask_big"] = mask(64, 64, 32, 32);
  book["spr_mask_giant"] = mask(128, 128, 64, 64);
  // The obstacle masks have their origin at the top left, unlike the centred masks above.
  book["spr_mask_standard_obstacle"] = mask(32, 32, 0, 0);
  book["spr_mask_big_obstacle"] = mask(64, 64, 0, 0);

  add_bar(book, "spr_healthbar", pal::health, pal::health_light);
  add_bar(book, "spr_manabar", pal::mana, pal::mana_light);
  // A whole bar in one picture, centred on its origin. BarEnd can't ask for two ends, so a left
  // piece is drawn and the right rim is added by hand in column 31, rows 3 to 7.
  book["spr_healthbar_1"] = {1, 32, 11, 16, 5, {}, [](cairo_t* cr, int) {
                               draw_bar_piece(cr, 32, BarEnd::left, pal::health, pal::health_light);
                               cairo_surface_t* s = cairo_get_target(cr);
                               for (int y = 3; y <= 7; ++y)
                                 put_pixel(s, 31, y, {0.3, 0.05, 0.05, 1});
                               cairo_surface_mark_dirty(s);
                             }};

  book["spr_team_0"] = {
      1, 32, 16, 16, 8, {}, [](cairo_t* cr, int) { draw_team_mark(cr, rgb(60, 220, 200)); }};
  book["spr_team_1"] = {
      1, 32, 16, 16, 8, {}, [](cairo_t* cr, int) { draw_team_mark(cr, rgb(240, 60, 50)); }};

  // Wraps a drawing function that takes no frame number into the form that draw expects. f is
  // copied because the entry in the book outlives this call.
  auto icon = [&](const char* name, std::function<void(cairo_t*)> f) {
    book[name] = {1, 256, 256, 128, 128, Box{0, 0, 255, 255}, [f](cairo_t* cr, int) { f(cr); }};
  };
  icon("spr_icon_energy_orb", [](cairo_t* cr) { icon_orb(cr, rgb(40, 200, 200), false); });
  icon("spr_icon_energy_orb_fire", [](cairo_t* cr) { icon_orb(cr, rgb(230, 50, 30), true); });
  icon("spr_icon_spikes", [](cairo_t* cr) { icon_spikes(cr, false); });
  icon("spr_icon_spikes_ice", [](cairo_t* cr) { icon_spikes(cr, true); });
  icon("spr_icon_slime_green", [](cairo_t* cr) { icon_slime(cr, false); });
  icon("spr_icon_slime_red", [](cairo_t* cr) { icon_slime(cr, true); });
  icon("spr_icon_frame1", draw_icon_frame);

  add_scroll(book);

  book["spr_question_mark"] = {
      1, 28, 40, 14, 34, {}, [](cairo_t* cr, int) { draw_question_mark(cr); }};
  // The origin (12, 36) repeats the ring centre passed to draw_exclamation(), so the marker stands
  // on the point where it is placed. Move both together. The strong mark below does the same with
  // (16, 44).
  book["spr_exclamation_mark"] = {30, 24, 40, 12, 36, {}, [](cairo_t* cr, int f) {
                                    draw_exclamation(cr, f, 12, 36, 26, rgb(255, 230, 90),
                                                     rgb(110, 70, 10), pal::gold, 10);
                                  }};
  book["spr_exclamation_mark_strong"] = {30, 32, 48, 16, 44, {}, [](cairo_t* cr, int f) {
                                           draw_exclamation(cr, f, 16, 44, 34, rgb(255, 80, 60),
                                                            rgb(240, 196, 60), rgb(255, 90, 60),
                                                            13);
                                         }};
  book["spr_ok_mark"] = {30, 32, 40, 16, 36, {}, draw_ok_mark};
  book["spr_fog_overlay"] = {
      1, 256, 256, 128, 128, Box{0, 0, 255, 255}, [](cairo_t* cr, int) { draw_fog(cr); }};
}

}  // namespace art
