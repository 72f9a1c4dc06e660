// Preview pictures of the maps: the whole room at reduced scale with tiles,
// scenery and actors, and full-scale crops around the actors.
#pragma once

#include <string>
#include <vector>

#include "tools/mapc/catalogue.h"
#include "tools/mapc/compose.h"

namespace mapc {

// One PNG per map into dir. With an art manifest, tiles are drawn from the
// tile sheets it lists; otherwise each tile set gets a flat colour.
void write_previews(const std::vector<RoomData>& rooms, const Catalogue& catalogue, const std::string& dir,
                    const std::string& manifest);

}  // namespace mapc
