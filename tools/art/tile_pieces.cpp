// Tile pieces by background and piece name: ground edge sets and their full
// pieces by corner tones, grass lips, void-side walls, props.
#include "tools/art/tile_pieces.h"

#include "tools/art/noise.h"
#include "tools/art/tile_grounds.h"
#include "tools/art/tile_props.h"

#include <cstring>
#include <string>

namespace art {

using tiles::Corners;
using tiles::Ground;
using tiles::Sides;

void draw_piece(cairo_surface_t* cell, const Piece& piece) {
  std::string name = piece.name;
  // a piece's variants differ in the wander of their rims
  const unsigned seed = static_cast<unsigned>(seed_of(piece.background + "/" + name));
  Ground g;
  bool has_ground = tiles::ground_of(piece.background, g);
  if (const tiles::SetStyle* style = tiles::style_of_piece(piece.background, name)) {
    g = style->ground;
    name = name.substr(std::strlen(style->prefix));
  }
  auto paint = [&](auto&& f) { tiles::paint_pixels(cell, f); };

  Sides s;
  Corners c;
  if (piece.background == "bkg_grass_1" && tiles::lip_sides_of(name, s)) {
    paint([&](double x, double y) { return tiles::lip_pixel(s, seed, x, y); });
  } else if (piece.background == "bkg_mountains_1" && name.rfind("face_", 0) == 0) {
    // face_<crest|upper|middle|lower|foot>_<w|c|e>, the middle ones also c2, c3
    std::string part = name.substr(5);
    int row = 0;
    for (const char* band : {"crest", "upper", "middle", "lower", "foot"}) {
      if (part.rfind(band, 0) == 0) break;
      ++row;
    }
    std::string end = part.substr(part.rfind('_') + 1);
    int col = end == "w" ? 0 : end == "e" ? 2 : 1;
    int variant = end.size() > 1 ? end[1] - '1' : 0;
    paint([&](double x, double y) { return tiles::face_pixel(row, col, variant, x, y); });
  } else if (piece.background == "bkg_mountains_1" && name.rfind("void_open_", 0) == 0) {
    s = tiles::sides_of(name.substr(10));
    paint([&](double x, double y) { return tiles::void_wall_pixel(s, seed, x, y); });
  } else if (has_ground && piece.background != "bkg_crypt_1" && tiles::corners_of(name, c)) {
    paint([&](double x, double y) { return tiles::edge_pixel(g, Sides{}, c, seed, x, y); });
  } else if (has_ground && piece.background != "bkg_crypt_1" && tiles::edge_sides_of(name, s)) {
    paint([&](double x, double y) { return tiles::edge_pixel(g, s, Corners{}, seed, x, y); });
  } else if (!tiles::draw_prop(cell, piece.background, name)) {
    // a piece nobody has drawn yet still shows its set's ground, or a stone
    if (has_ground)
      paint(
          [&](double x, double y) { return tiles::edge_pixel(g, Sides{}, Corners{}, seed, x, y); });
    else
      tiles::draw_unknown_prop(cell);
  }
}

std::vector<Piece> default_pieces(const std::string& background) {
  std::vector<Piece> p;
  if (background == "bkg_floor_1") {
    for (int k = 0; k < 16; ++k)
      p.push_back({background, k % 4, k / 4, k == 0 ? "full" : "full#" + std::to_string(k),
                   "wooden floor"});
  } else {
    p.push_back({background, 0, 0, "full", ""});
  }
  return p;
}

void add_ground_variants(const std::string& background, std::vector<Piece>& pieces) {
  if (background != "bkg_mountains_1") return;
  // walls fading into the void: the edge set's 16 masks, beside it
  const char* letters = "nesw";
  for (int m = 0; m < 15; ++m) {
    std::string open;
    for (int bit = 0; bit < 4; ++bit)
      if (!(m & (1 << bit))) open += letters[bit];
    pieces.push_back(
        {background, 4 + m % 4, m / 4, "void_open_" + open, "wall fading into the void"});
  }
}

}  // namespace art
