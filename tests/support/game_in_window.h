// The game started as the program starts it (seed 1) in a real window on a
// private Xvfb display: one display for each test suite, one game for each
// test, ended after it.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

#include "engine/platform/x11/x11_platform.h"
#include "tests/support/xvfb_display.h"

namespace test_support {

using Rgb = std::array<int, 3>;

class GameInWindow : public testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void TearDown() override;

  // Starts the game in a new window, `load_pictures` filling the resource
  // store. A fatal failure when there is no display or no window: call it
  // under ASSERT_NO_FATAL_FAILURE.
  void start_in_window(std::function<void()> load_pictures);
  // The back buffer's colour at window pixel (x, y).
  Rgb pixel(int x, int y);

  engine::X11Platform* window_ = nullptr;  // owned as the engine's platform

 private:
  static std::unique_ptr<tamberlow_test::XvfbDisplay> display_;
};

}  // namespace test_support
