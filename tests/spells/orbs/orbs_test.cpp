// Energy orbs and fire orbs: the pull toward the pointer after the speed
// cap, the lifetime, the blows on enemy units, and the sparks of the fire
// orb drawn from the seeded generator.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/draw/draw.h"
#include "engine/random/random.h"
#include "engine/resources/resource_store.h"
#include "tests/support/player_fixture.h"

namespace player_test {
namespace {

using Orbs = PlayerTest;

// One row per orb type. `cap` is the speed the begin step cuts the orb back to, `lifetime` the
// number of steps from the release step to the one the orb goes in.
struct Kind {
  const char* name;
  int object;
  double cap;
  int lifetime;
};
const Kind kinds[] = {{"energy orb", Orb::object, 5, 120}, {"fire orb", FireOrb::object, 2, 180}};

// The position is truncated to whole pixels. The reference is to the live instance, so tests that
// outlast the orb copy its id first.
engine::object_locals& make(int object, double x, double y, double speed, double direction) {
  const int id = engine::instance_create(static_cast<int>(x), static_cast<int>(y), object);
  engine::object_locals& orb = engine::glaccess(id);
  orb.set_speed(speed);
  orb.set_direction(direction);
  return orb;
}

// Holds an orb where it is: no speed and no pull.
void pin(engine::object_locals& orb) {
  // Clearing the speed alone would not hold it: the pull would add speed again in the next step's
  // motion.
  orb.gravity = 0;
  orb.set_speed(0);
}

// The energy orb is cut to 5, pulled to 6 and moved 6 pixels, then cut to 5 again. Twenty steps
// take it from 300 to 420, well short of the pointer at 740, so the pull stays exactly level and y
// never changes.
TEST_F(Orbs, TheCapComesBeforeThePullSoAStraightFlightGainsOneAStep) {
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    SetUp();
    enter();
    point_at(740, 300);
    steps(1);  // read by the phases from the next step on
    engine::object_locals& orb = make(k.object, 300, 300, k.cap, 0);
    double speed_in_step = -1;
    // Runs in the step phase, between the cut and the motion, and so catches a speed that is
    // already overwritten when steps(1) returns. The starting -1 matches no cap if the observer
    // never runs.
    observe([&] { speed_in_step = orb.speed(); });
    for (int step = 0; step < 20; ++step) {
      const double x = orb.x;
      steps(1);
      ASSERT_EQ(speed_in_step, k.cap) << "cut back in the begin step, step " << step;
      ASSERT_EQ(orb.speed(), k.cap + 1) << "after the pull, step " << step;
      ASSERT_EQ(orb.x - x, k.cap + 1);
      ASSERT_EQ(orb.y, 300);
      ASSERT_EQ(orb.depth(), -300);
    }
    TearDown();
  }
}

TEST_F(Orbs, WithThePointerOnTheOrbThePullIsToTheRight) {
  enter();
  point_at(400, 400);
  steps(1);
  // Made without speed, so the whole move to 401 is one step of pull along direction 0.
  engine::object_locals& orb = make(Orb::object, 400, 400, 0, 0);
  steps(1);
  EXPECT_EQ(orb.gravity_direction, 0);
  EXPECT_EQ(orb.x, 401);
  EXPECT_EQ(orb.y, 400);
}

// Flying away at 5 against a pull of 1, the orb moves 4, 3, 2 and 1 pixels further out, to about
// 110 from the pointer, then falls back.
TEST_F(Orbs, AnOrbPastThePointerSwingsBackAndCirclesIt) {
  enter();
  point_at(400, 600);
  steps(1);
  engine::object_locals& orb = make(Orb::object, 500, 600, 5, 0);  // flying away from it
  double least_hspeed = 5, farthest = 0, nearest_late = 1e9;
  for (int step = 0; step < 100; ++step) {
    steps(1);
    least_hspeed = std::min(least_hspeed, orb.hspeed());
    const double distance = std::hypot(orb.x - 400, orb.y - 600);
    farthest = std::max(farthest, distance);
    // The first pass comes roughly 26 steps in, so counting only after step 50 demands that the
    // orb comes back again.
    if (step > 50) nearest_late = std::min(nearest_late, distance);
    ASSERT_LE(orb.speed(), 6 + 1e-6);
  }
  EXPECT_LT(least_hspeed, -4) << "it turned around";
  EXPECT_LT(farthest, 120) << "and never got away";
  EXPECT_LT(nearest_late, 20) << "it keeps passing through the pointer";
}

// The energy orb must still be there 119 steps after the release step and gone at 120, the fire
// orb at 179 and 180.
TEST_F(Orbs, AnOrbThatHitsNothingGoesInTheAlarmPhaseItsLifetimeAfterTheRelease) {
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    SetUp();
    enter();
    point_at(740, 260);
    hold({key_0});
    steps(1);
    press(k.object == Orb::object ? left_button : right_button);
    steps(1);
    // Both buttons are let go, whichever of them this row pressed.
    let_go(left_button);
    let_go(right_button);
    steps(13);  // through the release, n + 13
    // now() is already the number of the next step, so the step just run is one less.
    const int released = now() - 1;
    ASSERT_FALSE(test_support::instances_of(k.object).empty());
    steps(k.lifetime - 1);
    EXPECT_FALSE(test_support::instances_of(k.object).empty()) << "alive after step " << now() - 1;
    steps(1);
    EXPECT_TRUE(test_support::instances_of(k.object).empty())
        << "gone in step " << released + k.lifetime;
    TearDown();
  }
}

// `health_after` runs parallel to `units`, and `orb_goes` holds for all the orbs of the row.
struct Blow {
  const char* what;
  int object;
  std::vector<std::pair<int, double>> units;  // team (-1 none yet), health
  int orbs;
  std::vector<double> health_after;  // -1: destroyed
  bool orb_goes;
};

TEST_F(Orbs, ABlowLandsOnEveryEnemyTouchedAndPassesFriends) {
  const Blow blows[] = {
      {"one enemy", Orb::object, {{1, 300}}, 1, {250}, true},
      {"one enemy of 50: destroyed", Orb::object, {{1, 50}}, 1, {-1}, true},
      {"two enemies at once: both, then gone",
       Orb::object,
       {{1, 300}, {1, 300}},
       1,
       {250, 250},
       true},
      {"two orbs on one enemy", Orb::object, {{1, 300}}, 2, {200}, true},
      {"a friend: untouched, flies on", Orb::object, {{0, 300}}, 1, {300}, false},
      {"a friend and an enemy", Orb::object, {{0, 300}, {1, 300}}, 1, {300, 250}, true},
      {"a unit without a team yet counts as an enemy", Orb::object, {{-1, 300}}, 1, {250}, true},
      {"fire orb: 1.6 and flies on", FireOrb::object, {{1, 300}, {0, 300}}, 1, {298.4, 300}, false},
      {"fire orb on a unit of 1.6: destroyed", FireOrb::object, {{1, 1.6}}, 1, {-1}, false},
  };
  for (const Blow& b : blows) {
    SCOPED_TRACE(b.what);
    SetUp();
    enter();
    std::vector<int> ids;
    for (auto [team, health] : b.units) {
      // Spawned without a team and given one only when the row names it, so a -1 row really meets
      // the orb with its team unset.
      probe_unit::Unit& u = probe_unit::spawn(300, 300, engine::variant(), health, 0);
      if (team >= 0) u.team = engine::variant(team);
      ids.push_back(u.id);
    }
    std::vector<int> orbs;
    for (int k = 0; k < b.orbs; ++k) {
      engine::object_locals& orb = make(b.object, 300, 300, 0, 0);
      pin(orb);
      orbs.push_back(orb.id);
    }
    steps(1);
    // Units are looked up by id, since a reference to a destroyed one must not be read; the ASSERT
    // guards the health read in the same way.
    for (std::size_t k = 0; k < ids.size(); ++k) {
      if (b.health_after[k] < 0) {
        EXPECT_FALSE(engine::instance_exists(ids[k])) << k;
      } else {
        ASSERT_TRUE(engine::instance_exists(ids[k])) << k;
        EXPECT_DOUBLE_EQ(engine::varaccess_health_current(ids[k]).real(), b.health_after[k]) << k;
      }
    }
    for (int id : orbs) EXPECT_EQ(engine::instance_exists(id), !b.orb_goes);
    TearDown();
  }
}

// 62 blows of 1.6 take 99.2 and leave 0.8, which the next blow uses up. The tolerance covers the
// rounding of repeated subtraction.
TEST_F(Orbs, AFireOrbBurnsAUnitOf100InThe63rdStepOfContact) {
  enter();
  probe_unit::Unit& dummy = unit(300, 300, 1, 100);
  const int id = dummy.id;
  pin(make(FireOrb::object, 300, 300, 0, 0));
  steps(62);
  ASSERT_TRUE(engine::instance_exists(id));
  EXPECT_NEAR(dummy.health_current.real(), 0.8, 1e-9);
  steps(1);
  EXPECT_FALSE(engine::instance_exists(id));
}

// The orb's 180 blows take 288 and leave 12. Running 200 steps goes past its lifetime, so the
// health read is final.
TEST_F(Orbs, OneFireOrbAloneCannotBurnDownA300Unit) {
  enter();
  probe_unit::Unit& skeleton_sized = unit(300, 300, 1, 300);
  engine::object_locals& orb = make(FireOrb::object, 300, 300, 0, 0);
  pin(orb);
  const int orb_id = orb.id;
  steps(200);
  EXPECT_FALSE(engine::instance_exists(orb_id));
  EXPECT_NEAR(skeleton_sized.health_current.real(), 300 - 180 * 1.6, 1e-9);
}

// The generator's stream in the order the game draws from it: in the
// collision phase one chance per enemy touched, and a lifetime for every
// spark made; in the draw, two shakes per living spark. A spark made in step
// t with lifetime L is drawn in steps t .. t + floor(L).
int sparks_replayed(std::uint64_t seed, int enemies, int step_count) {
  engine::random_seed(seed);
  std::vector<int> last_drawn;  // per spark
  int made = 0;
  for (int t = 0; t < step_count; ++t) {
    for (int e = 0; e < enemies; ++e)
      if (engine::random(5) < 1) {
        ++made;
        // Drawn straight after the chance that made the spark; any other order would shift every
        // later number. A spark of step 10 with lifetime 7.4 is last drawn in step 17.
        last_drawn.push_back(t + static_cast<int>(5 + engine::random(5)));
      }
    // Runs after all enemies of the step and includes the sparks just made. The values are
    // dropped: the calls only move the stream on.
    for (int last : last_drawn)
      if (t <= last) {
        engine::random(5);
        engine::random(5);
      }
  }
  return made;
}

TEST_F(Orbs, SparksComeFromTheSeededGeneratorOneChanceInFivePerEnemyTouched) {
  for (const std::uint64_t seed : {7u, 19u, 2024u}) {
    SCOPED_TRACE(seed);
    SetUp();
    enter();
    for (int k = 0; k < 3; ++k) unit(300, 300, 1, 1000);
    unit(300, 300, 0, 1000);  // a friend draws no chance
    engine::object_locals& orb = make(FireOrb::object, 300, 300, 0, 0);
    pin(orb);
    // Seeded once the room, units and orb exist, so numbers drawn while making them cannot shift
    // the stream.
    test_support::seed_random(seed);
    std::set<int> sparks;
    for (int t = 0; t < 60; ++t) {
      steps(1);
      for (engine::object_basic* s : test_support::instances_of(Spark::object)) {
        // A spark lives at least 5 steps, so looking after each step misses none, and the set
        // counts each id once.
        if (sparks.insert(s->id).second) {
          EXPECT_EQ(static_cast<Spark*>(s)->xstart, 300);
          EXPECT_EQ(static_cast<Spark*>(s)->ystart, 300);
        }
      }
    }
    // The replay reseeds the engine's generator, so it has to wait until the game's 60 steps are
    // done.
    const int expected = sparks_replayed(seed, 3, 60);
    EXPECT_EQ(static_cast<int>(sparks.size()), expected);
    EXPECT_GT(expected, 10) << "about 36 expected in 180 chances";
    TearDown();
  }
}

// With an enemy, 60 steps would give about 12 sparks, so finding none is not luck.
TEST_F(Orbs, AFireOrbTouchingNoEnemyMakesNoSparks) {
  enter();
  unit(300, 300, 0, 1000);
  pin(make(FireOrb::object, 300, 300, 0, 0));
  steps(60);
  EXPECT_TRUE(test_support::instances_of(Spark::object).empty());
}

TEST_F(Orbs, TheGlowIsAdditiveTintedAnd20PixelsAboveThePoint) {
  const struct {
    const char* name;
    int object;
    engine::Colour colour;
  } glows[] = {{"energy orb", Orb::object, 8421408}, {"fire orb", FireOrb::object, 2105554}};
  for (const auto& g : glows) {
    SCOPED_TRACE(g.name);
    SetUp();
    enter_recorded();
    pin(make(g.object, 400, 420, 0, 0));
    recorder->clear_calls();
    steps(1);
    const std::vector<Drawn> glow = drawn(spr_energy_orb);
    ASSERT_EQ(glow.size(), 1u);
    EXPECT_EQ(glow[0].colour, g.colour);
    EXPECT_EQ(glow[0].alpha, 1);
    EXPECT_EQ(glow[0].centre_x(), 400);
    EXPECT_EQ(glow[0].centre_y(), 400);
    // Additive for the glow's quad, normal again after it.
    const int glow_texture = engine::resources().sprites[spr_energy_orb].frames[0].texture;
    int mode = 0, mode_of_glow = -1;
    // Walks the calls in order, carrying the last blend mode set, to learn which one was in force
    // at the glow's quad. If no such quad was drawn, -1 remains and the check fails.
    for (const auto& call : recorder->calls) {
      if (call.kind == test_support::CallKind::blend_mode) mode = call.mode;
      if (call.kind == test_support::CallKind::quad && call.texture == glow_texture)
        mode_of_glow = mode;
    }
    EXPECT_EQ(mode_of_glow, 1);
    EXPECT_EQ(engine::draw_get_blend_mode(), 0);
    TearDown();
  }
}

}  // namespace
}  // namespace player_test
