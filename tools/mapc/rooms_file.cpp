/*
 * Turns two line-based text files into rooms and into figures by map. Both readers split a line at
 * blanks, let its first word choose the statement and pass over empty lines and those that open
 * with #. Names of objects and tile sets are looked up on the spot, while the path and line for an
 * error are at hand. Order matters among the rooms: statements such as size or inst add to the
 * room line last read, and a controller set has to be filled above the line that places it.
 */
#include "tools/mapc/rooms_file.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tools/mapc/names.h"

namespace mapc {
namespace {

// Never returns, so callers can use an index or iterator right after their check without an else.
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

// Has to list the same words as read_room_statement handles: that function takes whatever it
// doesn't test for as inst, so a word added only here would be read as an instance.
bool is_room_statement(const std::string& word) {
  return word == "size" || word == "colour" || word == "view" || word == "controllers" ||
         word == "inst" || word == "spells";
}

// The rest of a line as words; a word that opens with a double quote runs
// to the next one and is kept with its quotes.
std::vector<std::string> rest_of_line(std::istringstream& words, const std::string& path,
                                      int line) {
  // Reading goes on where the last >> stopped. The carriage return counts as a blank, which keeps
  // it out of the last word when lines end in CR LF. For example, team 2 text "Go on" gives four
  // words, the last with its quotes.
  std::string rest;
  std::getline(words, rest);
  std::vector<std::string> out;
  std::size_t at = 0;
  while (true) {
    at = rest.find_first_not_of(" \t\r", at);
    if (at == std::string::npos) return out;
    std::size_t end;
    if (rest[at] == '"') {
      // The search starts behind the opening quote, which would otherwise be found as its own end.
      // Whatever directly follows the closing quote starts a new word.
      end = rest.find('"', at + 1);
      if (end == std::string::npos) fail(path, line, "a text without its closing quote");
      ++end;
    } else {
      end = rest.find_first_of(" \t\r", at);
      if (end == std::string::npos) end = rest.size();
    }
    out.push_back(rest.substr(at, end - at));
    at = end;
  }
}

// "rgb(r,g,b)", each from 0 to 255.
bool read_colour(const std::string& word, Setting& s) {
  // sscanf doesn't tell whether literal text after the last conversion matched, so the closing
  // parenthesis is read as a fourth one: rgb(1,2,3 yields only 3 and is refused.
  char tail = 0;
  return std::sscanf(word.c_str(), "rgb(%d,%d,%d%c", &s.red, &s.green, &s.blue, &tail) == 4 &&
         tail == ')' && word.back() == ')' && s.red >= 0 && s.red <= 255 && s.green >= 0 &&
         s.green <= 255 && s.blue >= 0 && s.blue <= 255;
}

// stoi stops quietly at the first character it can't use, so 12ab would pass as 12 without the
// comparison of lengths. A number beyond int arrives as an exception and also means false.
bool read_integer(const std::string& word) {
  std::size_t used = 0;
  try {
    std::stoi(word, &used);
  } catch (const std::exception&) {
    return false;
  }
  return used == word.size();
}

// The settings after an instance's position: <variable> <value> pairs, each
// variable with the one kind of value it holds.
std::vector<Setting> read_settings(const std::vector<std::string>& words, const std::string& path,
                                   int line) {
  static const std::map<std::string, Setting::Kind> kinds = {{"team", Setting::Kind::number},
                                                             {"next_room", Setting::Kind::room},
                                                             {"help_sprite", Setting::Kind::sprite},
                                                             {"text", Setting::Kind::text},
                                                             {"text_color", Setting::Kind::colour}};
  std::vector<Setting> out;
  // The check for a missing value has to come before words[k + 1] is read: with three words, the
  // round at k = 2 fails there.
  for (std::size_t k = 0; k < words.size(); k += 2) {
    const auto kind = kinds.find(words[k]);
    if (kind == kinds.end()) fail(path, line, "unknown setting " + words[k]);
    if (k + 1 == words.size()) fail(path, line, words[k] + " without a value");
    Setting s{words[k], kind->second, words[k + 1]};
    bool ok = true;
    switch (s.kind) {
      case Setting::Kind::number: ok = read_integer(s.value); break;
      case Setting::Kind::room: ok = s.value.rfind("rm_", 0) == 0; break;
      case Setting::Kind::sprite: ok = sprite_index(s.value) >= 0; break;
      case Setting::Kind::text:
        // The quotes are cut off only once the length is known to be at least 2, so a pair of
        // quotes with nothing between becomes an empty text.
        ok = s.value.size() >= 2 && s.value.front() == '"' &&
             s.value.find('\\') == std::string::npos;
        if (ok) s.value = s.value.substr(1, s.value.size() - 2);
        break;
      case Setting::Kind::colour: ok = read_colour(s.value, s); break;
    }
    if (!ok) {
      // Indexed by the kind, so the texts have to stand in the order of Setting::Kind's values.
      static const char* wanted[] = {"a whole number", "a room name", "a sprite name",
                                     "a text in double quotes", "rgb(<red>,<green>,<blue>)"};
      fail(path, line,
           s.variable + " wants " + wanted[static_cast<int>(s.kind)] + ", not " + words[k + 1]);
    }
    out.push_back(s);
  }
  return out;
}

// Ten slots, each -1 or one of the spell-number globals.
std::vector<std::string> read_spell_bar(std::istringstream& words, const std::string& path,
                                        int line) {
  std::vector<std::string> slots;
  std::string slot;
  while (words >> slot) {
    if (slot != "-1" && slot != "spell_energy_orb" && slot != "spell_spikes" &&
        slot != "spell_slimes")
      fail(path, line,
           "a slot holds -1 or spell_energy_orb, spell_spikes or spell_slimes, not " + slot);
    slots.push_back(slot);
  }
  if (slots.size() != 10) fail(path, line, "expected spells and ten slots");
  return slots;
}

// One line that follows a room line and adds to that room.
void read_room_statement(const std::string& word, std::istringstream& words, Room& room,
                         const ControllerSets& sets, const std::string& path, int line) {
  if (word == "size") {
    if (!(words >> room.width >> room.height) || room.width <= 0 || room.height <= 0)
      fail(path, line, "expected size <width> <height>, both above 0");
    // An empty map name, already set by the room line, marks a room without a map, the only sort
    // that may state its own size.
    if (!room.map.empty()) fail(path, line, room.name + " takes its size from its map");
  } else if (word == "colour") {
    // Blue sits in the highest byte: 255 is full red and 16711680, which is 255 * 65536, full
    // blue.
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
    // The instances are copied as they are at this point, ids included; cset lines further down
    // don't change a room that has already taken the set.
    room.placed.insert(room.placed.end(), set->second.begin(), set->second.end());
  } else if (word == "spells") {
    if (!room.spell_bar.empty()) fail(path, line, room.name + " has its spells already");
    room.spell_bar = read_spell_bar(words, path, line);
  } else {
    Instance i;
    std::string object;
    if (!(words >> i.id >> object >> i.x >> i.y))
      fail(path, line, "expected inst <id> <object> <x> <y> [<setting> <value>]...");
    i.object = object_or_fail(object, path, line);
    auto settings = read_settings(rest_of_line(words, path, line), path, line);
    // Only instances with settings get an entry, so emplace fails just when an earlier line gave
    // settings to the same id.
    if (!settings.empty() && !room.settings.emplace(i.id, std::move(settings)).second)
      fail(path, line, "instance " + std::to_string(i.id) + " has its settings already");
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
      // Several groups of four may share a line, and a further cset line of the same name adds to
      // the set. The set comes into being with its first instance, so a name without one stays
      // unknown to controllers.
      while (words >> i.id >> object >> i.x >> i.y) {
        i.object = object_or_fail(object, path, number);
        sets[name].push_back(i);
      }
    } else if (word == "room") {
      Room room;
      std::string key1, key2, key3;
      if (!(words >> room.id >> room.name >> key1 >> room.map >> key2 >> room.count >> key3 >>
            room.id_min >> room.id_max) ||
          key1 != "map" || key2 != "count" || key3 != "ids")
        fail(path, number, "expected room <id> <name> map <map> count <n> ids <min> <max>");
      if (room.map == "-") room.map.clear();
      // hall/night becomes map hall with variant night; the variant has to be taken before the map
      // name is cut.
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
    // Made on the map's first mention, so the lines of a map may come in any order and between
    // those of others.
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
      // Looked up only after a full read, so a short line is reported as malformed and not as an
      // unknown tile set. A second line with the same depth and set replaces the count.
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
      ok = static_cast<bool>(words >> object >> f.line.x0 >> f.line.x1 >> f.line.y0 >> f.line.y1 >>
                             f.line.depth >> set);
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
