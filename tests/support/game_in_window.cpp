#include "tests/support/game_in_window.h"

#include <utility>

#include "program/game_start.h"

namespace test_support {

std::unique_ptr<tamberlow_test::XvfbDisplay> GameInWindow::display_;

void GameInWindow::SetUpTestSuite() { display_ = std::make_unique<tamberlow_test::XvfbDisplay>(); }

void GameInWindow::TearDownTestSuite() {
  engine::set_platform(nullptr);
  display_.reset();
}

void GameInWindow::TearDown() { engine::end_game(); }

void GameInWindow::start_in_window(std::function<void()> load_pictures) {
  ASSERT_TRUE(display_->ok()) << display_->failure();
  auto window = std::make_unique<engine::X11Platform>();
  window_ = window.get();
  engine::StartOptions options;
  options.seed = 1;
  options.load_pictures = std::move(load_pictures);
  ASSERT_TRUE(engine::start_game(std::move(window), options));
}

Rgb GameInWindow::pixel(int x, int y) {
  const auto p = window_->read_pixels(x, y, 1, 1);
  return {p[0], p[1], p[2]};
}

}  // namespace test_support
