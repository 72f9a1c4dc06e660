// obj_fire1, the spark: a lifetime of 5 to 10 from the generator, drawn
// above everything, fully opaque in the frame it is made, fading to 0 in its
// last frame, shaking anew in every frame within a 5 by 5 square 20 pixels
// above its point.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "engine/random/random.h"
#include "tests/support/player_fixture.h"

namespace player_test {
namespace {

using Sparks = PlayerTest;

TEST_F(Sparks, ASparkMadeInAStepFadesFromOneToZeroAndShakesEveryFrame) {
  for (const std::uint64_t seed : {3u, 11u, 5150u}) {
    SCOPED_TRACE(seed);
    SetUp();
    enter_recorded();
    int spark_id = -1;
    // Made in the step phase, as a fire orb makes it in the collision phase:
    // after this step's alarms.
    observe([&] {
      if (spark_id < 0) spark_id = engine::instance_create(300, 320, Spark::object);
    });
    test_support::seed_random(seed);
    engine::random_seed(seed);
    const double lifetime = 5 + engine::random(5);
    test_support::seed_random(seed);
    recorder->clear_calls();
    steps(12);

    const std::vector<Drawn> frames = drawn(spr_fire1);
    const int whole = static_cast<int>(lifetime);
    ASSERT_EQ(static_cast<int>(frames.size()), whole + 1) << "drawn " << whole + 1 << " times";
    EXPECT_FALSE(engine::instance_exists(spark_id));
    std::set<std::pair<double, double>> places;
    for (int k = 0; k <= whole; ++k) {
      SCOPED_TRACE(k);
      const double alpha = k == 0 ? 1.0 : (whole - k) / lifetime;
      EXPECT_DOUBLE_EQ(frames[k].alpha, alpha);
      EXPECT_EQ(frames[k].frame, k % 10) << "the frame clock, its fraction dropped";
      // The sprite's origin is (12, 16).
      const double x = frames[k].left + 12, y = frames[k].top + 16;
      EXPECT_GE(x, 300);
      EXPECT_LT(x, 305);
      EXPECT_GE(y, 300);
      EXPECT_LT(y, 305);
      places.insert({x, y});
    }
    EXPECT_EQ(places.size(), frames.size()) << "a new shake in every frame";
    TearDown();
  }
}

TEST_F(Sparks, ASparkLivesFiveToTenStepsAboveEverythingInTheRoom) {
  enter();
  for (int k = 0; k < 50; ++k) {
    Spark& spark = *engine::instance_as<Spark>(engine::instance_create(300, 320, Spark::object));
    EXPECT_EQ(spark.depth(), -10000);
    EXPECT_GE(spark.lifetime.real(), 5);
    EXPECT_LT(spark.lifetime.real(), 10);
    EXPECT_EQ(spark.alarm[0], spark.lifetime.real()) << "the real value, truncated later";
  }
}

}  // namespace
}  // namespace player_test
