// The object generator on small tables: every bad line is named by file and
// line and fails the run with status 1; good tables write one header per
// class and leave the files whose text did not change untouched.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/command_output.h"

namespace {

namespace fs = std::filesystem;

// Two objects, obj_b a child of obj_a, their facts in two files as two
// folders would hold them; every case below breaks one line.
constexpr const char* good_index =
    "// two objects\n"
    "TAMBERLOW_OBJECT(1, obj_a)\n"
    "TAMBERLOW_OBJECT(2, obj_b)\n";
constexpr const char* good_a =
    "# obj_a\n"
    "object obj_a\n"
    "  events create alarm_0\n"
    "  locals count  # a comment\n";
constexpr const char* good_b =
    "object obj_b\n"
    "  parent obj_a\n"
    "  depth -10\n"
    "  visible 0\n"
    "  events step collision_1\n";

// Owns a folder that holds the good tables from the start and goes away with the object. A test
// overwrites the table it wants to break, then calls generate. Keep it to one per test: the folder
// is named from the process id and the test's name, so a second one would wipe the first one's
// files.
class Tables {
 public:
  Tables() {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name)
      if (c == '/') c = '_';
    dir_ = fs::temp_directory_path() / ("objgen_test_" + std::to_string(::getpid()) + "_" + name);
    // A run that died before its destructor may have left files under the same process id, and old
    // output would spoil the checks on what gets written.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    write("index.def", good_index);
    write("a.txt", good_a);
    write("b.txt", good_b);
  }
  ~Tables() { fs::remove_all(dir_); }

  // Replaces the whole file. The stream closes at the end of the statement, so the generator, a
  // separate process, finds the full text.
  void write(const std::string& file, const std::string& text) const {
    std::ofstream(dir_ / file) << text;
  }
  fs::path path(const std::string& file) const { return dir_ / file; }

  // Run in the tables' folder, so messages name the files as given.
  test_support::CommandOutput generate() const {
    // The cd lets the tool be given bare names, so a message reads b.txt:2 and not a temporary
    // path; TAMBERLOW_OBJGEN must therefore still resolve from inside that folder. With a.txt
    // named before b.txt, facts for obj_a in both are reported as first given in a.txt.
    return test_support::run_command("cd '" + dir_.string() + "' && " + TAMBERLOW_OBJGEN +
                                     " --set t out index.def a.txt b.txt");
  }

 private:
  fs::path dir_;
};

// One table is replaced by a bad text and the other two stay good. The message is held without the
// objgen: prefix and the line end, which the test adds.
struct BadTable {
  const char* name;
  const char* file;     // the table the case replaces
  const char* text;     // its text
  const char* message;  // the one line the generator prints
};

const BadTable bad_tables[] = {
    {"IndexPastTheLimit", "index.def", "TAMBERLOW_OBJECT(1, obj_a)\nTAMBERLOW_OBJECT(99, obj_b)\n",
     "index.def:2: object index 99 is outside 0..98"},
    {"IndexPastAnyInteger", "index.def",
     "TAMBERLOW_OBJECT(1, obj_a)\nTAMBERLOW_OBJECT(99999999999, obj_b)\n",
     "index.def:2: object index 99999999999 is outside 0..98"},
    {"NegativeIndex", "index.def", "TAMBERLOW_OBJECT(1, obj_a)\nTAMBERLOW_OBJECT(-2, obj_b)\n",
     "index.def:2: object index -2 is outside 0..98"},
    {"NameTwice", "index.def",
     "TAMBERLOW_OBJECT(1, obj_a)\nTAMBERLOW_OBJECT(2, obj_b)\nTAMBERLOW_OBJECT(3, obj_a)\n",
     "index.def:3: object obj_a is listed twice (first at line 1)"},
    {"IndexTwice", "index.def",
     "TAMBERLOW_OBJECT(1, obj_a)\nTAMBERLOW_OBJECT(2, obj_b)\nTAMBERLOW_OBJECT(1, obj_c)\n",
     "index.def:3: object index 1 is given twice (obj_a at line 1)"},
    {"MisspeltIndexLine", "index.def", "TAMBERLOW_OBJECT(1, obj_a)\nTAMBERLOW_OBJCT(2, obj_b)\n",
     "index.def:2: expected TAMBERLOW_OBJECT(<index>, <name>)"},
    // The parent belongs to the facts now, not to the index.
    {"ParentInTheIndex", "index.def",
     "TAMBERLOW_OBJECT(1, obj_a)\nTAMBERLOW_OBJECT(2, obj_b, obj_a)\n",
     "index.def:2: expected TAMBERLOW_OBJECT(<index>, <name>)"},
    {"UnknownParent", "b.txt", "object obj_b\n  parent obj_gone\n",
     "b.txt:2: parent obj_gone of obj_b is not in the index"},
    {"ParentLoop", "a.txt", "object obj_a\n  parent obj_b\n",
     "a.txt:1: obj_a has more than 7 ancestors (a parent loop?)"},
    {"AlarmPastAnyInteger", "a.txt", "object obj_a\n  events create alarm_99999999999\n",
     "a.txt:2: event alarm_99999999999 of obj_a: alarm numbers run from 0 to 11"},
    {"CollisionPastTheIndex", "b.txt", "object obj_b\n  events step collision_99\n",
     "b.txt:2: event collision_99 of obj_b: collision numbers run from 0 to 98"},
    {"UnknownEvent", "a.txt", "object obj_a\n  events create explode\n",
     "a.txt:2: event explode of obj_a: no such event"},
    {"EventTwice", "a.txt", "object obj_a\n  events create alarm_0 create\n",
     "a.txt:2: event create is listed twice for obj_a"},
    {"EventTwiceOverTwoLines", "a.txt", "object obj_a\n  events create\n  events step create\n",
     "a.txt:3: event create is listed twice for obj_a"},
    {"LocalTwice", "a.txt", "object obj_a\n  locals count i\n  locals count\n",
     "a.txt:3: local count is listed twice for obj_a"},
    {"FactsTwiceInOneFile", "a.txt", "object obj_a\n  events create\nobject obj_a\n",
     "a.txt:3: facts given twice for obj_a (first at a.txt:1)"},
    {"FactsTwiceInTwoFiles", "b.txt", "object obj_b\nobject obj_a\n",
     "b.txt:2: facts given twice for obj_a (first at a.txt:2)"},
    {"FactsOfAnUnknownObject", "b.txt", "object obj_b\nobject obj_c\n",
     "b.txt:2: unknown object obj_c"},
    {"NoFacts", "b.txt", "# obj_b forgotten\n",
     "index.def:3: no facts for obj_b in any facts file"},
    {"ObjectLineWithoutAName", "a.txt", "object\n", "a.txt:1: expected 'object <name>'"},
    {"ObjectLineWithTwoNames", "a.txt", "object obj_a obj_b\n",
     "a.txt:1: expected 'object <name>'"},
    {"FieldBeforeAnyObject", "a.txt", "  sprite spr_a\nobject obj_a\n",
     "a.txt:1: sprite comes before any 'object <name>' line"},
    {"UnknownField", "a.txt", "object obj_a\n  colour red\n",
     "a.txt:2: no such field colour (object, parent, sprite, mask, depth, visible, events, "
     "locals)"},
    {"FieldWithoutAValue", "a.txt", "object obj_a\n  events\n",
     "a.txt:2: events of obj_a has no value"},
    {"FieldWithTwoValues", "a.txt", "object obj_a\n  sprite spr_a spr_b\n",
     "a.txt:2: sprite of obj_a takes one value"},
    {"FieldTwice", "a.txt", "object obj_a\n  mask spr_a\n  depth 3\n  mask spr_b\n",
     "a.txt:4: mask of obj_a is given twice (first at line 2)"},
    {"DepthNotANumber", "a.txt", "object obj_a\n  depth deep\n",
     "a.txt:2: depth of obj_a is not a number: deep"},
    {"VisibleNeitherZeroNorOne", "a.txt", "object obj_a\n  visible yes\n",
     "a.txt:2: visible of obj_a is 0 or 1"},
    // The old one-row form is no longer read.
    {"OldFactsRow", "a.txt", "obj_a | - | - | 0 | 1 | count | create alarm_0\n",
     "a.txt:1: no such field obj_a (object, parent, sprite, mask, depth, visible, events, "
     "locals)"},
};

class BadInput : public ::testing::TestWithParam<BadTable> {};

TEST_P(BadInput, NamesTheLineAndFails) {
  const BadTable& bad = GetParam();
  Tables tables;
  tables.write(bad.file, bad.text);
  const test_support::CommandOutput run = tables.generate();
  EXPECT_EQ(run.status, 1);
  // The output is compared whole, so a second message or any other print fails the case as surely
  // as a wrong line number.
  EXPECT_EQ(run.output, std::string("objgen: ") + bad.message + "\n");
}

INSTANTIATE_TEST_SUITE_P(Objgen, BadInput, ::testing::ValuesIn(bad_tables),
                         [](const ::testing::TestParamInfo<BadTable>& info) {
                           // gtest takes only letters, digits and underscores in a test name, each
                           // name used once, so the names in bad_tables are written without
                           // spaces.
                           return info.param.name;
                         });

// Gives the file as one string. A file that cannot be opened gives an empty string, so a search in
// it finds nothing.
std::string read(const fs::path& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Three runs in one folder: the first writes everything, the second follows a change to obj_a
// alone, the third drops obj_b from the index. Each run starts from the output of the one before,
// so their order matters.
TEST(Objgen, WritesOnlyTheClassesThatChanged) {
  Tables tables;
  ASSERT_EQ(tables.generate().output, "");
  const fs::path a = tables.path("out/objects/obj_a.h"), b = tables.path("out/objects/obj_b.h");
  const fs::path source = tables.path("out/t_generated.cpp");
  ASSERT_TRUE(fs::exists(a) && fs::exists(b) && fs::exists(tables.path("out/t_generated.h")));
  EXPECT_NE(read(a).find("  var count;\n  variant myevent_create() override;\n"
                         "  variant myevent_alarm_0();\n"),
            std::string::npos);
  // obj_b's facts as given, its lineage through obj_a, the defaults for the rest.
  EXPECT_NE(read(source).find("OBJ_obj_b::designed = {2, \"obj_b\", -1, -1, -10, false, "),
            std::string::npos);
  // {2, 1} is obj_b's own index followed by that of its parent obj_a.
  EXPECT_NE(read(source).find(" | (1u << ev_collision), {2, 1}, 2};\n"), std::string::npos);

  // Mark every file old, then give obj_a one more event.
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
  // An hour's step back is far coarser than a file system's clock, so a rewrite cannot be mistaken
  // for an untouched file.
  for (const fs::path& p : {a, b, source}) fs::last_write_time(p, old);
  // A second events line adds to the first: obj_a keeps create and alarm_0 and gains step.
  tables.write("a.txt", std::string(good_a) + "  events step\n");
  ASSERT_EQ(tables.generate().status, 0);
  EXPECT_NE(read(a).find("  variant myevent_step() override;\n"), std::string::npos);
  EXPECT_NE(fs::last_write_time(a), old);
  EXPECT_NE(fs::last_write_time(source), old);
  EXPECT_EQ(fs::last_write_time(b), old);  // untouched: nothing that includes it rebuilds

  // An object that leaves the index leaves no header behind.
  tables.write("index.def", "TAMBERLOW_OBJECT(1, obj_a)\n");
  // The facts have to go along with the index entry, since facts for an object outside the index
  // are a fault of their own. The file itself stays, because the command still names it.
  tables.write("b.txt", "# nothing here now\n");
  ASSERT_EQ(tables.generate().status, 0);
  EXPECT_TRUE(fs::exists(a));
  EXPECT_FALSE(fs::exists(b));
}

}  // namespace
