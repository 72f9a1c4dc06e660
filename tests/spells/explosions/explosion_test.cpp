// The red slime's explosion: how often it hurts depends on the phase the
// slime died in.
#include "tests/units/monsters_fixture.h"
#include "units/model/damage.h"

namespace monsters_test {
namespace {

class ExplosionTest : public MonsterTest {};

enum class Death { blows_itself_up, killed_in_collision, killed_by_a_blow, blown_up_by_another };

// A penned team-1 red slime at (300, 300); a team-0 probe 40 pixels to its
// right (its target) and a team-1 probe 30 below, both in the blast.
TEST_F(ExplosionTest, HurtsEveryoneInItOnceOrTwiceByThePhaseOfTheDeath) {
  const struct {
    Death death;
    const char* name;
    double loss;       // of each probe
    int effect_steps;  // after how many steps the first picture is still there
  } cases[] = {
      {Death::blows_itself_up, "step phase", 200, 17},
      {Death::killed_in_collision, "collision phase", 400, 17},
      {Death::killed_by_a_blow, "alarm phase", 200, 16},
      // The second slime dies in the first one's blast, in the collision
      // phase: 200 from the first, 400 from the second.
      {Death::blown_up_by_another, "chain", 600, 17},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    start_fixture_game(31);
    MonsterRoom room;
    room.place<RedSlime>(300, 300).pen(300, 300);
    if (c.death == Death::killed_by_a_blow) room.place<Skeleton>(300, 252).pen(300, 252);
    if (c.death == Death::blown_up_by_another) room.place<RedSlime>(330, 300);
    room.enter();
    for (RedSlime* s : all_of<RedSlime>()) set_team(*s, 1);
    RedSlime& slime = *all_of<RedSlime>().front();
    probe_unit::Unit& enemy = probe(340, 300, 0);
    probe_unit::Unit& friend_ = probe(300, 330, 1);
    if (c.death == Death::killed_by_a_blow) {
      set_team(only<Skeleton>(), 0);
      slime.alarm[0] = -1;  // never picks a target, so never blows itself up
      slime.health_current = engine::variant(30);
    }
    if (c.death == Death::killed_in_collision) {
      probe_unit::spawn_hitter(300, 300);
      probe_unit::on_hit([](probe_unit::Hitter&) {
        if (engine::varaccess_health_current(-2) == engine::variant(100))
          engine::scr_deal_damage(-2, 1000);
      });
    }
    int effect = 0, effect_steps = 0;
    for (int k = 0; k < 80; ++k) {
      run_step();
      if (!effect && !all_of<ExplosionEffect>().empty())
        effect = all_of<ExplosionEffect>().front()->id;
      if (effect && engine::instance_exists(effect)) ++effect_steps;
    }
    EXPECT_TRUE(all_of<RedSlime>().empty());
    EXPECT_TRUE(all_of<Explosion>().empty());
    EXPECT_EQ(num(enemy.health_current), 1000 - c.loss);
    EXPECT_EQ(num(friend_.health_current), 1000 - c.loss);
    EXPECT_EQ(effect_steps, c.effect_steps);
    if (c.death == Death::killed_by_a_blow) {
      EXPECT_EQ(num(only<Skeleton>().health_current), 300);  // out of the blast
    }
  }
}

// Leaving the room destroys every instance in id order: the slime's destroy
// event still makes its explosion, which is swept in the same room change
// before it can hurt anyone.
TEST_F(ExplosionTest, ARoomChangeSweepsTheBlastBeforeItHurts) {
  MonsterRoom room;
  room.place<RedSlime>(300, 300);
  room.enter();
  set_team(only<RedSlime>(), 1);
  probe_unit::Unit& near = probe(330, 300, 0);  // made after the slime: swept after it
  double health_at_sweep = 0;
  bool blast_there = false;
  probe_unit::on_destroy([&](probe_unit::Unit& self) {
    if (self.id != near.id) return;
    health_at_sweep = num(self.health_current);
    blast_there = !all_of<Explosion>().empty() && !all_of<ExplosionEffect>().empty();
  });
  run_step();
  MonsterRoom(500, 500).enter();
  EXPECT_TRUE(blast_there);
  EXPECT_EQ(health_at_sweep, 1000);
  EXPECT_TRUE(all_of<Explosion>().empty());
  EXPECT_TRUE(all_of<ExplosionEffect>().empty());
  run_step();
  EXPECT_TRUE(all_of<Explosion>().empty());
}

}  // namespace
}  // namespace monsters_test
