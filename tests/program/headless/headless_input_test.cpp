// The input file of tamberlow-headless: what each line delivers before its
// step, and how a bad line or a file that is no script is reported.
#include "program/headless/input_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

#include "engine/headless/headless_platform.h"
#include "tests/support/case_name.h"
#include "tests/support/child_run.h"

namespace {

// Writes small scripts to disk, reads them with read_input_file and checks either what the script
// delivers at a step or the problem text of a refusal. Good scripts go through delivered(), which
// plays one step into a new platform and turns its events and pointer into one line to compare.
// Bad lines and bad files sit in tables, and their tests complete the expected text with the path.
// The last case reads a gigabyte line in a child process to put a bound on memory.
std::string write_file(const std::string& name, const std::string& text) {
  // The process id keeps test processes that run at the same time out of each other's files.
  const auto dir =
      std::filesystem::temp_directory_path() / ("headless_input_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / name).string();
  // The temporary stream closes at the end of this statement, so the text is on file before the
  // caller reads the path.
  std::ofstream(path) << text;
  return path;
}

// What reaches the platform before `step`: events as letters, then the pointer.
std::string delivered(const engine::InputScript& script, int step) {
  engine::HeadlessPlatform platform;
  // A known start: a step without a mouse line must leave the pointer at -1 -1. The platform is
  // new on each call, so nothing carries over from an earlier step.
  platform.place_pointer(-1, -1);
  script.deliver(step, platform);
  std::string out;
  engine::WindowEvent e;
  while (platform.poll_event(e)) {
    // Indexed by the event's kind, so the order here must match the order of that enum.
    static const char* const kinds[] = {"down", "up", "press", "release", "wheel", "close"};
    out += std::string(kinds[static_cast<int>(e.kind)]) + " " + std::to_string(e.code) + "; ";
  }
  // The pointer is read as state after the events, so a mouse line shows last wherever it stood in
  // the script.
  return out + "pointer " + std::to_string(platform.pointer_x) + " " +
         std::to_string(platform.pointer_y);
}

TEST(HeadlessInput, EachLineReachesItsStepInLineOrder) {
  // The line for step 1 comes last in the file, yet must arrive at step 1. Step 2 has its mouse
  // line between "down" and "press"; the two events keep their order and the pointer follows. Left
  // arrives as code 1 and right as code 2.
  std::string problem;
  const auto script = engine::read_input_file(write_file("good.txt",
                                                         "# a comment line, then a blank one\n"
                                                         "\n"
                                                         "2 down 65   # A held from step 2\n"
                                                         "2 mouse 250 -4\n"
                                                         "2 press right\n"
                                                         "5 up 65\n"
                                                         "5 release right\n"
                                                         "5 press left\n"
                                                         "1 down 254\n"),
                                              problem);
  ASSERT_TRUE(script) << problem;
  EXPECT_EQ(delivered(*script, 1), "down 254; pointer -1 -1");
  EXPECT_EQ(delivered(*script, 2), "down 65; press 2; pointer 250 -4");
  EXPECT_EQ(delivered(*script, 3), "pointer -1 -1");
  EXPECT_EQ(delivered(*script, 5), "up 65; release 2; press 1; pointer -1 -1");
}

struct BadLine {
  const char* name;
  std::string text;
  std::string problem;  // after "<path>:"
};

// Comment and blank lines count towards the line number: "# fine" makes the bad line number 2. "#
// " and 4095 dashes make 4097 bytes, one over the limit. The binary word is split after \x7f
// because the E would otherwise be read as another hex digit.
const BadLine kBadLines[] = {
    {"step zero", "0 down 65\n", "1: the step must be a whole number of 1 or more, not \"0\""},
    {"step not a number", "# fine\nsoon down 65\n",
     "2: the step must be a whole number of 1 or more, not \"soon\""},
    {"no action", "3\n", "1: no action after the step"},
    {"unknown action", "3 jump\n",
     "1: unknown action \"jump\" (down, up, mouse, press or release)"},
    {"key code too high", "3 down 255\n", "1: expected <step> down <key code 0..254>"},
    {"key code missing", "3 up\n", "1: expected <step> up <key code 0..254>"},
    {"extra word", "3 down 65 66\n", "1: expected <step> down <key code 0..254>"},
    {"mouse half given", "3 mouse 10\n", "1: expected <step> mouse <x> <y> in whole window pixels"},
    {"mouse fraction", "3 mouse 10.5 4\n",
     "1: expected <step> mouse <x> <y> in whole window pixels"},
    {"middle button", "3 press middle\n", "1: expected <step> press left|right"},
    {"binary step",
     "\x7f"
     "ELF\x02\x01 down 65\n",
     "1: the step must be a whole number of 1 or more, not \"\\x7fELF\\x02\\x01\""},
    {"huge step word", "1 down 65\n" + std::string(4000, '7') + " up 65\n",
     "2: the step must be a whole number of 1 or more, not \"" + std::string(60, '7') +
         "\"... (4000 bytes)"},
    {"line one byte too long", "1 down 65\n# " + std::string(4095, '-') + "\n2 up 65\n",
     "2: a line longer than 4096 bytes"},
    {"long line without an end", "1 down 65\n\n" + std::string(100'000, '1'),
     "3: a line longer than 4096 bytes"},
};

void PrintTo(const BadLine& c, std::ostream* os) { *os << c.name; }

class HeadlessInputBadLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(HeadlessInputBadLine, IsReportedWithItsLineNumber) {
  const BadLine& c = GetParam();
  // The case name becomes the file name, with underscores for spaces, so the cases do not
  // overwrite one another.
  std::string file = c.name;
  std::replace(file.begin(), file.end(), ' ', '_');
  const std::string path = write_file(file + ".txt", c.text);
  std::string problem;
  EXPECT_FALSE(engine::read_input_file(path, problem));
  EXPECT_EQ(problem, path + ":" + c.problem);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeadlessInputBadLine, ::testing::ValuesIn(kBadLines),
                         test_support::case_name);

TEST(HeadlessInput, LinesOfTheLongestLengthRead) {
  std::string problem;
  // "3 down 65 #" is 11 bytes, so the dashes bring the line to exactly 4096. The newline added
  // below does not count towards the limit.
  const std::string longest = "3 down 65 #" + std::string(4096 - 11, '-');
  ASSERT_EQ(longest.size(), engine::max_input_line_bytes);
  const auto script = engine::read_input_file(write_file("longest.txt", longest + "\n"), problem);
  ASSERT_TRUE(script) << problem;
  EXPECT_EQ(delivered(*script, 3), "down 65; pointer -1 -1");
}

struct BadFile {
  const char* name;
  // A function, so that a path which needs preparing, like the pipe, is made when its case runs
  // and not while the table is built.
  std::function<std::string()> path;
  std::string problem;  // after the quoted path
};

void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

// /proc/self/mem counts as a regular file, but a read from its start fails, so this case gets past
// the type check and reaches the read error.
const BadFile bad_files[] = {
    {"missing", [] { return std::string("/nonexistent/keys.txt"); },
     ": cannot be read (no such file)"},
    {"empty name", [] { return std::string(); }, ": cannot be read (no such file)"},
    {"directory", [] { return std::filesystem::temp_directory_path().string(); },
     ": not a regular file"},
    {"endless device", [] { return std::string("/dev/zero"); }, ": not a regular file"},
    {"pipe",
     [] {
       // write_file is used for its folder and path; the regular file it leaves must go first,
       // since mkfifo fails on a name that exists.
       const std::string path = write_file("pipe", "");
       std::filesystem::remove(path);
       EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
       return path;
     },
     ": not a regular file"},
    {"file that fails while read", [] { return std::string("/proc/self/mem"); },
     ": cannot be read (Input/output error)"},
};

class HeadlessInputBadFile : public ::testing::TestWithParam<BadFile> {};

// Opening a pipe for reading normally blocks until a writer comes, and /dev/zero never ends, so a
// reader that did not check the file type first could hang here.
TEST_P(HeadlessInputBadFile, IsRefusedWithoutWaiting) {
  const std::string path = GetParam().path();
  std::string problem;
  EXPECT_FALSE(engine::read_input_file(path, problem));
  EXPECT_EQ(problem, "--input \"" + path + "\"" + GetParam().problem);
  if (std::filesystem::is_fifo(path)) std::filesystem::remove(path);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeadlessInputBadFile, ::testing::ValuesIn(bad_files),
                         test_support::case_name);

TEST(HeadlessInput, AGigabyteLineIsRefusedWithoutBeingRead) {
  const std::string path = write_file("gigabyte_of_zeros.txt", "");
  // Growing the file fills it with zeros and no newline, so it is a single line of 2^30 bytes,
  // made without writing them out.
  std::filesystem::resize_file(path, 1ull << 30);
  const auto run = test_support::in_child([&] {
    std::string problem;
    engine::read_input_file(path, problem);
    return problem;
  });
  // Removed before the checks, so a failed one does not leave the file behind.
  std::filesystem::remove(path);
  ASSERT_TRUE(run.exited);
  EXPECT_EQ(run.output, path + ":1: a line longer than 4096 bytes");
  // Reading the whole line into memory would take about 1024 MB; refusing it at the limit stays
  // far below 4.
  EXPECT_LT(run.peak_growth_mb, 4);
}

}  // namespace
