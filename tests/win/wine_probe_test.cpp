// The Windows platform under Wine: the window check program opens a 500 x 500
// client area, shows its GL clear colour, turns key and button presses into
// the game's codes (one key-down for a held key) and exits 0 when the window
// is closed the way a window manager closes it.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "tests/win/wine_test_paths.h"
#include "tests/win/wine_run.h"
#include "tests/win/x_display.h"

using namespace std::chrono_literals;
using tamberlow_test::Rgb;

namespace {

constexpr Rgb first_colour{20, 110, 140};
constexpr Rgb second_colour{230, 140, 20};

struct KeyCase {
  const char* name;
  unsigned long keysym;
  int game_code;  // -1: the game never hears it
};

// X keysyms as Wine receives them from the X server.
const KeyCase key_cases[] = {
    {"a", 0x61, 65},          {"z", 0x7a, 90},        {"0", 0x30, 48},
    {"9", 0x39, 57},          {"Escape", 0xff1b, 27}, {"Left", 0xff51, 37},
    {"Up", 0xff52, 38},       {"Right", 0xff53, 39},  {"Down", 0xff54, 40},
    {"Shift_L", 0xffe1, -1},  {"F1", 0xffbe, -1},     {"Return", 0xff0d, -1},
};

std::vector<std::string> input_lines(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const auto& l : lines)
    if (l.rfind("key_", 0) == 0 || l.rfind("button_", 0) == 0) out.push_back(l);
  return out;
}

}  // namespace

TEST(WineProbe, WindowPixelsInputAndClose) {
  tamberlow_test::XDisplay x;
  tamberlow_test::WineRun run(tamberlow_test::probe_exe, tamberlow_test::wine_prefix, x.name());

  auto window = x.wait_for_window("tamberlow-win-probe.exe", 60s);
  ASSERT_TRUE(window) << "no window appeared";
  EXPECT_EQ(window->width, 500);
  EXPECT_EQ(window->height, 500);

  // The first frames may still be on their way.
  double share = 0;
  for (int tries = 0; tries < 50 && share < 0.999; ++tries, std::this_thread::sleep_for(100ms))
    share = x.grab(*window).share_of(first_colour);
  EXPECT_GT(share, 0.999) << "window not filled with the clear colour";

  // Keys reach the window under the pointer.
  x.move_pointer(window->x + 250, window->y + 250);
  std::this_thread::sleep_for(200ms);

  // Space held past the X server's auto-repeat delay: one key-down only.
  x.key(0x20, true);
  std::this_thread::sleep_for(1200ms);
  x.key(0x20, false);
  ASSERT_TRUE(run.wait_for_line("key_up 32", 5s));
  share = 0;
  for (int tries = 0; tries < 30 && share < 0.999; ++tries, std::this_thread::sleep_for(100ms))
    share = x.grab(*window).share_of(second_colour);
  EXPECT_GT(share, 0.999) << "the key-down did not reach the program";

  std::vector<std::string> expected{"key_down 32", "key_up 32"};
  for (const KeyCase& k : key_cases) {
    x.key(k.keysym, true);
    x.key(k.keysym, false);
    if (k.game_code >= 0) {
      expected.push_back("key_down " + std::to_string(k.game_code));
      expected.push_back("key_up " + std::to_string(k.game_code));
    }
  }
  // X buttons 1 and 3 are the game's left (1) and right (2) buttons.
  x.button(1, true);
  x.button(1, false);
  x.button(3, true);
  x.button(3, false);
  expected.insert(expected.end(), {"button_down 1", "button_up 1", "button_down 2", "button_up 2"});
  ASSERT_TRUE(run.wait_for_line("button_up 2", 5s));
  EXPECT_EQ(input_lines(run.lines()), expected);

  x.request_close(*window);
  EXPECT_TRUE(run.wait_for_line("close 0", 10s));
  EXPECT_EQ(run.wait_for_exit(10s), std::optional<int>(0));
}
