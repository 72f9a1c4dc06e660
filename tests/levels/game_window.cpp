/*
 * Reads the packed game's resource block once per process, installs a copy of it for each test,
 * and turns keys and frame reads into window calls and game passes.
 */
#include "tests/levels/game_window.h"

#include <string>

#include "engine/resources/block_reader.h"
#include "engine/room/room.h"
#include "program/game_start.h"

namespace levels_test {

const engine::ResourceStore& game_pictures() {
  static const engine::ResourceStore store = [] {
    engine::ResourceStore read;
    engine::block::read_file(TAMBERLOW_PACKED_GAME, read, [](const std::string& problem) {
      ADD_FAILURE() << "resource block: " << problem;
    });
    return read;
  }();
  return store;
}

void GameWindow::SetUp() {
  start_in_window([] { engine::resources() = game_pictures(); });
}

void GameWindow::passes(int count) {
  for (int k = 0; k < count; ++k) engine::run_game_pass();
}

// Each change is synced before its pass, so one pass sees the key down and the next sees it up.
void GameWindow::key(int code) {
  window_->synthesize_key(code, true);
  window_->sync();
  passes(1);
  window_->synthesize_key(code, false);
  window_->sync();
  passes(1);
}

std::vector<std::uint8_t> GameWindow::frame() {
  engine::screen_redraw();
  return window_->read_pixels(0, 0, 500, 500);
}

}  // namespace levels_test
