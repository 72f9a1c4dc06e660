// Command line of the headless game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

struct HeadlessOptions {
  int steps = 60;
  std::optional<std::uint64_t> seed;  // none: from the clock
  bool trace = false;                 // one line per step
  std::string resources;              // program file holding the resource block
};

// Parses "--steps N", "--seed N", "--resources FILE" and "--trace"; on a
// bad line returns
// nothing and fills `problem`.
std::optional<HeadlessOptions> parse_headless_options(int argc, const char* const* argv,
                                                      std::string& problem);

}  // namespace engine
