// The headless program itself: quiet unless asked, the menu from step 6.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/command_output.h"

namespace {

test_support::CommandOutput run(const std::string& arguments) {
  return test_support::run_command(std::string(TAMBERLOW_HEADLESS) + " " + arguments);
}

TEST(HeadlessProgram, QuietRunEndsWell) {
  // Forty steps go well past the change of room at step 6, so entering a room must be silent too.
  const auto quiet = run("--steps 40 --seed 7");
  EXPECT_EQ(quiet.status, 0);
  EXPECT_EQ(quiet.output, "");
}

// The whole output is compared, so a step left out, a line too many or a changed instance count
// fails as well as a late menu. Steps are numbered from 1, and each line shows the room after any
// change made in that step.
TEST(HeadlessProgram, TraceShowsTheMenuFromStepSix) {
  const auto traced = run("--steps 7 --seed 7 --trace");
  EXPECT_EQ(traced.status, 0);
  EXPECT_EQ(traced.output,
            "step 1 room 7 instances 3\n"
            "step 2 room 7 instances 3\n"
            "step 3 room 7 instances 3\n"
            "step 4 room 7 instances 3\n"
            "step 5 room 7 instances 3\n"
            "step 6 room 3 instances 2\n"
            "step 7 room 3 instances 2\n");
}

// A word where a number belongs must end with status 2 and a message that names the option at
// fault.
TEST(HeadlessProgram, BadLineIsExplainedAndFails) {
  const auto bad = run("--steps many");
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.output.find("--steps"), std::string::npos);
  const auto missing = run("--steps 1 --resources /nonexistent/game");
  EXPECT_EQ(missing.status, 0);  // reported, and the game goes on without pictures
  EXPECT_NE(missing.output.find("ERROR"), std::string::npos);
}

}  // namespace
