// Writes the object classes from the object tables (see generated_files.h).
//   objgen <out dir> <object_index.def> <vocabulary.txt> <objects.txt> ...
//   objgen --set <name> <out dir> <object_index.def> <objects.txt> ...
//          [--within <game object_index.def> <game objects.txt> ...]
// The first form writes the game's classes from its index and the facts
// files of the folders that own objects. The second writes an extra set of
// classes (the tests' probe objects, the bench objects) with its own class
// table construct_<name>_object and <name>_variable (a local of one of them
// by name, for the game's variable access). Its objects may descend from the
// game's objects read after --within (no class is made for those). Every
// class has the same shape; only the tables decide what differs. A bad table
// line stops it with "<file>:<line>: <what>" and status 1.
#include <algorithm>
#include <string>
#include <vector>

#include "tools/objgen/generated_files.h"

namespace {

constexpr const char* usage =
    "usage: objgen outdir object_index.def vocabulary.txt objects.txt...\n"
    "       objgen --set name outdir object_index.def objects.txt... "
    "[--within index.def objects.txt...]";

// An index and the facts files of its objects.
struct Tables {
  std::string index;
  std::vector<std::string> facts;
};

struct Arguments {
  objgen::Layout layout;
  std::string vocabulary;
  Tables own, within;  // within: the game's, for an extra set's parents
};

Tables read_tables(std::vector<std::string>::const_iterator from,
                   std::vector<std::string>::const_iterator to) {
  if (to - from < 2) objgen::fail(usage);
  return Tables{*from, std::vector<std::string>(from + 1, to)};
}

Arguments read_arguments(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  Arguments out;
  if (!args.empty() && args[0] == "--set") {
    if (args.size() < 3) objgen::fail(usage);
    out.layout.set_name = args[1];
    out.layout.out_dir = args[2];
    const auto within = std::find(args.begin() + 3, args.end(), "--within");
    out.own = read_tables(args.begin() + 3, within);
    if (within != args.end()) out.within = read_tables(within + 1, args.end());
  } else {
    if (args.size() < 4) objgen::fail(usage);
    out.layout.out_dir = args[0];
    out.vocabulary = args[2];
    out.own = Tables{args[1], std::vector<std::string>(args.begin() + 3, args.end())};
  }
  return out;
}

objgen::ObjectSet read_set(const Tables& tables) {
  objgen::ObjectSet set;
  objgen::read_index(tables.index, set);
  for (const auto& facts : tables.facts) objgen::read_facts(facts, set);
  objgen::require_facts(set);
  return set;
}

}  // namespace

int main(int argc, char** argv) {
  const Arguments args = read_arguments(argc, argv);
  objgen::ObjectSet set = read_set(args.own);
  if (args.layout.game()) objgen::read_vocabulary(args.vocabulary, set);
  objgen::ObjectSet outer;
  if (!args.within.index.empty()) {
    outer = read_set(args.within);
    objgen::link_parents(outer);
  }
  objgen::link_parents(set, &outer);
  objgen::write_generated_files(set, args.layout);
  return 0;
}
