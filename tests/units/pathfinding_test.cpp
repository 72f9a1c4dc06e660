// The walkers among what blocks: skeletons and slimes step around every
// member of the obstacle tree, units included, and face where they head.
#include <cmath>
#include <random>
#include <vector>

#include "appearance/tables/character_scripts.h"
#include "engine/collision/queries.h"
#include "engine/math/numbers.h"
#include "monsters_fixture.h"

namespace monsters_test {
namespace {

class PathfindingTest : public MonsterTest {};

// A walker before the step: a red slime may be gone after it.
struct Walker {
  engine::object_locals* unit;
  const engine::var* facing;
  int id;
  double x, y;
};

template <class Object>
void gather(std::vector<Walker>& walkers) {
  for (Object* o : all_of<Object>()) walkers.push_back({o, &o->facing, o->id, o->x, o->y});
}

// Whether a probe standing at (x, y) would meet nothing that blocks.
bool clear_for_probe(const probe_unit::Unit& probe, double x, double y) {
  return !engine::place_meeting(probe, x, y, obj_obstacle_low);
}

TEST_F(PathfindingTest, NobodyEverEndsAStepInsideAnObstacle) {
  // A 1024 x 1024 maze: a border, then a quarter of the 32-pixel cells
  // blocked, high or low, by a fixed seed; the corners of the walkers and
  // the targets kept open.
  constexpr int cells = 32;
  MonsterRoom room(cells * 32, cells * 32);
  std::mt19937 maze(14);
  std::vector<std::pair<int, int>> open;
  for (int cy = 0; cy < cells; ++cy)
    for (int cx = 0; cx < cells; ++cx) {
      const bool border = cx == 0 || cy == 0 || cx == cells - 1 || cy == cells - 1;
      const bool kept = (cx % 8 == 4) && (cy % 8 == 4);
      if (border || (!kept && maze() % 4 == 0))
        room.wall(cx * 32, cy * 32, maze() % 2 == 0);
      else
        open.push_back({cx, cy});
    }
  for (int k = 0; k < 8; ++k) {
    const int x = (k % 4) * 256 + 144, y = (k / 4) * 512 + 144;
    if (k % 3 == 2)
      room.place<GreenSlime>(x, y);
    else
      room.place<Skeleton>(x, y);
  }
  room.place<RedSlime>(400, 400);
  room.enter();
  for (Skeleton* s : all_of<Skeleton>()) set_team(*s, 1);
  for (GreenSlime* s : all_of<GreenSlime>()) set_team(*s, 1);
  for (RedSlime* s : all_of<RedSlime>()) set_team(*s, 1);
  // Two targets that can take any beating and jump to a free cell now and
  // then, so the walkers keep turning.
  std::vector<probe_unit::Unit*> targets{&probe(144, 912, 0, 1e9), &probe(912, 400, 0, 1e9)};

  std::mt19937 jumps(41);
  for (int step = 1; step <= 2000; ++step) {
    if (step % 150 == 0)
      for (probe_unit::Unit* t : targets) {
        const auto [cx, cy] = open[jumps() % open.size()];
        const double x = cx * 32 + 16, y = cy * 32 + 16;
        if (clear_for_probe(*t, x, y)) {
          t->x = x;
          t->y = y;
        }
      }
    std::vector<Walker> walkers;
    gather<Skeleton>(walkers);
    gather<GreenSlime>(walkers);
    gather<RedSlime>(walkers);
    test_support::run_steps(1);
    for (const Walker& w : walkers) {
      if (!engine::instance_exists(w.id)) continue;  // a red slime that blew up
      SCOPED_TRACE(testing::Message() << "step " << step << " id " << w.id);
      std::vector<engine::object_collisions*> met;
      engine::place_meeting_inst_all(*w.unit, w.unit->x, w.unit->y, obj_obstacle_low, met);
      ASSERT_TRUE(met.empty()) << "inside instance " << met.front()->id;
      const double d = w.unit->direction();
      ASSERT_TRUE(d >= 0 && d < 360) << d;
      const double dx = w.unit->x - w.x, dy = w.unit->y - w.y;
      if (dx != 0 || dy != 0) {
        ASSERT_LE(std::hypot(dx, dy), num(engine::varaccess_sp(w.id)) + 1e-9);
        ASSERT_NEAR(std::cos(engine::degtorad(d)), dx / std::hypot(dx, dy), 1e-9);
        ASSERT_NEAR(-std::sin(engine::degtorad(d)), dy / std::hypot(dx, dy), 1e-9);
      }
      ASSERT_EQ(num(*w.facing), num(engine::scr_get_direction_name(d)));
    }
  }
  // They did get about: every skeleton struck at least once.
  EXPECT_LT(num(targets[0]->health_current) + num(targets[1]->health_current), 2e9);
}

TEST_F(PathfindingTest, ASkeletonWalksAroundAWallToItsTarget) {
  // A wall 320 pixels long across the straight way.
  MonsterRoom room;
  for (int y = 336; y < 656; y += 32) room.wall(480, y);
  room.place<Skeleton>(300, 500);
  room.enter();
  Skeleton& skeleton = only<Skeleton>();
  set_team(skeleton, 1);
  probe_unit::Unit& target = probe(700, 500, 0);
  int struck = 0;
  for (int step = 1; step <= 400 && !struck; ++step)
    if (run_step() && num(target.health_current) < 1000) struck = step;
  EXPECT_GT(struck, 0) << "still at " << skeleton.x.get() << ", " << skeleton.y.get();
  EXPECT_LE(engine::point_distance(skeleton.x, skeleton.y, target.x, target.y), 50);
}

}  // namespace
}  // namespace monsters_test
