// The headless program itself: quiet unless asked, the menu from step 6.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

struct ProgramRun {
  std::string output;
  int status = -1;
};

ProgramRun run(const std::string& arguments) {
  ProgramRun result;
  const std::string command = std::string(TAMBERLOW_HEADLESS) + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
  const int raw = pclose(pipe);
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return result;
}

TEST(HeadlessProgram, QuietRunEndsWell) {
  const ProgramRun quiet = run("--steps 40 --seed 7");
  EXPECT_EQ(quiet.status, 0);
  EXPECT_EQ(quiet.output, "");
}

TEST(HeadlessProgram, TraceShowsTheMenuFromStepSix) {
  const ProgramRun traced = run("--steps 7 --seed 7 --trace");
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

TEST(HeadlessProgram, BadLineIsExplainedAndFails) {
  const ProgramRun bad = run("--steps many");
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.output.find("--steps"), std::string::npos);
  const ProgramRun missing = run("--steps 1 --resources /nonexistent/game");
  EXPECT_EQ(missing.status, 0);  // reported, and the game goes on without pictures
  EXPECT_NE(missing.output.find("ERROR"), std::string::npos);
}

}  // namespace
