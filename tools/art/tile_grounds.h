// Ground textures and their edge pieces, drawn per pixel.
//
// A ground is not one 32-pixel texture repeated: every grid corner of a map
// carries a tone (0, 1 or 2) and a full cell is drawn from the four tones of
// its corners ("full_c<nw><ne><se><sw>"). Around each corner its tone's
// texture and details are laid in that corner's own coordinates, and the
// four blend across the cell, so two cells that share a side share what lies
// across it while no motif repeats cell after cell. Edge pieces carry tone 0
// at every corner; the map gives tone 0 to any corner that touches them.
#pragma once

#include "tools/art/draw.h"
#include "tools/art/tile_shape.h"

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace art::tiles {

// dark_water: the water set's cave look ("cave_" pieces of bkg_water_1);
// upland: raised grass ("raised_" pieces of bkg_grass_1), an earth bank
// under its south-facing rims; cave_rock: the dark rock of the cave walls
// ("cave_" pieces of bkg_mountains_1), a face falling to the floor under its
// south-facing rims; cave_mass: the same rock going on beyond the walls
// ("mass_" pieces of bkg_dirt_night_1), sinking into the dark at its open
// sides; forest: the floor of a wood ("forest_" pieces of bkg_grass_1).
enum class Ground {
  grass,
  lawn,
  dirt,
  water,
  dark_water,
  rock,
  lava,
  basalt,
  cave,
  flagstone,
  wood,
  upland,
  cave_rock,
  cave_mass,
  forest
};

constexpr int kTones = 3;

// The tones of a piece's corners: north-west, north-east, south-east, south-west.
struct Corners {
  int tone[4] = {0, 0, 0, 0};
};
// "full_c<nw><ne><se><sw>"; false for other names.
bool corners_of(const std::string& piece, Corners& c);

// The ground of a background's edge set; false for prop sets.
bool ground_of(const std::string& background, Ground& g);

// A style of an edge set: another ground drawn by the set's pieces under a
// name prefix (a map's "style <set> <prefix>").
struct SetStyle {
  const char* background;
  const char* prefix;
  Ground ground;
};
const std::vector<SetStyle>& set_styles();
// The style a piece of the set is drawn in, by its name's prefix; null for
// the set's own ground.
const SetStyle* style_of_piece(const std::string& background, const std::string& name);

// Pixel colours at (x, y) in a 32-pixel cell; `seed` tells a piece's
// variants apart (the wobble of its rim).
Pixel edge_pixel(Ground g, const Sides& open, const Corners& corners, unsigned seed, double x,
                 double y);
Pixel void_wall_pixel(const Sides& open, unsigned seed, double x,
                      double y);  // rock sinking into the void colour
// One cell of a cliff face five cells tall: row 0 crest, 1 upper, 2 middle,
// 3 lower, 4 foot; col 0 west end, 1 middle, 2 east end; middle cells have
// variants 0 to 2.
Pixel face_pixel(int row, int col, int variant, double x, double y);
// Grass reaching into a hole of a grass cover from the hole's open sides.
Pixel lip_pixel(const Sides& hole, unsigned seed, double x, double y);

// Fills a 32 x 32 cell from a pixel function, 3 x 3 samples per pixel.
void paint_pixels(cairo_surface_t* cell, const std::function<Pixel(double, double)>& f);

}  // namespace art::tiles
