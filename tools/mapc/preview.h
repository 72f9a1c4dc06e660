// Preview pictures of the maps: the whole room at reduced scale with tiles,
// scenery and actors, and full-scale crops around the actors.
#pragma once

#include <cairo.h>

#include <map>
#include <string>
#include <vector>

#include "tools/mapc/catalogue.h"
#include "tools/mapc/compose.h"

namespace mapc {

// One PNG per map into dir. With an art manifest, tiles are drawn from the
// tile sheets it lists; otherwise each tile set gets a flat colour.
// Draws tiles at full scale as the game does: deepest layer first, table
// order within a layer; `sheets` holds the tile sheets by background id (a
// set without a sheet is drawn in a flat colour).
void draw_tiles(cairo_t* cr, const std::vector<Tile>& tiles, const Catalogue& catalogue,
                const std::map<int, cairo_surface_t*>& sheets);

void write_previews(const std::vector<RoomData>& rooms, const Catalogue& catalogue,
                    const std::string& dir, const std::string& manifest);

}  // namespace mapc
