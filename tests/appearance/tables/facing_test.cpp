/*
 * Checks how an angle in degrees becomes one of four facings.
 */
#include "appearance/tables/facing.h"

#include <gtest/gtest.h>

namespace {

using engine::Facing;

// Shared limits go to up at 45 and 135, left at 235, down at 315. Past a full turn 405 acts as 45,
// but negative angles do not wrap: -300 gives right.
TEST(Facing, RangesMeetWhereTheFirstTestWins) {
  const struct {
    double angle;
    Facing facing;
  } cases[] = {
      {45, Facing::up},     {44.9, Facing::right}, {135, Facing::up},      {135.5, Facing::left},
      {235, Facing::left},  {235.5, Facing::down}, {315, Facing::down},    {315.5, Facing::right},
      {0, Facing::right},   {360, Facing::right},  {405, Facing::up},      {495, Facing::up},
      {-90, Facing::right}, {-300, Facing::right}, {720.5, Facing::right}, {180, Facing::left},
      {270, Facing::down},  {90, Facing::up},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::facing_of_angle(c.angle), c.facing) << c.angle;
}

}  // namespace
