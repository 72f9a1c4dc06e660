/*
 * Turns a seed into repeatable random numbers and into a smooth field that tiles without seams. A
 * name can be hashed to a seed; the generator then steps one 64-bit state per draw, so the order
 * of draws fixes the results. The noise has no such running state: it hashes lattice points,
 * blends between them and sums finer layers.
 */
#include "tools/art/noise.h"

#include <cmath>

namespace art {

Rng::Rng(std::uint64_t seed) : state_(seed * 6364136223846793005ULL + 1442695040888963407ULL) {
  next();
}

std::uint32_t Rng::next() {
  // PCG32 (XSH RR)
  std::uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
  auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<std::uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

double Rng::uniform() { return next() / 4294967296.0; }
double Rng::range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
int Rng::below(int n) {
  // Returns 0 for n of zero or less without drawing, so the sequence does not move on.
  return n <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint32_t>(n));
}

std::uint64_t seed_of(std::string_view name) {
  std::uint64_t h = 1469598103934665603ULL;  // FNV-1a
  for (char c : name) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ULL;
  }
  return h;
}

PeriodicNoise::PeriodicNoise(std::uint64_t seed, int period)
    : seed_(seed), period_(period < 1 ? 1 : period) {}

double PeriodicNoise::lattice(int x, int y, int period) const {
  // Plain % keeps the sign, so adding the period wraps negatives too: x = -1 with period 4 gives
  // 3.
  x = ((x % period) + period) % period;
  y = ((y % period) + period) % period;
  std::uint64_t h = seed_ ^ (static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ULL) ^
                    (static_cast<std::uint64_t>(y) * 0xC2B2AE3D27D4EB4FULL) ^
                    (static_cast<std::uint64_t>(period) << 40);
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdULL;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ULL;
  h ^= h >> 33;
  return (h >> 11) / 9007199254740992.0;
}

double PeriodicNoise::at(double x, double y) const {
  // x, y in units where `period_` repeats; lattice spacing one unit.
  double fx = std::floor(x), fy = std::floor(y);
  int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  double tx = x - fx, ty = y - fy;
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  double a = lattice(ix, iy, period_), b = lattice(ix + 1, iy, period_);
  double c = lattice(ix, iy + 1, period_), d = lattice(ix + 1, iy + 1, period_);
  double top = a + (b - a) * tx, bottom = c + (d - c) * tx;
  return top + (bottom - top) * ty;
}

double PeriodicNoise::fbm(double x, double y, int octaves) const {
  double sum = 0, amp = 1, norm = 0;
  int period = period_;
  double fx = x, fy = y;
  for (int o = 0; o < octaves; ++o) {
    PeriodicNoise layer(seed_ + static_cast<std::uint64_t>(o) * 7919u, period);
    sum += amp * layer.at(fx, fy);
    norm += amp;
    amp *= 0.5;
    fx *= 2;
    fy *= 2;
    // Doubling the period along with the coordinates keeps each octave repeating over the base
    // distance: with period 4, x + 4 becomes 2x + 8 in the second octave, a whole period of 8.
    period *= 2;
  }
  return sum / norm;
}

}  // namespace art
