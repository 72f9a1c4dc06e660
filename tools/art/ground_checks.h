// Checks the art build runs on its tile sheets before it writes a manifest:
//  - repetition: a field of 20 x 20 full cells of a ground, laid as the maps
//    lay them, must not repeat on the 32-pixel grid (a peak of the picture's
//    autocorrelation at a lag of one cell over the lags around it);
//  - rims: where the outline turns inside a piece, its rim must not run
//    straight along a whole side of the cell.
// Each check prints what it measured; a failure names the set and piece.
#pragma once

#include <cairo.h>

#include <map>
#include <string>
#include <vector>

#include "tools/mapc/catalogue.h"

namespace art {

// How much more alike the picture is with itself one cell (32 px) away than
// a little less or more than a cell away, along rows or columns, whichever is
// more: about 0 for a floor without a grid, near 1 for one tile repeated.
double grid_repetition(cairo_surface_t* picture);

// The most a full-ground field may repeat on the grid, set by looking.
constexpr double kRepetitionBound = 0.12;

// A field of `cells` x `cells` full pieces of the set (with the prefix of a
// map style), from the catalogue as a map lays them, drawn from `sheet`;
// `weights` are the tones' weights of a map's tones line, or empty for all
// alike. The caller owns the picture.
cairo_surface_t* ground_field(const mapc::Catalogue& catalogue, const std::string& background,
                              const std::string& prefix, cairo_surface_t* sheet,
                              const std::string& weights = "", int cells = 20);

// Messages for rims that run straight along a whole side where the outline
// turns in the piece, for every edge piece and lip of the set in `sheet`.
std::vector<std::string> straight_rims(const mapc::Catalogue& catalogue,
                                       const std::string& background, cairo_surface_t* sheet);

// Runs both checks over the sheets of every ground set that lays its full
// cells by corner tones; prints the figures, returns the faults.
std::vector<std::string> check_grounds(const mapc::Catalogue& catalogue,
                                       const std::map<std::string, cairo_surface_t*>& sheets);

}  // namespace art
