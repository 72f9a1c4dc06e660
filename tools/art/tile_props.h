// Tile props: drawings on transparent cells and multi-cell furniture.
#pragma once

#include <cairo.h>

#include <string>

namespace art::tiles {

// Draws the named prop piece of a background into a fresh 32 x 32 cell;
// false when this background has no such prop.
bool draw_prop(cairo_surface_t* cell, const std::string& background, const std::string& name);

// A plain stone, for a piece nobody has drawn yet.
void draw_unknown_prop(cairo_surface_t* cell);

}  // namespace art::tiles
