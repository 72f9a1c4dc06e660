/*
 * Opens one Xvfb display and one 500 by 500 window for a whole test suite and gives each test a
 * cleared picture to draw on and read back. A failed start leaves `window_` null, which SetUp
 * turns into a failure of each test.
 */
#include "tests/linux/window_fixture.h"

namespace tamberlow_test {

std::unique_ptr<XvfbDisplay> WindowTest::display_;
std::unique_ptr<engine::X11Platform> WindowTest::window_;

void WindowTest::SetUpTestSuite() {
  display_ = std::make_unique<XvfbDisplay>();
  if (!display_->ok()) return;
  window_ = std::make_unique<engine::X11Platform>();
  if (!window_->open_window(500, 500)) window_.reset();
}

void WindowTest::TearDownTestSuite() {
  if (window_) window_->close_window();
  // The window goes before the display it was opened on.
  window_.reset();
  display_.reset();
}

void WindowTest::SetUp() {
  ASSERT_TRUE(display_ && display_->ok()) << (display_ ? display_->failure() : "no display");
  ASSERT_TRUE(window_) << "the window did not open on " << display_->name();
  // Each test starts from a black window, unscaled full view, normal blend.
  renderer().begin_view(0, 0, 500, 500, 0, 0, 500, 500);
  renderer().set_blend_mode(0);
  renderer().clear(0);
}

Rgb WindowTest::pixel(int x, int y) {
  auto p = window_->read_pixels(x, y, 1, 1);
  return {p[0], p[1], p[2]};
}

std::vector<std::uint8_t> WindowTest::pixels(int x, int y, int w, int h) {
  return window_->read_pixels(x, y, w, h);
}

}  // namespace tamberlow_test
