// The Windows platform under Wine: the window check program opens a 500 x 500
// client area, shows its picture drawn by the OpenGL renderer, turns key and button presses into
// the game's codes (one key-down for a held key) and exits 0 when the window
// is closed the way a window manager closes it.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "tests/engine/platform/win32/program_run.h"
#include "tests/engine/platform/win32/wine_test_paths.h"
#include "tests/engine/platform/win32/x_display.h"

using namespace std::chrono_literals;
using wine_test::Rgb;

namespace {

constexpr Rgb first_colour{20, 110, 140};
constexpr Rgb second_colour{230, 140, 20};
constexpr Rgb yellow{250, 240, 60};
constexpr Rgb red{255, 0, 0};
constexpr Rgb white{255, 255, 255};

struct PixelCase {
  int x, y;
  Rgb colour;  // first_colour stands for "the clear colour of the moment"
};

// The probe's picture: a filled rectangle over pixels 100..199 x 50..149 and
// a 2 x 2 red and white picture stretched over 300..363 x 300..363.
const PixelCase pixel_cases[] = {
    {0, 0, first_colour},     {499, 499, first_colour}, {99, 50, first_colour},   {100, 50, yellow},
    {199, 149, yellow},       {200, 149, first_colour}, {150, 150, first_colour}, {300, 300, red},
    {331, 331, red},          {332, 300, white},        {300, 332, white},        {363, 363, red},
    {364, 363, first_colour}, {363, 364, first_colour},
};

// Failures of the probe's picture against the clear colour `clear`.
std::string picture_faults(const wine_test::Picture& p, Rgb clear) {
  std::string faults;
  for (const PixelCase& c : pixel_cases) {
    const Rgb want = c.colour == first_colour ? clear : c.colour;
    const Rgb got = p.at(c.x, c.y);
    if (got != want)
      faults += "(" + std::to_string(c.x) + "," + std::to_string(c.y) + ") is " +
                std::to_string(got.r) + "," + std::to_string(got.g) + "," + std::to_string(got.b) +
                "; ";
  }
  return faults;
}

// Waits for the picture drawn on `clear`; the frames may still be on their way.
std::string wait_for_picture(wine_test::XDisplay& x, const wine_test::WindowPlace& w, Rgb clear,
                             const char* save_as) {
  std::string faults = "no picture";
  for (int tries = 0; tries < 50 && !faults.empty(); ++tries) {
    if (tries) std::this_thread::sleep_for(100ms);
    const auto picture = x.grab(w);
    faults = picture_faults(picture, clear);
    if (faults.empty()) picture.write_ppm(save_as);
  }
  return faults;
}

struct KeyCase {
  const char* name;
  unsigned long keysym;
  int game_code;  // -1: the game never hears it
};

// X keysyms as Wine receives them from the X server.
const KeyCase key_cases[] = {
    {"a", 0x61, 65},        {"z", 0x7a, 90},         {"0", 0x30, 48},    {"9", 0x39, 57},
    {"Escape", 0xff1b, 27}, {"Left", 0xff51, 37},    {"Up", 0xff52, 38}, {"Right", 0xff53, 39},
    {"Down", 0xff54, 40},   {"Shift_L", 0xffe1, -1}, {"F1", 0xffbe, -1}, {"Return", 0xff0d, -1},
};

std::vector<std::string> input_lines(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const auto& l : lines)
    if (l.rfind("key_", 0) == 0 || l.rfind("button_", 0) == 0 || l.rfind("wheel", 0) == 0 ||
        l.rfind("pointer", 0) == 0)
      out.push_back(l);
  return out;
}

}  // namespace

TEST(WineProbe, WindowPixelsInputAndClose) {
  wine_test::XDisplay x;
  wine_test::ProgramRun run(wine_test::probe_exe, wine_test::wine_prefix, x.name());

  auto window = x.wait_for_window("tamberlow-win-probe.exe", 60s);
  ASSERT_TRUE(window) << "no window appeared";
  EXPECT_EQ(window->width, 500);
  EXPECT_EQ(window->height, 500);

  EXPECT_EQ(wait_for_picture(x, *window, first_colour, "wine_probe_first.ppm"), "");

  // Keys reach the window under the pointer.
  x.move_pointer(window->x + 250, window->y + 250);
  std::this_thread::sleep_for(200ms);

  // Space held past the X server's auto-repeat delay: one key-down only.
  x.key(0x20, true);
  std::this_thread::sleep_for(1200ms);
  x.key(0x20, false);
  ASSERT_TRUE(run.wait_for_line("key_up 32", 5s));
  EXPECT_EQ(wait_for_picture(x, *window, second_colour, "wine_probe_second.ppm"), "")
      << "the key-down did not reach the program";

  std::vector<std::string> expected{"key_down 32", "key_up 32"};
  for (const KeyCase& k : key_cases) {
    x.key(k.keysym, true);
    x.key(k.keysym, false);
    if (k.game_code >= 0) {
      expected.push_back("key_down " + std::to_string(k.game_code));
      expected.push_back("key_up " + std::to_string(k.game_code));
    }
  }
  // X buttons 1 and 3 are the game's left (1) and right (2) buttons, 4 and 5
  // the wheel; the pointer is read in window pixels.
  x.move_pointer(window->x + 123, window->y + 456);
  std::this_thread::sleep_for(100ms);
  for (unsigned b : {1u, 3u, 4u, 5u}) {
    x.button(b, true);
    x.button(b, false);
  }
  expected.insert(expected.end(),
                  {"button_down 1", "pointer 123 456", "button_up 1", "button_down 2",
                   "pointer 123 456", "button_up 2", "wheel 1", "wheel -1"});
  ASSERT_TRUE(run.wait_for_line("wheel -1", 5s));
  EXPECT_EQ(input_lines(run.lines()), expected);

  x.request_close(*window);
  EXPECT_TRUE(run.wait_for_line("close 0", 10s));
  EXPECT_EQ(run.wait_for_exit(10s), std::optional<int>(0));
}
