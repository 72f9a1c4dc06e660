// A cast from press to release: the price paid in the button phase, the
// spell's objects 13 steps later at the caster's place and facing of that
// moment, ready again after 26, a held button casting every 26 steps; both
// buttons; what each spell and form creates; refusals that change nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "runtime/objects/obj_slime_green.h"
#include "runtime/objects/obj_slime_red.h"
#include "runtime/objects/obj_spikes_ball.h"
#include "runtime/objects/obj_spikes_ice_ball.h"
#include "runtime/objects/obj_summoning_spell.h"
#include "tests/support/case_name.h"
#include "tests/support/player_fixture.h"
#include "units/model/damage.h"

namespace player_test {
namespace {

using Casting = PlayerTest;

// Ids of every instance of an object, in list order.
template <class Object>
std::set<int> ids_of() {
  std::set<int> ids;
  for (engine::object_basic* o : test_support::instances_of(Object::object)) ids.insert(o->id);
  return ids;
}

// Each steps(k) runs the next k steps, the press step n being the first, so 1 + 12 + 1 + 12 + 1 =
// 27 steps end with n + 26 done and now() at n + 27.
TEST_F(Casting, PaidAtThePressReleasedAtN13ReadyAtN26) {
  enter();
  point_at(600, 500);  // facing right
  hold({key_0});
  steps(1);
  release({key_0});
  ASSERT_EQ(bar().spell_selected_index.real(), 0);
  // The observer reads the mana inside the step, after the price is taken and before the regained
  // point is added: 500 - 45 = 455, then 456 at the step's end. The starting -1 makes the check
  // fail if the observer never runs.
  double mana_after_buttons = -1;
  observe([&] { mana_after_buttons = player().mana_current.real(); });

  const int n = now();
  press(left_button);
  steps(1);
  EXPECT_EQ(mana_after_buttons, 455) << "price 45 paid in the button phase";
  EXPECT_EQ(player().mana_current.real(), 456) << "then 1 regained in the step";
  EXPECT_EQ(player().spellcasting_ani.real(), 1);
  EXPECT_EQ(player().spellcasting_ready.real(), 0);
  EXPECT_EQ(player().is_left.real(), 1);
  EXPECT_EQ(player().var_manaprice.real(), 45);
  EXPECT_EQ(player().state.real(), 2) << "spellcast";

  steps(12);  // through n + 12
  EXPECT_TRUE(all_of<Orb>().empty());
  steps(1);  // n + 13
  const std::vector<Orb*> orbs = all_of<Orb>();
  ASSERT_EQ(orbs.size(), 2u);
  EXPECT_EQ(orbs[0]->xstart, 500);
  EXPECT_EQ(orbs[0]->ystart, 490) << "first: to the left of the facing";
  EXPECT_EQ(orbs[1]->xstart, 500);
  EXPECT_EQ(orbs[1]->ystart, 510);
  EXPECT_EQ(player().a.real(), orbs[1]->id) << "a keeps the last id";
  // Released in the alarm phase, they moved once: speed 5 to the right plus
  // the first pull of 1, still straight down.
  for (Orb* orb : orbs) {
    EXPECT_EQ(orb->x, orb->xstart + 5);
    EXPECT_EQ(orb->y, orb->ystart + 1);
    // sqrt(26) is not exact in a float, so the expected value goes through float as well; against
    // the plain double the exact comparison would fail.
    EXPECT_EQ(orb->speed(), static_cast<double>(static_cast<float>(std::sqrt(26.0))));
  }

  // The button must be up before n + 26; still held, it would start the next cast in that very
  // step and spellcasting_ani would read 1 again.
  let_go(left_button);
  steps(12);  // n + 25
  EXPECT_EQ(player().spellcasting_ani.real(), 1);
  steps(1);  // n + 26
  EXPECT_EQ(player().spellcasting_ani.real(), 0);
  EXPECT_EQ(player().spellcasting_ready.real(), 1);
  EXPECT_EQ(player().state.real(), 0) << "stand again";
  EXPECT_EQ(now(), n + 27);
}

TEST_F(Casting, AHeldButtonCastsEvery26StepsAtHalfSpeed) {
  enter();
  point_at(600, 500);
  hold({key_0});
  steps(1);
  press(left_button);
  hold({key_d});
  std::vector<int> paid_at, released_at;
  std::set<int> orbs_seen;
  double mana = player().mana_current.real();
  for (int k = 0; k <= 65; ++k) {
    const double x = player().x;
    steps(1);
    // A paying step ends 44 lower (45 paid, 1 regained) and waiting steps do not lower the mana,
    // so a fall marks a payment.
    if (player().mana_current.real() < mana) paid_at.push_back(k);
    mana = player().mana_current.real();
    std::set<int> orbs = ids_of<Orb>();
    bool fresh = false;
    // insert(id).second is true just for an id not met before, so orbs still flying from an
    // earlier cast do not count as a new release.
    for (int id : orbs) fresh |= orbs_seen.insert(id).second;
    if (fresh) released_at.push_back(k);
    EXPECT_EQ(player().x - x, 2) << "half speed while a cast runs, step n + " << k;
  }
  EXPECT_EQ(paid_at, (std::vector<int>{0, 26, 52}));
  EXPECT_EQ(released_at, (std::vector<int>{13, 39, 65}));
}

TEST_F(Casting, TheSecondCastStartsInTheStepTheFirstEnds) {
  enter();
  hold({key_0});
  steps(1);
  press(left_button);
  steps(26);  // n .. n + 25
  // All 26 steps regain 1, the paying step included: 500 - 45 + 26 = 481. The next step pays
  // again: 481 - 45 + 1 = 437.
  EXPECT_EQ(player().mana_current.real(), 500 - 45 + 26);
  steps(1);  // n + 26
  EXPECT_EQ(player().mana_current.real(), 437);
  EXPECT_EQ(player().spellcasting_ani.real(), 1);
  EXPECT_EQ(player().spellcasting_ready.real(), 0);
  EXPECT_EQ(player().image_index, 0) << "the animation restarts";
}

struct Price {
  const char* name;
  double mana;
  int button;
  double after_buttons, after_step;
  bool starts;
};

class APrice : public PlayerTest, public testing::WithParamInterface<Price> {};

TEST_P(APrice, IsPaidExactlyOnePointLessIsRefused) {
  const Price& c = GetParam();
  enter();
  hold({key_0});
  steps(1);
  // Set after the step that chooses the spell, because that step regains a point too: 44 written
  // before it would be 45 at the press, and the cast would start.
  player().mana_current = engine::variant(c.mana);
  double after_buttons = -1;
  observe([&] { after_buttons = player().mana_current.real(); });
  press(c.button);
  steps(1);
  EXPECT_EQ(after_buttons, c.after_buttons);
  EXPECT_EQ(player().mana_current.real(), c.after_step);
  EXPECT_EQ(player().spellcasting_ani.real(), c.starts ? 1 : 0);
  // A refused press leaves spellcasting_ready as it was, here never assigned, so the test asks for
  // that instead of reading a number. Alarm 1 likewise stays at -1, not running.
  EXPECT_EQ(player().spellcasting_ready.is_unassigned(), !c.starts);
  EXPECT_EQ(player().alarm[1], c.starts ? 12 : -1);
}

const Price prices[] = {
    {"left_mana_45_the_last_point_spent", 45, left_button, 0, 1, true},
    {"left_mana_44", 44, left_button, 44, 45, false},
    {"right_mana_35", 35, right_button, 0, 1, true},
    {"right_mana_34", 34, right_button, 34, 35, false},
};
INSTANTIATE_TEST_SUITE_P(Casting, APrice, testing::ValuesIn(prices), test_support::case_name);

TEST_F(Casting, ARefusedAttemptIsRepeatedEveryStepWhileTheButtonIsHeld) {
  enter();
  hold({key_0});
  steps(1);
  player().mana_current = engine::variant(40);
  press(left_button);
  steps(5);  // refused at 40 .. 44, regaining 1 a step
  EXPECT_EQ(player().spellcasting_ani.real(), 0);
  EXPECT_EQ(player().mana_current.real(), 45);
  steps(1);
  EXPECT_EQ(player().spellcasting_ani.real(), 1);
  EXPECT_EQ(player().mana_current.real(), 1);
}

TEST_F(Casting, BothButtonsHeldTheLeftFormWinsEveryCycle) {
  enter();
  point_at(600, 500);
  hold({key_0});
  steps(1);
  press(left_button);
  press(right_button);
  steps(53);  // casts at n, n + 26, n + 52; releases at n + 13, n + 39
  EXPECT_TRUE(all_of<FireOrb>().empty());
  // Two orbs from each of two releases; the third cast, paid at n + 52, would release only at n +
  // 65. The mana shows all three payments: 500 - 135 + 53 = 418.
  EXPECT_EQ(all_of<Orb>().size(), 4u);
  EXPECT_EQ(player().is_left.real(), 1);
  EXPECT_EQ(player().mana_current.real(), 500 - 3 * 45 + 53);
}

TEST_F(Casting, TheRightButtonAloneDoesNothingWhileTheLeftCastRuns) {
  enter();
  hold({key_0});
  steps(1);
  press(left_button);
  steps(3);
  let_go(left_button);
  press(right_button);
  // 3 + 11 = 14 steps cover n to n + 13, hence 14 points regained. The left form still comes out,
  // because the form is fixed at the press and not by the button held at the release.
  steps(11);  // through n + 13: the left release
  EXPECT_EQ(all_of<Orb>().size(), 2u);
  EXPECT_TRUE(all_of<FireOrb>().empty());
  EXPECT_EQ(player().mana_current.real(), 500 - 45 + 14);
  steps(13);  // n + 26: ready, and the held right button casts
  EXPECT_EQ(player().is_left.real(), 0);
  EXPECT_EQ(player().mana_current.real(), 500 - 45 + 26 - 35 + 1);
  steps(13);  // n + 39
  ASSERT_EQ(all_of<FireOrb>().size(), 1u);
  // Speed 2 to the right, then the first pull of 1 downward.
  EXPECT_EQ(all_of<FireOrb>()[0]->hspeed(), 2);
  EXPECT_EQ(all_of<FireOrb>()[0]->vspeed(), 1);
}

// The spell is fixed at the press, while place and facing are read at the release. Changing both
// the chosen slot and the pointer in between separates the two: slot 0's orbs must appear, but
// laid out for facing up.
TEST_F(Casting, TheReleaseUsesThePlaceAndFacingOfItsOwnMoment) {
  enter();
  point_at(600, 500);
  hold({key_0});
  steps(1);
  press(left_button);
  steps(1);
  let_go(left_button);
  release({key_0});
  hold({key_0 + 1});   // another spell chosen after the press
  point_at(500, 300);  // and the pointer straight above
  steps(12);           // through n + 12: facing up since n + 1
  release({key_0 + 1});
  ASSERT_EQ(bar().spell_selected_index.real(), 1);
  steps(1);
  const std::vector<Orb*> orbs = all_of<Orb>();
  ASSERT_EQ(orbs.size(), 2u) << "the spell of the press";
  EXPECT_EQ(orbs[0]->xstart, 490) << "10 to the left across an upward facing";
  EXPECT_EQ(orbs[0]->ystart, 500);
  EXPECT_EQ(orbs[1]->xstart, 510);
  EXPECT_EQ(orbs[1]->ystart, 500);
  // The upward 5 less the first pull of 1 leaves 4 straight up, so the pull does not turn the
  // direction away from 90.
  EXPECT_NEAR(orbs[0]->direction(), 90, 1e-9);
}

TEST_F(Casting, TheOrbPositionsAreTruncatedTowardZero) {
  enter();
  // The fraction in x tells truncation from rounding: 500.75 must become 500, where rounding would
  // give 501. The y places, 10 either side of 500.25, become 490 and 510.
  player().x = 500.75;
  player().y = 500.25;
  point_at(600, 500);
  hold({key_0});
  steps(1);
  press(left_button);
  steps(14);
  const std::vector<Orb*> orbs = all_of<Orb>();
  ASSERT_EQ(orbs.size(), 2u);
  EXPECT_EQ(orbs[0]->xstart, 500);
  EXPECT_EQ(orbs[0]->ystart, 490);
  EXPECT_EQ(orbs[1]->ystart, 510);
}

// One form of a spell: the digit key and button that cast it, the object it must create, and what
// it takes in mana and monster slots. A speed of 0 marks a form that is not aimed, whose direction
// is left unchecked.
struct Release {
  const char* name;
  int slot_key;
  int button;
  int object;
  double speed;
  double mana_price;
  int monsters_after;
};

class EachSpellAndForm : public PlayerTest, public testing::WithParamInterface<Release> {};

TEST_P(EachSpellAndForm, CreatesItsObjectAimedOrOwnedAsTheTableSays) {
  const Release& c = GetParam();
  enter();
  point_at(500, 700);  // facing down
  hold({c.slot_key});
  steps(1);
  press(c.button);
  steps(1);
  EXPECT_EQ(player().mana_current.real(), 500 - c.mana_price + 1);
  let_go(c.button);
  steps(12);
  EXPECT_EQ(player().monsters_current.real(), 0) << "no slot taken before the release";
  EXPECT_TRUE(test_support::instances_of(c.object).empty());
  steps(1);  // n + 13
  const auto made = test_support::instances_of(c.object);
  ASSERT_EQ(made.size(), 1u);
  auto& it = static_cast<engine::object_locals&>(*made[0]);
  EXPECT_EQ(player().a.real(), it.id);
  EXPECT_EQ(it.xstart, 500);
  EXPECT_EQ(it.ystart, 500);
  EXPECT_EQ(player().monsters_current.real(), c.monsters_after);
  if (c.speed > 0) {
    EXPECT_NEAR(it.direction(), 270, 1e-9);
  }
  if (c.object == engine::OBJ_obj_spikes_ball::object ||
      c.object == engine::OBJ_obj_spikes_ice_ball::object) {
    EXPECT_EQ(engine::varaccess_owner(it.id).real(), player_id);
    EXPECT_EQ(it.speed(), 4);
  }
  if (c.object == engine::OBJ_obj_summoning_spell::object) {
    const bool green = c.button == left_button;
    EXPECT_EQ(engine::varaccess_monster(it.id).real(),
              green ? engine::OBJ_obj_slime_green::object : engine::OBJ_obj_slime_red::object);
    // The green keeps the white its create event gives the ring.
    EXPECT_EQ(engine::varaccess_summoning_color(it.id).real(), green ? 16777215 : 255);
    EXPECT_EQ(engine::varaccess_team(it.id).real(), 0);
    EXPECT_EQ(engine::varaccess_master(it.id).real(), player_id);
  }
}

const Release releases[] = {
    {"fire_orb", key_0, right_button, FireOrb::object, 2, 35, 0},
    {"spike_ball", key_0 + 1, left_button, engine::OBJ_obj_spikes_ball::object, 4, 160, 0},
    {"ice_spike_ball", key_0 + 1, right_button, engine::OBJ_obj_spikes_ice_ball::object, 4, 80, 0},
    {"green_slime_circle", key_0 + 2, left_button, engine::OBJ_obj_summoning_spell::object, 0, 200,
     1},
    {"red_slime_circle", key_0 + 2, right_button, engine::OBJ_obj_summoning_spell::object, 0, 200,
     1},
};
INSTANTIATE_TEST_SUITE_P(Casting, EachSpellAndForm, testing::ValuesIn(releases),
                         test_support::case_name);

struct SlotsInUse {
  const char* name;
  int in_use;
  bool starts;
};

class ASummon : public PlayerTest, public testing::WithParamInterface<SlotsInUse> {};

TEST_P(ASummon, NeedsAFreeSlotAtThePress) {
  const SlotsInUse& c = GetParam();
  enter();
  hold({key_0 + 2});
  steps(1);
  // The counter is written directly, so no monsters are needed. The wizard's 500 mana covers the
  // price of 200, so only the slot count can refuse the cast.
  player().monsters_current = engine::variant(c.in_use);
  press(left_button);
  steps(1);
  EXPECT_EQ(player().spellcasting_ani.real(), c.starts ? 1 : 0);
  EXPECT_EQ(player().var_summonprice.real(), 1) << "the prices are written before the tests";
  steps(13);
  // Both cases end at 5, as 4 + 1 and as 5 + 0, so it is the check on spellcasting_ani that tells
  // a cast from a refusal.
  EXPECT_EQ(player().monsters_current.real(), c.in_use + (c.starts ? 1 : 0));
}

const SlotsInUse slots_in_use[] = {{"four_of_five_taken", 4, true}, {"all_five_taken", 5, false}};
INSTANTIATE_TEST_SUITE_P(Casting, ASummon, testing::ValuesIn(slots_in_use),
                         test_support::case_name);

TEST_F(Casting, NothingIsCastWithoutAChosenSpellOrWithoutASpellBar) {
  enter();
  press(left_button);
  steps(30);
  // 30 steps regain at most 30 points, less than the 35 of the cheapest form tested here, so a
  // payment could not have been made good unseen.
  EXPECT_EQ(player().mana_current.real(), 500);
  EXPECT_EQ(player().spellcasting_ani.real(), 0);
  EXPECT_TRUE(player().var_manaprice.is_unassigned()) << "refused before the prices";

  // A spell chosen, then the bar gone: still nothing.
  hold({key_0});
  // The left button is still down from the first half, so choosing the spell is enough: the digit
  // takes effect before the button within the same step.
  steps(1);
  ASSERT_EQ(player().spellcasting_ani.real(), 1);
  steps(30);
  // By now the second cast, begun 26 steps after the first, is running. The next 30 steps outlast
  // it, and with the bar gone the held button must not begin a third.
  engine::instance_destroy(&bar());
  steps(30);
  EXPECT_EQ(player().spellcasting_ani.real(), 0) << "the cycle ended and none began";
}

TEST_F(Casting, ACasterDestroyedBeforeTheReleaseCreatesNothing) {
  enter();
  hold({key_0});
  steps(1);
  press(left_button);
  steps(5);
  // Steps n to n + 4 have run, so the price is paid and the release at n + 13 is still to come.
  // The damage destroys the wizard at once, without waiting for a step, and the 30 steps after it
  // go well past the time of the release.
  engine::scr_deal_damage(player_id, 500);
  EXPECT_FALSE(engine::instance_exists(player_id));
  steps(30);
  EXPECT_TRUE(all_of<Orb>().empty());
}

}  // namespace
}  // namespace player_test
