// Tile sets: sheets of 32-pixel pieces, drawn cell by cell from the level
// maps' piece catalogue.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

namespace art {

struct Piece {
  std::string background;
  int col = 0, row = 0;
  std::string name;
  std::string description;
};

// Reads the piece catalogue (see tools/mapc/catalogue.h for its lines).
// Reports and exits on a malformed line.
std::vector<Piece> read_pieces(const std::string& path);

// The sheet of one background: power-of-two sized, every listed piece at its
// cell, extra ground variants in spare cells. The caller owns the surface.
cairo_surface_t* draw_tileset(const std::string& background, const std::vector<Piece>& pieces);

}  // namespace art
