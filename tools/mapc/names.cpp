/*
 * Turns object, background and sprite names into their numbers, and object and background numbers
 * back into names. Each shared list is expanded through a macro into a table built on first use,
 * and find and reverse answer the public calls from those tables.
 */
#include "tools/mapc/names.h"

#include <map>

namespace mapc {
namespace {

const std::map<std::string, int>& objects() {
  static const std::map<std::string, int> table = {
#define TAMBERLOW_OBJECT(index, name) {#name, index},
#include "runtime/object_index.def"
#undef TAMBERLOW_OBJECT
  };
  return table;
}

const std::map<std::string, int>& backgrounds() {
  static const std::map<std::string, int> table = {
#define TAMBERLOW_BACKGROUND(id, name) {#name, id},
#include "runtime/background_index.def"
#undef TAMBERLOW_BACKGROUND
  };
  return table;
}

const std::map<std::string, int>& sprites() {
  static const std::map<std::string, int> table = {
#define TAMBERLOW_SPRITE(id, name) {#name, id},
#include "runtime/sprite_index.def"
#undef TAMBERLOW_SPRITE
  };
  return table;
}

int find(const std::map<std::string, int>& table, const std::string& name) {
  auto it = table.find(name);
  return it == table.end() ? -1 : it->second;
}

// Scans by value, since the tables are keyed by name; if two names shared a number, the first in
// string order would win. A number without a name comes back as text, 7 as "#7".
std::string reverse(const std::map<std::string, int>& table, int id) {
  for (const auto& [name, value] : table)
    if (value == id) return name;
  return "#" + std::to_string(id);
}

}  // namespace

int object_index(const std::string& name) { return find(objects(), name); }
int background_index(const std::string& name) { return find(backgrounds(), name); }
int sprite_index(const std::string& name) { return find(sprites(), name); }
std::string background_name(int id) { return reverse(backgrounds(), id); }
std::string object_name(int index) { return reverse(objects(), index); }

}  // namespace mapc
