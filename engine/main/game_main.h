// The game's life on a platform: start-up, the main loop, shutdown.
#pragma once

#include <memory>

#include "engine/platform/platform.h"

namespace engine {

// Opens the 500 x 500 window, then starts the game in order: event system,
// input, resource block, room table, first room. False (reported) when the
// window cannot be opened.
bool start_game(std::unique_ptr<Platform> platform);

// Runs steps until the window is closed, then ends the game and releases the
// window; returns the exit status (0).
int play_until_closed();

}  // namespace engine
