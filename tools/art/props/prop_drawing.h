// Small drawings that several prop sets share, each lit from the top left.
#pragma once

#include "tools/art/draw.h"
#include "tools/art/noise.h"

#include <cairo.h>

namespace art::tiles {

// `n` grass blades rising from (cx, cy), up to `h` tall.
void blades(cairo_t* cr, Rng& rng, double cx, double cy, int n, double h, Rgb c);
// Five round petals about a yellow heart.
void flower(cairo_t* cr, double x, double y, Rgb petal, double r = 2.2);
// A rounded stone with its contact shadow.
void stone(cairo_t* cr, double x, double y, double rx, double ry, Rgb light, Rgb dark, Rgb line);
void skull(cairo_t* cr, double x, double y, double r);
void bone(cairo_t* cr, double x0, double y0, double x1, double y1);
// A lit, outlined rounded box: a lid, a board, a drawer front.
void box(cairo_t* cr, double x, double y, double w, double h, Rgb light, Rgb dark, Rgb line,
         double r = 1.5);
// The shadow a box casts down and to the right.
void drop_shadow_rect(cairo_t* cr, double x, double y, double w, double h);
// A wooden bucket seen from above, empty or full of water.
void bucket(cairo_t* cr, double x, double y, double r, bool water);

}  // namespace art::tiles
