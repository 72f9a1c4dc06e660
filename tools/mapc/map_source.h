// Reads one map source (levels/maps/*.map) and builds its tiles and scenery.
//
// A map source is a list of statements, one a line, run in order:
//   map <name> <width> <height>
//   tile_ids <first> <last>          tile ids are spread over this range
//   scenery_ids <first> <last>       scenery ids likewise (row order)
//   seed <n>                         seeds the random layout rules
//   <statement> draw <n>             a line with random rules (growto, scatter,
//                                    upto) ends so: its draws come from the seed
//                                    and n, each n on one line of the map only
//   style <set> <prefix>             later edge and full pieces of the set are the
//                                    ones named <prefix><piece> (e.g. cave_ water)
//   tones <set> <w0> <w1> .. <cells>   full pieces of the set take the tones of
//                                    their corners by these weights in these cells
//   patches <set> <n>                its corner tones lie in patches about n cells
//                                    across, by the same weights, not corner by corner
//   count <cells>                    prints the size of a set (for drafting)
//   set <name> = <cells>             names a set of cells
//   layer <depth> <set> edges <cells> [against <cells>] [as <prefix>]
//                                    edge pieces from neighbours; the cells
//                                    against it count as neighbours (its
//                                    pieces run on into them) and give their
//                                    corners tone 0; `as` lays the pieces
//                                    named <prefix><piece> instead of the style
//   layer <depth> <set> cover <cells> holes <cells>  fill, grass lips round holes
//   layer <depth> <set> piece <p1,p2..> <cells>  named pieces, cycled by cell
//   layer <depth> <set> upto <n> <p1,p2..> <cells>   random cells until n tiles
//   layer <depth> <set> rim <cells> [within <cells>]  rim pieces around a pond
//   tile <depth> <set> <piece> <col> <row>
//   place <object> <cells>                       on every free cell
//   place <object> upto <n> <cells>              random free cells until n
//   bushes <object> <cells> avoid <cells> [else <object>]   2 x 2 scenery
//                                covering the cells; the other object where none fits
//   variant <name> remove <x> <y> <depth>
//   variant <name> renumber <x> <y> <depth> <id>
// Cells: all | none | <name> | rect c0 r0 c1 r1 | ellipse cx cy rx ry |
//   rounded cx cy rx ry p (|dx/rx|^p + |dy/ry|^p <= 1) |
//   path w c0 r0 c1 r1 ... | cell c r | outline X (8 neighbours) | edge X (4) | grow X k | shrink X
//   k | growto n X within Y | scatter n X | take n X | stride sx sy ox oy X | near k (cells within
//   k of any actor) | tiles <set> | scenery | X + Y | X - Y | X & Y | ( X ), evaluated left to
//   right.
#pragma once

#include <string>
#include <vector>

#include "tools/mapc/catalogue.h"
#include "tools/mapc/model.h"

namespace mapc {

// Throws std::runtime_error naming the file and line on any fault.
Map build_map(const std::string& path, const Catalogue& catalogue,
              const std::vector<Instance>& actors);
// The same from a source held in memory (named `name` in messages), without actors.
Map build_map_text(const std::string& name, const std::string& text, const Catalogue& catalogue);

}  // namespace mapc
