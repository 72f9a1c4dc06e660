// Small drawing helpers over Cairo shared by every family of pictures.
#pragma once

#include "tools/art/palette.h"

#include <cairo.h>

#include <string>

namespace art {

void set(cairo_t* cr, Rgb c, double alpha = 1.0);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r);
// The bowl of a cup, 24 wide, centred on x 16: its mouth at row `mouth`,
// its rounded bottom at row `bottom` (the two cups share it).
void cup_bowl(cairo_t* cr, double mouth, double bottom);

// Fills the current path with `fill` and strokes it with a coloured outline;
// the path is consumed.
void fill_outlined(cairo_t* cr, Rgb fill, Rgb outline, double line = 1.0);
// Fills the current path with a top-left-lit gradient between light and dark
// over the given vertical span, then outlines it; the path is consumed.
void fill_lit(cairo_t* cr, Rgb light, Rgb dark, Rgb outline, double x0, double y0, double x1,
              double y1, double line = 1.0);

// A soft dark ellipse the thing stands on.
void contact_shadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.35);
// A radial glow: `c` at the centre fading to transparent at radius r.
void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha = 1.0);

enum class Align { left, centre, right };
// Text in the game's font (Liberation Sans); y is the baseline.
void text(cairo_t* cr, const std::string& s, double x, double y, double size, bool bold, Rgb c,
          Align align = Align::centre);
double text_width(cairo_t* cr, const std::string& s, double size, bool bold);

// Pixel access to an image surface (premultiplied ARGB32).
struct Pixel {
  double r, g, b, a;  // straight (not premultiplied), 0..1
};
void put_pixel(cairo_surface_t* s, int x, int y, Pixel p);
Pixel get_pixel(cairo_surface_t* s, int x, int y);

}  // namespace art
