/*
 * Reads the piece catalogue into a flat list and paints one background's pieces into a single
 * sheet. read_pieces ends the process if loading throws a standard exception, so its callers need
 * no error check. draw_tileset settles the list first, since the furthest column and row fix the
 * sheet's size.
 */
#include "tools/art/tilesets.h"

#include "tools/art/tile_pieces.h"
#include "tools/mapc/catalogue.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace art {

std::vector<Piece> read_pieces(const std::string& path) {
  std::vector<Piece> pieces;
  try {
    for (const auto& l : mapc::Catalogue::load(path).all())
      pieces.push_back({l.background, l.piece.col, l.piece.row, l.name, l.piece.description});
  } catch (const std::exception& e) {
    std::fprintf(stderr, "art: %s\n", e.what());
    std::exit(1);
  }
  return pieces;
}

namespace {

int pow2_at_least(int v) {
  int p = 1;
  while (p < v) p *= 2;
  return p;
}

}  // namespace

cairo_surface_t* draw_tileset(const std::string& background, const std::vector<Piece>& listed) {
  std::vector<Piece> pieces = listed;
  if (pieces.empty()) pieces = default_pieces(background);
  add_ground_variants(background, pieces);
  int cols = 1, rows = 1;
  for (const Piece& p : pieces) {
    cols = std::max(cols, p.col + 1);
    rows = std::max(rows, p.row + 1);
  }
  // Five columns need 160 px and get 256; one column still gets 64.
  int w = std::max(64, pow2_at_least(cols * 32)), h = std::max(64, pow2_at_least(rows * 32));
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(sheet);
  for (const Piece& p : pieces) {
    cairo_surface_t* cell = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 32, 32);
    draw_piece(cell, p);
    cairo_set_source_surface(cr, cell, p.col * 32, p.row * 32);
    cairo_rectangle(cr, p.col * 32, p.row * 32, 32, 32);
    cairo_fill(cr);
    // The context holds its own reference while the cell is its source, so this drops only ours.
    cairo_surface_destroy(cell);
  }
  cairo_destroy(cr);
  return sheet;
}

}  // namespace art
