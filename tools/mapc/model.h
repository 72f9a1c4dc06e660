// What the map compiler reads and builds: maps (tiles and scenery) and rooms
// (which map, which actors and controllers, what the figures must be).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/mapc/cells.h"

namespace mapc {

struct Tile {
  int background = 0;
  int col = 0, row = 0;  // piece cell in the sheet
  int depth = 0;
  int c = 0, r = 0;  // room cell
  int id = 0;
};

struct Scenery {
  int object = 0;
  int c = 0, r = 0;
  int id = 0;
};

// One assignment of a room's creation code to a placed instance.
struct Setting {
  enum class Kind { number, room, sprite, text, colour };
  std::string variable;
  Kind kind = Kind::number;
  std::string value;                 // the number, the room or sprite name, the text
  int red = 0, green = 0, blue = 0;  // a colour
};

struct Instance {
  int id = 0;
  int object = 0;
  int x = 0, y = 0;
};

// A room that draws a map less some tiles, with some renumbered.
struct Variant {
  struct Edit {
    bool renumber = false;
    int x = 0, y = 0, depth = 0, id = 0;
  };
  std::vector<Edit> edits;
};

struct Map {
  std::string name;
  std::string source;  // file it came from
  int width = 0, height = 0, cols = 0, rows = 0;
  int first_tile_id = 0, last_tile_id = 0;
  int first_scenery_id = 0, last_scenery_id = 0;
  std::vector<Tile> tiles;
  std::vector<Scenery> scenery;
  std::map<std::string, Variant> variants;
  std::map<std::string, Cells> sets;  // named sets, kept for checks and previews
};

// A room, as levels/maps/rooms.txt gives it; the line order is the room order.
struct Room {
  int id = 0;
  std::string name;
  std::string map;      // "" for none
  std::string variant;  // "" for the full map
  int count = 0, id_min = 0, id_max = 0;
  int width = 0, height = 0;     // a room without a map; the others take their map's size
  int colour = -1;               // background colour; -1 not given
  std::string followed;          // the object view 0 follows, "none" for nothing; "" not given
  int border = -1;               // view 0's borders
  std::vector<Instance> placed;  // actors and controllers
  // The spell bar's ten slots the creation code fills first: "-1" or a
  // spell-number global. Empty: a room whose creation code does nothing.
  std::vector<std::string> spell_bar;
  // Each placed instance's settings by id, so in the order they run; within
  // one instance in the order written.
  std::map<int, std::vector<Setting>> settings;
};

// Expected figures of one map (or map/variant).
struct Figures {
  int tiles = -1, first = 0, last = 0;
  bool has_extent = false;
  int min_x = 0, max_x = 0, min_y = 0, max_y = 0;
  int covered = -2;                           // -1: every cell; -2: not given
  std::map<std::pair<int, int>, int> layers;  // (depth, background) -> count
  std::map<int, int> scenery;                 // object -> count
  std::map<int, std::vector<int>> stands;     // object -> allowed backgrounds
  struct Line {
    int object = -1, x0 = 0, x1 = 0, y0 = 0, y1 = 0, depth = 0, background = 0;
  } line;  // obstacles that may stand in a line instead
};

// Cells where an instance's box may reach: the cells around its (x, y).
std::vector<std::pair<int, int>> footprint(int x, int y);

}  // namespace mapc
