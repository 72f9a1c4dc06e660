// quick_fmod gives std::fmod's bits: at the edges of its short cuts (zeros
// and their signs, exact multiples, the ends of the two-divisor window) and
// over a sweep of angles and frame counts.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "engine/math/numbers.h"

namespace {

std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }

TEST(QuickFmod, MatchesTheLibraryBitForBit) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // clang-format off
  const double edge[] = {0.0, -0.0, 1e-300, -1e-300, 359.99999999999994, 360, -360, 719.9999999999999,
                         720, -720, 540, -540, 1e20, -1e20, 4, -4, 8, -8, 3.9999999999999996, inf, -inf, nan};
  // clang-format on
  const double divisors[] = {360, 4, 1, 7, 0.5, 1e-310, inf, 0, -360, nan};
  for (const double b : divisors)
    for (const double a : edge) {
      const double expected = std::fmod(a, b), got = engine::quick_fmod(a, b);
      if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(got)) << a << " mod " << b;
      else
        EXPECT_EQ(bits(got), bits(expected)) << a << " mod " << b;
    }
  std::mt19937_64 rng(3);
  std::uniform_real_distribution<double> angle(-1000, 1000);
  for (int k = 0; k < 200000; ++k) {
    const double a = angle(rng), b = k % 2 ? 360.0 : static_cast<double>(1 + k % 9);
    ASSERT_EQ(bits(engine::quick_fmod(a, b)), bits(std::fmod(a, b))) << a << " mod " << b;
  }
}

TEST(QuickFmod, WrapDegreesKeepsItsResults) {
  EXPECT_EQ(engine::wrap_degrees(-30), 330);
  EXPECT_EQ(engine::wrap_degrees(720), 0);
  EXPECT_EQ(engine::wrap_degrees(-360), 0);
  EXPECT_EQ(bits(engine::wrap_degrees(-0.0)), bits(-0.0));
  EXPECT_EQ(engine::wrap_degrees(-1e-20), 0);  // 360 - tiny rounds to 360: wrapped to 0
  EXPECT_EQ(engine::wrap_degrees(std::numeric_limits<double>::infinity()), 0);
}

}  // namespace
