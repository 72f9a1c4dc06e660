// The text of the set's source: per object its designed facts and its
// dispatchers, then the class table, the parent table and, for the game,
// the object names and variable access.
#include <algorithm>
#include <sstream>
#include <vector>

#include "tools/objgen/generated_files.h"

namespace objgen {

namespace {

// Gives the C++ expression for a sprite or mask entry: - becomes -1, a plain number such as 12
// stays as it is, and another word names a member of sprite_id.
std::string resource(const std::string& name) {
  if (name == "-") return "-1";
  if (name.find_first_not_of("0123456789") == std::string::npos) return name;
  return "static_cast<int>(sprite_id::" + name + ")";
}

void define_facts(std::ostream& c, const Object& o) {
  // Starting from 0u gives an object without events a valid expression. Only the part before the
  // underscore counts, so alarm_0 and alarm_2 both write (1u << ev_alarm), and the repeated bit
  // changes nothing.
  std::string kinds = "0u";
  for (const auto& e : o.events) kinds += " | (1u << ev_" + e.substr(0, e.find('_')) + ")";
  c << "const ObjectFacts OBJ_" << o.name << "::designed = {" << o.index << ", \"" << o.name
    << "\", " << resource(o.sprite) << ", " << resource(o.mask) << ", " << o.depth << ", "
    << (o.visible ? "true" : "false") << ", " << kinds << ", {";
  for (std::size_t k = 0; k < o.lineage.size(); ++k) c << (k ? ", " : "") << o.lineage[k];
  c << "}, " << o.lineage.size() << "};\n";
}

// A kind with no numbered events gets no dispatcher at all. As these are definitions outside the
// class, the class header has to declare the same methods under the same conditions, or the
// generated source doesn't compile.
void define_dispatchers(std::ostream& c, const Object& o) {
  if (auto alarms = numbered(o, "alarm"); !alarms.empty()) {
    c << "void OBJ_" << o.name << "::myevent_alarm() {\n";
    for (const auto& e : alarms)
      c << "  if (alarm_due(" << number_of(e) << ")) myevent_" << e << "();\n";
    c << "}\n";
  }
  for (const std::string kind : {"keyboard", "keypress"}) {
    auto keys = numbered(o, kind);
    if (keys.empty()) continue;
    const char* test = kind == "keyboard" ? "keyboard_check" : "keyboard_check_pressed";
    c << "void OBJ_" << o.name << "::myevent_" << kind << "() {\n";
    for (const auto& e : keys)
      c << "  if (" << test << "(" << number_of(e) << ")) myevent_" << e << "();\n";
    c << "}\n";
  }
  if (auto partners = numbered(o, "collision"); !partners.empty()) {
    c << "void OBJ_" << o.name << "::myevent_collision() {\n";
    // The event goes in as a lambda, which leaves it to collide whether and when it runs.
    for (const auto& e : partners)
      c << "  collide(" << number_of(e) << ", [this] { myevent_" << e << "(); });\n";
    c << "}\n";
  }
}

void define_tables(std::ostream& c, const ObjectSet& set, const Layout& layout) {
  // Keeps the names of the sets apart: the game has construct_object and object_parent, a set
  // named extra has construct_extra_object and extra_object_parent.
  const std::string prefix = layout.game() ? "" : layout.set_name + "_";
  c << "object_basic* construct_" << prefix
    << "object(int object, int x, int y, int id) {\n"
       "  switch (object) {\n";
  // Each case returns a new object by raw pointer, so the caller of the generated function takes
  // it over; an index outside the set gives nullptr.
  for (const auto& o : set.objects)
    c << "    case " << o.index << ": return new OBJ_" << o.name << "(x, y, id);\n";
  c << "    default: return nullptr;\n  }\n}\n\n";
  // The tables have an entry for each index below the limit, and gaps keep -1 or, among the names,
  // nullptr. Both are indexed directly by object, so its index must lie from 0 to
  // object_index_limit - 1.
  std::vector<int> parents(object_index_limit, -1);
  std::vector<std::string> names(object_index_limit);
  for (const auto& o : set.objects) {
    parents[static_cast<std::size_t>(o.index)] = o.parent_index;
    names[static_cast<std::size_t>(o.index)] = o.name;
  }
  c << "const int " << prefix << "object_parent[object_index_limit] = {";
  for (std::size_t k = 0; k < parents.size(); ++k) c << (k ? ", " : "") << parents[k];
  c << "};\n";
  if (!layout.game()) return;
  c << "const char* const object_names[object_index_limit] = {";
  for (std::size_t k = 0; k < names.size(); ++k)
    c << (k ? ", " : "") << (names[k].empty() ? "nullptr" : "\"" + names[k] + "\"");
  c << "};\n\n";
}

// An extra set's locals by name, for the game's variable access.
void define_local_lookup(std::ostream& c, const ObjectSet& set, const Layout& layout) {
  c << "\nvar* " << layout.set_name
    << "_variable(object_basic& instance, std::string_view name) {\n"
       "  switch (instance.object_index) {\n";
  // The generated cast goes by object_index alone, so that number has to tell the instance's true
  // class. Objects without locals get no case and end in the default nullptr.
  for (const auto& o : set.objects) {
    if (o.locals.empty()) continue;
    c << "    case " << o.index << ": {\n      auto& o = static_cast<OBJ_" << o.name
      << "&>(instance);\n";
    for (const auto& l : o.locals)
      c << "      if (name == \"" << l << "\") return &o." << l << ";\n";
    c << "      return nullptr;\n    }\n";
  }
  c << "    default: return nullptr;\n  }\n}\n";
}

// Every local of a game instance in ASCII order, for tools that show or
// compare the state (tamberlow-headless --dump and --hash).
void define_local_walk(std::ostream& c, const ObjectSet& set) {
  c << "\nvoid visit_locals(const object_basic& instance, LocalVisitor visit, void* context) {\n"
       "  switch (instance.object_index) {\n";
  for (const auto& o : set.objects) {
    if (o.locals.empty()) continue;
    c << "    case " << o.index << ": {\n      auto& o = static_cast<const OBJ_" << o.name
      << "&>(instance);\n";
    for (const auto& l : o.locals) c << "      visit(context, \"" << l << "\", o." << l << ");\n";
    c << "      return;\n    }\n";
  }
  c << "    default: return;\n  }\n}\n";
}

void define_variable_access(std::ostream& c, const ObjectSet& set) {
  for (const auto& name : set.vocabulary) {
    c << "var& varaccess_" << name
      << "(object_basic& instance) {\n"
         "  switch (instance.object_index) {\n";
    // binary_search needs the locals in sorted order. An object without this name gets no case and
    // falls to extra_variable.
    for (const auto& o : set.objects)
      if (std::binary_search(o.locals.begin(), o.locals.end(), name))
        c << "    case " << o.index << ": return static_cast<OBJ_" << o.name << "&>(instance)."
          << name << ";\n";
    // An instance whose object_index is -5 is taken for the global structure, which therefore
    // needs a member for each name of the vocabulary.
    c << "    case -5: return static_cast<ENGINE_global_structure&>(instance)." << name << ";\n";
    c << "    default: return extra_variable(instance, \"" << name << "\");\n  }\n}\n";
    // An overload that takes a number in place of an instance: when fetch_instance_by_int finds
    // none, dummy_0() supplies the reference that must be returned.
    c << "var& varaccess_" << name
      << "(int designator) {\n"
         "  object_basic* instance = fetch_instance_by_int(designator);\n"
         "  return instance ? varaccess_"
      << name << "(*instance) : dummy_0();\n}\n";
  }
}

}  // namespace

std::string set_source(const ObjectSet& set, const Layout& layout) {
  std::ostringstream c;
  c << "// Generated by tools/objgen from the object tables; edit the tables, not this.\n";
  if (layout.game()) {
    c << "#include \"runtime/objects.h\"\n";
    for (const auto& o : set.objects) c << "#include \"" << layout.class_include(o) << "\"\n";
  } else {
    c << "#include \"" << layout.base() << "_generated.h\"\n";
  }
  c << "#include \"runtime/sprite_ids.h\"\n\nnamespace engine {\n\n";
  // The tables are sized with the limits compiled into the generator; the emitted assertion stops
  // the engine's build when its own limits are different.
  c << "static_assert(object_index_limit == " << object_index_limit
    << " && max_ancestry == " << max_ancestry
    << ", \"the generator's table limits differ from the engine's\");\n\n";
  for (const auto& o : set.objects) {
    define_facts(c, o);
    define_dispatchers(c, o);
    c << "\n";
  }
  define_tables(c, set, layout);
  if (layout.game()) {
    define_variable_access(c, set);
    define_local_walk(c, set);
  } else
    define_local_lookup(c, set, layout);
  c << "\n}  // namespace engine\n";
  return c.str();
}

}  // namespace objgen
