#include "tools/mapc/rooms_file.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tools/mapc/names.h"

namespace mapc {
namespace {

[[noreturn]] void fail(const std::string& path, int line, const std::string& what) {
  throw std::runtime_error(path + ":" + std::to_string(line) + ": " + what);
}

int object_or_fail(const std::string& name, const std::string& path, int line) {
  int index = object_index(name);
  if (index < 0) fail(path, line, "unknown object " + name);
  return index;
}

int background_or_fail(const std::string& name, const std::string& path, int line) {
  int id = background_index(name);
  if (id < 0) fail(path, line, "unknown tile set " + name);
  return id;
}

using ControllerSets = std::map<std::string, std::vector<Instance>>;

bool is_room_statement(const std::string& word) {
  return word == "size" || word == "colour" || word == "view" || word == "controllers" || word == "inst";
}

// One line that follows a room line and adds to that room.
void read_room_statement(const std::string& word, std::istringstream& words, Room& room, const ControllerSets& sets,
                         const std::string& path, int line) {
  if (word == "size") {
    if (!(words >> room.width >> room.height) || room.width <= 0 || room.height <= 0)
      fail(path, line, "expected size <width> <height>, both above 0");
    if (!room.map.empty()) fail(path, line, room.name + " takes its size from its map");
  } else if (word == "colour") {
    if (!(words >> room.colour) || room.colour < 0 || room.colour > 0xffffff)
      fail(path, line, "expected colour <red + green * 256 + blue * 65536>");
  } else if (word == "view") {
    if (!(words >> room.followed >> room.border) || room.border < 0)
      fail(path, line, "expected view <followed object or none> <border>");
    if (room.followed != "none") object_or_fail(room.followed, path, line);
  } else if (word == "controllers") {
    std::string name;
    words >> name;
    const auto set = sets.find(name);
    if (set == sets.end()) fail(path, line, "unknown controller set " + name);
    room.placed.insert(room.placed.end(), set->second.begin(), set->second.end());
  } else {
    Instance i;
    std::string object;
    if (!(words >> i.id >> object >> i.x >> i.y)) fail(path, line, "expected inst <id> <object> <x> <y>");
    i.object = object_or_fail(object, path, line);
    room.placed.push_back(i);
  }
}

}  // namespace

std::vector<Room> read_rooms(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  ControllerSets sets;
  std::vector<Room> rooms;
  std::string text;
  int number = 0;
  while (std::getline(in, text)) {
    ++number;
    std::istringstream words(text);
    std::string word;
    if (!(words >> word) || word[0] == '#') continue;
    if (word == "cset") {
      std::string name;
      words >> name;
      Instance i;
      std::string object;
      while (words >> i.id >> object >> i.x >> i.y) {
        i.object = object_or_fail(object, path, number);
        sets[name].push_back(i);
      }
    } else if (word == "room") {
      Room room;
      std::string key1, key2, key3;
      if (!(words >> room.id >> room.name >> key1 >> room.map >> key2 >> room.count >> key3 >> room.id_min >> room.id_max) ||
          key1 != "map" || key2 != "count" || key3 != "ids")
        fail(path, number, "expected room <id> <name> map <map> count <n> ids <min> <max>");
      if (room.map == "-") room.map.clear();
      auto slash = room.map.find('/');
      if (slash != std::string::npos) {
        room.variant = room.map.substr(slash + 1);
        room.map = room.map.substr(0, slash);
      }
      rooms.push_back(room);
    } else if (is_room_statement(word)) {
      if (rooms.empty()) fail(path, number, word + " before any room");
      read_room_statement(word, words, rooms.back(), sets, path, number);
    } else {
      fail(path, number, "unknown statement " + word);
    }
  }
  return rooms;
}

std::map<std::string, Figures> read_figures(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::map<std::string, Figures> all;
  std::string text;
  int number = 0;
  while (std::getline(in, text)) {
    ++number;
    std::istringstream words(text);
    std::string word, map;
    if (!(words >> word) || word[0] == '#') continue;
    if (!(words >> map)) fail(path, number, "expected a map name");
    Figures& f = all[map];
    bool ok = true;
    if (word == "tiles") {
      ok = static_cast<bool>(words >> f.tiles >> f.first >> f.last);
    } else if (word == "extent") {
      ok = static_cast<bool>(words >> f.min_x >> f.max_x >> f.min_y >> f.max_y);
      f.has_extent = true;
    } else if (word == "covered") {
      std::string n;
      ok = static_cast<bool>(words >> n);
      f.covered = n == "all" ? -1 : std::stoi(n);
    } else if (word == "layer") {
      int depth, count;
      std::string set;
      ok = static_cast<bool>(words >> depth >> set >> count);
      if (ok) f.layers[{depth, background_or_fail(set, path, number)}] = count;
    } else if (word == "scenery") {
      std::string object;
      int count;
      ok = static_cast<bool>(words >> object >> count);
      if (ok) f.scenery[object_or_fail(object, path, number)] = count;
    } else if (word == "stands") {
      std::string object, set;
      ok = static_cast<bool>(words >> object);
      int index = object_or_fail(object, path, number);
      while (words >> set) f.stands[index].push_back(background_or_fail(set, path, number));
    } else if (word == "line") {
      std::string object, set;
      ok = static_cast<bool>(words >> object >> f.line.x0 >> f.line.x1 >> f.line.y0 >> f.line.y1 >> f.line.depth >> set);
      if (ok) {
        f.line.object = object_or_fail(object, path, number);
        f.line.background = background_or_fail(set, path, number);
      }
    } else {
      fail(path, number, "unknown statement " + word);
    }
    if (!ok) fail(path, number, "malformed " + word + " line");
  }
  return all;
}

}  // namespace mapc
