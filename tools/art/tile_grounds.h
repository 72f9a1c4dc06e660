// Ground textures and their edge pieces, drawn per pixel.
#pragma once

#include "tools/art/draw.h"

#include <cairo.h>

#include <functional>
#include <string>

namespace art::tiles {

enum class Ground { grass, lawn, dirt, water, rock, lava, basalt, cave, flagstone, wood };

// The sides of a cell without a neighbour of the same layer.
struct Sides {
    bool n = false, e = false, s = false, w = false;
};
Sides sides_of(const std::string& letters);  // "nesw" letters

// The ground of a background's edge set; false for prop sets.
bool ground_of(const std::string& background, Ground& g);

// Pixel colours at (x, y) in a 32-pixel cell.
Pixel edge_pixel(Ground g, Sides open, double x, double y, int variant);
Pixel void_wall_pixel(Sides open, double x, double y);  // rock sinking into the void colour
Pixel lip_pixel(Sides open, double x, double y);        // a narrow grass band along sides

// Fills a 32 x 32 cell from a pixel function, 2 x 2 samples per pixel.
void paint_pixels(cairo_surface_t* cell, const std::function<Pixel(double, double)>& f);

}  // namespace art::tiles
