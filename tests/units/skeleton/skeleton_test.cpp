// The skeleton's slash cycle, its walk around what blocks, and the training
// spawner.
#include <cmath>

#include "tests/units/monsters_fixture.h"
#include "units/model/damage.h"

namespace monsters_test {
namespace {

class SkeletonTest : public MonsterTest {};

// A team-1 skeleton penned at (200, 200), a team-0 probe `gap` pixels to its
// right.
struct PennedSkeleton {
  Skeleton* skeleton = nullptr;
  probe_unit::Unit* probe = nullptr;
};

PennedSkeleton penned_skeleton(double gap) {
  MonsterRoom room;
  room.place<Skeleton>(200, 200).pen(200, 200);
  room.enter();
  PennedSkeleton p;
  p.skeleton = &only<Skeleton>();
  set_team(*p.skeleton, 1);
  p.probe = &probe(200 + gap, 200, 0);
  return p;
}

// The step in which the first slash starts, 0 if none within `limit` steps.
int run_until_slash(const PennedSkeleton& p, int limit) {
  for (int k = 0; k < limit; ++k) {
    const int step = run_step();
    if (p.skeleton->slash_ani == engine::variant(1)) return step;
  }
  return 0;
}

TEST_F(SkeletonTest, SlashesWithinFiftyPixelsOnItsTimeline) {
  const struct {
    double gap;
    bool slashes;
  } cases[] = {{50, true}, {50.01, false}, {30, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gap);
    start_fixture_game(7);
    const PennedSkeleton p = penned_skeleton(c.gap);
    const int start = run_until_slash(p, 40);
    EXPECT_EQ(p.skeleton->x.get(), 200);  // held where it stands
    if (!c.slashes) {
      EXPECT_EQ(start, 0);
      EXPECT_EQ(num(p.probe->health_current), 1000);
      continue;
    }
    // The first retarget comes in alarm phase 11 to 20; the slash starts in
    // the step of that same step.
    EXPECT_GE(start, 11);
    EXPECT_LE(start, 20);
    const Skeleton& s = *p.skeleton;
    for (int step = start + 1; step <= start + 41; ++step) {
      SCOPED_TRACE(step - start);
      run_step();
      const double health = step < start + 13 ? 1000 : 970;
      EXPECT_EQ(num(p.probe->health_current), health);
      const bool slashing = step < start + 27 || step == start + 41;
      EXPECT_EQ(num(s.state), num(slashing ? s.state_slash : s.state_walk));
      EXPECT_EQ(num(s.slash_ani), slashing ? 1 : 0);
    }
    // Ready again in the alarm phase of S + 41 and started again in its step.
    EXPECT_EQ(s.alarm[4], 12);
    EXPECT_EQ(s.alarm[6], 40);
  }
}

TEST_F(SkeletonTest, ASlashMissesATargetThatLeftOrDied) {
  enum class Fate { steps_away, dies };
  for (const Fate fate : {Fate::steps_away, Fate::dies}) {
    SCOPED_TRACE(fate == Fate::dies ? "dies" : "steps away");
    start_fixture_game(3);
    const PennedSkeleton p = penned_skeleton(50);
    const Skeleton& s = *p.skeleton;
    const int start = run_until_slash(p, 40);
    ASSERT_GT(start, 0);
    const int probe_id = p.probe->id;
    if (fate == Fate::steps_away) {
      test_support::run_steps(4);
      p.probe->x = 260;  // 60 pixels off from step S + 5 on
    } else {
      test_support::run_steps(2);
      engine::instance_destroy(p.probe);  // gone from step S + 3 on
    }
    test_support::run_steps(start + 10 - test_support::steps_run());
    if (fate == Fate::dies) {
      // Still in its pose, standing; the dead id stays until the next retarget.
      EXPECT_EQ(num(s.walking), 0);
      EXPECT_EQ(num(s.target), probe_id);
    }
    test_support::run_steps(3);  // through S + 13: the blow misses
    if (fate == Fate::steps_away) {
      EXPECT_EQ(num(p.probe->health_current), 1000);
    }
    EXPECT_EQ(num(s.state), num(s.state_slash));
    test_support::run_steps(14);  // through S + 27: the pose is over
    EXPECT_EQ(num(s.state), num(fate == Fate::dies ? s.state_stand : s.state_walk));
    EXPECT_EQ(num(s.slash_ani), 0);
    test_support::run_steps(13);  // through S + 40
    EXPECT_EQ(num(s.slash_ready), 0);
    run_step();  // S + 41: ready, and nobody within reach
    EXPECT_EQ(num(s.slash_ready), 1);
    EXPECT_EQ(num(s.slash_ani), 0);
  }
}

TEST_F(SkeletonTest, TheTrainingSpawnerKeepsOneSkeletonAlive) {
  MonsterRoom room;
  room.place<Spawner>(896, 640);
  room.enter();
  EXPECT_TRUE(all_of<Skeleton>().empty());
  run_step();
  Skeleton& first = only<Skeleton>();
  EXPECT_EQ(first.id, 270480);  // the first instance made in play
  EXPECT_EQ(first.x.get(), 896);
  EXPECT_EQ(first.y.get(), 640);
  EXPECT_EQ(num(first.team), 1);
  EXPECT_EQ(num(first.health_current), 300);
  EXPECT_EQ(num(first.state), num(first.state_stand));  // its own step ran, with no target
  const int first_id = first.id;
  test_support::run_steps(5);
  EXPECT_EQ(all_of<Skeleton>().size(), 1u);

  // Killed in the collision phase of step k: no skeleton after step k, a
  // new one after step k + 1.
  probe_unit::Hitter& hitter = probe_unit::spawn_hitter(896, 640);
  const int k = test_support::steps_run() + 1;
  probe_unit::on_hit([&](probe_unit::Hitter&) {
    if (test_support::steps_run() + 1 == k) engine::scr_deal_damage(-2, 1000);
  });
  run_step();
  EXPECT_TRUE(all_of<Skeleton>().empty());
  run_step();
  Skeleton& next = only<Skeleton>();
  EXPECT_GT(next.id, first_id);
  EXPECT_GT(next.id, hitter.id);
  EXPECT_EQ(next.x.get(), 896);
  EXPECT_EQ(next.y.get(), 640);
  EXPECT_EQ(num(next.health_current), 300);
  EXPECT_EQ(num(next.team), 1);
}

}  // namespace
}  // namespace monsters_test
