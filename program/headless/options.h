// Command line of the headless game and the replay programs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

struct HeadlessOptions {
  int steps = 60;
  std::optional<std::uint64_t> seed;     // none: from the clock
  std::optional<std::string> resources;  // program file holding the resource block
  std::optional<std::string> room;       // room entered after game start
  std::optional<std::string> input;      // scripted input file
  bool trace = false;                    // one line per step
  bool dump = false;                     // every live instance after the last step
  bool hash = false;                     // one line hashing the state after the last step
  bool help = false;                     // the options, and nothing run
};

// What tamberlow-headless --help prints: its first lines, then the options,
// which every scripted program shares.
extern const char* const headless_usage;
extern const char* const scripted_options_usage;

// Parses the options of scripted_options_usage; on a bad line returns nothing and
// fills `problem`.
std::optional<HeadlessOptions> parse_headless_options(int argc, const char* const* argv,
                                                      std::string& problem);

}  // namespace engine
