// The object generator on small tables: every bad line is named by file and
// line and fails the run with status 1; a good table writes one header per
// class and leaves the files whose text did not change untouched.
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

// Two objects, obj_b a child of obj_a; every case below breaks one line.
constexpr const char* good_index =
    "// two objects\n"
    "TAMBERLOW_OBJECT(1, obj_a, none)\n"
    "TAMBERLOW_OBJECT(2, obj_b, obj_a)\n";
// Facts have seven fields parted by bars. obj_b has no locals, yet its empty field keeps its bars,
// since a line with fewer fields is refused (see ShortFactsLine). obj_a lists alarm_0 although
// good_bodies gives it no body, and the last test builds on that gap.
constexpr const char* good_facts =
    "# object | sprite | mask | depth | visible | locals | events\n"
    "obj_a | - | - | 0 | 1 | count | create alarm_0\n"
    "obj_b | - | - | -10 | 0 | | step collision_1\n";
// Two of the four events listed in good_facts have a body here. alarm_0 of obj_a and collision_1
// of obj_b go without, which the generator accepts. The reverse, a body whose event is not in the
// facts, is an error.
constexpr const char* good_bodies =
    "obj_a myevent_create\n"
    "obj_b myevent_step\n";

// Owns a temporary folder holding the three good tables. A test overwrites the tables it wants to
// change and then calls generate(), as often as it likes, with the output of earlier runs still in
// place. Use one object per test and do not copy it: two objects in the same test share a folder
// name, and the first destructor to run deletes the folder for both.
class Tables {
 public:
  // Must run inside a test body, because GoogleTest has no current test to name outside one.
  Tables() {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // The name of a parameterised test holds a slash, as in NamesTheLineAndFails/ParentLoop, which
    // would turn the folder name into a nested path.
    for (char& c : name)
      if (c == '/') c = '_';
    // The process id keeps test programs running side by side apart, and the test name keeps the
    // tests of one program apart.
    dir_ = fs::temp_directory_path() / ("objgen_test_" + std::to_string(::getpid()) + "_" + name);
    // A run that was killed may have left a folder of the same name, and old output in it would
    // spoil the checks on which files exist.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    write("index.def", good_index);
    write("facts.txt", good_facts);
    write("bodies.txt", good_bodies);
  }
  ~Tables() { fs::remove_all(dir_); }

  void write(const std::string& file, const std::string& text) const {
    // Opening truncates, so a second write replaces the table. The temporary stream closes at the
    // end of the statement, so the text is in the file before generate() starts another process.
    std::ofstream(dir_ / file) << text;
  }
  fs::path path(const std::string& file) const { return dir_ / file; }

  // Run in the tables' folder, so messages name the files as given.
  test_support::CommandOutput generate() const {
    // The generator is started after the change of folder, so a relative path in TAMBERLOW_OBJGEN
    // would be looked up from the tables' folder. The set name t comes back in the t_generated
    // files that the last test looks for.
    return test_support::run_command("cd '" + dir_.string() + "' && " + TAMBERLOW_OBJGEN +
                                     " --set t index.def facts.txt out bodies.txt");
  }

 private:
  fs::path dir_;
};

// One broken table and the complaint it must cause. The message leaves out the "objgen: " prefix
// and the line end, which the test adds.
struct BadTable {
  // Becomes part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  const char* file;     // the table the case replaces
  const char* text;     // its text
  const char* message;  // the one line the generator prints
};

const BadTable bad_tables[] = {
    {"IndexPastTheLimit", "index.def",
     "TAMBERLOW_OBJECT(1, obj_a, none)\nTAMBERLOW_OBJECT(99, obj_b, obj_a)\n",
     "index.def:2: object index 99 is outside 0..98"},
    {"IndexPastAnyInteger", "index.def",
     "TAMBERLOW_OBJECT(1, obj_a, none)\nTAMBERLOW_OBJECT(99999999999, obj_b, obj_a)\n",
     "index.def:2: object index 99999999999 is outside 0..98"},
    {"NegativeIndex", "index.def",
     "TAMBERLOW_OBJECT(1, obj_a, none)\nTAMBERLOW_OBJECT(-2, obj_b, obj_a)\n",
     "index.def:2: object index -2 is outside 0..98"},
    {"UnknownParent", "index.def",
     "TAMBERLOW_OBJECT(1, obj_a, none)\nTAMBERLOW_OBJECT(2, obj_b, obj_gone)\n",
     "index.def:2: parent obj_gone of obj_b is not in the index"},
    {"ParentLoop", "index.def",
     "TAMBERLOW_OBJECT(1, obj_a, obj_b)\nTAMBERLOW_OBJECT(2, obj_b, obj_a)\n",
     "index.def:1: obj_a has more than 7 ancestors (a parent loop?)"},
    {"NameTwice", "index.def",
     "TAMBERLOW_OBJECT(1, obj_a, none)\nTAMBERLOW_OBJECT(2, obj_b, obj_a)\nTAMBERLOW_OBJECT(3, "
     "obj_a, none)\n",
     "index.def:3: object obj_a is listed twice (first at line 1)"},
    {"IndexTwice", "index.def",
     "TAMBERLOW_OBJECT(1, obj_a, none)\nTAMBERLOW_OBJECT(2, obj_b, obj_a)\nTAMBERLOW_OBJECT(1, "
     "obj_c, none)\n",
     "index.def:3: object index 1 is given twice (obj_a at line 1)"},
    {"MisspeltIndexLine", "index.def",
     "TAMBERLOW_OBJECT(1, obj_a, none)\nTAMBERLOW_OBJCT(2, obj_b, obj_a)\n",
     "index.def:2: expected TAMBERLOW_OBJECT(<index>, <name>, <parent or none>)"},
    {"AlarmPastAnyInteger", "facts.txt",
     "obj_a | - | - | 0 | 1 | count | create alarm_99999999999\nobj_b | - | - | 0 | 1 | | step\n",
     "facts.txt:1: event alarm_99999999999 of obj_a: alarm numbers run from 0 to 11"},
    {"CollisionPastTheIndex", "facts.txt",
     "obj_a | - | - | 0 | 1 | count | create\nobj_b | - | - | 0 | 1 | | step collision_99\n",
     "facts.txt:2: event collision_99 of obj_b: collision numbers run from 0 to 98"},
    {"UnknownEvent", "facts.txt",
     "obj_a | - | - | 0 | 1 | count | create explode\nobj_b | - | - | 0 | 1 | | step\n",
     "facts.txt:1: event explode of obj_a: no such event"},
    {"EventTwice", "facts.txt",
     "obj_a | - | - | 0 | 1 | count | create alarm_0 create\nobj_b | - | - | 0 | 1 | | step\n",
     "facts.txt:1: event create is listed twice for obj_a"},
    {"LocalTwice", "facts.txt",
     "obj_a | - | - | 0 | 1 | count i count | create\nobj_b | - | - | 0 | 1 | | step\n",
     "facts.txt:1: local count is listed twice for obj_a"},
    {"FactsTwice", "facts.txt",
     "obj_a | - | - | 0 | 1 | | create\nobj_b | - | - | 0 | 1 | | step\nobj_a | - | - | 0 | 1 | | "
     "create\n",
     "facts.txt:3: facts given twice for obj_a"},
    {"FactsOfAnUnknownObject", "facts.txt",
     "obj_a | - | - | 0 | 1 | | create\nobj_b | - | - | 0 | 1 | | step\nobj_c | - | - | 0 | 1 | | "
     "create\n",
     "facts.txt:3: unknown object obj_c"},
    {"NoFacts", "facts.txt", "obj_a | - | - | 0 | 1 | | create\n",
     "index.def:3: no facts for obj_b in facts.txt"},
    {"ShortFactsLine", "facts.txt",
     "obj_a | - | - | 0 | 1 | create\nobj_b | - | - | 0 | 1 | | step\n",
     "facts.txt:1: 7 fields expected (object | sprite | mask | depth | visible | locals | events)"},
    {"DepthNotANumber", "facts.txt",
     "obj_a | - | - | deep | 1 | | create\nobj_b | - | - | 0 | 1 | | step\n",
     "facts.txt:1: depth of obj_a is not a number: deep"},
    {"VisibleNeitherZeroNorOne", "facts.txt",
     "obj_a | - | - | 0 | yes | | create\nobj_b | - | - | 0 | 1 | | step\n",
     "facts.txt:1: visible of obj_a is 0 or 1"},
    {"BodyWithoutItsEvent", "bodies.txt", "obj_a myevent_create\nobj_a myevent_alarm_7\n",
     "bodies.txt:2: obj_a has no event alarm_7 in its facts"},
    {"BodyTwice", "bodies.txt", "obj_a myevent_create\nobj_a myevent_create\n",
     "bodies.txt:2: body obj_a myevent_create listed twice"},
    {"BodyOfAnUnknownObject", "bodies.txt", "obj_c myevent_create\n",
     "bodies.txt:1: unknown object obj_c"},
    // Classes no longer take extra declarations: shared scripts are templates.
    {"MembersLine", "bodies.txt", "obj_a members a/scripts.h\n",
     "bodies.txt:1: expected '<object> myevent_<event>'"},
};

// Carries no state of its own. The test body makes the Tables, when the current test's name is
// known.
class BadInput : public ::testing::TestWithParam<BadTable> {};

TEST_P(BadInput, NamesTheLineAndFails) {
  const BadTable& bad = GetParam();
  Tables tables;
  tables.write(bad.file, bad.text);
  const test_support::CommandOutput run = tables.generate();
  EXPECT_EQ(run.status, 1);
  // The output is compared as a whole, so a second message after the first error would fail the
  // case too.
  EXPECT_EQ(run.output, std::string("objgen: ") + bad.message + "\n");
}

// Without this function the cases would be numbered. With it a failure reads as, for example,
// Objgen/BadInput.NamesTheLineAndFails/EventTwice.
INSTANTIATE_TEST_SUITE_P(Objgen, BadInput, ::testing::ValuesIn(bad_tables),
                         [](const ::testing::TestParamInfo<BadTable>& info) {
                           return info.param.name;
                         });

// A file that cannot be opened reads as an empty string, in which find() reports nothing found.
// Tests that expect a text to be absent must therefore check first that the file exists.
std::string read(const fs::path& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(Objgen, WritesOnlyTheClassesThatChanged) {
  Tables tables;
  ASSERT_EQ(tables.generate().output, "");
  const fs::path a = tables.path("out/objects/obj_a.h"), b = tables.path("out/objects/obj_b.h");
  const fs::path source = tables.path("out/t_generated.cpp");
  ASSERT_TRUE(fs::exists(a) && fs::exists(b) && fs::exists(tables.path("out/t_generated.h")));
  // The searched text spans two lines, so it also pins the order: the local from the facts stands
  // directly before the first body.
  EXPECT_NE(read(a).find("  var count;\n  variant myevent_create() override;\n"),
            std::string::npos);
  EXPECT_EQ(read(a).find("myevent_alarm_0"), std::string::npos);  // no body: only its dispatcher

  // Mark every file old, then give obj_a one more body.
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
  // Setting the times an hour back makes a rewrite show even where file times are coarse, with no
  // need to wait between the runs.
  for (const fs::path& p : {a, b, source}) fs::last_write_time(p, old);
  // alarm_0 is already among obj_a's events, so the bodies table is the one input that changes,
  // and nothing about obj_b does.
  tables.write("bodies.txt", std::string(good_bodies) + "obj_a myevent_alarm_0\n");
  ASSERT_EQ(tables.generate().status, 0);
  EXPECT_NE(read(a).find("  variant myevent_alarm_0();\n"), std::string::npos);
  EXPECT_NE(fs::last_write_time(a), old);
  EXPECT_NE(fs::last_write_time(source), old);
  EXPECT_EQ(fs::last_write_time(b), old);  // untouched: nothing that includes it rebuilds

  // An object that leaves the index leaves no header behind.
  tables.write("index.def", "TAMBERLOW_OBJECT(1, obj_a, none)\n");
  // obj_b has to leave all three tables at once, since facts or a body for an object outside the
  // index are errors. Its header from the earlier runs is still in the out folder, so the
  // generator itself must remove it.
  tables.write("facts.txt", "obj_a | - | - | 0 | 1 | count | create alarm_0\n");
  tables.write("bodies.txt", "obj_a myevent_create\n");
  ASSERT_EQ(tables.generate().status, 0);
  EXPECT_TRUE(fs::exists(a));
  EXPECT_FALSE(fs::exists(b));
}

}  // namespace
