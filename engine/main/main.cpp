// The Linux game.
#include <memory>

#include "engine/main/game_main.h"
#include "engine/platform/x11/x11_platform.h"

// Exits with 1 when start-up fails, otherwise with play_until_closed's status.
int main() {
  if (!engine::start_game(std::make_unique<engine::X11Platform>())) return 1;
  return engine::play_until_closed();
}
