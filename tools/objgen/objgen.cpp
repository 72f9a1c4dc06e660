// Writes objects_generated.h and objects_generated.cpp from the object tables.
//   objgen <object_index.def> <object_facts.txt> <vocabulary.txt> <out dir> [event_bodies.txt ...]
//   objgen --set <name> [--within <game object_index.def>] <object_index.def> <object_facts.txt> <out dir> [bodies ...]
// The second form writes <name>_generated.{h,cpp} for an extra set of classes
// (the tests' probe objects): classes, a class table construct_<name>_object and
// <name>_variable (a local of one of them by name, for the game's variable
// access). Its objects may descend from the game's objects named in the
// --within table (no class is made for those). Every class has the same
// shape; only the table decides what differs.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Object {
  int index = -1;
  std::string name, parent;
  std::string sprite = "-", mask = "-";
  std::string depth = "0";
  bool visible = true;
  std::vector<std::string> locals;
  std::vector<std::string> events;  // as in the table
  std::set<std::string> bodies;     // events with a written body
  std::vector<std::string> member_headers;
  bool has_facts = false;
};

[[noreturn]] void fail(const std::string& message) {
  std::cerr << "objgen: " << message << "\n";
  std::exit(1);
}

std::string trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  const auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

std::vector<std::string> words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::string cell;
  std::istringstream in(s);
  while (std::getline(in, cell, sep)) out.push_back(trim(cell));
  if (!s.empty() && s.back() == sep) out.push_back("");
  return out;
}

bool starts_with(const std::string& s, const std::string& p) { return s.rfind(p, 0) == 0; }

// Calls line(text, where) for each line of the file, where = "<path>:<n>: ".
template <class Line>
void for_each_line(const std::string& path, Line&& line) {
  std::ifstream in(path);
  if (!in) fail("cannot read " + path);
  int number = 0;
  for (std::string s; std::getline(in, s);) line(s, path + ":" + std::to_string(++number) + ": ");
}

std::vector<std::string> plain_events = {"create",     "destroy",   "gamestart",        "draw",
                                         "roomend",    "roomstart", "beginstep",        "step",
                                         "endstep",    "globalleftbutton", "globalrightbutton"};

bool valid_event(const std::string& e) {
  if (std::find(plain_events.begin(), plain_events.end(), e) != plain_events.end()) return true;
  static const std::regex numbered("(alarm|keyboard|keypress|collision)_([0-9]+)");
  std::smatch m;
  if (!std::regex_match(e, m, numbered)) return false;
  const int n = std::stoi(m[2]);
  if (m[1] == "alarm") return n <= 11;
  if (m[1] == "collision") return n <= 98;
  return n <= 254;
}

int number_of(const std::string& e) { return std::stoi(e.substr(e.find('_') + 1)); }

std::vector<std::string> numbered(const Object& o, const std::string& kind) {
  std::vector<std::string> out;
  for (const auto& e : o.events)
    if (starts_with(e, kind + "_")) out.push_back(e);
  std::sort(out.begin(), out.end(),
            [](const std::string& a, const std::string& b) { return number_of(a) < number_of(b); });
  return out;
}

bool has(const Object& o, const std::string& e) {
  return std::find(o.events.begin(), o.events.end(), e) != o.events.end();
}

std::string kind_bit(const std::string& kind) { return "(1u << ev_" + kind + ")"; }

}  // namespace

int main(int argc, char** argv) {
  std::string set_name, within;
  if (argc > 2 && std::string(argv[1]) == "--set") {
    set_name = argv[2];
    int first = 3;
    if (argc > 4 && std::string(argv[3]) == "--within") {
      within = argv[4];
      first = 5;
    }
    // Same positions as the main form, with no vocabulary file.
    static std::vector<char*> shifted;
    static char empty[] = "";
    if (argc < first + 2) fail("usage: objgen --set name [--within index.def] index.def facts.txt outdir [bodies...]");
    shifted = {argv[0], argv[first], argv[first + 1], empty};
    for (int k = first + 2; k < argc; ++k) shifted.push_back(argv[k]);
    argc = static_cast<int>(shifted.size());
    argv = shifted.data();
  }
  const bool game_set = set_name.empty();
  const std::string base = game_set ? "objects" : set_name;
  if (argc < 5) fail("usage: objgen object_index.def object_facts.txt vocabulary.txt outdir [bodies...]");
  std::vector<Object> objects;
  std::map<std::string, std::size_t> by_name;

  static const std::regex index_line(R"(TAMBERLOW_OBJECT\((\d+),\s*(\w+),\s*(\w+)\))");
  auto read_index = [](const std::string& path, std::vector<Object>& into,
                       std::map<std::string, std::size_t>& names) {
    for_each_line(path, [&](const std::string& s, const std::string&) {
      std::smatch m;
      if (!std::regex_search(s, m, index_line)) return;
      Object o;
      o.index = std::stoi(m[1]);
      o.name = m[2];
      o.parent = m[3];
      names[o.name] = into.size();
      into.push_back(o);
    });
  };
  read_index(argv[1], objects, by_name);
  // The game's objects a set's objects may descend from.
  std::vector<Object> outer;
  std::map<std::string, std::size_t> outer_by_name;
  if (!within.empty()) read_index(within, outer, outer_by_name);
  for_each_line(argv[2], [&](const std::string& s, const std::string& where) {
    if (trim(s).empty() || trim(s)[0] == '#') return;
    auto cells = split(s, '|');
    if (cells.size() != 7) fail(where + "7 fields expected");
    auto found = by_name.find(cells[0]);
    if (found == by_name.end()) fail("unknown object " + cells[0]);
    Object& o = objects[found->second];
    if (o.has_facts) fail("facts given twice for " + o.name);
    o.has_facts = true;
    o.sprite = cells[1];
    o.mask = cells[2];
    o.depth = cells[3];
    o.visible = cells[4] == "1";
    o.locals = words(cells[5]);
    std::sort(o.locals.begin(), o.locals.end());
    if (std::adjacent_find(o.locals.begin(), o.locals.end()) != o.locals.end())
      fail("a local is listed twice for " + o.name);
    o.events = words(cells[6]);
    for (const auto& e : o.events)
      if (!valid_event(e)) fail("unknown event " + e + " of " + o.name);
  });
  for (const auto& o : objects)
    if (!o.has_facts) fail("no facts for " + o.name);

  std::vector<std::string> vocabulary;
  if (game_set)
    for_each_line(argv[3], [&](const std::string& line, const std::string&) {
      const std::string s = trim(line);
      if (!s.empty() && s[0] != '#') vocabulary.push_back(s);
    });
  const std::string out_dir = argv[4];

  for (int k = 5; k < argc; ++k)
    for_each_line(argv[k], [&](const std::string& s, const std::string& where) {
      auto w = words(s);
      if (w.empty() || w[0][0] == '#') return;
      auto found = by_name.find(w[0]);
      if (found == by_name.end()) fail(where + "unknown object " + w[0]);
      Object& o = objects[found->second];
      if (w.size() == 3 && w[1] == "members") {
        o.member_headers.push_back(w[2]);
        return;
      }
      if (w.size() != 2 || !starts_with(w[1], "myevent_")) fail(where + "expected '<object> myevent_<event>' or '<object> members <header>'");
      const std::string event = w[1].substr(8);
      if (!has(o, event)) fail(where + o.name + " has no event " + event + " in object_facts.txt");
      if (!o.bodies.insert(event).second) fail(where + "body listed twice");
    });

  auto object_named = [&](const std::string& name) -> const Object& {
    if (auto found = by_name.find(name); found != by_name.end()) return objects[found->second];
    if (auto found = outer_by_name.find(name); found != outer_by_name.end()) return outer[found->second];
    fail("unknown parent " + name);
  };
  auto parent_index = [&](const Object& o) {
    if (o.parent == "none") return -1;
    return object_named(o.parent).index;
  };
  auto lineage = [&](const Object& o) {
    std::vector<int> out{o.index};
    for (const Object* at = &o; at->parent != "none";) {
      at = &object_named(at->parent);
      out.push_back(at->index);
      if (out.size() > 8) fail("parent chain too long at " + o.name);
    }
    return out;
  };
  auto resource = [](const std::string& name) {
    if (name == "-") return std::string("-1");
    if (name.find_first_not_of("0123456789") == std::string::npos) return name;
    return "static_cast<int>(sprite_id::" + name + ")";
  };

  // ---- header ----
  std::ofstream h(out_dir + "/" + base + "_generated.h");
  h << "// Generated by tools/objgen from the object tables; edit the tables, not this.\n"
       "#pragma once\n\n#include <string_view>\n\n#include \"runtime/object_locals.h\"\n#include \"runtime/sprite_ids.h\"\n\nnamespace engine {\n\n";
  for (const auto& o : objects) {
    h << "class OBJ_" << o.name << " final : public object_locals {\n public:\n";
    h << "  static constexpr int object = " << o.index << ";\n";
    h << "  static const ObjectFacts designed;\n";
    h << "  OBJ_" << o.name << "(int x, int y, int id) : object_locals(x, y, id, designed) {}\n";
    for (const auto& l : o.locals) h << "  var " << l << ";\n";
    for (const auto& e : o.events) {
      if (!o.bodies.count(e)) continue;
      if (e == "draw") {
        h << "  variant myevent_draw() override {\n    if (!visible) return 0;\n    return myevent_draw_body();\n  }\n";
        h << "  variant myevent_draw_body();\n";
      } else if (e == "beginstep") {
        h << "  variant myevent_beginstep() override {\n    event_parent::myevent_beginstep();\n    return myevent_beginstep_body();\n  }\n";
        h << "  variant myevent_beginstep_body();\n";
      } else if (std::find(plain_events.begin(), plain_events.end(), e) != plain_events.end()) {
        h << "  variant myevent_" << e << "() override;\n";
      } else {
        h << "  variant myevent_" << e << "();\n";
      }
    }
    for (const char* kind : {"alarm", "keyboard", "keypress", "collision"})
      if (!numbered(o, kind).empty()) h << "  void myevent_" << kind << "() override;\n";
    for (const auto& header : o.member_headers) h << "#include \"" << header << "\"\n";
    h << "};\n\n";
  }
  if (!game_set) {
    h << "object_basic* construct_" << set_name << "_object(int object, int x, int y, int id);\n";
    h << "extern const int " << set_name << "_object_parent[object_index_limit];\n";
    h << "var* " << set_name << "_variable(object_basic& instance, std::string_view name);\n";
    h << "\n}  // namespace engine\n";
  } else {
  h << "// Variable access by designator: the member of the designated instance,\n"
       "// the global-variable instance's, or dummy_0.\n";
  for (const auto& name : vocabulary) h << "var& varaccess_" << name << "(int designator);\n";
  h << "\nclass ENGINE_global_structure final : public object_locals {\n public:\n"
       "  ENGINE_global_structure() : object_locals(-5, -5) {}\n";
  h << "  // Every member back to never-assigned (tests reset the whole runtime).\n  void clear() {\n";
  for (const auto& name : vocabulary) h << "    " << name << ".clear();\n";
  h << "  }\n";
  for (const auto& name : vocabulary) h << "  var " << name << ";\n";
  h << "};\n\n";
  h << "// The class table.\nobject_basic* construct_object(int object, int x, int y, int id);\n";
  h << "extern const int object_parent[object_index_limit];\n";
  h << "extern const char* const object_names[object_index_limit];\n";
  h << "\n}  // namespace engine\n";
  }

  // ---- source ----
  std::ofstream c(out_dir + "/" + base + "_generated.cpp");
  c << "// Generated by tools/objgen from the object tables; edit the tables, not this.\n"
    << (game_set ? "#include \"runtime/objects.h\"\n" : "#include \"" + base + "_generated.h\"\n")
    << "\nnamespace engine {\n\n";
  for (const auto& o : objects) {
    const auto line = lineage(o);
    std::string kinds = "0u";
    for (const auto& e : o.events) {
      const std::string kind = e.substr(0, e.find('_'));
      kinds += " | " + kind_bit(kind);
    }
    c << "const ObjectFacts OBJ_" << o.name << "::designed = {" << o.index << ", \"" << o.name << "\", "
      << resource(o.sprite) << ", " << resource(o.mask) << ", " << o.depth << ", "
      << (o.visible ? "true" : "false") << ", " << kinds << ", {";
    for (std::size_t k = 0; k < line.size(); ++k) c << (k ? ", " : "") << line[k];
    c << "}, " << line.size() << "};\n";
    if (auto alarms = numbered(o, "alarm"); !alarms.empty()) {
      c << "void OBJ_" << o.name << "::myevent_alarm() {\n";
      for (const auto& e : alarms) {
        if (o.bodies.count(e))
          c << "  if (alarm_due(" << number_of(e) << ")) myevent_" << e << "();\n";
        else
          c << "  alarm_due(" << number_of(e) << ");\n";
      }
      c << "}\n";
    }
    for (const char* kind : {"keyboard", "keypress"}) {
      auto keys = numbered(o, kind);
      if (keys.empty()) continue;
      c << "void OBJ_" << o.name << "::myevent_" << kind << "() {\n";
      for (const auto& e : keys)
        if (o.bodies.count(e))
          c << "  if (" << (std::string(kind) == "keyboard" ? "keyboard_check" : "keyboard_check_pressed")
            << "(" << number_of(e) << ")) myevent_" << e << "();\n";
      c << "}\n";
    }
    if (auto partners = numbered(o, "collision"); !partners.empty()) {
      c << "void OBJ_" << o.name << "::myevent_collision() {\n";
      for (const auto& e : partners)
        if (o.bodies.count(e))
          c << "  collide(" << number_of(e) << ", [this] { myevent_" << e << "(); });\n";
      c << "}\n";
    }
    c << "\n";
  }
  c << "object_basic* construct_" << (game_set ? "" : set_name + "_") << "object(int object, int x, int y, int id) {\n  switch (object) {\n";
  for (const auto& o : objects)
    c << "    case " << o.index << ": return new OBJ_" << o.name << "(x, y, id);\n";
  c << "    default: return nullptr;\n  }\n}\n\n";
  std::vector<int> parents(99, -1);
  std::vector<std::string> names(99, "");
  for (const auto& o : objects) {
    parents[o.index] = parent_index(o);
    names[o.index] = o.name;
  }
  c << "const int " << (game_set ? "" : set_name + "_") << "object_parent[object_index_limit] = {";
  for (int k = 0; k < 99; ++k) c << (k ? ", " : "") << parents[k];
  c << "};\n";
  if (!game_set) {
    c << "\nvar* " << set_name << "_variable(object_basic& instance, std::string_view name) {\n"
         "  switch (instance.object_index) {\n";
    for (const auto& o : objects) {
      if (o.locals.empty()) continue;
      c << "    case " << o.index << ": {\n      auto& o = static_cast<OBJ_" << o.name << "&>(instance);\n";
      for (const auto& l : o.locals) c << "      if (name == \"" << l << "\") return &o." << l << ";\n";
      c << "      return nullptr;\n    }\n";
    }
    c << "    default: return nullptr;\n  }\n}\n";
  }
  if (game_set) {
    c << "const char* const object_names[object_index_limit] = {";
    for (int k = 0; k < 99; ++k) c << (k ? ", " : "") << (names[k].empty() ? "nullptr" : "\"" + names[k] + "\"");
    c << "};\n\n";
  }
  for (const auto& name : vocabulary) {
    c << "var& varaccess_" << name << "(int designator) {\n"
         "  object_basic* instance = fetch_instance_by_int(designator);\n"
         "  if (!instance) return dummy_0();\n  switch (instance->object_index) {\n";
    for (const auto& o : objects)
      if (std::binary_search(o.locals.begin(), o.locals.end(), name))
        c << "    case " << o.index << ": return static_cast<OBJ_" << o.name << "*>(instance)->" << name << ";\n";
    c << "    case -5: return static_cast<ENGINE_global_structure*>(instance)->" << name << ";\n";
    c << "    default: return extra_variable(*instance, \"" << name << "\");\n  }\n}\n";
  }
  c << "\n}  // namespace engine\n";
  if (!h || !c) fail("cannot write the output");
  return 0;
}
