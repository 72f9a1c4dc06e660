// The Windows game: a console program, so the engine's diagnostics appear in
// the console window beside the game window.
#include <cstdio>

#include "engine/platform/win32/win32_platform.h"
#include "program/game_start.h"

int main() {
  // A pipe or file is fully buffered by the C runtime; the diagnostics should
  // appear as they happen.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  if (!engine::start_game(engine::make_win32_platform())) return 1;
  return engine::play_until_closed();
}
