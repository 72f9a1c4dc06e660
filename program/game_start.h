// The game's life on a platform, written once for every program that runs it
// (the windowed games, tamberlow-headless and the tests' harness): the
// start-up sequence, one pass of the main loop, shutdown.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/platform/platform.h"
#include "engine/resources/block_reader.h"

namespace engine {

struct StartOptions {
  // None: seeded from the clock, so every run plays differently.
  std::optional<std::uint64_t> seed;
  // Fills the resource store; by default from the program's own block.
  std::function<void()> load_pictures = [] { load_resource_block(); };
  // False: stop before the room table and the first room (tests that enter
  // rooms of their own).
  bool enter_game = true;
};

// Starts the game on `platform`, in order: the 500 x 500 window, the tables
// the levels and appearance give the runtime, the event system, input, the
// random generator, the pictures, the room table, the first room (rm_init,
// with its game-start events). Whatever an earlier start in this process
// left (rooms, pictures, drawing state, lists, maps, globals) is forgotten.
// False (reported) when the window cannot be opened.
bool start_game(std::unique_ptr<Platform> platform, const StartOptions& options = {});

// One pass of the main loop: the waiting window events (at most 256), one
// step, then current input becomes previous. False, without a step, once
// the window asked to close.
bool run_game_pass();

// Passes until the window is closed, then end_game; returns the exit status
// (0).
int play_until_closed();

// Every instance deleted without events, then the window released.
void end_game();

}  // namespace engine
