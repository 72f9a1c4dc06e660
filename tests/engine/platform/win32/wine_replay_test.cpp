// The Windows game's real window under Wine, run by the same seed and input
// script as the Linux programs (tamberlow-win-replay: the Win32 window and
// its OpenGL drawing, the input and clock from the script), ends 10,000
// steps in the state the headless Linux game ends in.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/engine/platform/win32/program_run.h"
#include "tests/engine/platform/win32/wine_test_paths.h"
#include "tests/engine/platform/win32/x_display.h"
#include "tests/soak/recorded_input.h"
#include "tests/support/command_output.h"

using namespace std::chrono_literals;

namespace {

constexpr int steps = 10000, seed = 5;

TEST(WineReplay, TheSameSeedAndScriptGiveTheStateTheLinuxGameEndsIn) {
  const std::string script = (std::filesystem::current_path() / "wine_replay_input.txt").string();
  const soak::RecordedInput recorded = soak::record_input(steps, seed, script);
  ASSERT_FALSE(recorded.hash.empty()) << recorded.output;
  const auto headless = test_support::run_command(
      std::string(wine_test::headless_exe) + " --resources " + wine_test::linux_game_exe + " " +
      soak::replay_options(recorded, steps, seed));
  ASSERT_NE(headless.output.find(recorded.hash), std::string::npos) << headless.output;

  wine_test::XDisplay x;
  wine_test::ProgramRun run(wine_test::replay_exe, wine_test::wine_prefix, x.name(),
                            {"--seed", std::to_string(seed), "--steps", std::to_string(steps),
                             "--input", script, "--hash"});
  EXPECT_TRUE(run.wait_for_line(recorded.hash, 240s)) << "the Windows run printed:\n"
                                                      << testing::PrintToString(run.lines());
  EXPECT_EQ(run.wait_for_exit(30s), std::optional<int>(0));
}

// A command line or file the Windows replay program cannot use is refused
// with status 2 before its window opens, as on Linux (the line it prints on
// standard error is the shared reader's, tested there).
TEST(WineReplay, ABadCommandLineIsRefusedWithStatusTwo) {
  wine_test::XDisplay x;
  const std::vector<std::vector<std::string>> lines = {
      {"--steps", "2147483648"},
      {"--input", "Z:\\nonexistent\\keys.txt"},
      {"--resources", "Z:\\nonexistent\\tamberlow-win.exe"},
  };
  for (const auto& arguments : lines) {
    wine_test::ProgramRun run(wine_test::replay_exe, wine_test::wine_prefix, x.name(), arguments);
    EXPECT_EQ(run.wait_for_exit(60s), std::optional<int>(2)) << arguments[0];
    EXPECT_TRUE(run.lines().empty()) << testing::PrintToString(run.lines());
  }
}

}  // namespace
