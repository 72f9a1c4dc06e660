// The Windows game under Wine against the Linux game under Xvfb: both run
// the same rooms on the same Mesa, so the Windows window must show the
// picture the Linux window shows, before and after a key, and exit 0 when
// closed.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "tests/win/program_run.h"
#include "tests/win/wine_test_paths.h"
#include "tests/win/x_display.h"

using namespace std::chrono_literals;

namespace {

// Share of pixels that differ by more than 8 on some channel.
double difference(const wine_test::Picture& a, const wine_test::Picture& b) {
  if (a.pixels.size() != b.pixels.size() || a.pixels.empty()) return 1;
  size_t differ = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    const auto& p = a.pixels[i];
    const auto& q = b.pixels[i];
    if (std::abs(p.r - q.r) > 8 || std::abs(p.g - q.g) > 8 || std::abs(p.b - q.b) > 8) ++differ;
  }
  return static_cast<double>(differ) / static_cast<double>(a.pixels.size());
}

// Waits until the picture holds still for a while (the start-up room has
// passed and the menu stands; a frame-rate figure may still flicker), then
// returns it.
wine_test::Picture settled_picture(wine_test::XDisplay& x, const wine_test::WindowPlace& w) {
  wine_test::Picture last = x.grab(w);
  int same = 0;
  for (int tries = 0; tries < 100 && same < 4; ++tries) {
    std::this_thread::sleep_for(150ms);
    wine_test::Picture now = x.grab(w);
    same = difference(now, last) < 0.0005 ? same + 1 : 0;
    last = std::move(now);
  }
  return last;
}

struct Pictures {
  wine_test::Picture menu, after_key;
  std::optional<int> status;
};

// Starts the program, takes the settled picture, presses the menu's Down
// key and takes the picture again while it is held, closes the window.
Pictures run_game(const std::string& exe, const std::string& prefix, const std::string& window_class,
                  const char* name) {
  wine_test::XDisplay x;
  wine_test::ProgramRun run(exe, prefix, x.name());
  Pictures out;
  auto window = x.wait_for_window(window_class, 60s);
  if (!window) {
    ADD_FAILURE() << name << ": no window appeared";
    return out;
  }
  EXPECT_EQ(window->width, 500) << name;
  EXPECT_EQ(window->height, 500) << name;
  x.move_pointer(window->x + 480, window->y + 480);
  out.menu = settled_picture(x, *window);
  out.menu.write_ppm(std::string(name) + "_menu.ppm");
  x.key(0xff54, true);  // Down
  out.after_key = settled_picture(x, *window);
  x.key(0xff54, false);
  out.after_key.write_ppm(std::string(name) + "_after_key.ppm");
  x.request_close(*window);
  out.status = run.wait_for_exit(15s);
  return out;
}

}  // namespace

TEST(WineGame, ShowsTheLinuxMenuReactsToKeysAndClosesWithStatusZero) {
  const Pictures windows = run_game(wine_test::game_exe, wine_test::wine_prefix, "tamberlow-win.exe",
                                    "windows");
  EXPECT_EQ(windows.status, std::optional<int>(0));
  ASSERT_FALSE(windows.menu.pixels.empty());
  EXPECT_GT(difference(windows.menu, windows.after_key), 0.0) << "the menu did not react to Down";

  const Pictures linux_game = run_game(wine_test::linux_game_exe, "", "", "linux");
  ASSERT_FALSE(linux_game.menu.pixels.empty());
  EXPECT_LT(difference(windows.menu, linux_game.menu), 0.002)
      << "the Windows menu differs from the Linux one";
  EXPECT_LT(difference(windows.after_key, linux_game.after_key), 0.002)
      << "the menu after Down differs from the Linux one";
}
