// Spike balls and spike fields: where a ball stops, what its field does to
// every unit on it, and the spikes that sprout.
#include <cmath>
#include <set>

#include "runtime/objects/obj_spikes_ball.h"
#include "runtime/objects/obj_spikes_base.h"
#include "runtime/objects/obj_spikes_effect.h"
#include "runtime/objects/obj_spikes_ice_ball.h"
#include "runtime/objects/obj_spikes_ice_base.h"
#include "runtime/objects/obj_summoning_slime.h"
#include "runtime/objects/obj_summoning_spell.h"
#include "runtime/sprite_ids.h"
#include "tests/support/case_name.h"
#include "tests/support/summoners_fixture.h"
#include "units/model/unit_scripts.h"

namespace summoners_test {
namespace {

using Ball = engine::OBJ_obj_spikes_ball;
using IceBall = engine::OBJ_obj_spikes_ice_ball;
using Field = engine::OBJ_obj_spikes_base;
using IceField = engine::OBJ_obj_spikes_ice_base;
using Spike = engine::OBJ_obj_spikes_effect;
using engine::variant;

// Throws balls at obstacles and measures, step by step, the damage, cold and spikes of the fields
// they leave. The ball tests go through throw_ball and then look up the Field by type, since the
// ball itself is gone by then; the AField tests and the ice walker create a field directly at
// 1000, 1000. Rocks and walls are placed before enter(), units after it. Expected values are exact
// step counts, so an extra step before a check changes the result.
class Spikes : public SummonersTest {
 protected:
  // A ball thrown as the casting script throws it: speed 4, then the
  // direction, then its owner (-1: none).
  int throw_ball(int object, double x, double y, double direction, int owner) {
    const int ball = engine::instance_create(engine::to_int(x), engine::to_int(y), object);
    engine::glaccess(ball).set_speed(4);
    engine::glaccess(ball).set_direction(direction);
    // The owner is set only once instance_create has returned, so code that runs during creation
    // cannot see it yet.
    engine::varaccess_owner(ball) = variant(owner);
    return ball;
  }
  // A summoning object that stays put and never opens.
  int idle_summoning(int object, double x, double y) {
    const int made = engine::instance_create(engine::to_int(x), engine::to_int(y), object);
    engine::glaccess(made).set_speed(0);
    // Far longer than the 91 steps the ball test runs, so this alarm cannot go off while a ball is
    // in flight.
    engine::glaccess(made).alarm[0] = 1000;
    return made;
  }
};

// What stands 200 pixels ahead of a ball thrown from inside its caster.
enum class Ahead { nothing, ally, circle, token, rock, low_wall, caster_only_unowned };

// One row of the table. For caster_only_unowned the test takes its own branch before it reads
// stops_there, so the flag has no effect in that row.
struct StopCase {
  const char* name;
  Ahead ahead;
  bool stops_there;  // else it flies its full 360 pixels
};

class ABall : public Spikes, public testing::WithParamInterface<StopCase> {};

TEST_P(ABall, StopsAtTheFirstObstacleOtherThanItsCaster) {
  const StopCase& c = GetParam();
  if (c.ahead == Ahead::rock) rock(684, 984);
  if (c.ahead == Ahead::low_wall) low_wall(684, 984);
  enter();
  const probe_unit::Unit& caster = unit(500, 1000, 0);
  if (c.ahead == Ahead::ally) unit(700, 1000, 0);
  if (c.ahead == Ahead::circle) idle_summoning(engine::OBJ_obj_summoning_spell::object, 700, 1000);
  if (c.ahead == Ahead::token) idle_summoning(engine::OBJ_obj_summoning_slime::object, 700, 1000);
  const bool owned = c.ahead != Ahead::caster_only_unowned;
  // The ball starts on top of its caster, so the owner id is what lets it leave; with -1 the
  // caster counts as an obstacle at once.
  const int ball = throw_ball(Ball::object, caster.x, caster.y, 0, owned ? caster.id : -1);

  // 360 pixels at 4 a step take 90 steps; the 91st leaves a ball that met nothing time to end.
  steps(91);
  EXPECT_FALSE(engine::instance_exists(ball));
  const auto fields = all_of<Field>();
  ASSERT_EQ(fields.size(), 1u);
  EXPECT_EQ(fields.front()->y, 1000);
  if (c.ahead == Ahead::caster_only_unowned) {
    EXPECT_EQ(fields.front()->x, 504);  // its first step: in the caster still
  } else if (c.stops_there) {
    // The obstacle is centred near 700 and the throw starts at 500, so a stop in the nearer half
    // of the way passes without fixing the exact size of each box.
    EXPECT_GT(fields.front()->x, 600);
    EXPECT_LT(fields.front()->x, 700);
  } else {
    // Start 500 plus the full 360 pixels.
    EXPECT_EQ(fields.front()->x, 860);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Spikes, ABall,
    testing::Values(StopCase{"nothing ahead", Ahead::nothing, false},
                    StopCase{"an ally of its caster", Ahead::ally, true},
                    StopCase{"a summoning circle", Ahead::circle, true},
                    StopCase{"a slime token", Ahead::token, true},
                    StopCase{"a rock", Ahead::rock, true},
                    StopCase{"a low wall it flies over", Ahead::low_wall, false},
                    StopCase{"no owner, so its caster", Ahead::caster_only_unowned, true}),
    test_support::case_name);

TEST_F(Spikes, ABallTouchingTwoObstaclesAtOnceMakesTwoFieldsWhoseDamageAddsUp) {
  // Two rocks one above the other, met by the ball's box in the same step.
  rock(684, 968);
  rock(684, 1000);
  enter();
  const probe_unit::Unit& caster = unit(500, 1000, 0);
  throw_ball(Ball::object, caster.x, caster.y, 0, caster.id);
  while (all_of<Field>().empty()) {
    // Ends the test if no field shows up, where the loop would otherwise run forever.
    ASSERT_LT(now(), 90);
    steps(1);
  }
  const auto fields = all_of<Field>();
  ASSERT_EQ(fields.size(), 2u);
  // Both fields must lie on the same point, or the victim placed there might stand on only one of
  // them.
  EXPECT_EQ(fields[0]->x, fields[1]->x);
  EXPECT_EQ(fields[0]->y, fields[1]->y);
  const probe_unit::Unit& victim = unit(fields[0]->x, fields[0]->y, 1, 1000);
  steps(3);
  // Three steps of two fields at 5 each take 30, leaving 970; a single field would leave 985.
  EXPECT_EQ(victim.health_current.real(), 1000 - 3 * 2 * 5);
}

TEST_F(Spikes, AFieldMadeInTheCollisionPhaseHurtsInThatSamePhase) {
  enter();
  const probe_unit::Unit& caster = unit(500, 1000, 0);
  const probe_unit::Unit& enemy = unit(600, 1000, 1, 100);
  throw_ball(Ball::object, caster.x, caster.y, 0, caster.id);
  while (all_of<Field>().empty()) {
    ASSERT_LT(now(), 90);
    steps(1);
  }
  // The loop stops in the very step the field appears, so this one loss of 5 belongs to that step.
  // A field that began to hurt a step later would still show 100 here.
  EXPECT_EQ(enemy.health_current.real(), 95);
}

// per_step is the health one field takes from a unit in a step; frost selects the expected cold
// values and the spike sprite.
struct FieldCase {
  const char* name;
  int object;
  double per_step;
  bool frost;
};

class AField : public Spikes, public testing::WithParamInterface<FieldCase> {};

TEST_P(AField, HurtsEveryUnitOnItOfEitherSideForItsWholeLife) {
  const FieldCase& c = GetParam();
  enter();
  const probe_unit::Unit& caster = unit(1000, 1000, 0, 10000);
  const probe_unit::Unit& ally = unit(1010, 990, 0, 10000);
  const probe_unit::Unit& enemy = unit(990, 1010, 1, 10000);
  // The control: 200 pixels to the side, it must keep its full health.
  const probe_unit::Unit& beside = unit(1200, 1000, 1, 10000);
  const int field = engine::instance_create(1000, 1000, c.object);
  // The field is there after 150 steps and gone after the 151st, but it hurts only 150 times.
  steps(150);
  EXPECT_TRUE(engine::instance_exists(field));
  steps(1);
  EXPECT_FALSE(engine::instance_exists(field));
  for (const probe_unit::Unit* u : {&caster, &ally, &enemy}) {
    // Spikes leave 10000 - 750 = 9250, ice 10000 - 150 = 9850. The large starting health keeps the
    // units alive to be read at the end.
    EXPECT_EQ(u->health_current.real(), 10000 - 150 * c.per_step) << u->id;
    // Still 0.5 after 150 contacts: the slowing is not multiplied again at each one.
    EXPECT_EQ(u->sp_cold_mod.real(), c.frost ? 0.5 : 1) << u->id;
    EXPECT_EQ(u->sp_cold_count.real(), c.frost ? 100 : 0) << u->id;
  }
  EXPECT_EQ(beside.health_current.real(), 10000);
}

TEST_P(AField, KillsAUnitTheStepItsHealthReachesZero) {
  const FieldCase& c = GetParam();
  enter();
  // Health for exactly three hits: 15 against spikes, 3 against ice. After two steps 5 or 1 is
  // left, and the third brings it to zero.
  const int victim = unit(1000, 1000, 1, 3 * c.per_step).id;
  engine::instance_create(1000, 1000, c.object);
  steps(2);
  EXPECT_TRUE(engine::instance_exists(victim));
  steps(1);
  EXPECT_FALSE(engine::instance_exists(victim));
  // Guards against the destroy event running twice for one death.
  EXPECT_EQ(probe_unit::destroy_count(victim), 1);
}

TEST_P(AField, SproutsThirtySpikesInItsArea) {
  const FieldCase& c = GetParam();
  enter();
  engine::instance_create(1000, 1000, c.object);
  std::set<int> seen;
  int first = -1;
  double highest_frame = 0;
  // The field is gone by step 151 and a spike lasts 15 steps, so 170 leaves room for the last ones
  // to vanish before the final check.
  for (int k = 0; k < 170; ++k) {
    steps(1);
    for (const Spike* s : all_of<Spike>()) {
      // Read before the duplicate check below, so a spike's animation is followed through its life
      // and not just on the step it is first seen.
      highest_frame = std::max(highest_frame, s->image_index.get());
      // insert reports false for an id already in the set, so the placement checks run once per
      // spike.
      if (!seen.insert(s->id).second) continue;
      if (first < 0) first = now();
      EXPECT_GE(s->x, 1000 - 21);
      EXPECT_LT(s->x, 1000 + 21);
      EXPECT_GE(s->y, 1000 - 30);
      EXPECT_LT(s->y, 1000 + 30);
      // Depth falls as y grows, so a spike lower on the screen is drawn in front of one behind it.
      EXPECT_EQ(s->depth(), -s->y);
      const auto spikes =
          c.frost ? engine::sprite_id::spr_spikes1_ice : engine::sprite_id::spr_spikes1;
      EXPECT_EQ(s->sprite_index, static_cast<int>(spikes));
    }
  }
  EXPECT_EQ(first, 5);
  EXPECT_EQ(seen.size(), 30u);
  EXPECT_TRUE(all_of<Spike>().empty());
  EXPECT_NEAR(highest_frame, 9, 1e-9);  // 15 steps at 0.6 a step
}

INSTANTIATE_TEST_SUITE_P(Spikes, AField,
                         testing::Values(FieldCase{"spikes", Field::object, 5, false},
                                         FieldCase{"ice_spikes", IceField::object, 1, true}),
                         test_support::case_name);

TEST_F(Spikes, AUnitLeavingAnIceFieldRunsAtFullSpeedAgainInItsHundredthStep) {
  enter();
  // The probe unit is given scr_step_speed as its step, so that sp is worked out afresh from the
  // cold values as the test runs.
  probe_unit::on_step([](probe_unit::Unit& self) { engine::scr_step_speed(self); });
  const probe_unit::Unit& walker = probe_unit::spawn(1000, 1000, 1, 10000, 3);
  engine::instance_create(1000, 1000, IceField::object);
  run_until(150);  // the field's last step of contact
  EXPECT_EQ(walker.sp.real(), 1.5);
  // Nothing here moves the walker away; contact ends because the field does. Step 249 is the 99th
  // after the last contact at 150 and still slow, step 250 is the hundredth and back at 3.
  run_until(249);
  EXPECT_EQ(walker.sp.real(), 1.5);
  run_until(250);
  EXPECT_EQ(walker.sp.real(), 3);
}

}  // namespace
}  // namespace summoners_test
