// Summoning circles and slime tokens: the search for a free spot, the
// phases and their steps, the unit called up, the slot given back by one
// that ends first, the bounce off scenery and what is drawn.
#include <cmath>

#include "engine/collision/queries.h"
#include "runtime/objects/obj_obstacle_standard.h"
#include "runtime/objects/obj_summoning_slime.h"
#include "runtime/objects/obj_summoning_spell.h"
#include "runtime/sprite_ids.h"
#include "tests/support/summoners_fixture.h"

namespace summoners_test {
namespace {

using Circle = engine::OBJ_obj_summoning_spell;
using Token = engine::OBJ_obj_summoning_slime;
using engine::variant;

constexpr int wandering = 0, opening = 1, summoning = 2, closing = 3;
constexpr int none = -1000;
constexpr int spr_summoning_circle_1 = static_cast<int>(engine::sprite_id::spr_summoning_circle_1);
constexpr int spr_slime_right = static_cast<int>(engine::sprite_id::spr_slime_right);

class Summoning : public SummonersTest {
 protected:
  // A summoner (a probe unit holding slots) far from where things happen.
  void SetUp() override {
    SummonersTest::SetUp();
    enter();
    master = &unit(1800, 1800, 1);
    master->monsters_current = variant(0);
    master->monsters_maximum = variant(5);
    master_id = master->id;
  }

  // What a creator does: the object, its monster, side and summoner, the
  // slot taken, the colour.
  int summon(int object, double x, double y, int monster, int colour = 16777215) {
    const int made = engine::instance_create(engine::to_int(x), engine::to_int(y), object);
    engine::varaccess_monster(made) = variant(monster);
    engine::varaccess_team(made) = variant(1);
    engine::varaccess_master(made) = variant(master_id);
    master->monsters_current += 1;
    if (object == Circle::object)
      engine::varaccess_summoning_color(made) = variant(colour);
    else
      engine::varaccess_slime_color(made) = variant(colour);
    return made;
  }

  // Units of the summoner's that the summoning objects called up.
  std::vector<probe_unit::Unit*> called_up() {
    std::vector<probe_unit::Unit*> found;
    for (probe_unit::Unit* u : all_of<probe_unit::Unit>())
      if (u->master == variant(master_id)) found.push_back(u);
    return found;
  }

  probe_unit::Unit* master = nullptr;
  int master_id = 0;
};

TEST_F(Summoning, ACircleOpensAtItsFirstSearchAndRunsItsPhasesOnTime) {
  const int id = summon(Circle::object, 600, 600, probe_unit::obj_probe_unit);
  Circle& circle = the<Circle>(id);
  // Made between steps: the search alarm runs one step after its count.
  const int search = static_cast<int>(circle.alarm[0]);
  EXPECT_GE(search, 10);
  EXPECT_LE(search, 20);
  EXPECT_EQ(circle.alarm[0], std::round(circle.alarm[0]));
  const int opened = now() + search + 1;

  const struct {
    int step;
    int state;
    int units;
    bool box;
  } timeline[] = {
      {opened - 1, wandering, 0, true},   {opened, opening, 0, true},
      {opened + 28, opening, 0, true},    {opened + 29, summoning, 0, true},
      {opened + 44, summoning, 0, true},  {opened + 45, summoning, 1, false},
      {opened + 58, summoning, 1, false}, {opened + 59, closing, 1, false},
  };
  for (const auto& t : timeline) {
    SCOPED_TRACE(t.step - opened);
    run_until(t.step);
    EXPECT_EQ(circle.state.real(), t.state);
    EXPECT_EQ(called_up().size(), static_cast<std::size_t>(t.units));
    EXPECT_EQ(circle.mask_index != -1, t.box);
  }
  EXPECT_EQ(circle.speed(), 0);
  const probe_unit::Unit& ghost = *called_up().front();
  EXPECT_EQ(ghost.team.real(), 1);
  EXPECT_EQ(ghost.x, std::trunc(circle.x));
  EXPECT_EQ(ghost.y, std::trunc(circle.y));
  EXPECT_EQ(circle.summoning_done.real(), 1);
  EXPECT_EQ(circle.a.real(), ghost.id);

  run_until(opened + 118);
  ASSERT_TRUE(engine::instance_exists(id));
  steps(1);
  EXPECT_FALSE(engine::instance_exists(id));
  // The slot stays with the unit it called up.
  EXPECT_EQ(master->monsters_current.real(), 1);
}

TEST_F(Summoning, OneThatEndsBeforeSummoningGivesItsSlotBack) {
  const struct {
    const char* name;
    int object, monster;
    int end_after;  // steps after it opens; none: left to run its course
    bool master_alive;
    double slots_left;
  } cases[] = {
      {"circle ended while wandering", Circle::object, probe_unit::obj_probe_unit, -5, true, 0},
      {"circle ended after summoning", Circle::object, probe_unit::obj_probe_unit, 50, true, 1},
      {"circle ended with its master gone", Circle::object, probe_unit::obj_probe_unit, -5, false,
       0},
      {"circle with no monster", Circle::object, -1, none, true, 0},
      {"token ended while wandering", Token::object, probe_unit::obj_probe_unit, -5, true, 0},
      {"token with no monster", Token::object, -1, none, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    master = &unit(1800, 1800, 1);
    master->monsters_current = variant(0);
    master_id = master->id;
    const int id = summon(c.object, 600, 600, c.monster);
    EXPECT_EQ(master->monsters_current.real(), 1);
    const int opened = now() + static_cast<int>(engine::glaccess(id).alarm[0]) + 1;
    if (!c.master_alive) engine::instance_destroy(master);
    if (c.end_after != none) {
      run_until(opened + c.end_after);
      engine::instance_destroy(engine::fetch_instance_by_int(id));
    } else {
      steps(200);
    }
    EXPECT_FALSE(engine::instance_exists(id));
    if (c.master_alive) {
      EXPECT_EQ(master->monsters_current.real(), c.slots_left);
    }
    // Cleared for the next case.
    for (probe_unit::Unit* u : called_up()) engine::instance_destroy(u);
    if (engine::instance_exists(master_id)) engine::instance_destroy(master);
    steps(1);
  }
}

TEST_F(Summoning, ATokenBecomesItsSlime29StepsAfterItOpens) {
  const int id = summon(Token::object, 600, 600, probe_unit::obj_probe_unit, 255);
  Token& token = the<Token>(id);
  const int opened = now() + static_cast<int>(token.alarm[0]) + 1;
  run_until(opened);
  EXPECT_EQ(token.state.real(), opening);
  run_until(opened + 28);
  EXPECT_TRUE(engine::instance_exists(id));
  EXPECT_TRUE(called_up().empty());
  const double x = token.x, y = token.y;
  steps(1);
  EXPECT_FALSE(engine::instance_exists(id));
  ASSERT_EQ(called_up().size(), 1u);
  EXPECT_EQ(called_up().front()->x, std::trunc(x));
  EXPECT_EQ(called_up().front()->y, std::trunc(y));
  EXPECT_EQ(called_up().front()->team.real(), 1);
  EXPECT_EQ(master->monsters_current.real(), 1);
}

TEST_F(Summoning, AWanderingCircleBouncesOffARockTheWayItCame) {
  // Heading right at 3 a step toward a rock whose left edge is 29 pixels
  // beyond the circle's box; no search and no new course meanwhile.
  engine::instance_create(540, 488, engine::OBJ_obj_obstacle_standard::object);
  const int id = summon(Circle::object, 500, 500, probe_unit::obj_probe_unit);
  Circle& circle = the<Circle>(id);
  circle.alarm[0] = 200;
  circle.alarm[1] = 200;
  circle.set_direction(0);
  int bounced = -1;
  for (int k = 0; k < 20 && bounced < 0; ++k) {
    const double before = circle.x;
    steps(1);
    if (circle.hspeed() < 0) {
      bounced = k;
      EXPECT_EQ(circle.x, before);  // back where the step began
      EXPECT_EQ(circle.x, circle.xprevious);
    }
  }
  ASSERT_GE(bounced, 0);
  EXPECT_DOUBLE_EQ(circle.hspeed(), -3);
  EXPECT_NEAR(circle.vspeed(), 0, 1e-12);
  steps(1);
  EXPECT_LT(circle.x, circle.xprevious);  // and on its way back
}

TEST_F(Summoning, ACircleMadeInsideARockDriftsOutAndOpens) {
  // Made over a rock, it is never put back inside: it drifts on until it
  // stands clear, then opens and summons.
  const int rock_id = engine::instance_create(584, 584, engine::OBJ_obj_obstacle_standard::object);
  const int id = summon(Circle::object, 600, 600, probe_unit::obj_probe_unit);
  Circle& circle = the<Circle>(id);
  circle.alarm[1] = 200;
  circle.set_direction(0);
  double last = circle.x;
  while (engine::place_meeting(circle, circle.x, circle.y, rock_id)) {
    ASSERT_LT(now(), 40);
    steps(1);
    EXPECT_GT(circle.x, last);
    last = circle.x;
  }
  steps(60);
  EXPECT_NE(circle.state.real(), wandering);
  steps(40);
  EXPECT_EQ(called_up().size(), 1u);
}

TEST_F(Summoning, TwoCirclesNeverOpenOnEachOther) {
  const int first = summon(Circle::object, 600, 600, probe_unit::obj_probe_unit);
  const int second = summon(Circle::object, 600, 600, probe_unit::obj_probe_unit);
  for (int id : {first, second}) engine::glaccess(id).set_speed(0);
  for (int id : {first, second}) engine::glaccess(id).alarm[1] = 500;
  steps(100);
  EXPECT_EQ(the<Circle>(first).state.real(), wandering);
  EXPECT_EQ(the<Circle>(second).state.real(), wandering);
  engine::instance_destroy(engine::fetch_instance_by_int(first));
  steps(21);  // its next search
  EXPECT_EQ(the<Circle>(second).state.real(), opening);
}

TEST_F(Summoning, ACircleThatSummonedBlocksNobody) {
  const int id = summon(Circle::object, 600, 600, probe_unit::obj_probe_unit);
  Circle& circle = the<Circle>(id);
  const probe_unit::Unit& walker = unit(1500, 1500, 0);
  EXPECT_TRUE(engine::place_meeting(walker, circle.x, circle.y, Circle::object));
  const int opened = now() + static_cast<int>(circle.alarm[0]) + 1;
  run_until(opened + 45);
  EXPECT_FALSE(engine::place_meeting(walker, circle.x, circle.y, Circle::object));
}

}  // namespace
}  // namespace summoners_test
