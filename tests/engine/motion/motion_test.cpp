// Built-in motion, speed and direction coupling, the default begin step and
// the two stepping planners.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <random>

#include "engine/collision/queries.h"
#include "engine/motion/motion.h"
#include "probe.h"
#include "tests/support/runtime_harness.h"

using engine::object_locals;

namespace {

// Creates the instance at the origin and then places it by assignment. The engine's store owns it;
// callers keep only the reference. The object must be one whose instances derive from
// object_locals.
object_locals& make(int object = probe::obj_probe_quiet, double x = 0, double y = 0) {
  auto* made = static_cast<object_locals*>(
      test_support::instance_by_id(engine::instance_create(0, 0, object)));
  made->x = x;
  made->y = y;
  return *made;
}

TEST(Motion, SpeedAndDirectionAreCoupled) {
  probe::reset();
  object_locals& a = make();
  a.set_speed(2);
  a.set_direction(90);
  EXPECT_NEAR(a.hspeed(), 0, 1e-12);
  EXPECT_NEAR(a.vspeed(), -2, 1e-12);  // y grows downward
  a.set_hspeed(-3);
  EXPECT_NEAR(a.speed(), std::sqrt(13.0), 1e-12);
  // With hspeed -3 and vspeed -2 the heading is left and up, 33.69 degrees short of straight left:
  // about 146.31.
  EXPECT_NEAR(a.direction(), 180 - std::atan2(2, 3) * 180 / M_PI, 1e-9);
  a.set_direction(400);  // kept as assigned
  EXPECT_EQ(a.direction(), 400);
}

// The motion set before the first step, then the position and motion expected after `steps` steps
// from (0, 0).
struct MotionCase {
  const char* name;
  double speed, direction, friction, gravity, gravity_direction;
  int steps;
  double x, y, end_speed, end_direction;
};

// The distances pin the order. Friction 1 on speed 3 moves 2 and then 1, ending at x 3; moving
// first would give 5. Gravity 1 moves 1, 2 and 3, ending at y 6; moving first would give 3.
TEST(Motion, FrictionThenGravityThenMove) {
  const MotionCase cases[] = {
      {"no friction or gravity: only the move", 3, 0, 0, 0, 270, 2, 6, 0, 3, 0},
      {"friction slows along the heading", 3, 0, 1, 0, 270, 2, 3, 0, 1, 0},
      {"friction stops, never reverses", 1.5, 0, 1, 0, 270, 3, 0.5, 0, 0, 0},
      {"gravity down", 0, 0, 0, 1, 270, 3, 0, 6, 3, 270},
      {"gravity left", 0, 0, 0, 0.5, 180, 2, -1.5, 0, 1, 180},
      {"gravity up", 0, 0, 0, 2, 90, 1, 0, -2, 2, 90},
      {"gravity right", 0, 0, 0, 2, 0, 1, 2, 0, 2, 0},
      {"speed 2 right under gravity down", 2, 0, 0, 1, 270, 1, 2, 1, std::sqrt(5.0),
       360 - std::atan2(1, 2) * 180 / M_PI},
  };
  for (const MotionCase& c : cases) {
    probe::reset();
    object_locals& a = make();
    a.set_speed(c.speed);
    a.set_direction(c.direction);
    a.friction = c.friction;
    a.gravity = c.gravity;
    a.gravity_direction = c.gravity_direction;
    for (int k = 0; k < c.steps; ++k) engine::propagate_locals(a);
    EXPECT_NEAR(a.x, c.x, 1e-6) << c.name;
    EXPECT_NEAR(a.y, c.y, 1e-6) << c.name;
    EXPECT_NEAR(a.speed(), c.end_speed, 1e-6) << c.name;
    EXPECT_NEAR(a.direction(), c.end_direction, 1e-6) << c.name;
  }
}

TEST(Motion, SpeedAfterGravityIsSinglePrecisionAndKeepsItsSign) {
  probe::reset();
  object_locals& a = make();
  a.set_hspeed(0.1);
  a.gravity = 0.3;
  engine::propagate_locals(a);
  const float h = 0.1f, v = 0.3f;
  // The squares, sum and root are all taken in float and only then widened. The comparison is
  // exact, so the same sum worked in double would not do as the expected value.
  EXPECT_EQ(a.speed(), static_cast<double>(std::sqrt(h * h + v * v)));
  // A root is never negative, so the sign of the earlier speed has to be carried over when
  // gravity, still 0.3 here, makes the speed be worked out again.
  a.set_motion_raw(-1, 0, 1, 0);
  engine::propagate_locals(a);
  EXPECT_LT(a.speed(), 0);
}

TEST(Motion, DefaultBeginStepKeepsThePreviousPositionAndRunsTheFrameClock) {
  probe::reset();
  test_support::add_sprite(30, 4, 4, 0, 0, 0, 0, 3, 3, 4);
  test_support::FixtureRoom().enter();
  object_locals& a = make(probe::obj_probe_quiet, 5, 6);
  a.sprite_index = 30;
  a.image_speed = 1.5;
  object_locals& b = make(probe::obj_probe_quiet);
  b.sprite_index = 30;
  b.image_speed = -1.5;
  object_locals& c = make(probe::obj_probe_quiet);  // no sprite: frame stays
  c.image_speed = 1;
  a.set_hspeed(2);
  // Three steps take x from 5 through 7 and 9 to 11, and the frame counts to 4.5 and -4.5 before
  // they wrap on the four-frame sprite.
  test_support::run_steps(3);
  EXPECT_EQ(a.xprevious, 9);  // position at the start of the third step
  EXPECT_EQ(a.x, 11);
  EXPECT_DOUBLE_EQ(a.image_index, 0.5);   // 4.5 mod 4
  EXPECT_DOUBLE_EQ(b.image_index, -0.5);  // the remainder keeps the dividend's sign
  EXPECT_EQ(c.image_index, 0);
}

class Planner : public ::testing::Test {
 protected:
  // Every planner test starts with a fresh probe state and room. A unit at (x, y) covers x-12 to
  // x+11 and y-16 to y-1, so at (100, 200) its box is 88 to 111 by 184 to 199.
  void SetUp() override {
    probe::reset();
    test_support::add_sprite(31, 32, 32, 0, 0, 0, 0, 31, 31);    // obstacle cell
    test_support::add_sprite(32, 24, 16, 12, 16, 0, 0, 23, 15);  // unit: feet at the origin
    test_support::FixtureRoom(0, 2000, 2000).enter();
  }
  // The sprite's origin is its corner, so (x, y) is the top left of a 32-pixel square. Only the
  // mask is set, which is what the collision tests need.
  object_locals& wall_cell(int x, int y) {
    object_locals& w = make(probe::obj_probe_wall, x, y);
    w.mask_index = 31;
    return w;
  }
};

TEST_F(Planner, PotentialStepReachesTheGoalAroundAWallWithoutEnteringIt) {
  // Seven cells cover x 192 to 223 and y 96 to 319. The unit's straight path at y 200 runs into
  // the middle of them, so it has to go round an end.
  for (int y = 96; y <= 288; y += 32) wall_cell(192, y);  // a wall across the way
  object_locals& unit = make(probe::obj_probe_quiet, 100, 200);
  unit.mask_index = 32;
  unit.set_direction(0);
  bool reached = false;
  double previous_direction = unit.direction();
  // At 3 pixels a call, 400 calls allow up to 1200 pixels of path for a goal 220 pixels away.
  for (int k = 0; k < 400 && !reached; ++k) {
    reached = engine::mp_potential_step_object(unit, 320, 200, 3, probe::obj_probe_wall, false);
    ASSERT_FALSE(engine::place_meeting(unit, unit.x, unit.y, probe::obj_probe_wall)) << k;
    ASSERT_GE(unit.direction(), 0);
    ASSERT_LT(unit.direction(), 360);
    // The shortest turn between two headings, also across 0: from 350 to 10 gives -340 + 540 =
    // 200, less 180 is 20. Adding 540 keeps the dividend positive, as fmod would otherwise return
    // a negative remainder.
    double turn = std::fabs(std::fmod(unit.direction() - previous_direction + 540, 360) - 180);
    ASSERT_LE(turn, 30 + 1e-9) << k;
    previous_direction = unit.direction();
  }
  EXPECT_TRUE(reached);
  // Equality is exact: the last step has to land on the goal and not pass it, although 220 is no
  // multiple of 3.
  EXPECT_EQ(unit.x, 320);
  EXPECT_EQ(unit.y, 200);
  // On its goal it stays put.
  EXPECT_TRUE(engine::mp_potential_step_object(unit, 320, 200, 3, probe::obj_probe_wall, false));
  EXPECT_EQ(unit.x, 320);
}

// The cell covers x 100 to 131 and the unit starts with its box at 98 to 121. A planner that
// refused every overlapping place would hold it there for good. The box is clear of the cell from
// x 144 on, so passing 150 shows that it got out.
TEST_F(Planner, PotentialStepMayLeaveAnOverlapItIsIn) {
  wall_cell(100, 100);
  object_locals& unit = make(probe::obj_probe_quiet, 110, 120);
  unit.mask_index = 32;
  ASSERT_TRUE(engine::place_meeting(unit, unit.x, unit.y, probe::obj_probe_wall));
  unit.set_direction(0);
  for (int k = 0; k < 30; ++k)
    engine::mp_potential_step_object(unit, 300, 120, 3, probe::obj_probe_wall, false);
  EXPECT_GT(unit.x, 150);
}

TEST_F(Planner, PotentialStepBoxedInNeverEntersAnObstacleNorTurnsTooFast) {
  object_locals& unit = make(probe::obj_probe_quiet, 116, 132);
  unit.mask_index = 32;
  // Twelve places less one leave a single hole, x 96 to 127 and y 112 to 143. The unit's box, 104
  // to 127 by 116 to 131, fits in it and already touches the right-hand cell, on the side of the
  // goal.
  for (int x = 64; x <= 160; x += 32)
    for (int y = 80; y <= 144; y += 32)
      if (!(x == 96 && y == 112)) wall_cell(x, y);
  unit.set_direction(180);
  ASSERT_FALSE(engine::place_meeting(unit, unit.x, unit.y, probe::obj_probe_wall));
  for (int k = 0; k < 20; ++k) {
    const double before = unit.direction();
    engine::mp_potential_step_object(unit, 500, 132, 3, probe::obj_probe_wall, false);
    ASSERT_FALSE(engine::place_meeting(unit, unit.x, unit.y, probe::obj_probe_wall)) << k;
    ASSERT_LE(std::fabs(std::fmod(unit.direction() - before + 540, 360) - 180), 30 + 1e-9) << k;
  }
}

// Compares representations, not values: 0.0 and -0.0 differ here, and a NaN equals an identical
// NaN.
bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The planner's shortcuts (one gather for a call, paths judged from headings
// turned from the goal's) decide as the plain step's exact tests: walls on a
// 16-pixel lattice and units at whole and half pixels, so that places often
// fall on an edge, facing anywhere, near their goal or not, in a wall or not.
TEST_F(Planner, PotentialStepDecidesAsThePlainStepWhereverItStands) {
  // The generator's sequence is fixed by the standard while the library's distributions are not,
  // so taking the remainder by hand gives the same trials on every platform.
  std::mt19937 random(5);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  for (int k = 0; k < 60; ++k) wall_cell(200 + 16 * pick(20), 200 + 16 * pick(20));
  object_locals& unit = make(probe::obj_probe_quiet);
  unit.mask_index = 32;
  int moved = 0, turned_only = 0;
  for (int trial = 0; trial < 4000; ++trial) {
    const double x = 180 + 0.5 * pick(720), y = 180 + 0.5 * pick(720);
    // Headings are multiples of 10 degrees, and in about a third of the trials up to 9.75 more is
    // added in quarter degrees.
    const double facing = 10.0 * pick(36) + (pick(3) == 0 ? 0.25 * pick(40) : 0);
    const double gx = x + pick(81) - 40, gy = y + pick(81) - 40;
    const double step = pick(4) == 0 ? 2.5 : 3;
    // Both runs must begin alike, so the position and heading are put back first: the run before
    // may have changed them. The plain_step switch is shared by the whole engine and is turned off
    // again before anything else runs.
    auto run = [&](bool plain) {
      unit.x = x;
      unit.y = y;
      unit.set_direction(facing);
      engine::instances().plain_step = plain;
      const bool reached =
          engine::mp_potential_step_object(unit, gx, gy, step, probe::obj_probe_wall, false);
      engine::instances().plain_step = false;
      return std::array<double, 6>{double(reached),  unit.x.get(),  unit.y.get(),
                                   unit.direction(), unit.hspeed(), unit.vspeed()};
    };
    const auto exact = run(true), quick = run(false);
    for (std::size_t f = 0; f < exact.size(); ++f)
      ASSERT_TRUE(same_bits(exact[f], quick[f])) << "trial " << trial << ", field " << f;
    if (exact[1] != x || exact[2] != y)
      ++moved;
    else if (exact[3] != facing)
      ++turned_only;
  }
  // Guards against an empty agreement: if the unit were stuck in nearly every trial, both ways
  // would match without having decided much.
  EXPECT_GT(moved, 2000);
  EXPECT_GT(turned_only, 100);
}

// The mover's right edge is x + 11 and the cell begins at 200. In steps of 5 from 100, x 185 still
// fits with its edge at 196, while 190 would put the edge at 201. That leaves 17 moves, well over
// the 10 asked for.
TEST_F(Planner, LinearStepTurnsAndStopsBeforeAnObstacle) {
  wall_cell(200, 184);
  object_locals& mover = make(probe::obj_probe_quiet, 100, 200);
  mover.mask_index = 32;
  int moves = 0;
  for (int k = 0; k < 100; ++k) {
    const double before = mover.x;
    engine::mp_linear_step_object(mover, 400, 200, 5, probe::obj_probe_wall, false);
    moves += mover.x != before;
  }
  EXPECT_EQ(mover.direction(), 0);
  EXPECT_FALSE(engine::place_meeting(mover, mover.x, mover.y, probe::obj_probe_wall));
  EXPECT_LT(mover.x, 200);
  EXPECT_GT(moves, 10);
  // Without a box nothing stops it (the cut-scene director).
  object_locals& director = make(probe::obj_probe_quiet, 100, 200);
  // Sixty calls cover the 300 pixels, and the other forty have to leave it exactly on its goal.
  for (int k = 0; k < 100; ++k) engine::mp_linear_step_object(director, 400, 200, 5, -3, false);
  EXPECT_EQ(director.x, 400);
}

}  // namespace
