// What the generator writes for a set of objects, into one folder:
//   objects/<object name>.h   one class each (its locals and the methods of
//                             its events), so a new event rebuilds only the
//                             files that include its class;
//   <base>_generated.h        the set's tables: for the game, variable access
//                             and the global-variable instance (these follow
//                             the vocabulary only); for an extra set, its
//                             classes and class table;
//   <base>_generated.cpp      the designed facts, the dispatchers, the class
//                             table, the parent table and variable access;
//                             for the game also visit_locals, the walk over
//                             an instance's locals.
// A file whose text is unchanged is left untouched, so nothing that
// includes it is rebuilt.
#pragma once

#include <string>

#include "tools/objgen/object_tables.h"

namespace objgen {

struct Layout {
  std::string set_name;  // empty for the game's own set
  std::string out_dir;

  bool game() const { return set_name.empty(); }
  // "objects" for the game, else the set's name.
  std::string base() const { return game() ? "objects" : set_name; }
  // How the set's header and source include a class header.
  std::string class_include(const Object& object) const;
};

std::string class_header(const Object& object, const Layout& layout);
std::string set_header(const ObjectSet& set, const Layout& layout);
std::string set_source(const ObjectSet& set, const Layout& layout);

// Writes every file of the set; class headers of objects that left the
// index are removed.
void write_generated_files(const ObjectSet& set, const Layout& layout);

}  // namespace objgen
