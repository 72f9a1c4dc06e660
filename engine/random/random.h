// The one random number stream of the engine. The game seeds it from the
// clock at start-up; tests seed it themselves so runs repeat.
#pragma once

#include <cstdint>

namespace engine {

void random_seed(std::uint64_t seed);
void random_seed_from_clock();
// Uniform in [0, n) (in (n, 0] for a negative n; 0 for n == 0 or NaN).
double random(double n);

}  // namespace engine
