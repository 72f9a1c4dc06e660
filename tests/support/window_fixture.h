// One Xvfb server and one open 500 x 500 game window per test process.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/platform/x11/x11_platform.h"
#include "engine/render/renderer.h"
#include "tests/support/xvfb_display.h"

namespace tamberlow_test {

using Rgb = std::array<int, 3>;

class WindowTest : public testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;

  // The back buffer's colour at window pixel (x, y).
  Rgb pixel(int x, int y);
  // Pixels of a window rectangle, RGBA rows from the top.
  std::vector<std::uint8_t> pixels(int x, int y, int w, int h);

  static engine::X11Platform& window() { return *window_; }
  static engine::Renderer& renderer() { return window_->renderer(); }

 private:
  static std::unique_ptr<XvfbDisplay> display_;
  static engine::X11Platform* window_;  // owned as the engine's platform
};

}  // namespace tamberlow_test
