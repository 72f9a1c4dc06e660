// The game started in a real window of its own on a private Xvfb display, as
// the program starts it, with the packed game's pictures and fonts: passes of
// the main loop, keys through the X server, the present frame read back and
// counted.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/resources/resource_store.h"
#include "tests/support/game_in_window.h"

namespace levels_test {

using test_support::Rgb;

// The packed game's resource block, read once.
const engine::ResourceStore& game_pictures();

class GameWindow : public test_support::GameInWindow {
 protected:
  void SetUp() override;

  void passes(int count);
  // A key pressed through the X server: down for one pass, then up.
  void key(int code);
  // The frame of the present state, drawn again into the back buffer.
  std::vector<std::uint8_t> frame();
  static Rgb at(const std::vector<std::uint8_t>& f, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * 500 + x) * 4;
    return {f[i], f[i + 1], f[i + 2]};
  }
  // Pixels of a rectangle (inclusive) for which `test` holds.
  template <class Test>
  static int count(const std::vector<std::uint8_t>& f, int x1, int y1, int x2, int y2, Test test) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += test(at(f, x, y));
    return n;
  }
  static bool white(const Rgb& c) { return c[0] > 245 && c[1] > 245 && c[2] > 245; }
  static bool dark(const Rgb& c) { return c[0] < 60 && c[1] < 60 && c[2] < 60; }
  static bool black(const Rgb& c) { return c[0] < 8 && c[1] < 8 && c[2] < 8; }
};

}  // namespace levels_test
