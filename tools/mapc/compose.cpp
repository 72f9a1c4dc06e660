/*
 * Joins a room with its map into the tables the checks and the writer use. compose copies the
 * map's tiles, applies the room's variant edits one after another, adds the map scenery to the
 * room's own instances and sorts these by id. The result keeps pointers to the room and the map,
 * so both must outlive it.
 */
#include "tools/mapc/compose.h"

#include <algorithm>
#include <stdexcept>

#include "tools/mapc/names.h"

namespace mapc {

// Keeps controllers out of the actor lists used for map building and for the reach checks.
bool is_controller(int object) {
  static const int kControllers[] = {object_index("obj_camera"),
                                     object_index("obj_fps"),
                                     object_index("obj_spells"),
                                     object_index("obj_minimap"),
                                     object_index("obj_settings_room"),
                                     object_index("obj_exitpause"),
                                     object_index("obj_chp2_4_camera_special")};
  return std::find(std::begin(kControllers), std::end(kControllers), object) !=
         std::end(kControllers);
}

RoomData compose(const Room& room, const Map* map) {
  RoomData out;
  out.room = &room;
  out.map = map;
  out.instances = room.placed;
  if (map) {
    out.tiles = map->tiles;
    if (!room.variant.empty()) {
      auto v = map->variants.find(room.variant);
      if (v == map->variants.end())
        throw std::runtime_error(map->name + " has no variant " + room.variant);
      // Edits run in file order, each on the result of the one before. A renumbered piece must be
      // alone in its cell, so removals there have to come first.
      for (const auto& e : v->second.edits) {
        auto it = std::find_if(out.tiles.begin(), out.tiles.end(), [&](const Tile& t) {
          return t.c * 32 == e.x && t.r * 32 == e.y && t.depth == e.depth;
        });
        if (it == out.tiles.end())
          throw std::runtime_error(map->name + "/" + room.variant + ": no tile at " +
                                   std::to_string(e.x) + " " + std::to_string(e.y) + " depth " +
                                   std::to_string(e.depth));
        // Copied before erase, which invalidates the iterator.
        Tile t = *it;
        out.tiles.erase(it);
        if (e.renumber) {
          // The renumbered piece is the one left at its place.
          for (const auto& other : out.tiles)
            if (other.c == t.c && other.r == t.r)
              throw std::runtime_error(map->name + "/" + room.variant +
                                       ": the renumbered piece at " + std::to_string(e.x) + " " +
                                       std::to_string(e.y) + " is not the only one left there");
          t.id = e.id;
          // Appending keeps the tiles in id order only if the new id is above all the others;
          // check_tiles reports it otherwise.
          out.tiles.push_back(t);
        }
      }
    }
    for (const auto& s : map->scenery)
      out.instances.push_back({s.id, s.object, s.c * 32, s.r * 32});
  }
  std::stable_sort(out.instances.begin(), out.instances.end(),
                   [](const Instance& a, const Instance& b) { return a.id < b.id; });
  return out;
}

}  // namespace mapc
