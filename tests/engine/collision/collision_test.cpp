// Box queries on the spatial index.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "engine/collision/boxes.h"
#include "engine/collision/queries.h"
#include "engine/motion/motion.h"
#include "probe.h"
#include "tests/support/runtime_harness.h"

using engine::object_locals;

namespace {

constexpr int box10 = 20;        // 10 x 10, origin (0, 0), box 0..9
// Relative to the instance this box spans x - 8 to x + 7 and y - 5 to y + 4.
constexpr int box_centred = 21;  // 20 x 10, origin (10, 5), box 2..17 x 0..9

// The instance is created at (0, 0) and then moved by writing its fields directly, so the queries
// have to notice plain writes to x, y and mask_index.
object_locals& make(int object, double x, double y, int mask = box10) {
  auto* made = static_cast<object_locals*>(
      test_support::instance_by_id(engine::instance_create(0, 0, object)));
  made->x = x;
  made->y = y;
  made->mask_index = mask;
  return *made;
}

// Call this first in every test: the boxes of instances that make creates come from these two
// sprites.
void fixture() {
  probe::reset();
  test_support::add_sprite(box10, 10, 10, 0, 0, 0, 0, 9, 9);
  test_support::add_sprite(box_centred, 20, 10, 10, 5, 2, 0, 17, 9);
  test_support::FixtureRoom(0, 1000, 1000).enter();
}

// The answers fit boxes that are ten units wide. At 90 the mover ends where the wall's 100 begins
// and misses; at 90.5 it reaches 100.5 and meets. On the other side 109.99 still meets, while 110
// does not.
TEST(Collision, InclusiveBoxesMeetOnTouchingEdgesAndCorners) {
  fixture();
  object_locals& mover = make(probe::obj_probe, 0, 0);
  make(probe::obj_probe_wall, 100, 100);  // covers 100..109
  struct Case {
    double x, y;
    bool meets;
  } cases[] = {
      {100, 100, true},  {91, 100, true},     {90, 100, false},     {109, 109, true},
      {110, 100, false}, {91, 91, true},      {90.5, 91, true},     {90, 90, false},
      {109.5, 95, true}, {109.5, 90.5, true}, {110.01, 100, false}, {109.99, 100, true},
      {90.5, 100, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(engine::place_meeting(mover, c.x, c.y, probe::obj_probe_wall), c.meets)
        << c.x << ", " << c.y;
}

TEST(Collision, OriginsAndMasksShapeTheBox) {
  fixture();
  object_locals& a = make(probe::obj_probe, 50, 50, box_centred);  // 42..57 x 45..54
  engine::Box box;
  ASSERT_TRUE(engine::box_now(a, box));
  EXPECT_EQ(box.left, 42);
  EXPECT_EQ(box.right, 57);
  EXPECT_EQ(box.top, 45);
  EXPECT_EQ(box.bottom, 54);
  a.mask_index = -1;
  // The left side goes from 42 to 50 because this sprite has a zero origin, which shows that the
  // box really changed its source.
  a.sprite_index = box10;  // no mask: the sprite's box
  ASSERT_TRUE(engine::box_now(a, box));
  EXPECT_EQ(box.left, 50);
  a.sprite_index = -1;
  EXPECT_FALSE(engine::box_now(a, box));  // neither: no box, meets nothing
  make(probe::obj_probe_wall, 50, 50);
  EXPECT_FALSE(engine::place_meeting(a, 50, 50, probe::obj_probe_wall));
}

// A designator may be an object, which also covers its descendants, or the id of one instance. The
// wall finds the block when asking for walls, but the block asking for blocks finds only itself,
// and that does not count.
TEST(Collision, NeverSelfAndDescendantsCount) {
  fixture();
  object_locals& wall = make(probe::obj_probe_wall, 0, 0);
  EXPECT_FALSE(engine::place_meeting(wall, 0, 0, probe::obj_probe_wall));
  object_locals& block = make(probe::obj_probe_block, 5, 5);
  EXPECT_TRUE(engine::place_meeting(wall, 0, 0, probe::obj_probe_wall));  // the block is a wall
  EXPECT_FALSE(engine::place_meeting(block, 5, 5, probe::obj_probe_block));
  EXPECT_TRUE(engine::place_meeting(block, 5, 5, wall.id));
  EXPECT_TRUE(engine::place_meeting(block, 5, 5, -3));
  EXPECT_FALSE(engine::place_meeting(block, 5, 5, 150));
  // The wall covers 0..9 and the block 5..14 both ways, so (3, 3) is in the wall alone, (12, 12)
  // in the block alone and (20, 20) in neither, which gives null.
  EXPECT_EQ(engine::instance_position(3, 3, probe::obj_probe_wall), &wall);
  EXPECT_EQ(engine::instance_position(12, 12, probe::obj_probe_wall), &block);
  EXPECT_EQ(engine::instance_position(20, 20, probe::obj_probe_wall), nullptr);
}

// The expected order is that of creation, with the block between two walls, so results grouped by
// object or sorted by position would fail. The wall at 420 lies outside the queried 400..409 and
// must be left out.
TEST(Collision, ListOfMeetingInstancesFollowsListOrder) {
  fixture();
  object_locals& mover = make(probe::obj_probe, 0, 0);
  object_locals& w1 = make(probe::obj_probe_wall, 400, 400);
  object_locals& b = make(probe::obj_probe_block, 405, 395);
  object_locals& w2 = make(probe::obj_probe_wall, 395, 405);
  make(probe::obj_probe_wall, 420, 420);
  std::vector<engine::object_collisions*> found;
  engine::place_meeting_inst_all(mover, 400, 400, probe::obj_probe_wall, found);
  EXPECT_EQ(found, (std::vector<engine::object_collisions*>{&w1, &b, &w2}));
  EXPECT_EQ(engine::place_meeting_inst(mover, 400, 400, probe::obj_probe_wall), &w1);
}

// The index must give what a scan of every instance gives, as things move,
// change masks and die.
TEST(Collision, IndexAgreesWithAFullScanWhileInstancesMove) {
  fixture();
  // The fixed seed repeats the same sequence on each run, so a failing round can be reproduced.
  std::mt19937 random(7);
  // Reaches 50 beyond the 1000 x 1000 room on each side, so instances and queries outside it are
  // covered too.
  std::uniform_real_distribution<double> coordinate(-50, 1050);
  std::vector<object_locals*> all;
  for (int k = 0; k < 300; ++k) {
    const int object = k % 3 == 0 ? probe::obj_probe_block : probe::obj_probe_wall;
    all.push_back(
        &make(object, coordinate(random), coordinate(random), k % 2 ? box10 : box_centred));
  }
  // Kept out of all, since a query must not return the mover itself.
  object_locals& mover = make(probe::obj_probe, 0, 0);
  for (int round = 0; round < 200; ++round) {
    object_locals& moved = *all[random() % all.size()];
    // Destroyed instances keep their entry in all; this check stops them from being changed or
    // destroyed again, and the scan below skips them by the same flag.
    if (moved.in_lists) {
      switch (random() % 4) {
        case 0: moved.x += 37; break;
        case 1: moved.y = coordinate(random); break;
        case 2: moved.mask_index = moved.mask_index == box10 ? box_centred : box10; break;
        case 3: engine::instance_destroy(&moved); break;
      }
    }
    const double qx = coordinate(random), qy = coordinate(random);
    // Walls include the blocks, so the first pass can match all 300 instances and the second only
    // the 100 blocks.
    for (int designator : {probe::obj_probe_wall, probe::obj_probe_block}) {
      std::vector<engine::object_collisions*> expected, found;
      engine::Box query;
      ASSERT_TRUE(engine::box_at(mover, qx, qy, query));
      // The scan walks all in creation order, and comparing the vectors therefore checks the order
      // of the results as well as their content.
      for (object_locals* other : all) {
        engine::Box box;
        if (other->in_lists && engine::designator_names(designator, *other) &&
            engine::box_now(*other, box) && engine::boxes_meet(query, box))
          expected.push_back(other);
      }
      engine::place_meeting_inst_all(mover, qx, qy, designator, found);
      ASSERT_EQ(found, expected) << "round " << round;
      ASSERT_EQ(engine::place_meeting(mover, qx, qy, designator), !expected.empty());
    }
  }
}

}  // namespace

namespace {

TEST(Collision, OddValuesNeverCrashAndMeetNothing) {
  fixture();
  const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
  object_locals& odd = make(probe::obj_probe_quiet, nan, 5);
  object_locals& far = make(probe::obj_probe_wall, 1e300, -1e300);
  // An ordinary wall at the origin gives the NaN queries a real candidate that they must not
  // match.
  make(probe::obj_probe_wall, 0, 0);
  odd.set_depth(nan);
  odd.alarm[3] = nan;  // counts as 0
  odd.set_direction(inf);
  EXPECT_FALSE(engine::place_meeting(odd, odd.x, odd.y, probe::obj_probe_wall));
  EXPECT_FALSE(engine::place_meeting(far, 0, 0, probe::obj_probe_quiet));
  // No result is checked for these two calls; they only have to return when given NaN and infinite
  // targets.
  engine::mp_potential_step_object(odd, nan, inf, 3, probe::obj_probe_wall, false);
  engine::mp_linear_step_object(far, nan, 0, 3, probe::obj_probe_wall, false);
  // The NaN alarm has to fire during these steps, since the check below expects it to be off again
  // at -1.
  test_support::run_steps(3);
  EXPECT_EQ(odd.depth_layer(), 0);
  EXPECT_EQ(odd.alarm[3], -1);  // ran once, then off
}

}  // namespace
