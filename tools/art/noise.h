// Our own seeded randomness and periodic value noise, so output is the same
// on every machine (no library distributions).
#pragma once

#include <cstdint>
#include <string_view>

namespace art {

class Rng {
 public:
  explicit Rng(std::uint64_t seed);
  std::uint32_t next();
  double uniform();                    // [0, 1)
  double range(double lo, double hi);  // [lo, hi)
  int below(int n);                    // 0..n-1
 private:
  std::uint64_t state_;
};

std::uint64_t seed_of(std::string_view name);

// Value noise that repeats every `period` units in x and y; fbm sums octaves.
class PeriodicNoise {
 public:
  PeriodicNoise(std::uint64_t seed, int period);
  double at(double x, double y) const;                // 0..1
  double fbm(double x, double y, int octaves) const;  // 0..1
 private:
  double lattice(int x, int y, int period) const;
  std::uint64_t seed_;
  int period_;
};

}  // namespace art
