/*
 * Compares each composed room with its expected figures and tests whether its map can be played,
 * adding one line of text to a shared fault list per difference. check_room handles one room:
 * instance ids and places first, then the tile and scenery counts that figures_of selects, then
 * three cell sets (scenery, reach from the start, tile cover) that the sealing, actor and summoner
 * checks share. check_game looks across the whole list for clashes no single room can show. The
 * code relies on compose having sorted instances by id, and on map build and variant edits having
 * left tiles in id order.
 */
#include "tools/mapc/checks.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "engine/room/room.h"
#include "tools/mapc/names.h"

namespace mapc {
namespace {

std::string where(const RoomData& d) { return d.room->name + ": "; }

// Decides what counts as solid: blocked turns these objects into walls, check_scenery counts them,
// and check_actors leaves them out of its targets. An object kept off this list is treated as
// something the player must be able to reach. The indices are looked up once, on the first call.
bool is_scenery(int object) {
  static const std::set<int> kinds = {
      object_index("obj_obstacle_standard"), object_index("obj_obstacle_standard_low"),
      object_index("obj_rocks_1"),           object_index("obj_rocks_2"),
      object_index("obj_rocks_3"),           object_index("obj_bush_1")};
  return kinds.count(object) != 0;
}

// Side of the object's box in cells: a bush fills 2 x 2 from its own cell to the right and down,
// other scenery fills one cell. The map builder uses the same sizes when it marks cells as
// occupied, so the two must change together.
int box_size(int object) { return object == object_index("obj_bush_1") ? 2 : 1; }

// A cell counts once however many tiles lie on it, and at whatever depth.
Cells covered(const RoomData& d) {
  Cells out(d.map->cols, d.map->rows);
  for (const auto& t : d.tiles) out.set(t.c, t.r);
  return out;
}

// A negative f.tiles switches off the tile count and the first and last id checks. The layer,
// extent and cover figures each have their own switch further down.
void check_tiles(const RoomData& d, const Figures& f, std::vector<std::string>& faults) {
  auto fault = [&](const std::string& s) { faults.push_back(where(d) + s); };
  int n = static_cast<int>(d.tiles.size());
  if (f.tiles >= 0 && n != f.tiles)
    fault("holds " + std::to_string(n) + " tiles, wants " + std::to_string(f.tiles) + " (" +
          std::to_string(n - f.tiles) + ")");
  if (n && f.tiles >= 0) {
    if (d.tiles.front().id != f.first)
      fault("first tile id " + std::to_string(d.tiles.front().id) + ", wants " +
            std::to_string(f.first));
    if (d.tiles.back().id != f.last)
      fault("last tile id " + std::to_string(d.tiles.back().id) + ", wants " +
            std::to_string(f.last));
  }
  // Strict ascent also proves that no id occurs twice. The loop stops at the first break, since
  // one misplaced record would otherwise bring a string of follow-on faults.
  for (int i = 1; i < n; ++i)
    if (d.tiles[static_cast<std::size_t>(i)].id <= d.tiles[static_cast<std::size_t>(i - 1)].id) {
      fault("tile ids not strictly ascending at record " + std::to_string(i));
      break;
    }
  std::map<std::pair<int, int>, int> layers;
  // Starting values that the first tile replaces, which is why the extent comparison below also
  // asks for n to be non-zero. Extents are the pixel positions of tiles' top left corners: a tile
  // in column 19 gives 608, not 640.
  int min_x = 1 << 30, max_x = -1, min_y = 1 << 30, max_y = -1;
  bool level = d.room->name != "rm_menu";
  for (const auto& t : d.tiles) {
    ++layers[{t.depth, t.background}];
    min_x = std::min(min_x, t.c * 32), max_x = std::max(max_x, t.c * 32);
    min_y = std::min(min_y, t.r * 32), max_y = std::max(max_y, t.r * 32);
    // Outside rm_menu a tile needs depth 5 or more: depth 5 passes, depth 4 is reported, and only
    // the first such tile is named.
    if (level && t.depth < 5) {
      fault("tile " + std::to_string(t.id) + " at depth " + std::to_string(t.depth) +
            " above instances");
      break;
    }
    // Tests the tile's top left corner, so a tile that starts inside and hangs over the right or
    // bottom edge passes. In a room 650 wide, column 20 starts at 640 and is accepted.
    if (t.c * 32 >= d.map->width || t.r * 32 >= d.map->height)
      fault("tile " + std::to_string(t.id) + " outside the room");
  }
  auto layer_name = [](std::pair<int, int> k) {
    return "layer " + std::to_string(k.first) + " " + background_name(k.second);
  };
  for (const auto& [key, want] : f.layers) {
    int have = layers.count(key) ? layers[key] : 0;
    if (have != want)
      fault(layer_name(key) + " holds " + std::to_string(have) + ", wants " + std::to_string(want) +
            " (" + (have > want ? "+" : "") + std::to_string(have - want) + ")");
  }
  // The reverse direction: layers the room has but the figures do not name. An empty f.layers
  // means no layer figures were given, so nothing is reported then.
  for (const auto& [key, have] : layers)
    if (!f.layers.empty() && !f.layers.count(key))
      fault(layer_name(key) + " holds " + std::to_string(have) + ", wants none");
  if (f.has_extent && n &&
      (min_x != f.min_x || max_x != f.max_x || min_y != f.min_y || max_y != f.max_y)) {
    std::ostringstream s;
    s << "tile extent x " << min_x << "-" << max_x << " y " << min_y << "-" << max_y << ", wants x "
      << f.min_x << "-" << f.max_x << " y " << f.min_y << "-" << f.max_y;
    fault(s.str());
  }
  // f.covered has two special values: -2 skips the check and -1 asks for the whole map. On a map
  // of 20 x 15 cells -1 wants 300 covered cells; other values are the count itself.
  if (f.covered != -2) {
    Cells cov = covered(d);
    int want = f.covered == -1 ? d.map->cols * d.map->rows : f.covered;
    if (cov.count() != want)
      fault("covers " + std::to_string(cov.count()) + " cells, wants " + std::to_string(want) +
            " (" + std::to_string(cov.count() - want) + ")");
  }
}

// Checks scenery three ways: on the 32 px grid, standing on a permitted tile set, and in the right
// number per object. Needs d.map only through the tiles, since instances carry pixel positions.
void check_scenery(const RoomData& d, const Figures& f, std::vector<std::string>& faults) {
  auto fault = [&](const std::string& s) { faults.push_back(where(d) + s); };
  std::map<int, int> counts;
  std::map<std::pair<int, int>, std::set<int>> sets_at;
  std::map<std::pair<int, int>, std::set<int>> depths_at;
  // Collects the tile sets present in each cell over all depths, so an object is satisfied by a
  // fitting tile on any layer beneath or above it.
  for (const auto& t : d.tiles) sets_at[{t.c, t.r}].insert(t.background);
  for (const auto& i : d.instances) {
    if (!is_scenery(i.object)) continue;
    ++counts[i.object];
    if (i.x % 32 || i.y % 32)
      fault(object_name(i.object) + " " + std::to_string(i.id) + " off the grid");
    // Objects without a stands rule may stand on anything. With a rule, one tile set in common
    // with the cell is enough.
    auto rule = f.stands.find(i.object);
    if (rule == f.stands.end()) continue;
    const auto& here = sets_at[{i.x / 32, i.y / 32}];
    bool ok = std::any_of(rule->second.begin(), rule->second.end(),
                          [&](int b) { return here.count(b) != 0; });
    // One object kind gets an exception inside the pixel box x0..x1, y0..y1, both ends included.
    // It passes when a tile of the named depth and set lies at most 32 px away on both axes, which
    // for an object on the grid means its own cell or one of the eight around it.
    if (!ok && f.line.object == i.object && i.x >= f.line.x0 && i.x <= f.line.x1 &&
        i.y >= f.line.y0 && i.y <= f.line.y1) {
      // In the line: it must border the raised layer.
      for (const auto& t : d.tiles)
        if (t.depth == f.line.depth && t.background == f.line.background &&
            std::abs(t.c * 32 - i.x) <= 32 && std::abs(t.r * 32 - i.y) <= 32)
          ok = true;
    }
    if (!ok)
      fault(object_name(i.object) + " " + std::to_string(i.id) + " at (" + std::to_string(i.x) +
            ", " + std::to_string(i.y) + ") stands on none of its tile sets");
  }
  // Reading counts[object] adds a zero entry for an object the room lacks. The loop after this one
  // passes over such entries, because f.scenery holds their keys.
  for (const auto& [object, want] : f.scenery) {
    int have = counts[object];
    if (have != want)
      fault(object_name(object) + " " + std::to_string(have) + ", wants " + std::to_string(want) +
            " (" + (have > want ? "+" : "") + std::to_string(have - want) + ")");
  }
  for (const auto& [object, have] : counts)
    if (!f.scenery.empty() && !f.scenery.count(object))
      fault(object_name(object) + " " + std::to_string(have) + ", wants none");
}

// The cup is let off at one column only: 436 is 13 * 32 + 20, so it stands 20 px into its cell. A
// cup moved to another off-grid x is reported again.
bool off_grid_allowed(const Instance& i) {
  return i.object == object_index("obj_victory") ||
         (i.object == object_index("obj_vessary_cup") && i.x == 436) ||
         i.object == object_index("obj_staff_of_orrimond");
}

bool summons(int object) {
  static const std::set<int> kinds = {object_index("obj_training_skeletons"),
                                      object_index("obj_slime_circle_green"),
                                      object_index("obj_slime_circle_red")};
  return kinds.count(object) != 0;
}

}  // namespace

// Each scenery instance marks its box from the cell holding its position. A bush at (64, 96) marks
// columns 2 and 3 in rows 3 and 4.
Cells blocked(const RoomData& d) {
  Cells out(d.map->cols, d.map->rows);
  for (const auto& i : d.instances)
    if (is_scenery(i.object))
      for (int dr = 0; dr < box_size(i.object); ++dr)
        for (int dc = 0; dc < box_size(i.object); ++dc) out.set(i.x / 32 + dc, i.y / 32 + dr);
  return out;
}

// Flood fill from the player's footprint over cells without scenery, moving in four directions so
// that two boxes touching at a corner stop the walker. If several players are placed, the last in
// id order gives the start.
Cells reachable(const RoomData& d) {
  Cells out(d.map->cols, d.map->rows);
  const Instance* player = nullptr;
  for (const auto& i : d.instances)
    if (i.object == object_index("obj_player")) player = &i;
  if (!player) return out;
  Cells wall = blocked(d);
  std::vector<std::pair<int, int>> todo;
  // A player on a cell corner starts from up to four cells, and those under scenery are left out.
  // If all of them are, nothing is queued and the result is empty, just as without a player.
  for (auto [c, r] : footprint(player->x, player->y))
    if (!wall.at(c, r) && out.inside(c, r)) out.set(c, r), todo.emplace_back(c, r);
  static const int dc[4] = {0, 1, 0, -1}, dr[4] = {-1, 0, 1, 0};
  while (!todo.empty()) {
    auto [c, r] = todo.back();
    todo.pop_back();
    for (int k = 0; k < 4; ++k) {
      int nc = c + dc[k], nr = r + dr[k];
      if (out.inside(nc, nr) && !wall.at(nc, nr) && !out.at(nc, nr))
        out.set(nc, nr), todo.emplace_back(nc, nr);
    }
  }
  return out;
}

namespace {

using Faults = std::vector<std::string>;

std::string cell_at(int x, int y) {
  return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// The room places as many instances as its figures say, ids from its lowest
// to its highest, each once.
void check_instance_ids(const RoomData& d, Faults& faults) {
  auto fault = [&](const std::string& s) { faults.push_back(where(d) + s); };
  const Room& room = *d.room;
  int n = static_cast<int>(d.instances.size());
  if (n != room.count)
    fault("places " + std::to_string(n) + " instances, wants " + std::to_string(room.count) + " (" +
          std::to_string(n - room.count) + ")");
  if (n) {
    // Front and back are the lowest and highest ids only because compose sorts the instances by
    // id.
    if (d.instances.front().id != room.id_min)
      fault("lowest id " + std::to_string(d.instances.front().id) + ", wants " +
            std::to_string(room.id_min));
    if (d.instances.back().id != room.id_max)
      fault("highest id " + std::to_string(d.instances.back().id) + ", wants " +
            std::to_string(room.id_max));
  }
  // Equal ids are neighbours in the sorted list, so comparing each with the one before finds them.
  // An id placed three times is reported twice.
  for (int i = 1; i < n; ++i)
    if (d.instances[static_cast<std::size_t>(i)].id ==
        d.instances[static_cast<std::size_t>(i - 1)].id)
      fault("id " + std::to_string(d.instances[static_cast<std::size_t>(i)].id) + " placed twice");
}

// Every id in the game's range, every instance on the grid but the few that
// stand between cells.
void check_instance_places(const RoomData& d, Faults& faults) {
  for (const auto& i : d.instances) {
    if (i.id < 100001 || i.id > 270479)
      faults.push_back(where(d) + "id " + std::to_string(i.id) + " outside 100001-270479");
    if ((i.x % 32 || i.y % 32) && !off_grid_allowed(i))
      faults.push_back(where(d) + object_name(i.object) + " " + std::to_string(i.id) +
                       " off the grid");
  }
}

// The figures of the room's map, a variant's own over the map's; false when
// a variant has none.
bool figures_of(const RoomData& d, const std::map<std::string, Figures>& figures, Figures& f,
                Faults& faults) {
  const Room& room = *d.room;
  std::string key = d.map->name + (room.variant.empty() ? "" : "/" + room.variant);
  // The map's own figures are the base. Scenery counts, stands rules and the line exception come
  // from here even for a variant, as nothing below replaces them.
  if (figures.count(d.map->name)) f = figures.at(d.map->name);
  if (room.variant.empty()) return true;
  if (!figures.count(key)) {
    faults.push_back(where(d) + "no figures for " + key);
    return false;
  }
  const Figures& v = figures.at(key);
  // Tile count and end ids are replaced outright, while layers are merged by key: a layer the
  // variant does not name keeps the map's count, and one it does name takes the new count.
  f.tiles = v.tiles, f.first = v.first, f.last = v.last;
  for (const auto& [k, c] : v.layers) f.layers[k] = c;
  if (v.has_extent)
    f.has_extent = true, f.min_x = v.min_x, f.max_x = v.max_x, f.min_y = v.min_y, f.max_y = v.max_y;
  // Turns the cover check off for variants, even when the variant's own figures give a number.
  f.covered = -2;
  return true;
}

// Chapter 2 lies in the dark: there the room's background shows wherever no
// tile covers it, and nobody may stand there.
bool in_the_dark(const RoomData& d) { return d.map->name.rfind("chp2", 0) == 0; }

// The player stays inside the room and, in the dark, on covered cells.
void check_sealed(const RoomData& d, const Cells& reach, const Cells& cov, Faults& faults) {
  for (int r = 0; r < reach.rows(); ++r)
    for (int c = 0; c < reach.cols(); ++c) {
      if (!reach.at(c, r)) continue;
      // A reachable cell in the outermost ring means a gap in the enclosing scenery. With a width
      // of 640, column 19 is an edge because 20 * 32 is 640. Returning at the first such cell
      // gives one fault per room instead of one for each open cell.
      bool edge = c == 0 || r == 0 || (c + 1) * 32 >= d.map->width || (r + 1) * 32 >= d.map->height;
      if (edge)
        return faults.push_back(where(d) + "the player can walk out of the room at cell " +
                                cell_at(c, r));
      if (in_the_dark(d) && !cov.at(c, r))
        return faults.push_back(where(d) + "the player can walk onto bare background at cell " +
                                cell_at(c, r));
    }
}

// Every actor clear of scenery, within the player's reach and, in the dark,
// on a covered cell; so are the places the staff pick-up leads to.
void check_actors(const RoomData& d, const Cells& wall, const Cells& reach, const Cells& cov,
                  Faults& faults) {
  auto fault = [&](const std::string& s) { faults.push_back(where(d) + s); };
  // Pairs of a display name and a pixel position, so that placed instances and the fixed places
  // added below go through the same tests. The player is among them too.
  std::vector<std::pair<std::string, std::pair<int, int>>> targets;
  for (const auto& i : d.instances)
    if (!is_scenery(i.object) && !is_controller(i.object))
      targets.push_back({object_name(i.object) + " " + std::to_string(i.id), {i.x, i.y}});
  // These two positions belong to no placed instance, so they are written out here and must follow
  // the game if the pick-up's places move.
  if (d.map->name == "chp2_3") {
    targets.push_back({"the staff pick-up's help marker", {672, 1024}});
    targets.push_back({"the staff pick-up's exit", {608, 1024}});
  }
  // An empty reach would make every target unreachable, so the reach test is dropped then. This
  // also covers a player whose start cells are all under scenery; that player is still reported as
  // overlapping scenery.
  const bool has_player = reach.count() > 0;
  for (const auto& [name, p] : targets) {
    bool on_wall = false, reached = false, on_cover = true;
    // The two tests differ in strictness: one footprint cell under scenery is a fault, while one
    // reached cell is enough. An actor at (608, 1024) is tested on columns 18 and 19 of rows 31
    // and 32.
    for (auto [c, r] : footprint(p.first, p.second)) {
      on_wall |= wall.at(c, r);
      reached |= reach.at(c, r);
    }
    // Cover is asked only of the cell holding the point itself, not of the whole footprint.
    if (in_the_dark(d)) on_cover = cov.at(p.first / 32, p.second / 32);
    if (on_wall) fault(name + " at " + cell_at(p.first, p.second) + " overlaps scenery");
    if (has_player && !reached)
      fault(name + " at " + cell_at(p.first, p.second) + " cannot be reached from the start");
    if (!on_cover) fault(name + " at " + cell_at(p.first, p.second) + " stands on bare background");
  }
}

// Summoners need room round them: no scenery within two cells.
void check_summoners(const RoomData& d, const Cells& wall, Faults& faults) {
  for (const auto& i : d.instances) {
    if (!summons(i.object)) continue;
    // Starts from the footprint, not a single cell, so a summoner on a cell corner needs clear
    // space measured from all the cells it shares.
    Cells around(wall.cols(), wall.rows());
    for (auto [c, r] : footprint(i.x, i.y)) around.set(c, r);
    around = grow(around, 2);
    if ((around & wall).count())
      faults.push_back(where(d) + object_name(i.object) + " " + std::to_string(i.id) +
                       " has scenery within two cells");
  }
}

}  // namespace

// Order matters: the id and place checks work without a map, the later ones read d.map. The faults
// are appended, so one list can serve many rooms.
void check_room(const RoomData& d, const std::map<std::string, Figures>& figures,
                std::vector<std::string>& faults) {
  if (!d.room->map.empty() && !d.map) return;  // reported as a missing map
  check_instance_ids(d, faults);
  check_instance_places(d, faults);
  // A room that names no map ends here, with only its instances checked.
  if (!d.map) return;
  Figures f;
  // A variant without figures ends the room's checks here, playability included; the fault is
  // already noted.
  if (!figures_of(d, figures, f, faults)) return;
  check_tiles(d, f, faults);
  check_scenery(d, f, faults);
  // Playability: nobody stands in scenery; the player can reach everything.
  Cells wall = blocked(d);
  Cells reach = reachable(d);
  Cells cov = covered(d);
  // Skipped when nothing is reachable, as there is no walked area to test.
  if (reach.count() > 0) check_sealed(d, reach, cov, faults);
  check_actors(d, wall, reach, cov, faults);
  check_summoners(d, wall, faults);
}

namespace {

// The fighters that a room's creation code must give a side: every unit but
// the wizard, who takes his own.
bool needs_team(int object) {
  static const std::set<int> kinds = {object_index("obj_skeleton"),
                                      object_index("obj_burning_cup"),
                                      object_index("obj_symbol_1"),
                                      object_index("obj_ghost"),
                                      object_index("obj_slime_green"),
                                      object_index("obj_slime_red"),
                                      object_index("obj_slime_circle_green"),
                                      object_index("obj_slime_circle_red"),
                                      object_index("obj_lichlord")};
  return kinds.count(object) != 0;
}

// What the creation code sets: rooms that exist, and a side for every
// placed fighter.
void check_settings(const Room& room, const std::set<std::string>& room_names,
                    std::vector<std::string>& faults) {
  // A static empty list lets the reference below bind to either choice without copying, and it
  // stays valid after the statement.
  static const std::vector<Setting> none;
  for (const auto& i : room.placed) {
    const std::string who = room.name + ": " + object_name(i.object) + " " + std::to_string(i.id);
    const auto given = room.settings.find(i.id);
    const std::vector<Setting>& settings = given == room.settings.end() ? none : given->second;
    bool team = false;
    for (const auto& s : settings) {
      // Any one setting of the variable team is enough; its value is not looked at.
      team |= s.variable == "team";
      if (s.kind == Setting::Kind::room && !room_names.count(s.value))
        faults.push_back(who + " leads to " + s.value + ", which is no room");
    }
    if (needs_team(i.object) && !team) faults.push_back(who + " is given no team");
    // Reported for each instance with settings, even if those settings are themselves correct.
    if (!settings.empty() && room.spell_bar.empty())
      faults.push_back(who + " has settings, but the room has no spells line to run creation code");
  }
}

}  // namespace

void check_game(const std::vector<RoomData>& rooms, std::vector<std::string>& faults) {
  std::map<int, std::pair<int, std::string>> owner;
  std::set<int> ids;
  std::set<std::string> names;
  std::set<std::string> all_names;
  // Names are collected before any room is checked, because a setting may lead to a room that
  // comes later in the list.
  for (const auto& d : rooms) all_names.insert(d.room->name);
  for (const auto& d : rooms) {
    check_settings(*d.room, all_names, faults);
    const Room& room = *d.room;
    if (!ids.insert(room.id).second)
      faults.push_back("room id " + std::to_string(room.id) + " used twice");
    if (room.id < 0 || room.id >= engine::room_idmax)
      faults.push_back(room.name + ": id " + std::to_string(room.id) + " outside 0.." +
                       std::to_string(engine::room_idmax - 1));
    if (!names.insert(room.name).second) faults.push_back("room name " + room.name + " used twice");
    // With a map the size comes from the map, so only a room without one must state its own.
    if (!d.map && room.width <= 0)
      faults.push_back(room.name + ": a room without a map needs a size line");
    if (room.colour < 0) faults.push_back(room.name + ": no colour line");
    if (room.followed.empty()) faults.push_back(room.name + ": no view line");
    for (const auto& i : d.instances) {
      // insert keeps the first owner of an id. The same id may recur in other rooms as long as it
      // is the same object; a different object is reported with the room that had the id first.
      auto [it, fresh] = owner.insert({i.id, {i.object, room.name}});
      if (!fresh && it->second.first != i.object)
        faults.push_back("id " + std::to_string(i.id) + " is " + object_name(it->second.first) +
                         " in " + it->second.second + " but " + object_name(i.object) + " in " +
                         room.name);
    }
  }
}

}  // namespace mapc
