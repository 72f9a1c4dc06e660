#include "engine/random/random.h"

#include <chrono>
#include <cmath>
#include <random>

namespace engine {

namespace {

std::mt19937_64& generator() {
  static std::mt19937_64 stream{0x7a6d62u};
  return stream;
}

}  // namespace

void random_seed(std::uint64_t seed) { generator().seed(seed); }

void random_seed_from_clock() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  const auto wall = std::chrono::system_clock::now().time_since_epoch();
  random_seed(static_cast<std::uint64_t>(now.count()) ^
              (static_cast<std::uint64_t>(wall.count()) << 1));
}

double random(double n) {
  if (!std::isfinite(n) || n == 0) return 0;
  // 53 random bits give a fraction in [0, 1) without rounding up to 1.
  const double fraction = static_cast<double>(generator()() >> 11) * (1.0 / 9007199254740992.0);
  const double value = fraction * n;
  // Guard the product against rounding onto n itself.
  return value == n ? std::nextafter(n, 0.0) : value;
}

}  // namespace engine
