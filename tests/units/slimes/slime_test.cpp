// The green slime's shots and the red slime's blast.
#include <algorithm>
#include <cmath>

#include "tests/units/monsters_fixture.h"
#include "units/model/damage.h"

namespace monsters_test {
namespace {

using engine::sprite_id;

class SlimeTest : public MonsterTest {};

// The shots made so far, by id.
std::vector<int> shot_ids(std::vector<int> known) {
  for (Shot* s : all_of<Shot>())
    if (std::find(known.begin(), known.end(), s->id) == known.end()) known.push_back(s->id);
  return known;
}

TEST_F(SlimeTest, AGreenSlimeShootsWithinFourHundredPixelsEveryFortyOneSteps) {
  const struct {
    double gap;
    bool shoots;
  } cases[] = {{400, true}, {400.5, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gap);
    start_fixture_game(21);
    // Held in a pen of low blocks, which shots fly over.
    MonsterRoom room;
    room.place<GreenSlime>(200, 200).pen(200, 200, false);
    room.enter();
    GreenSlime& slime = only<GreenSlime>();
    set_team(slime, 1);
    probe_unit::Unit& target = probe(200 + c.gap, 200, 0);
    std::vector<int> shots;
    int first = 0, second = 0;
    for (int k = 0; k < 100 && !second; ++k) {
      const int step = run_step();
      shots = shot_ids(shots);
      if (shots.size() == 1 && !first) first = step;
      if (shots.size() == 2) second = step;
      EXPECT_EQ(num(slime.health_current), 150);  // healing never passes the maximum
    }
    EXPECT_EQ(slime.x.get(), 200);
    if (!c.shoots) {
      EXPECT_TRUE(shots.empty());
      continue;
    }
    EXPECT_GE(first, 11);  // from its first retarget on
    EXPECT_LE(first, 20);
    EXPECT_EQ(second, first + 41);
    Shot& shot = *engine::instance_as<Shot>(shots[1]);
    EXPECT_EQ(num(shot.team), 1);
    EXPECT_EQ(shot.direction(), 0);
    EXPECT_EQ(shot.speed(), 6);
    EXPECT_EQ(shot.xstart, 200);
    // The target steps out of range and the shots fly on until their time
    // is up: made in the step phase of N, gone in the alarm phase of N + 91.
    target.y = 800;
    test_support::run_steps(90);
    EXPECT_TRUE(engine::instance_exists(shots[1]));
    run_step();
    EXPECT_FALSE(engine::instance_exists(shots[1]));
    EXPECT_EQ(shot_ids(shots).size(), 2u);
  }
}

TEST_F(SlimeTest, ARedSlimeBlowsUpWithinFiftyPixelsOfItsTarget) {
  const struct {
    double gap;
    bool blows_up;
  } cases[] = {{50, true}, {50.01, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gap);
    start_fixture_game(23);
    MonsterRoom room;
    room.place<RedSlime>(200, 200).pen(200, 200, true, 1);
    room.enter();
    RedSlime& slime = only<RedSlime>();
    set_team(slime, 1);
    slime.x = 200.75;
    slime.y = 200.5;
    slime.target_x = engine::variant(200.75);  // it stays there until its first retarget
    slime.target_y = engine::variant(200.5);
    const int slime_id = slime.id;
    probe(200.75 + c.gap, 200.5, 0);
    test_support::run_steps(25);
    EXPECT_EQ(engine::instance_exists(slime_id), !c.blows_up);
    if (!c.blows_up) {
      EXPECT_EQ(slime.x.get(), 200.75);  // held
      EXPECT_TRUE(all_of<Explosion>().empty());
      continue;
    }
    // The blast stands where the slime stood, its fractions dropped.
    std::vector<ExplosionEffect*> effects = all_of<ExplosionEffect>();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->x.get(), 200);
    EXPECT_EQ(effects[0]->y.get(), 200);
  }
}

TEST_F(SlimeTest, ADeadSummonedSlimeGivesItsSlotBack) {
  for (const int object : {GreenSlime::object, RedSlime::object}) {
    SCOPED_TRACE(object);
    start_fixture_game(2);
    MonsterRoom().enter();
    probe_unit::Unit& summoner = probe(100, 100, 0);
    summoner.monsters_current = engine::variant(3);
    const int slime = engine::instance_create(500, 500, object);
    engine::varaccess_team(slime) = engine::variant(0);
    engine::varaccess_master(slime) = engine::variant(summoner.id);
    run_step();
    engine::scr_deal_damage(slime, 1000);
    EXPECT_FALSE(engine::instance_exists(slime));
    EXPECT_EQ(num(summoner.monsters_current), 2);
  }
}

TEST_F(SlimeTest, ASlimeKeepsItsFrameWhenItTurnsAndARedOneIsTintedRed) {
  start_fixture_game(4, true);
  MonsterRoom room;
  room.place<GreenSlime>(300, 300).pen(300, 300).place<RedSlime>(600, 300).pen(600, 300);
  room.enter();
  GreenSlime& green = only<GreenSlime>();
  RedSlime& red = only<RedSlime>();
  set_team(green, 1);
  set_team(red, 1);
  test_support::run_steps(30);  // 30 steps at a quarter of 0.27 a step: frame 2
  green.set_direction(100);     // up
  red.set_direction(200);       // left
  clear_drawn();
  run_step();
  const std::vector<Drawn> up = drawn(sprite_id::spr_slime_up);
  const std::vector<Drawn> left = drawn(sprite_id::spr_slime_left);
  ASSERT_EQ(up.size(), 1u);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(up[0].frame, 2);
  EXPECT_EQ(left[0].frame, 2);
  EXPECT_EQ(up[0].colour, 0xFFFFFFu);
  EXPECT_EQ(left[0].colour, 255u);
  EXPECT_EQ(green.sprite_index.get(), static_cast<int>(sprite_id::spr_slime_up));
  // Off the view nothing is drawn and the facing stays.
  green.x = -100;
  green.set_direction(0);
  clear_drawn();
  run_step();
  EXPECT_TRUE(drawn(sprite_id::spr_slime_right).empty());
  EXPECT_EQ(num(green.facing), num(engine::ENGINE_global_instance().dir_up));
  EXPECT_EQ(green.sprite_index.get(), static_cast<int>(sprite_id::spr_slime_up));
}

}  // namespace
}  // namespace monsters_test
