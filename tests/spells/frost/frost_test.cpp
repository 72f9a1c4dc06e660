// The frost turret and its missile: the launch steps and aim, the homing
// pull and its speed cap, the lifetime, and the slowing a hit leaves, also
// on units that keep no frost count.
#include <cmath>
#include <map>
#include <set>

#include "engine/math/numbers.h"
#include "engine/room/room.h"
#include "runtime/objects/obj_burning_cup.h"
#include "runtime/objects/obj_seeking_frost_spell.h"
#include "runtime/objects/obj_slime_circle_green.h"
#include "runtime/objects/obj_symbol_1.h"
#include "tests/support/summoners_fixture.h"

namespace summoners_test {
namespace {

using Turret = engine::OBJ_obj_symbol_1;
using Missile = engine::OBJ_obj_seeking_frost_spell;
using engine::variant;

// A missile as it was at the end of the step that made it.
struct Launch {
  double team, xstart, x, speed, direction, gravity_direction, max_speed;
};

class Frost : public SummonersTest {
 protected:
  // The missiles that appeared in each step, watched up to `until`.
  std::map<int, std::vector<Launch>> watch_launches(int until) {
    std::map<int, std::vector<Launch>> launched;
    while (now() < until) {
      steps(1);
      for (const Missile* m : all_of<Missile>())
        if (seen_.insert(m->id).second)
          launched[now()].push_back({m->team.real(), m->xstart, m->x, m->speed(), m->direction(),
                                     m->gravity_direction, m->max_speed.real()});
    }
    return launched;
  }
  // A missile of `team` made on the spot, still.
  Missile& missile(double x, double y, int team) {
    Missile& m = the<Missile>(
        engine::instance_create(engine::to_int(x), engine::to_int(y), Missile::object));
    m.team = variant(team);
    return m;
  }

 private:
  std::set<int> seen_;
};

TEST_F(Frost, ATurretLaunchesEvery124StepsStraightAtItsTarget) {
  const int turret = place(Turret::object, 1000, 1000);
  enter();
  set_team(turret, 1);
  const probe_unit::Unit& enemy = unit(1300, 1100, 0, 1e6);
  const double aim = engine::point_direction(1000, 1000, enemy.x, enemy.y);

  const auto launched = watch_launches(300);
  ASSERT_EQ(launched.size(), 3u);
  int expected_step[] = {31, 155, 279}, k = 0;
  for (const auto& [step, missiles] : launched) {
    SCOPED_TRACE(step);
    EXPECT_EQ(step, expected_step[k++]);
    ASSERT_EQ(missiles.size(), 1u);
    const Launch& m = missiles.front();
    EXPECT_EQ(m.team, 1);
    EXPECT_EQ(m.gravity_direction, aim);
    EXPECT_NEAR(m.direction, aim, 1e-9);
    // Launched at its own cap of 6; the motion of that step added the
    // first 0.2 of pull along the same line.
    EXPECT_EQ(m.max_speed, 6);
    EXPECT_NEAR(m.speed, 6.2, 1e-6);  // the motion takes the speed in single precision
    EXPECT_NEAR(m.x, 1000 + 6.2 * engine::dcos(aim), 1e-9);
  }
}

TEST_F(Frost, TheTurretsOfChapterOneAreaFiveAimAtTheWizard) {
  enter();
  engine::room_by_id(15)->gotome();  // rm_chp1_5, the wizard at (1152, 1568)
  const auto launched = watch_launches(31);
  ASSERT_EQ(launched.size(), 1u);
  const auto& missiles = launched.at(31);
  ASSERT_EQ(missiles.size(), 2u);
  EXPECT_EQ(missiles[0].xstart, 736);
  EXPECT_EQ(missiles[0].gravity_direction, 297.4744316262771);
  EXPECT_EQ(missiles[1].xstart, 1312);
  EXPECT_EQ(missiles[1].gravity_direction, 258.23171106797935);
}

TEST_F(Frost, AHitHalvesTheSpeedFactorAndKeepsTheLongerSlowing) {
  const int turret = place(Turret::object, 200, 200);
  const int cup = place(engine::OBJ_obj_burning_cup::object, 400, 200);
  const int pool = place(engine::OBJ_obj_slime_circle_green::object, 600, 200);
  enter();
  for (int id : {turret, cup, pool}) set_team(id, 1);
  const struct {
    const char* name;
    int unit;
    variant count_before;
    double count_after;  // in the unit, or in the shared dummy without a count
    bool keeps_a_count;
  } cases[] = {
      {"never slowed", unit(200, 600, 1).id, variant(), 50, true},
      {"70 steps left", unit(400, 600, 1).id, variant(70), 70, true},
      {"10 steps left", unit(600, 600, 1).id, variant(10), 50, true},
      {"frost turret", turret, variant(), 50, false},
      {"burning cup", cup, variant(), 50, false},
      {"slime circle", pool, variant(), 50, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.keeps_a_count) engine::varaccess_sp_cold_count(c.unit) = c.count_before;
    engine::dummy_0() = variant(0);
    const double health = engine::varaccess_health_current(c.unit).real();
    const engine::object_locals& target = engine::glaccess(c.unit);
    const int id = missile(target.x, target.y, 0).id;
    steps(1);
    EXPECT_FALSE(engine::instance_exists(id));
    EXPECT_EQ(engine::varaccess_health_current(c.unit).real(), health - 30);
    EXPECT_EQ(engine::varaccess_sp_cold_mod(c.unit).real(), 0.5);
    const engine::var& count =
        c.keeps_a_count ? engine::varaccess_sp_cold_count(c.unit) : engine::dummy_0();
    EXPECT_EQ(count.real(), c.count_after);
  }
}

TEST_F(Frost, AMissileBendsTowardItsTargetWithoutPassingSix) {
  enter();
  const probe_unit::Unit& enemy = unit(900, 650, 1, 1000);
  unit(300, 300, 0);  // its own side is passed over
  Missile& m = missile(500, 500, 0);
  m.set_speed(6);
  const int id = m.id;
  steps(1);
  EXPECT_EQ(m.gravity_direction, 270);  // no target before the second alarm phase
  steps(1);
  EXPECT_NEAR(m.gravity_direction, engine::point_direction(m.xprevious, m.yprevious, 900, 650),
              1e-9);
  while (engine::instance_exists(id)) {
    EXPECT_LE(m.speed(), 6.2 + 1e-9) << now();
    ASSERT_LT(now(), 180);
    steps(1);
  }
  EXPECT_EQ(enemy.health_current.real(), 970);
  EXPECT_EQ(enemy.sp_cold_mod.real(), 0.5);
}

TEST_F(Frost, AMissileWithNothingToFindFliesOnFor180Steps) {
  enter();
  unit(300, 300, 0);
  Missile& m = missile(500, 500, 0);
  m.set_speed(6);
  const int id = m.id;
  steps(180);
  EXPECT_TRUE(engine::instance_exists(id));
  EXPECT_EQ(m.target.real(), -1);
  steps(1);
  EXPECT_FALSE(engine::instance_exists(id));
}

}  // namespace
}  // namespace summoners_test
