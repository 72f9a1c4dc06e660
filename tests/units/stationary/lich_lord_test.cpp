// The lich lord: the steps of a summoning, its three slots, and the death
// that takes every other unit of its side with it.
#include <cmath>

#include "engine/ds/ds_list.h"
#include "runtime/objects/obj_burning_cup.h"
#include "runtime/objects/obj_ghost.h"
#include "runtime/objects/obj_lichlord.h"
#include "runtime/objects/obj_skeleton.h"
#include "runtime/objects/obj_slime_green.h"
#include "runtime/objects/obj_summoning_spell.h"
#include "runtime/objects/obj_symbol_1.h"
#include "runtime/sprite_ids.h"
#include "tests/support/case_name.h"
#include "tests/support/summoners_fixture.h"
#include "units/model/unit_scripts.h"

namespace summoners_test {
namespace {

using Lich = engine::OBJ_obj_lichlord;
using Circle = engine::OBJ_obj_summoning_spell;
using engine::variant;

constexpr int stand = 0, spellcast = 2;

class LichLord : public SummonersTest {
 protected:
  void enter_with_lich() {
    lich_id = place(Lich::object, 1000, 1000);
    enter();
    set_team(lich_id, 1);
  }
  Lich& lich() { return the<Lich>(lich_id); }
  // The step (from entry) in which the next summoning starts, watching at
  // most `within` steps.
  int next_start(int within) {
    for (int k = 0; k < within; ++k) {
      steps(1);
      if (lich().casting_ani.real() == 1) return now();
    }
    return -1;
  }
  int lich_id = 0;
};

TEST_F(LichLord, SummonsAGhostThroughAGreyCircleOnItsTimeline) {
  enter_with_lich();
  // No frame clock until its first change of state.
  EXPECT_EQ(lich().sprite_index, -1);
  const int q = next_start(30);
  EXPECT_GE(q, 11);
  EXPECT_LE(q, 20);
  EXPECT_EQ(lich().state.real(), spellcast);
  EXPECT_EQ(lich().sprite_index, static_cast<int>(engine::sprite_id::spr_hood_spellcast_up));
  EXPECT_DOUBLE_EQ(lich().image_speed, 0.27);
  EXPECT_EQ(lich().casting_ready.real(), 0);

  // The slot is taken with the circle, 12 steps into the pose.
  run_until(q + 11);
  EXPECT_TRUE(all_of<Circle>().empty());
  EXPECT_EQ(lich().monsters_current.real(), 0);
  run_until(q + 12);
  ASSERT_EQ(all_of<Circle>().size(), 1u);
  const Circle& circle = *all_of<Circle>().front();
  EXPECT_EQ(circle.xstart, 1000);
  EXPECT_EQ(circle.ystart, 1000);
  EXPECT_EQ(circle.monster.real(), engine::OBJ_obj_ghost::object);
  EXPECT_EQ(circle.team.real(), 1);
  EXPECT_EQ(circle.master.real(), lich_id);
  EXPECT_EQ(circle.summoning_color.real(), 8421504);
  EXPECT_EQ(lich().monsters_current.real(), 1);

  run_until(q + 24);
  EXPECT_EQ(lich().casting_ani.real(), 1);
  run_until(q + 25);
  EXPECT_EQ(lich().casting_ani.real(), 0);
  EXPECT_EQ(lich().state.real(), stand);

  // Nothing more until phase q + 3600 has passed; then the first summon
  // check starts the next one (alarm 1 runs before alarm 4 in a phase, so a
  // check in phase q + 3600 itself still finds it unready).
  int first_check_after = -1, second = -1;
  while (second < 0 && now() < q + 3700) {
    const bool checks = std::trunc(lich().alarm[1]) == 0;  // in the coming step
    steps(1);
    if (checks && now() > q + 3600 && first_check_after < 0) first_check_after = now();
    if (lich().casting_ani.real() == 1) {
      second = now();
    } else {
      ASSERT_EQ(lich().casting_ready.real(), now() < q + 3600 ? 0 : 1) << now();
    }
  }
  EXPECT_GT(second, q + 3600);
  EXPECT_EQ(second, first_check_after);
}

struct SlotsCase {
  const char* name;
  double commanded;
  bool summons;
};

class LichLordSlots : public LichLord, public testing::WithParamInterface<SlotsCase> {};

TEST_P(LichLordSlots, SummonsOnlyWhileItCommandsFewerThanThree) {
  enter_with_lich();
  lich().monsters_current = variant(GetParam().commanded);
  EXPECT_EQ(next_start(200) != -1, GetParam().summons);
  if (!GetParam().summons) {
    EXPECT_EQ(lich().casting_ready.real(), 1);
    EXPECT_TRUE(all_of<Circle>().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(LichLord, LichLordSlots,
                         testing::Values(SlotsCase{"two", 2, true}, SlotsCase{"three", 3, false}),
                         test_support::case_name);

TEST_F(LichLord, ItsDeathTakesEveryOtherUnitOfItsSideAndOnlyThose) {
  const int cup = place(engine::OBJ_obj_burning_cup::object, 1300, 1000);
  const int turret = place(engine::OBJ_obj_symbol_1::object, 700, 1000);
  const int skeletons[] = {place(engine::OBJ_obj_skeleton::object, 1100, 1200),
                           place(engine::OBJ_obj_skeleton::object, 900, 1200)};
  // On the other side, far enough to be out of the fight meanwhile.
  const int slime = place(engine::OBJ_obj_slime_green::object, 1000, 100);
  enter_with_lich();
  for (int id : {cup, turret, skeletons[0], skeletons[1]}) set_team(id, 1);
  set_team(slime, 0);

  // Its first ghost called up, then a second circle on the way, made as
  // its summoning makes one.
  while (all_of<engine::OBJ_obj_ghost>().empty()) {
    ASSERT_LT(now(), 120);
    steps(1);
  }
  const int ghost = all_of<engine::OBJ_obj_ghost>().front()->id;
  EXPECT_EQ(engine::varaccess_master(ghost).real(), lich_id);
  const int circle = engine::instance_create(1000, 1000, Circle::object);
  engine::varaccess_monster(circle) = variant(engine::OBJ_obj_ghost::object);
  engine::varaccess_team(circle) = variant(1);
  engine::varaccess_master(circle) = variant(lich_id);
  lich().monsters_current += 1;
  EXPECT_EQ(lich().monsters_current.real(), 2);

  const double slime_health = engine::varaccess_health_current(slime).real();
  const Lich& lord = lich();  // kept until the step's end frees it
  engine::scr_deal_damage(lich_id, 6000);
  for (int id : {lich_id, cup, turret, skeletons[0], skeletons[1], ghost})
    EXPECT_FALSE(engine::instance_exists(id)) << id;
  EXPECT_TRUE(engine::instance_exists(slime));
  EXPECT_EQ(engine::varaccess_health_current(slime).real(), slime_health);
  // The ghost gave its slot back to the lord still being destroyed.
  EXPECT_EQ(lord.monsters_current.real(), 1);

  // The circle is no unit: it still calls up a ghost of the dead lord's side.
  steps(300);
  EXPECT_FALSE(engine::instance_exists(circle));
  const auto ghosts = all_of<engine::OBJ_obj_ghost>();
  ASSERT_EQ(ghosts.size(), 1u);
  EXPECT_EQ(ghosts.front()->team.real(), 1);
  EXPECT_EQ(ghosts.front()->master.real(), lich_id);
}

}  // namespace
}  // namespace summoners_test
