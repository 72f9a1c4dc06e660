// What tamberlow-headless does with a command line, input file or resource
// file it cannot use: one line on standard error and status 2, before the
// first step; and with output it cannot write: status 1 and a line on
// standard error. Under a tight address-space limit it still runs.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/block_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/child_run.h"
#include "tests/support/command_output.h"

namespace {

using tamberlow_test::Bytes;

// TAMBERLOW_HEADLESS is a string literal, so returning it as std::string lets the tests join
// options to it with +.
std::string headless() { return TAMBERLOW_HEADLESS; }

// The process id in the name keeps test processes that run at the same time from sharing files, or
// from deleting each other's when a case ends.
std::filesystem::path scratch_folder() {
  return std::filesystem::temp_directory_path() /
         ("headless_refusal_" + std::to_string(::getpid()));
}

// The folder is made on each call because every refusal case removes it when it ends; making it
// when it exists does nothing. The same name gives the same path throughout the process, which
// lets a case's expected line name the file its arguments wrote.
std::string scratch(const std::string& name) {
  std::filesystem::create_directories(scratch_folder());
  return (scratch_folder() / name).string();
}

// The stream is a temporary, so the file is flushed and closed at the end of that statement,
// before the child program can open it. Binary mode and the string's own length keep zero bytes.
std::string write_file(const std::string& name, const std::string& bytes) {
  const std::string path = scratch(name);
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

// A copy of the packed game whose mask (its first sprite record, 24 x 16)
// has its box's right edge one bit off, 23 becoming 279; with its checks
// written anew when `reseal`.
std::string game_with_mask_one_bit_off(bool reseal) {
  // The edit is made on a copy in memory; the packed game itself is not touched.
  Bytes game = tamberlow_test::file_image(TAMBERLOW_GAME);
  const std::size_t mask = tamberlow_test::record_start(game, 0);
  // With the 17 letters of the name, this is 4 + 2 + 17 + 24 = 47 bytes past the record's start.
  // The check on 23 below proves the offset before anything is changed, so a new record layout
  // shows up here and not as a puzzling message later.
  const std::size_t right = mask + 4 + 2 + std::string("spr_mask_standard").size() + 6 * 4;
  EXPECT_EQ(game[right], 23);
  // The byte after the low one counts 256s, so flipping its lowest bit turns 23 into 23 + 256 =
  // 279.
  game[right + 1] ^= 1;
  // Left unsealed, the record is refused for its failed check and its box is never reported.
  // Sealed again, it passes that check, and the box itself must be found to lie outside the
  // picture.
  if (reseal) {
    EXPECT_TRUE(tamberlow_test::reseal(game));
  }
  // Each variant has its own file name, which the expected lines in the table repeat.
  return write_file(reseal ? "mask_resealed" : "mask_one_bit_off",
                    std::string(game.begin(), game.end()));
}

// Arguments and line are functions so that files and pipes are made when a case runs, not when the
// table is initialised, which happens before main and for every case, even those filtered out.
struct Refusal {
  const char* name;
  std::function<std::string()> arguments;  // besides --trace --steps 3
  std::function<std::string()> line;       // on standard error, after "tamberlow-headless: "
};

// GoogleTest finds this through the argument's namespace and prints the case's name in place of
// the raw bytes of the struct.
void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

// Each line is compared as a prefix of the message, so it may stop early, as the room cases do
// part way through the list of rooms.
const Refusal refusals[] = {
    {"input a directory", [] { return std::string("--input /tmp"); },
     [] { return std::string("--input \"/tmp\": not a regular file"); }},
    {"input an endless device", [] { return std::string("--input /dev/zero"); },
     [] { return std::string("--input \"/dev/zero\": not a regular file"); }},
    {"input a pipe",
     [] {
       // mkfifo fails if the path exists, so one left by an earlier run is removed first. Nothing
       // ever writes to this pipe: a program that simply opened it for reading would wait for
       // ever, so the case also shows that the kind of file is looked at first.
       const std::string path = scratch("pipe");
       std::filesystem::remove(path);
       EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
       return "--input " + path;
     },
     [] { return "--input \"" + scratch("pipe") + "\": not a regular file"; }},
    {"input that fails while read", [] { return std::string("--input /proc/self/mem"); },
     [] { return std::string("--input \"/proc/self/mem\": cannot be read (Input/output error)"); }},
    {"input missing", [] { return std::string("--input /nonexistent/keys.txt"); },
     [] {
       return std::string("--input \"/nonexistent/keys.txt\": cannot be read (no such file)");
     }},
    {"input line too long",
     [] { return "--input " + write_file("long.txt", "1 down 65\n" + std::string(5000, '1')); },
     [] { return scratch("long.txt") + ":2: a line longer than 4096 bytes"; }},
    {"input of binary bytes",
     [] {
       // The literal is split because a hex escape takes every hex digit after it, and the E of
       // ELF is one. The length 16 is needed for the two zero bytes, at which a plain C string
       // would end: 8 bytes up to them and 8 for the rest of the line.
       return "--input " + write_file("binary", std::string("\x7f"
                                                            "ELF\x02\x01\0\0 down 3\n",
                                                            16));
     },
     [] {
       // Unprintable bytes are expected as \x escapes, zeros included, so the quoted word cannot
       // break or cut the message.
       return scratch("binary") +
              ":1: the step must be a whole number of 1 or more, not "
              "\"\\x7fELF\\x02\\x01\\x00\\x00\"";
     }},
    {"input with a bad action",
     [] {
       return "--input " + write_file("jump.txt", "# hold space from step 2\n2 down 32\n4 jump\n");
     },
     [] {
       return scratch("jump.txt") +
              ":3: unknown action \"jump\" (down, up, mouse, press or release)";
     }},
    {"resources missing", [] { return std::string("--resources /nonexistent/game"); },
     [] { return std::string("--resources \"/nonexistent/game\": no such file"); }},
    {"resources an endless device", [] { return std::string("--resources /dev/zero"); },
     [] { return std::string("--resources \"/dev/zero\": not a regular file"); }},
    {"resources a directory", [] { return std::string("--resources /tmp"); },
     [] { return std::string("--resources \"/tmp\": not a regular file"); }},
    {"resources without a block",
     [] { return "--resources " + write_file("no_block", "#!/bin/sh\nexit 0\n"); },
     [] {
       return "--resources \"" + scratch("no_block") +
              "\": the program file has no resource block (no \"res0\" trailer at its end); "
              "no pictures or fonts";
     }},
    {"resources with the mask one bit off",
     [] { return "--resources " + game_with_mask_one_bit_off(false); },
     [] {
       return "--resources \"" + scratch("mask_one_bit_off") +
              "\": sprite record 0 is damaged (its check fails); skipped";
     }},
    {"resources with the mask one bit off, checks written anew",
     [] { return "--resources " + game_with_mask_one_bit_off(true); },
     [] {
       return "--resources \"" + scratch("mask_resealed") +
              "\": sprite record 0 (id 2) has a bounding box (0, 0, 279, 15) outside its 24 x 16 "
              "picture; skipped";
     }},
    {"room with an empty name", [] { return std::string("--room ''"); },
     [] {
       return std::string(
           "no room is named \"\" (the rooms: rm_init rm_menu rm_victory rm_chp1_1 ");
     }},
    {"room unknown", [] { return std::string("--room rm_nowhere"); },
     [] { return std::string("no room is named \"rm_nowhere\" (the rooms: rm_init rm_menu "); }},
    {"steps past the largest", [] { return std::string("--steps 2147483648"); },
     [] {
       // 2147483648 is one more than the largest 32-bit int; the message has to name the limit and
       // not wrap to a negative number.
       return std::string("--steps \"2147483648\" is too large; the largest allowed is 2147483647");
     }},
    {"steps not a number", [] { return std::string("--steps many"); },
     [] { return std::string("--steps needs a whole number of 0 or more, not \"many\""); }},
};

class HeadlessRefusal : public testing::TestWithParam<Refusal> {};

// Output and errors are captured apart, so an empty output under --trace proves that no step ran,
// while the message is checked by itself.
TEST_P(HeadlessRefusal, IsOneLineOnStandardErrorAndStatusTwoBeforeAnyStep) {
  const Refusal& c = GetParam();
  // The options after --steps 3 win; --trace would print every step run.
  const auto run =
      test_support::run_command_apart(headless() + " --trace --steps 3 " + c.arguments());
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.output, "");
  const std::string line = "tamberlow-headless: " + c.line();
  // substr gives whatever there is when the text is shorter than the line, so a missing message
  // fails the comparison and does not throw.
  EXPECT_EQ(run.errors.substr(0, line.size()), line);
  // The first newline must also be the last character, which makes the message exactly one line.
  // An empty text would pass here, as npos equals 0 - 1, but the prefix check above has failed by
  // then.
  EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << run.errors;
  // The checks above are EXPECTs, so this is reached after a failed one too.
  std::filesystem::remove_all(scratch_folder());  // the game's copies are large
}

INSTANTIATE_TEST_SUITE_P(Cases, HeadlessRefusal, testing::ValuesIn(refusals),
                         test_support::case_name);

// Plain pointers are enough here: these cases need no files made at run time.
struct LostOutput {
  const char* name;
  const char* command;  // after the program
  const char* line;     // after "tamberlow-headless: standard output cannot be written"
};

void PrintTo(const LostOutput& c, std::ostream* os) { *os << c.name; }

// Writes to /dev/full fail with "No space left on device", and >&- starts the program with no
// standard output at all. Both must be noticed, for the help text as well as for reports of a run.
const LostOutput lost_outputs[] = {
    {"hash into a full disk", " --steps 3 --hash >/dev/full", " (No space left on device)"},
    {"dump into a full disk", " --steps 3 --dump >/dev/full", " (No space left on device)"},
    {"help into a full disk", " --help >/dev/full", " (No space left on device)"},
    {"hash into a closed output", " --steps 3 --hash >&-", " (Bad file descriptor)"},
    {"trace into a closed output", " --steps 3 --trace >&-", " (Bad file descriptor)"},
};

class HeadlessLostOutput : public testing::TestWithParam<LostOutput> {};

TEST_P(HeadlessLostOutput, EndsWithStatusOneAndALineOnStandardError) {
  const auto run = test_support::run_command_apart(headless() + GetParam().command);
  EXPECT_EQ(run.status, 1);
  // Unlike the refusals, the whole text is compared, so anything further on standard error fails.
  EXPECT_EQ(run.errors, std::string("tamberlow-headless: standard output cannot be written") +
                            GetParam().line + "\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, HeadlessLostOutput, testing::ValuesIn(lost_outputs),
                         test_support::case_name);

// The counterpart of the closed-output cases above: without --trace, --dump or --hash there is
// nothing to lose, so a closed output alone must not turn a good run into status 1.
TEST(HeadlessOutput, AClosedOutputNothingIsWrittenToIsNoFailure) {
  const auto run = test_support::run_command_apart(headless() + " --steps 3 >&-");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors, "");
}

TEST(HeadlessMemoryLimit, TheGameRunsWithItsPicturesInFortyMegabytes) {
  if (test_support::under_address_sanitizer())
    GTEST_SKIP() << "the sanitizers need more address space than the limit leaves";
  const std::string command =
      headless() + " --steps 30 --seed 4 --resources " + TAMBERLOW_GAME + " --hash";
  // The unlimited run comes first as the reference. If it fails, the test stops, since a
  // comparison with it would say nothing about the limit.
  const auto unlimited = test_support::run_command_apart(command);
  ASSERT_EQ(unlimited.status, 0) << unlimited.errors;
  // ulimit -v counts in units of 1024 bytes, so 40000 is about 41 million bytes. It is set in the
  // shell that starts the program, which inherits it; the test process keeps its own limits.
  const auto limited = test_support::run_command_apart("ulimit -v 40000; " + command);
  EXPECT_EQ(limited.status, 0) << limited.errors;
  EXPECT_EQ(limited.errors, "");
  // Equal hashes show that the limit did not change the state the game reached.
  EXPECT_EQ(limited.output, unlimited.output);
}

}  // namespace
