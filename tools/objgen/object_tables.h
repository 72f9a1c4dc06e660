// The object tables as the generator reads them: the index (index, name,
// parent), the facts (sprite, mask, depth, visibility, locals, events), the
// vocabulary reached by designator and the event-body lists. Each reader
// checks its own lines; link_parents checks the tree once all are read.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/objgen/table_lines.h"

namespace objgen {

constexpr int object_index_limit = 99;  // object indices are 0..98
constexpr int max_ancestry = 8;         // own index plus ancestors

struct Object {
  int index = -1;
  std::string name, parent;
  Place declared;  // its line in the index
  std::string sprite = "-", mask = "-";
  std::string depth = "0";
  bool visible = true;
  std::vector<std::string> locals;  // in ASCII order
  std::vector<std::string> events;  // as in the table
  std::set<std::string> bodies;     // events with a written body
  bool has_facts = false;
  int parent_index = -1;
  std::vector<int> lineage;  // own index, then parent, grandparent ...
};

struct ObjectSet {
  std::vector<Object> objects;  // in index order of the file
  std::map<std::string, std::size_t> by_name;
  std::vector<std::string> vocabulary;

  Object* find(const std::string& name);
  const Object* find(const std::string& name) const;
};

// Object index lines: TAMBERLOW_OBJECT(<index>, <name>, <parent or none>).
void read_index(const std::string& path, ObjectSet& set);
// Facts lines: object | sprite | mask | depth | visible | locals | events;
// afterwards every object must have its line.
void read_facts(const std::string& path, ObjectSet& set);
// One name a line.
void read_vocabulary(const std::string& path, ObjectSet& set);
// "<object> myevent_<event>" lines; the event must be in the object's facts.
void read_bodies(const std::string& path, ObjectSet& set);
// Each parent's index and each object's lineage. A parent may also be an
// object of `outer` (the game's, for an extra set), which gets no class.
void link_parents(ObjectSet& set, const ObjectSet* outer = nullptr);

// Events: the plain kinds, then alarm_<0..11>, keyboard_<0..254>,
// keypress_<0..254> and collision_<object index>.
bool is_plain_event(const std::string& event);
int number_of(const std::string& event);
// The object's events of a numbered kind, by number.
std::vector<std::string> numbered(const Object& object, const std::string& kind);

}  // namespace objgen
