// The object tables as the generator reads them: the index (index and name
// of every object), the facts files of the folders that own objects (each
// object's parent, sprite, mask, depth, visibility, events and locals) and
// the vocabulary reached by designator. Each reader checks its own lines;
// require_facts and link_parents check the whole once everything is read.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/objgen/table_lines.h"

namespace objgen {

constexpr int object_index_limit = 99;  // object indices are 0..98
constexpr int max_ancestry = 8;         // own index plus ancestors

struct Object {
  int index = -1;
  std::string name;
  Place declared;  // its line in the index
  Place facts;     // its object line in a facts file
  std::string parent = "none";
  Place parent_given;  // the parent line, or the object line without one
  std::string sprite = "-", mask = "-";
  std::string depth = "0";
  bool visible = true;
  std::vector<std::string> locals;  // in ASCII order once require_facts has run
  std::vector<std::string> events;  // as in the facts; each has a written body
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

// Object index lines: TAMBERLOW_OBJECT(<index>, <name>).
void read_index(const std::string& path, ObjectSet& set);
// A facts file: blocks of an "object <name>" line and its field lines
// ("parent", "sprite", "mask", "depth", "visible" with one value each;
// "locals" and "events" with names, on as many lines as they need). "#"
// starts a comment. A field left out keeps its default.
void read_facts(const std::string& path, ObjectSet& set);
// Once every facts file is read: every object of the index has its facts.
void require_facts(ObjectSet& set);
// One name a line.
void read_vocabulary(const std::string& path, ObjectSet& set);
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
