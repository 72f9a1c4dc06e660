// A seeded fight of every walking monster in a maze, for checking that work
// on the step keeps the game's behaviour bit for bit: every unit's id,
// position and health after every step go into one hash.
//
//   start_fixture_game(seed);             // fixture_game.h
//   engine::instances().plain_step = ...;  // either way, the same trace
//   FightTrace trace = run_seeded_fight(3000);
//
// Team 0 (skeletons, green slimes) against team 1 (skeletons, a ghost, green
// and red slimes) among high and low blocks, with a training spawner that
// brings a skeleton back whenever none is left. Nothing in it reads the
// clock, the pictures of the art or any room of the game.
#pragma once

#include <cstdint>

namespace monsters_test {

struct FightTrace {
  std::uint64_t hash = 0;  // of every unit's id, x, y and health, step by step
  int steps = 0;
  int units_alive = 0;  // at the end
  int units_made = 0;   // registry entries: everyone who ever fought
};

// Builds the fight's room in the running fixture game, enters it and runs
// `steps` steps.
FightTrace run_seeded_fight(int steps);

}  // namespace monsters_test
