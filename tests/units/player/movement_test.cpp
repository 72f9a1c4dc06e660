// Walking: the keys, the diagonal factor bit for bit, the states, sliding
// along walls and into corners, and the facing that follows the pointer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/support/player_fixture.h"

namespace player_test {
namespace {

class Movement : public PlayerTest {
 protected:
  // Runs `count` steps from the start; the wizard moves by exactly (dx, dy)
  // in each, bit for bit.
  void expect_moves(double dx, double dy, int count) {
    // The expected place is built by repeated addition, as the wizard's own is, so both round
    // alike at every step. Computing start plus step times d could differ in the last bit and fail
    // the exact comparison.
    double x = start_x, y = start_y;
    for (int step = 0; step < count; ++step) {
      steps(1);
      x += dx;
      y += dy;
      // A failure here leaves only this helper; the calling test goes on to its state check and
      // its TearDown.
      ASSERT_EQ(player().x, x) << "step " << step;
      ASSERT_EQ(player().y, y) << "step " << step;
    }
  }
};

struct Walk {
  const char* keys_name;
  std::vector<int> keys;
  double dx, dy;  // every step
  int state;      // 0 stand, 1 walk
};

TEST_F(Movement, KeysMoveByExactStepsAndSetTheState) {
  const double d = diagonal_step;
  // The diagonal factor depends on the keys held, not on the resulting way: with W, S and A the
  // vertical parts cancel, yet the wizard goes left by about 2.83 instead of 4. Cancelling keys
  // still count as walking.
  const Walk walks[] = {
      {"none", {}, 0, 0, 0},
      {"D", {key_d}, 4, 0, 1},
      {"D and Right together", {key_d, key_right}, 4, 0, 1},
      {"Left", {key_left}, -4, 0, 1},
      {"W", {key_w}, 0, -4, 1},
      {"Down", {key_down}, 0, 4, 1},
      {"W and D", {key_w, key_d}, d, -d, 1},
      {"Up and A", {key_up, key_a}, -d, -d, 1},
      {"S and Left", {key_s, key_left}, -d, d, 1},
      {"W and S cancel, walking on the spot", {key_w, key_s}, 0, 0, 1},
      {"W, S and A: the factor stays on the axis left", {key_w, key_s, key_a}, -d, 0, 1},
      {"all four", {key_w, key_s, key_a, key_d}, 0, 0, 1},
  };
  for (const Walk& w : walks) {
    SCOPED_TRACE(w.keys_name);
    // Every row gets a game of its own. The framework has already called SetUp once before the
    // first row and calls TearDown again after the last, so both must bear being run repeatedly.
    SetUp();
    enter();
    // Keys are held one after another and add up; each stays down until it is released.
    for (int k : w.keys) hold({k});
    expect_moves(w.dx, w.dy, 10);
    EXPECT_EQ(player().state.real(), w.state);
    TearDown();
  }
}

TEST_F(Movement, TheDiagonalFactorIsTheLiteralBelowTheRootOfOneHalf) {
  // The literal is the double just below the computed root. Putting std::sqrt(0.5) in its place
  // would change the last bit and break the exact checks on diagonal_step and sp_mod.
  EXPECT_EQ(0.7071067811865475, std::nextafter(std::sqrt(0.5), 0.0));
  EXPECT_EQ(4 * 0.7071067811865475, diagonal_step);
  enter();
  hold({key_d});
  steps(10);
  EXPECT_EQ(player().x, 540);
  EXPECT_EQ(player().sp_mod.real(), 1);
  // D is still down from before, so this makes the walk a diagonal one.
  hold({key_w});
  steps(1);
  EXPECT_EQ(player().sp_mod.real(), 0.7071067811865475);
  EXPECT_EQ(player().count.real(), 2);
  // The flags are cleared after every move.
  EXPECT_EQ(player().move_up.real(), 0);
  // Both keys are still held here, so a zero flag shows that it was reset within the step and not
  // by a key release.
  EXPECT_EQ(player().move_right.real(), 0);
}

TEST_F(Movement, DepthIsMinusTheYBeforeTheMove) {
  enter();
  hold({key_s});
  steps(1);
  // The depth trails the position by one step: after the first step it is still the negated
  // starting y while the wizard stands 4 lower, and the second step brings it to that place.
  EXPECT_EQ(player().depth(), -start_y);
  EXPECT_EQ(player().y, start_y + 4);
  steps(1);
  EXPECT_EQ(player().depth(), -(start_y + 4));
}

struct Slide {
  const char* what;
  std::vector<std::pair<int, int>> walls;  // top-left corners
  std::vector<int> keys;
  double dx, dy;  // every step
};

// The wizard's box at (500, 500) is x 488..511, y 492..507; the walls start
// one free pixel beyond it.
TEST_F(Movement, BlockedMovesKeepTheHorizontalPartFirstThenTheVertical) {
  const double d = diagonal_step;
  // The pieces reach from 436 to beyond 564. Twelve diagonal steps slide the wizard about 34
  // pixels, which takes its box to y 458 or 541 at the furthest, so it never comes to an end of
  // the wall.
  const std::vector<std::pair<int, int>> right_wall = {
      {513, 436}, {513, 468}, {513, 500}, {513, 532}, {513, 564}};
  const std::vector<std::pair<int, int>> floor = {
      {436, 509}, {468, 509}, {500, 509}, {532, 509}, {564, 509}};
  std::vector<std::pair<int, int>> corner = right_wall;
  corner.insert(corner.end(), floor.begin(), floor.end());
  // The full move is tried first, then the horizontal part alone, then the vertical. In the last
  // row a full step of 2.83 would take the box's right edge from 511 to 513.83 and its bottom from
  // 507 to 509.83, into the block at (513, 509). Either part alone misses it, so the order
  // decides, and the wizard goes right.
  const Slide slides[] = {
      {"wall on the right, walking down-right: slides down", right_wall, {key_d, key_s}, 0, d},
      {"wall on the right, walking up-right: slides up", right_wall, {key_d, key_w}, 0, -d},
      {"wall on the right, walking right: stays", right_wall, {key_d}, 0, 0},
      {"wall below, walking down-right: slides right", floor, {key_d, key_s}, d, 0},
      {"wall below, walking down-left: slides left", floor, {key_a, key_s}, -d, 0},
      {"corner: neither", corner, {key_d, key_s}, 0, 0},
      {"corner, walking away from it", corner, {key_a, key_w}, -d, -d},
      {"one block ahead on the diagonal: either part alone is free, the horizontal is kept",
       {{513, 509}},
       {key_d, key_s},
       d,
       0},
  };
  for (const Slide& s : slides) {
    SCOPED_TRACE(s.what);
    SetUp();
    for (auto [x, y] : s.walls) wall(x, y);
    enter();
    for (int k : s.keys) hold({k});
    expect_moves(s.dx, s.dy, 12);
    // The state follows the keys and not the distance covered, so it is walk even in the rows
    // where the wizard cannot move.
    EXPECT_EQ(player().state.real(), 1) << "still walking";
    TearDown();
  }
}

TEST_F(Movement, AnOverlapThereAtTheStartIsNeverPushedOut) {
  // The two diagonals also exercise the fallback to a single axis, which must be refused as well.
  const std::vector<int> key_sets[] = {{key_d}, {key_a},        {key_w},
                                       {key_s}, {key_w, key_d}, {key_s, key_a}};
  for (const auto& keys : key_sets) {
    SCOPED_TRACE(keys.front());
    SetUp();
    // The box covers x 488..511 and y 492..507, and a step is at most 4 pixels, so whichever way
    // it goes it still overlaps the wall. Going left, for instance, it would cover 484..507, and
    // the wall begins at 490.
    wall(490, 490);  // under the wizard
    enter();
    for (int k : keys) hold({k});
    steps(8);
    EXPECT_EQ(player().x, start_x);
    EXPECT_EQ(player().y, start_y);
    TearDown();
  }
}

TEST_F(Movement, AUnitThatComesToOverlapHoldsTheWizardUntilAStepTakesItClear) {
  enter();
  // Placed after entering, so the overlap arises in a running game. The move is judged by where it
  // would end: a step to the right gives x 492..515, still over the unit's 508.
  unit(520, 500, 1, 300);  // its box x 508..531 covers the wizard's right edge
  hold({key_w});
  steps(3);
  EXPECT_EQ(player().y, start_y) << "no step upward leaves the overlap";
  // Without the release W would stay down and the next try would be a diagonal.
  release({key_w});
  hold({key_d});
  steps(2);
  EXPECT_EQ(player().x, start_x) << "nor one to the right";
  release({key_d});
  hold({key_a});
  steps(1);
  EXPECT_EQ(player().x, start_x - 4) << "x 484..507 is clear of it";
}

struct Facing {
  const char* what;
  double dx, dy;  // pointer from the wizard
  int facing;     // 0 up, 1 down, 2 left, 3 right
};

TEST_F(Movement, TheWizardFacesThePointerWhateverWayItWalks) {
  // The sectors meet at 235 and 315 degrees, and the rows sit closely on either side: (-100, 142)
  // is about 234.8 and faces left, (-100, 143) about 235.03 and faces down; (100, 101) is about
  // 314.7 and faces down, (100, 99) about 315.3 and faces right.
  const Facing cases[] = {
      {"pointer on the wizard", 0, 0, 3},
      {"straight above", 0, -100, 0},
      {"straight below", 0, 100, 1},
      {"left", -100, 0, 2},
      {"about 230 degrees: still left", -64, 77, 2},
      {"just below 235: left", -100, 142, 2},
      {"just above 235: down", -100, 143, 1},
      {"just below 315: down", 100, 101, 1},
      {"just above 315: right", 100, 99, 3},
  };
  for (const Facing& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    enter();
    point_at(start_x + c.dx, start_y + c.dy);
    hold({key_d});  // walking right changes nothing
    steps(1);
    // The y difference is negated because y grows downward while 90 degrees points up; adding 360
    // and taking the remainder moves the result into 0..360. A pointer straight below gives -90
    // and so 270. The angle is measured from the starting place, although D moves the wizard by 4
    // in the same step.
    const double expected = std::fmod(std::atan2(-c.dy, c.dx) * 180 / M_PI + 360, 360);
    EXPECT_NEAR(player().direction(), expected, 1e-9);
    // Turning sets only the direction. The walk changes the position itself, so the built-in speed
    // stays 0.
    EXPECT_EQ(player().speed(), 0);
    EXPECT_EQ(player().facing.real(), c.facing) << "renewed by the draw";
    TearDown();
  }
}

}  // namespace
}  // namespace player_test
