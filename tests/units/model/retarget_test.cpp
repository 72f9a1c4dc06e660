// The first retarget of every monster, over many seeds.
#include <map>

#include "tests/units/monsters_fixture.h"

namespace monsters_test {
namespace {

class RetargetTest : public MonsterTest {};

TEST_F(RetargetTest, TheFirstRetargetComesInAlarmPhaseElevenToTwentyEachEqually) {
  // The ghost's two timers, then the others' one each.
  const char* const names[] = {"ghost target", "ghost attack", "skeleton", "green slime",
                               "red slime"};
  // Keyed by the phase of the first target and valued by how many seeds gave it, with one map for
  // each timer in the order of names.
  std::map<int, int> seen[5];
  MonsterRoom room(2000, 2000);
  room.place<Ghost>(200, 200).place<Skeleton>(200, 400).place<GreenSlime>(200, 600).place<RedSlime>(
      200, 800);
  for (int seed = 1; seed <= 1000; ++seed) {
    test_support::seed_random(static_cast<std::uint64_t>(seed));
    room.enter();
    Ghost& ghost = only<Ghost>();
    Skeleton& skeleton = only<Skeleton>();
    GreenSlime& green = only<GreenSlime>();
    RedSlime& red = only<RedSlime>();
    for (engine::object_locals* unit :
         {static_cast<engine::object_locals*>(&ghost),
          static_cast<engine::object_locals*>(&skeleton),
          static_cast<engine::object_locals*>(&green), static_cast<engine::object_locals*>(&red)})
      engine::varaccess_team(unit->id) = engine::variant(1);
    probe(1800, 1800, 0);
    // Pointers to the fields, not copies of their values, so the loop below reads them as they
    // stand after every step. The order has to match names.
    const engine::var* found[] = {&ghost.target, &ghost.attack_target, &skeleton.target,
                                  &green.target, &red.target};
    // Zero means no target yet, which works as a marker because the phases count from 1.
    int first[5] = {};
    // One phase more than the latest expected, 20. A target first found at 21 shows up as a wrong
    // last key, and one never found is counted under key 0 and breaks the check for 11.
    for (int phase = 1; phase <= 21; ++phase) {
      run_step();
      for (int k = 0; k < 5; ++k)
        if (!first[k] && !found[k]->is_unassigned() && *found[k] != engine::variant(-1))
          first[k] = phase;
    }
    for (int k = 0; k < 5; ++k) ++seen[k][first[k]];
  }
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(names[k]);
    // Ten distinct whole numbers with 11 the smallest and 20 the largest can only be 11 to 20
    // without a gap, so the three checks together prove that every phase occurs.
    EXPECT_EQ(seen[k].size(), 10u);
    EXPECT_EQ(seen[k].begin()->first, 11);
    EXPECT_EQ(seen[k].rbegin()->first, 20);
    for (const auto& [phase, count] : seen[k]) EXPECT_GT(count, 50) << phase;  // about 100 each
  }
}

}  // namespace
}  // namespace monsters_test
