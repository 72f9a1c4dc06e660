// Writes the object classes from the object tables (see generated_files.h).
//   objgen <object_index.def> <object_facts.txt> <vocabulary.txt> <out dir> [event_bodies.txt ...]
//   objgen --set <name> [--within <game object_index.def>] <object_index.def> <object_facts.txt>
//          <out dir> [bodies ...]
// The second form writes an extra set of classes (the tests' probe objects,
// the bench objects) with its own class table construct_<name>_object and
// <name>_variable (a local of one of them by name, for the game's variable
// access). Its objects may descend from the game's objects named in the
// --within table (no class is made for those). Every class has the same
// shape; only the table decides what differs. A bad table line stops it with
// "<file>:<line>: <what>" and status 1.
#include <string>
#include <vector>

#include "tools/objgen/generated_files.h"

namespace {

struct Arguments {
  objgen::Layout layout;
  std::string index, facts, vocabulary;
  std::string within;  // the game's index, for an extra set's parents
  std::vector<std::string> body_lists;
};

Arguments read_arguments(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  Arguments out;
  if (!args.empty() && args[0] == "--set") {
    std::size_t first = 2;
    if (args.size() > 3 && args[2] == "--within") {
      out.within = args[3];
      first = 4;
    }
    if (args.size() < first + 3)
      objgen::fail(
          "usage: objgen --set name [--within index.def] object_index.def object_facts.txt outdir "
          "[bodies...]");
    out.layout.set_name = args[1];
    out.index = args[first];
    out.facts = args[first + 1];
    out.layout.out_dir = args[first + 2];
    out.body_lists.assign(args.begin() + static_cast<long>(first) + 3, args.end());
  } else {
    if (args.size() < 4)
      objgen::fail(
          "usage: objgen object_index.def object_facts.txt vocabulary.txt outdir [bodies...]");
    out.index = args[0];
    out.facts = args[1];
    out.vocabulary = args[2];
    out.layout.out_dir = args[3];
    out.body_lists.assign(args.begin() + 4, args.end());
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  const Arguments args = read_arguments(argc, argv);
  objgen::ObjectSet set;
  objgen::read_index(args.index, set);
  objgen::read_facts(args.facts, set);
  if (args.layout.game()) objgen::read_vocabulary(args.vocabulary, set);
  for (const auto& list : args.body_lists) objgen::read_bodies(list, set);
  objgen::ObjectSet outer;
  if (!args.within.empty()) objgen::read_index(args.within, outer);
  objgen::link_parents(set, &outer);
  objgen::write_generated_files(set, args.layout);
  return 0;
}
