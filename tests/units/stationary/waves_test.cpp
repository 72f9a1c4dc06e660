// The burning cup and the slime circles: their waves come at fixed steps,
// take as many slots as are free (at most five), cool down 751 steps, and
// start again at the first check after a slot comes back.
#include <map>
#include <set>

#include "runtime/objects/obj_burning_cup.h"
#include "runtime/objects/obj_skeleton.h"
#include "runtime/objects/obj_slime_circle_green.h"
#include "runtime/objects/obj_slime_circle_red.h"
#include "runtime/objects/obj_slime_green.h"
#include "runtime/objects/obj_slime_red.h"
#include "runtime/objects/obj_summoning_slime.h"
#include "runtime/objects/obj_summoning_spell.h"
#include "tests/support/case_name.h"
#include "tests/support/summoners_fixture.h"
#include "units/model/unit_scripts.h"

namespace summoners_test {
namespace {

using Cup = engine::OBJ_obj_burning_cup;
using Circle = engine::OBJ_obj_summoning_spell;
using Token = engine::OBJ_obj_summoning_slime;
using engine::variant;

// The summoning objects a summoner made, by the step they appeared in.
class Waves : public SummonersTest {
 protected:
  template <class Summoning>
  void run_watching(int until) {
    while (now() < until) {
      steps(1);
      for (Summoning* s : all_of<Summoning>())
        if (seen_.insert(s->id).second) made_in_[now()].push_back(s->id);
    }
  }
  int made_in(int step) const {
    auto found = made_in_.find(step);
    return found == made_in_.end() ? 0 : static_cast<int>(found->second.size());
  }
  const std::vector<int>& ids_made_in(int step) { return made_in_[step]; }
  int made_between(int first, int last) const {
    int n = 0;
    for (const auto& [step, ids] : made_in_)
      if (step >= first && step <= last) n += static_cast<int>(ids.size());
    return n;
  }

 private:
  std::set<int> seen_;
  std::map<int, std::vector<int>> made_in_;
};

TEST_F(Waves, ACupCallsFiveSkeletonsAtStep31AndFiveMoreAtStep806) {
  const int cup_id = place(Cup::object, 1000, 1000);
  enter();
  set_team(cup_id, 1);
  Cup& cup = the<Cup>(cup_id);

  run_watching<Circle>(30);
  EXPECT_EQ(made_between(1, 30), 0);
  EXPECT_EQ(cup.monsters_current.real(), 0);
  run_watching<Circle>(31);
  ASSERT_EQ(made_in(31), 5);
  for (int id : ids_made_in(31)) {
    const Circle& circle = the<Circle>(id);
    EXPECT_EQ(circle.xstart, 1000);  // made on the cup, moved off since
    EXPECT_EQ(circle.ystart, 1000);
    EXPECT_EQ(circle.monster.real(), engine::OBJ_obj_skeleton::object);
    EXPECT_EQ(circle.team.real(), 1);
    EXPECT_EQ(circle.master.real(), cup_id);
    EXPECT_EQ(circle.summoning_color.real(), 16777215);
  }
  EXPECT_EQ(cup.monsters_current.real(), 5);  // in the same step

  run_watching<Circle>(805);
  EXPECT_EQ(made_between(32, 805), 0);
  EXPECT_EQ(cup.monsters_current.real(), 5);
  run_watching<Circle>(806);
  EXPECT_EQ(made_in(806), 5);
  EXPECT_EQ(cup.monsters_current.real(), 10);
  EXPECT_EQ(all_of<engine::OBJ_obj_skeleton>().size(), 5u);  // the first wave's, standing

  // The second wave's cooldown ends in step 1557; the check of step 1581
  // finds every slot taken and leaves the cup ready.
  run_watching<Circle>(1556);
  EXPECT_EQ(cup.summoning_ready.real(), 0);
  run_watching<Circle>(1557);
  EXPECT_EQ(cup.summoning_ready.real(), 1);
  run_watching<Circle>(1581);
  EXPECT_EQ(made_between(807, 1581), 0);
  EXPECT_EQ(cup.summoning_ready.real(), 1);
  EXPECT_EQ(cup.depth(), -1000);
}

struct SlotBack {
  const char* name;
  int given_back_in;  // the step after which a skeleton of it is killed
  int next_circle;    // the step of the one circle that fills it
};

class ACupSlotGivenBack : public Waves, public testing::WithParamInterface<SlotBack> {};

TEST_P(ACupSlotGivenBack, IsFilledAtTheFirstCheckOnceTheCupIsReady) {
  const SlotBack& c = GetParam();
  const int cup_id = place(Cup::object, 1000, 1000);
  enter();
  set_team(cup_id, 1);
  Cup& cup = the<Cup>(cup_id);
  run_watching<Circle>(c.given_back_in);
  EXPECT_EQ(cup.monsters_current.real(), 10);
  // One of its skeletons killed: its destroy event gives the slot back.
  const auto skeletons = all_of<engine::OBJ_obj_skeleton>();
  ASSERT_FALSE(skeletons.empty());
  engine::scr_deal_damage(skeletons.front()->id, 1000);
  EXPECT_EQ(cup.monsters_current.real(), 9);
  run_watching<Circle>(c.next_circle - 1);
  EXPECT_EQ(made_between(c.given_back_in + 1, c.next_circle - 1), 0);
  run_watching<Circle>(c.next_circle);
  EXPECT_EQ(made_in(c.next_circle), 1);
  EXPECT_EQ(cup.monsters_current.real(), 10);
  EXPECT_EQ(cup.summoning_ready.real(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Waves, ACupSlotGivenBack,
    testing::Values(SlotBack{"in the cooldown, at the first check after it", 810, 1581},
                    SlotBack{"with the cup ready at its cap, at the next check", 1590, 1612}),
    test_support::case_name);

struct PoolCase {
  const char* name;
  int object, monster, colour, team;
};

class ASlimeCircle : public Waves, public testing::WithParamInterface<PoolCase> {};

TEST_P(ASlimeCircle, FillsOnlyItsFreeSlotsAndCoolsDown) {
  const PoolCase& c = GetParam();
  const int pool = place(c.object, 1000, 1000);
  enter();
  set_team(pool, c.team);
  engine::varaccess_monsters_current(pool) = variant(11);
  run_watching<Token>(31);
  ASSERT_EQ(made_in(31), 2);
  for (int id : ids_made_in(31)) {
    const Token& token = the<Token>(id);
    EXPECT_EQ(token.monster.real(), c.monster);
    EXPECT_EQ(token.slime_color.real(), c.colour);
    EXPECT_EQ(token.team.real(), c.team);
    EXPECT_EQ(token.master.real(), pool);
  }
  EXPECT_EQ(engine::varaccess_monsters_current(pool).real(), 13);
  EXPECT_EQ(engine::varaccess_monsters_maximum(pool).real(), 13);
  // Every slot free again at once: the next wave still waits 775 steps.
  engine::varaccess_monsters_current(pool) = variant(0);
  run_watching<Token>(805);
  EXPECT_EQ(made_between(32, 805), 0);
  run_watching<Token>(806);
  EXPECT_EQ(made_in(806), 5);
  EXPECT_EQ(engine::glaccess(pool).depth(), 0);  // pools never sort by y
}

INSTANTIATE_TEST_SUITE_P(
    Waves, ASlimeCircle,
    testing::Values(PoolCase{"green", engine::OBJ_obj_slime_circle_green::object,
                             engine::OBJ_obj_slime_green::object, 16777215, 1},
                    PoolCase{"red, on the player's side", engine::OBJ_obj_slime_circle_red::object,
                             engine::OBJ_obj_slime_red::object, 255, 0}),
    test_support::case_name);

}  // namespace
}  // namespace summoners_test
