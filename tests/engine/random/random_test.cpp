/*
 * Checks that reseeding replays the same numbers and that results run from zero, included, up to
 * the argument, excluded, for negative arguments too.
 */
#include "engine/random/random.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(Random, SeededStreamRepeatsAndStaysInRange) {
  engine::random_seed(42);
  double first[8];
  for (double& v : first) v = engine::random(10);
  engine::random_seed(42);
  for (double v : first) EXPECT_EQ(engine::random(10), v);
  // Each starts at the opposite end, so the first draw replaces both.
  double low = 1, high = 0;
  for (int i = 0; i < 100000; ++i) {
    const double v = engine::random(1);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 1);
    low = std::min(low, v);
    high = std::max(high, v);
  }
  EXPECT_LT(low, 0.001);  // the whole range is reached
  EXPECT_GT(high, 0.999);
  EXPECT_EQ(engine::random(0), 0);
  const double negative = engine::random(-5);
  EXPECT_LE(negative, 0);
  EXPECT_GT(negative, -5);
}

}  // namespace
