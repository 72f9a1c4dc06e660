// The spike and slime casts of the spell bar played through: the wizard's
// own spike field hurts it, and its slime circle calls up a slime of its
// side that holds one of its five slots until it dies.
#include "runtime/objects/obj_player.h"
#include "runtime/objects/obj_slime_green.h"
#include "runtime/objects/obj_slime_red.h"
#include "runtime/objects/obj_spells.h"
#include "runtime/objects/obj_spikes_base.h"
#include "runtime/objects/obj_spikes_ice_base.h"
#include "runtime/objects/obj_summoning_spell.h"
#include "tests/support/case_name.h"
#include "tests/support/summoners_fixture.h"
#include "units/model/unit_scripts.h"

namespace summoners_test {
namespace {

using Player = engine::OBJ_obj_player;
using engine::variant;

constexpr int key_1 = 49, left_button = 1, right_button = 2;

class Casts : public SummonersTest {
 protected:
  // The wizard at (300, 300) and the spell bar.
  void enter_with_wizard() {
    wizard_id = place(Player::object, 300, 300);
    bar_id = place(engine::OBJ_obj_spells::object, 0, 0);
    enter();
  }
  // `spell` alone on the bar, in slot 1, chosen with its digit.
  void choose(const variant& spell) {
    auto& bar = the<engine::OBJ_obj_spells>(bar_id);
    for (int k = 0; k < 10; ++k) bar.myspells[k] = variant(-1);
    bar.myspells[1] = spell;
    test_support::queue_key_down(now(), key_1);
    steps(1);
    test_support::queue_key_up(now(), key_1);
  }
  // A press of one step toward room point (x, y); returns the release step.
  int cast(int button, int x, int y) {
    test_support::queue_pointer(now(), x, y);
    test_support::queue_button_down(now(), button);
    steps(1);
    test_support::queue_button_up(now(), button);
    return now() + 13;
  }
  Player& wizard() { return the<Player>(wizard_id); }
  int wizard_id = 0, bar_id = 0;
};

struct FieldCast {
  const char* name;
  int button, field;
  double per_step;
  bool slows;
};

class AWizardsSpikeBall : public Casts, public testing::WithParamInterface<FieldCast> {};

TEST_P(AWizardsSpikeBall, FliesOutOfItsCasterAndItsFieldHurtsItToo) {
  const FieldCast& c = GetParam();
  rock(330, 284);  // just right of the wizard
  enter_with_wizard();
  choose(global().spell_spikes.value());
  const int release = cast(c.button, 400, 300);
  run_until(release);
  const auto fields = [&] { return test_support::instances_of(c.field); };
  while (fields().empty()) {
    ASSERT_LT(now(), release + 20);
    steps(1);
  }
  ASSERT_EQ(fields().size(), 1u);
  EXPECT_GT(static_cast<engine::object_locals*>(fields().front())->x, 300);
  const double health = wizard().health_current.real();
  steps(10);
  EXPECT_EQ(wizard().health_current.real(), health - 10 * c.per_step);
  EXPECT_EQ(wizard().sp.real(), c.slows ? 2 : 4);
}

INSTANTIATE_TEST_SUITE_P(
    Casts, AWizardsSpikeBall,
    testing::Values(FieldCast{"spikes", left_button, engine::OBJ_obj_spikes_base::object, 5, false},
                    FieldCast{"ice_spikes", right_button, engine::OBJ_obj_spikes_ice_base::object,
                              1, true}),
    test_support::case_name);

struct SlimeCast {
  const char* name;
  int button, slime, colour;
};

class AWizardsSlimeCircle : public Casts, public testing::WithParamInterface<SlimeCast> {};

TEST_P(AWizardsSlimeCircle, CallsUpASlimeOfItsSideHoldingOneOfItsSlots) {
  const SlimeCast& c = GetParam();
  enter_with_wizard();
  choose(global().spell_slimes.value());
  const int release = cast(c.button, 400, 300);
  run_until(release - 1);
  EXPECT_EQ(wizard().monsters_current.real(), 0);
  steps(1);
  EXPECT_EQ(wizard().monsters_current.real(), 1);
  const auto circles = test_support::instances_of(engine::OBJ_obj_summoning_spell::object);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_EQ(engine::varaccess_summoning_color(circles.front()->id).real(), c.colour);
  // It starts on the wizard and drifts off before it may open.
  steps(200);
  const auto slimes = test_support::instances_of(c.slime);
  ASSERT_EQ(slimes.size(), 1u);
  EXPECT_EQ(engine::varaccess_team(slimes.front()->id).real(), 0);
  EXPECT_EQ(engine::varaccess_master(slimes.front()->id).real(), wizard_id);
  EXPECT_EQ(wizard().monsters_current.real(), 1);
  // Its death gives the slot back.
  engine::scr_deal_damage(slimes.front()->id, 1000);
  EXPECT_EQ(wizard().monsters_current.real(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casts, AWizardsSlimeCircle,
    testing::Values(SlimeCast{"green", left_button, engine::OBJ_obj_slime_green::object, 16777215},
                    SlimeCast{"red", right_button, engine::OBJ_obj_slime_red::object, 255}),
    test_support::case_name);

}  // namespace
}  // namespace summoners_test
