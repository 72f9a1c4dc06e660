/*
 * Opens one display and one window for the whole suite, then resets the view before each test. A
 * failed suite setup returns quietly, and SetUp turns what is missing into a failed assertion in
 * each test.
 */
#include "tests/support/window_fixture.h"

namespace tamberlow_test {

std::unique_ptr<XvfbDisplay> WindowTest::display_;
engine::X11Platform* WindowTest::window_ = nullptr;

void WindowTest::SetUpTestSuite() {
  display_ = std::make_unique<XvfbDisplay>();
  if (!display_->ok()) return;
  auto window = std::make_unique<engine::X11Platform>();
  if (!window->open_window(500, 500)) return;
  // The raw pointer is taken before the move, which leaves the local one empty.
  window_ = window.get();
  engine::set_platform(std::move(window));
}

void WindowTest::TearDownTestSuite() {
  if (window_) window_->close_window();
  window_ = nullptr;
  engine::set_platform(nullptr);
  // The server goes last, because the window was opened on it.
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
