// The bolts and the slime shot: whom they hit, where they stop, how long
// they live, and the homing bolt's aim.
#include "engine/draw/draw.h"
#include "engine/math/numbers.h"
#include "tests/units/monsters_fixture.h"

namespace monsters_test {
namespace {

class MissileTest : public MonsterTest {};

// A missile of team 1 made at (300, 300) flying right, as shooters make them.
int shoot(int object, double direction = 0, int x = 300, int y = 300) {
  const int id = engine::instance_create(x, y, object);
  engine::varaccess_team(id) = engine::variant(1);
  engine::glaccess(id).set_direction(direction);
  return id;
}

TEST_F(MissileTest, HitsEveryTouchingUnitOfTheOtherSideOnceAndIsGone) {
  const struct {
    int object;
    double damage;
  } missiles[] = {{Bolt::object, 30}, {Shot::object, 20}, {SeekingBolt::object, 90}};
  // Sides of the two units touching the missile when it is made.
  const struct {
    int first, second;
    bool spent;
  } scenes[] = {{0, 0, true}, {1, 1, false}, {1, 0, true}};
  for (const auto& m : missiles)
    for (const auto& scene : scenes) {
      SCOPED_TRACE(testing::Message() << m.object << " sides " << scene.first << scene.second);
      start_fixture_game(1);
      MonsterRoom().enter();
      probe_unit::Unit& a = probe(310, 300, scene.first);
      probe_unit::Unit& b = probe(296, 304, scene.second);
      const int missile = shoot(m.object);
      run_step();
      EXPECT_EQ(num(a.health_current), scene.first == 1 ? 1000 : 1000 - m.damage);
      EXPECT_EQ(num(b.health_current), scene.second == 1 ? 1000 : 1000 - m.damage);
      EXPECT_EQ(engine::instance_exists(missile), !scene.spent);
    }
}

TEST_F(MissileTest, ASlimeShotEndsAtHighSceneryAndFliesOverLowScenery) {
  const struct {
    bool high, enemy_by_it;
    bool stopped;
  } cases[] = {{true, false, true}, {false, false, false}, {true, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "high " << c.high << " enemy " << c.enemy_by_it);
    start_fixture_game(1);
    MonsterRoom room;
    room.wall(330, 284, c.high);
    room.enter();
    probe_unit::Unit* enemy = c.enemy_by_it ? &probe(320, 300, 0) : nullptr;
    const int shot = shoot(Shot::object);
    test_support::run_steps(10);  // 60 pixels on: past the block
    EXPECT_EQ(engine::instance_exists(shot), !c.stopped);
    // The dispatch meets units first: a unit by the rock is still hit.
    if (enemy) {
      EXPECT_EQ(num(enemy->health_current), 980);
    }
  }
}

TEST_F(MissileTest, LivesOutItsLifetime) {
  const struct {
    int object;
    int last_step;  // made before step 1, as in a step phase
  } cases[] = {{Bolt::object, 90}, {Shot::object, 90}, {SeekingBolt::object, 180}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.object);
    start_fixture_game(1);
    MonsterRoom(3000, 1000).enter();
    const int missile = shoot(c.object, 0, 100, 500);
    test_support::run_steps(c.last_step);
    EXPECT_TRUE(engine::instance_exists(missile));
    EXPECT_EQ(engine::glaccess(missile).depth(), -500);
    run_step();
    EXPECT_FALSE(engine::instance_exists(missile));
  }
}

TEST_F(MissileTest, TheSeekingBoltReAimsNearItsTargetEveryElevenSteps) {
  MonsterRoom(2000, 1000).enter();
  probe_unit::Unit& target = probe(1500, 700, 0);
  const int id = shoot(SeekingBolt::object, 90, 100, 500);
  SeekingBolt& bolt = *engine::instance_as<SeekingBolt>(id);
  run_step();
  EXPECT_EQ(bolt.direction(), 90);  // as its shooter aimed it
  EXPECT_EQ(num(bolt.target), -1);
  int aims = 0;
  for (int step = 2; step <= 60; ++step) {
    const double x = bolt.x, y = bolt.y, before = bolt.direction();
    run_step();
    const bool aim_step = (step - 2) % 11 == 0;
    if (!aim_step) {
      EXPECT_EQ(bolt.direction(), before) << step;
      continue;
    }
    ++aims;
    EXPECT_EQ(num(bolt.target), target.id);
    const double d = engine::point_direction(x, y, target.x, target.y);
    EXPECT_GT(bolt.direction(), d - 15) << step;
    EXPECT_LE(bolt.direction(), d + 15) << step;
  }
  EXPECT_EQ(aims, 6);
}

TEST_F(MissileTest, BoltsGlowAlongTheirFlightTwentyPixelsUp) {
  start_fixture_game(1, true);
  MonsterRoom().enter();
  const Bolt& bolt = *engine::instance_as<Bolt>(shoot(Bolt::object, 45));
  clear_drawn();
  run_step();
  const std::vector<Drawn> glow = drawn(engine::sprite_id::spr_bolt);
  ASSERT_EQ(glow.size(), 1u);
  EXPECT_EQ(glow[0].colour, 0x008000u);
  EXPECT_NEAR(glow[0].centre_x, bolt.x, 1e-9);
  EXPECT_NEAR(glow[0].centre_y, bolt.y - 20, 1e-9);
  EXPECT_EQ(blend_modes(), std::vector<int>{1});  // additive
  EXPECT_EQ(engine::draw_get_blend_mode(), 0);    // and back to normal
}

}  // namespace
}  // namespace monsters_test
