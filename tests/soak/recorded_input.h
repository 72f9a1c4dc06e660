// An input script recorded from the soak's player, for the determinism
// checks: tamberlow-soak plays `steps` steps with `seed` (the game's seed and
// the input's), writes its input as a tamberlow-headless --input file and
// prints the state hash it ended with. Any program given the same seed,
// script and resource block must end with the same hash.
#pragma once

#include <string>

namespace soak {

struct RecordedInput {
  std::string path;       // the input file
  std::string hash;       // "state <16 hex digits>", or empty when the run failed
  std::string output;     // all tamberlow-soak printed
  int rooms_entered = 0;  // how many rooms the run entered (rm_init counts)
};

RecordedInput record_input(int steps, int seed, const std::string& path);

// The command-line options that replay it: --seed, --input, --steps, --hash.
std::string replay_options(const RecordedInput& recorded, int steps, int seed);

}  // namespace soak
