// The soak's command line, read by the project's one option reader: a bad
// option, --resources file or --write-input file is one line on standard
// error and status 2 before anything runs; a script it could not write ends
// it with status 1.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/case_name.h"
#include "tests/support/command_output.h"

namespace {

test_support::CommandOutput soak(const std::string& arguments) {
  return test_support::run_command_apart(std::string(TAMBERLOW_SOAK) + " " + arguments);
}

struct Refusal {
  const char* name;
  const char* arguments;
  const char* line;  // on standard error, after "tamberlow-soak: "
};

void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

const Refusal refusals[] = {
    {"no steps", "--steps 0", "--steps needs a whole number of 1 or more, not \"0\""},
    {"steps past the largest", "--steps 2147483648",
     "--steps \"2147483648\" is too large; the largest allowed is 2147483647"},
    {"seed with letters", "--seed 3x", "--seed needs a whole number of 0 or more, not \"3x\""},
    {"unknown option", "--fast", "unknown option \"--fast\" (see --help)"},
    {"option without its value", "--seed", "--seed needs a value (see --help)"},
    {"resources missing", "--resources /nonexistent/game",
     "--resources \"/nonexistent/game\": no such file"},
    {"resources a directory", "--resources /tmp", "--resources \"/tmp\": not a regular file"},
    {"script into a directory", "--write-input /tmp",
     "--write-input \"/tmp\": cannot be written (Is a directory)"},
};

class SoakRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(SoakRefusal, IsOneLineOnStandardErrorAndStatusTwo) {
  const auto run = soak(std::string("--steps 30 ") + GetParam().arguments);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(run.errors, std::string("tamberlow-soak: ") + GetParam().line + "\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, SoakRefusal, testing::ValuesIn(refusals), test_support::case_name);

TEST(SoakCommandLine, AScriptThatCannotBeWrittenEndsWithStatusOne) {
  const auto run = soak("--steps 300 --write-input /dev/full");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("soak: passed"), std::string::npos) << run.output;
  EXPECT_EQ(run.errors,
            "tamberlow-soak: --write-input \"/dev/full\": cannot be written (No space left on "
            "device)\n");
}

TEST(SoakCommandLine, FiguresThatCannotBeWrittenEndWithStatusOne) {
  const auto run = soak("--steps 30 >/dev/full");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.errors,
            "tamberlow-soak: standard output cannot be written (No space left on device)\n");
}

TEST(SoakCommandLine, HelpListsEveryOption) {
  const auto help = soak("--help");
  EXPECT_EQ(help.status, 0);
  for (const char* option : {"--steps N", "--seed N", "--resources FILE", "--write-input FILE",
                             "--every-room", "--hash", "--trace", "--memory-trace", "--help"})
    EXPECT_NE(help.output.find(option), std::string::npos) << option;
}

}  // namespace
