/*
 * Checks the engine's rounding, direction, distance and angle arithmetic, its variant-aware min
 * and max, and its text length, mainly through tables of inputs and expected results. Each test
 * calls plain functions and keeps no state, so order does not matter. The rows sit where results
 * are easy to get wrong: halves, full turns, unset values and inputs that are not finite.
 */
#include "engine/math/numbers.h"
#include "engine/math/text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Numbers, RoundGoesHalfToEven) {
  const struct {
    double in, out;
  } cases[] = {
      {2.5, 2},   {3.5, 4}, {10.5, 10}, {11.5, 12}, {100.5, 100}, {101.5, 102}, {-2.5, -2},
      {-3.5, -4}, {0.5, 0}, {0.6, 1},   {-0.4, 0},  {1.49, 1},    {7, 7},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::round(c.in), c.out) << c.in;
}

// The bounds are stricter than the 1e-9 tolerance: a result of -1e-10 would pass as near 0, yet it
// lies outside the range.
TEST(Numbers, PointDirectionIsInZeroTo360) {
  const struct {
    double x1, y1, x2, y2, degrees;
  } cases[] = {
      {0, 0, 10, 0, 0}, {0, 0, 0, -10, 90},  {0, 0, -10, 0, 180},   {0, 0, 0, 10, 270},
      {5, 5, 5, 5, 0},  {0, 0, 10, 10, 315}, {0, 0, 1, -1e-300, 0},
  };
  for (const auto& c : cases) {
    const double d = engine::point_direction(c.x1, c.y1, c.x2, c.y2);
    EXPECT_NEAR(d, c.degrees, 1e-9) << c.x2 << "," << c.y2;
    EXPECT_GE(d, 0);
    EXPECT_LT(d, 360);
  }
  EXPECT_DOUBLE_EQ(engine::point_distance(1, 2, 4, 6), 5);
  EXPECT_NEAR(engine::lengthdir_x(10, 90), 0, 1e-12);
  EXPECT_NEAR(engine::lengthdir_y(10, 90), -10, 1e-12);
  EXPECT_NEAR(engine::lengthdir_x(10, 180), -10, 1e-12);
}

// Adding 360 to -1e-20 rounds to exactly 360, which has to become 0.
TEST(Numbers, WrappedAnglesStayInZeroTo360) {
  const struct {
    double in, out;
  } cases[] = {
      {-10, 350}, {725, 5}, {360, 0}, {-1e-20, 0}, {NAN, 0}, {INFINITY, 0}, {-INFINITY, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::wrap_degrees(c.in), c.out) << c.in;
}

TEST(Numbers, MinAndMaxReadNumberParts) {
  engine::variant unset;
  EXPECT_EQ(engine::max(unset, 50), 50);  // an unset count reads as 0
  EXPECT_EQ(engine::max(unset, -1), 0);
  EXPECT_EQ(engine::min(1, unset), 0);
  EXPECT_EQ(engine::max(3.5, 2), 3.5);
  EXPECT_EQ(engine::min(3.5, 2), 2);
}

TEST(Numbers, RemainderKeepsTheDividendsSign) {
  EXPECT_EQ(engine::fmod_signed(370, 360), 10);
  EXPECT_EQ(engine::fmod_signed(720.5, 360), 0.5);
  EXPECT_EQ(engine::fmod_signed(-90, 360), -90);
  // A zero divisor returns the dividend, where std::fmod would give NaN.
  EXPECT_EQ(engine::fmod_signed(5, 0), 5);
}

TEST(Text, LengthCountsBytes) {
  EXPECT_EQ(engine::string_length(""), 0);
  EXPECT_EQ(engine::string_length("fps is: "), 8);
  EXPECT_EQ(engine::string_length("caf\xc3\xa9"), 5);
}

}  // namespace
