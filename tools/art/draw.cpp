/*
 * Wraps Cairo calls into the shapes, fills, shadows, text and pixel access that picture code
 * builds on. The path helpers only add a closed shape to the context's current path; fill_outlined
 * and fill_lit then paint that path and leave it empty, so a caller lays a path first and fills it
 * straight after. Text uses a font face loaded once per weight and kept for the whole process, and
 * measuring a string sets the same font that drawing it needs. The pixel functions go past the
 * context and work on the image surface's memory.
 */
#include "tools/art/draw.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace art {

void set(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void cup_bowl(cairo_t* cr, double mouth, double bottom) {
  // The control points sit two thirds of the way down: mouth 10 and bottom 22 give 18. Each half
  // leaves the mouth vertically and reaches (16, bottom) horizontally, so the halves meet without
  // a kink.
  double belly = mouth + (bottom - mouth) * 2.0 / 3.0;
  cairo_move_to(cr, 4, mouth);
  cairo_curve_to(cr, 4, belly, 9, bottom, 16, bottom);
  cairo_curve_to(cr, 23, bottom, 28, belly, 28, mouth);
  cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // A zero scale cannot be inverted and would put the context into an error state in which Cairo
  // ignores later drawing.
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  // Without a new sub-path the arc would be joined by a line to whatever point the path last
  // reached.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(cr);
  // The path keeps its transformed shape after the restore, so a later stroke has an even width
  // instead of a stretched one.
  cairo_restore(cr);
}

void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Keeps opposite corners from overlapping: a 40 x 10 box asked for radius 8 gets 5.
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  // Cairo links each arc to the end of the one before with a line; those links are the straight
  // sides, so the corners must go round in order.
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void fill_outlined(cairo_t* cr, Rgb fill, Rgb outline, double line) {
  set(cr, fill);
  // The path has to survive the fill because the stroke below uses it again and then clears it.
  cairo_fill_preserve(cr);
  set(cr, outline);
  cairo_set_line_width(cr, line);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void fill_lit(cairo_t* cr, Rgb light, Rgb dark, Rgb outline, double x0, double y0, double x1,
              double y1, double line) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern, so this drops only the local one.
  cairo_pattern_destroy(p);
  if (line > 0) {
    set(cr, outline);
    cairo_set_line_width(cr, line);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  } else {
    // The fill preserved the path; without a stroke to consume it, it would become part of the
    // next shape.
    cairo_new_path(cr);
  }
}

void contact_shadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.08, 0.06, 0.1, alpha);
  // Still 70% of the strength at 0.6 of the radius, then a quick fall to nothing: alpha 0.35 gives
  // 0.245 here.
  cairo_pattern_add_color_stop_rgba(p, 0.6, 0.08, 0.06, 0.1, alpha * 0.7);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.08, 0.06, 0.1, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.35, c.r, c.g, c.b, alpha * 0.55);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

namespace {

// The game's "Arial" is Liberation Sans; loaded from its file so the
// pictures never depend on the machine's font configuration.
cairo_font_face_t* game_font(bool bold) {
  // One library and one face per weight, made on first use and never freed. There is no lock, so
  // calls must come from one thread.
  static FT_Library library = nullptr;
  static cairo_font_face_t* faces[2] = {nullptr, nullptr};
  int k = bold ? 1 : 0;
  if (faces[k]) return faces[k];
  if (!library && FT_Init_FreeType(&library) != 0) {
    std::fprintf(stderr, "art: cannot start FreeType\n");
    std::exit(1);
  }
  const char* path = bold ? "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"
                          : "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";
  FT_Face face = nullptr;
  if (FT_New_Face(library, path, 0, &face) != 0) {
    std::fprintf(stderr, "art: cannot open font %s (package fonts-liberation)\n", path);
    std::exit(1);
  }
  // Cairo does not take over the FreeType face, which must live as long as the Cairo face does;
  // that is why neither is released.
  faces[k] = cairo_ft_font_face_create_for_ft_face(face, 0);
  return faces[k];
}

void use_font(cairo_t* cr, double size, bool bold) {
  cairo_set_font_face(cr, game_font(bold));
  cairo_set_font_size(cr, size);
  cairo_font_options_t* o = cairo_font_options_create();
  cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_SLIGHT);
  cairo_set_font_options(cr, o);
  cairo_font_options_destroy(o);
}

}  // namespace

double text_width(cairo_t* cr, const std::string& s, double size, bool bold) {
  use_font(cr, size, bold);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  // The advance counts side bearings and trailing spaces, which the ink width would leave out.
  return e.x_advance;
}

void text(cairo_t* cr, const std::string& s, double x, double y, double size, bool bold, Rgb c,
          Align align) {
  double w = text_width(cr, s, size, bold);
  // With x 100 and a width of 30 the text starts at 100, 85 or 70 for left, centre or right.
  double x0 = align == Align::left ? x : align == Align::centre ? x - w / 2 : x - w;
  cairo_move_to(cr, x0, y);
  set(cr, c);
  cairo_show_text(cr, s.c_str());
  // Showing text leaves a current point after the last glyph, which a following arc would connect
  // to.
  cairo_new_path(cr);
}

// Writes outside the surface are dropped. Cairo expects a flush before direct writes and a
// mark-dirty after them; neither happens here, so that is up to the caller.
void put_pixel(cairo_surface_t* s, int x, int y, Pixel p) {
  int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  if (x < 0 || y < 0 || x >= w || y >= h) return;
  auto* row = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s) +
                                               y * cairo_image_surface_get_stride(s));
  auto q = [](double v) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
  };
  double a = std::clamp(p.a, 0.0, 1.0);
  // Colour is multiplied by alpha before rounding: red 1 at alpha 0.5 is stored as 128 in both
  // bytes.
  row[x] = (q(a) << 24) | (q(p.r * a) << 16) | (q(p.g * a) << 8) | q(p.b * a);
}

Pixel get_pixel(cairo_surface_t* s, int x, int y) {
  int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  if (x < 0 || y < 0 || x >= w || y >= h) return {0, 0, 0, 0};
  auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s) +
                                                     y * cairo_image_surface_get_stride(s));
  std::uint32_t v = row[x];
  double a = (v >> 24) / 255.0;
  if (a <= 0) return {0, 0, 0, 0};
  // Undoes the premultiplication: a stored red of 128 under alpha 128 comes back as 1. The return
  // above keeps a zero alpha out of this division.
  return {((v >> 16) & 255) / 255.0 / a, ((v >> 8) & 255) / 255.0 / a, (v & 255) / 255.0 / a, a};
}

}  // namespace art
