// The Linux game.
#include <memory>

#include "engine/platform/x11/x11_platform.h"
#include "program/game_start.h"

// Exit status 1 reports a failed start; otherwise play_until_closed supplies the status.
int main() {
  if (!engine::start_game(std::make_unique<engine::X11Platform>())) return 1;
  return engine::play_until_closed();
}
