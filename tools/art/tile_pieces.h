// The pictures of single tile pieces, by background and piece name.
#pragma once

#include "tools/art/tilesets.h"

#include <cairo.h>

#include <vector>

namespace art {

// Draws one 32 x 32 piece into `cell` (a fresh 32 x 32 surface). A piece
// name this code does not know is drawn from its description's material as
// a plain patch, so every listed piece exists.
void draw_piece(cairo_surface_t* cell, const Piece& piece);

// Pieces of a background the maps do not use yet (it must still exist).
std::vector<Piece> default_pieces(const std::string& background);

// Pieces every sheet of a background has beside the listed ones (the
// mountains' walls fading into the void).
void add_ground_variants(const std::string& background, std::vector<Piece>& pieces);

}  // namespace art
