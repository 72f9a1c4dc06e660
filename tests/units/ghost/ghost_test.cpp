// The ghost's attack cycle, its volley and its flight from enemies.
#include <cmath>

#include "engine/math/numbers.h"
#include "tests/units/monsters_fixture.h"

namespace monsters_test {
namespace {

using engine::sprite_id;

class GhostTest : public MonsterTest {};

// A team-1 ghost at (300, 500) and a team-0 probe at (900, 480): far enough
// that it does not flee in its first cycle, a little above the ghost's
// drift so the volley's aim d lies just above 0.
Ghost& ghost_and_probe(probe_unit::Unit*& target) {
  MonsterRoom room(1200, 1000);
  room.place<Ghost>(300, 500);
  room.enter();
  Ghost& ghost = only<Ghost>();
  set_team(ghost, 1);
  target = &probe(900, 480, 0);
  return ghost;
}

// The step in which alarm 2 starts the first attack cycle.
int run_until_appearing(const Ghost& ghost) {
  for (int k = 0; k < 30; ++k) {
    const int step = run_step();
    if (ghost.state == ghost.state_appear.value()) return step;
  }
  return 0;
}

TEST_F(GhostTest, FadesInFiresFadesOutAndHidesOnItsTimetable) {
  start_fixture_game(11, true);
  probe_unit::Unit* target = nullptr;
  const Ghost& ghost = ghost_and_probe(target);
  EXPECT_EQ(num(ghost.invisible), 0);  // hidden in state, but shown on the minimap
  const int p = run_until_appearing(ghost);
  ASSERT_GE(p, 11);
  ASSERT_LE(p, 20);
  for (int step = p; step <= p + 50; ++step) {
    SCOPED_TRACE(step - p);
    if (step > p) {
      clear_drawn();
      run_step();
    }
    const int k = step - p;
    if (k < 15) {
      EXPECT_EQ(num(ghost.state), num(ghost.state_appear));
      EXPECT_EQ(num(ghost.count), 14 - k);
      EXPECT_EQ(num(ghost.fade_alpha), 1 - (14 - k) / 15.0);
    } else if (k < 30) {
      EXPECT_EQ(num(ghost.state), num(ghost.state_vanish));
      EXPECT_EQ(num(ghost.count), 29 - k);
      EXPECT_EQ(num(ghost.fade_alpha), (29 - k) / 15.0);
    } else {
      EXPECT_EQ(num(ghost.state), num(ghost.state_hidden));
    }
    EXPECT_EQ(num(ghost.invisible), k < 30 ? 0 : 1);
    EXPECT_EQ(num(ghost.attack_ready), k < 50 ? 0 : 1);
    // Its body fades with it and is gone once hidden.
    if (step > p) {
      const std::vector<Drawn> body = drawn(sprite_id::spr_ghost_right);
      ASSERT_EQ(body.size(), k < 30 ? 1u : 0u);
      if (k < 30) {
        EXPECT_EQ(body[0].alpha, num(ghost.fade_alpha));
      }
    }
  }
  // Alarm 2 polls every 11 to 20 steps; a run in P + 50 still saw it unready.
  int next = 0;
  for (int step = p + 51; step <= p + 70 && !next; ++step)
    if (run_step() && ghost.state == ghost.state_appear.value()) next = step;
  EXPECT_GE(next, p + 51);
}

TEST_F(GhostTest, TheVolleyIsThreeBoltsAtTheTargetAndThirtyDegreesEitherSide) {
  enum class Aim { target_alive, target_lost };
  for (const Aim aim : {Aim::target_alive, Aim::target_lost}) {
    SCOPED_TRACE(aim == Aim::target_lost ? "lost" : "alive");
    start_fixture_game(5);
    probe_unit::Unit* target = nullptr;
    const Ghost& ghost = ghost_and_probe(target);
    const int p = run_until_appearing(ghost);
    ASSERT_GT(p, 0);
    test_support::run_steps(4);
    if (aim == Aim::target_lost) engine::instance_destroy(target);  // gone from P + 5 on
    test_support::run_steps(p + 14 - test_support::steps_run());
    ASSERT_TRUE(all_of<Bolt>().empty());
    const double gx = ghost.x, gy = ghost.y;
    const int made_from = engine::instance_create(0, 0, probe_unit::obj_probe_hitter) + 1;
    run_step();  // P + 15: the volley, in the alarm phase
    double d = ghost.direction();
    if (aim == Aim::target_alive) {
      d = engine::point_direction(gx, gy, target->x, target->y);
      ASSERT_LT(d, 30);  // so d - 30 is below 0
      target->x = 100;   // out of the bolts' way
      target->y = 100;
    }
    const std::vector<Bolt*> bolts = all_of<Bolt>();
    ASSERT_EQ(bolts.size(), 3u);
    const double turns[] = {0, 30, -30};
    for (int b = 0; b < 3; ++b) {
      SCOPED_TRACE(b);
      EXPECT_EQ(bolts[b]->id, made_from + b);
      EXPECT_EQ(bolts[b]->xstart, std::trunc(gx));
      EXPECT_EQ(bolts[b]->ystart, std::trunc(gy));
      EXPECT_EQ(num(bolts[b]->team), 1);
      EXPECT_EQ(bolts[b]->direction(), d + turns[b]);  // not taken into 0 .. 360
      EXPECT_EQ(bolts[b]->speed(), 6);
    }
    // Made in the alarm phase of N = P + 15, gone in that of N + 90.
    test_support::run_steps(89);
    for (int b = 0; b < 3; ++b) EXPECT_TRUE(engine::instance_exists(made_from + b));
    run_step();
    for (int b = 0; b < 3; ++b) EXPECT_FALSE(engine::instance_exists(made_from + b));
  }
}

TEST_F(GhostTest, FleesFromAnEnemyCloserThanTwoHundredPixels) {
  const struct {
    double distance;
    bool flees;
  } cases[] = {{199.9, true}, {200, false}, {50, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.distance);
    start_fixture_game(9);
    MonsterRoom room;
    room.place<Ghost>(300, 500);
    room.enter();
    Ghost& ghost = only<Ghost>();
    set_team(ghost, 1);
    probe_unit::Unit& enemy = probe(300 + c.distance, 500, 0);
    ghost.target = engine::variant(enemy.id);
    const int flee_step = run_step();
    if (!c.flees) {
      EXPECT_EQ(num(ghost.flee_count), 0);
      EXPECT_EQ(ghost.direction(), 0);  // still drifting right
      continue;
    }
    // Away from the enemy (at 0 degrees), turned by (-10, +10].
    EXPECT_GT(ghost.direction(), 170);
    EXPECT_LE(ghost.direction(), 190);
    EXPECT_EQ(num(ghost.flee_count), 14);
    // The enemy stays close; the next turn comes 15 steps later.
    enemy.x = ghost.x + 100;
    enemy.y = ghost.y;
    const double first = ghost.direction();
    while (run_step() < flee_step + 14) EXPECT_EQ(ghost.direction(), first);
    EXPECT_EQ(num(ghost.flee_count), 0);
    run_step();
    EXPECT_EQ(num(ghost.flee_count), 14);
    EXPECT_NE(ghost.direction(), first);
  }
}

}  // namespace
}  // namespace monsters_test
