// The same seed and input script give the same state after 10,000 steps
// wherever the game runs on Linux: in the soak's player that recorded the
// script, in tamberlow-headless, and in the real window under Xvfb
// (tamberlow-replay: OpenGL drawing, a real X11 window). The script leaves
// the menus for the areas, so the state is the game's, not the title's.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/soak/recorded_input.h"
#include "tests/support/command_output.h"
#include "tests/support/xvfb_display.h"

namespace {

constexpr int steps = 10000;

std::string last_line(const std::string& text) {
  const auto end = text.find_last_not_of('\n');
  if (end == std::string::npos) return "";
  const auto start = text.rfind('\n', end);
  return text.substr(start == std::string::npos ? 0 : start + 1,
                     end - (start == std::string::npos ? 0 : start + 1) + 1);
}

std::string script_path(int seed) {
  return (std::filesystem::current_path() / ("replay_input_" + std::to_string(seed) + ".txt"))
      .string();
}

TEST(Replay, TheSameSeedAndScriptGiveTheSameStateHeadlessAndInTheRealWindow) {
  constexpr int seed = 5;
  const soak::RecordedInput recorded = soak::record_input(steps, seed, script_path(seed));
  ASSERT_FALSE(recorded.hash.empty()) << recorded.output;
  EXPECT_GE(recorded.rooms_entered, 5) << recorded.output;
  const std::string options = soak::replay_options(recorded, steps, seed);

  const auto headless = test_support::run_command(std::string(TAMBERLOW_HEADLESS) +
                                                  " --resources " + TAMBERLOW_GAME + " " + options);
  EXPECT_EQ(headless.status, 0) << headless.output;
  EXPECT_EQ(last_line(headless.output), recorded.hash) << "headless";

  tamberlow_test::XvfbDisplay display;
  ASSERT_TRUE(display.ok()) << display.failure();
  const auto window = test_support::run_command(std::string(TAMBERLOW_REPLAY) + " " + options);
  EXPECT_EQ(window.status, 0) << window.output;
  EXPECT_EQ(last_line(window.output), recorded.hash) << "real window";
}

// The hash tells runs apart: the same script one step short ends elsewhere.
TEST(Replay, OneStepLessEndsInAnotherState) {
  constexpr int seed = 5;
  const soak::RecordedInput recorded = soak::record_input(steps, seed, script_path(seed) + ".b");
  ASSERT_FALSE(recorded.hash.empty()) << recorded.output;
  const auto fewer =
      test_support::run_command(std::string(TAMBERLOW_HEADLESS) + " --resources " + TAMBERLOW_GAME +
                                " " + soak::replay_options(recorded, steps - 1, seed));
  EXPECT_EQ(fewer.status, 0) << fewer.output;
  EXPECT_NE(last_line(fewer.output), recorded.hash);
}

// A command line, input file or resource file the replay program cannot use
// is refused before its window opens: no display is needed to be told so.
TEST(Replay, ABadCommandLineIsRefusedBeforeTheWindowOpens) {
  const struct {
    const char* arguments;
    const char* line;
  } cases[] = {
      {"--steps 2147483648",
       "tamberlow-replay: --steps \"2147483648\" is too large; the largest allowed is "
       "2147483647\n"},
      {"--input /tmp", "tamberlow-replay: --input \"/tmp\": not a regular file\n"},
      {"--resources /nonexistent/game",
       "tamberlow-replay: --resources \"/nonexistent/game\": no such file\n"},
  };
  for (const auto& c : cases) {
    const auto run = test_support::run_command_apart(std::string("env -u DISPLAY ") +
                                                     TAMBERLOW_REPLAY + " --trace " + c.arguments);
    EXPECT_EQ(run.status, 2) << c.arguments;
    EXPECT_EQ(run.output, "") << c.arguments;
    EXPECT_EQ(run.errors, c.line);
  }
}

}  // namespace
