// The seeded fight, step by step, against the trace it gave when the walkers
// planned with the plain search the engine started with: work on the step
// (which instances it visits, how the planner finds its neighbours) must
// keep it bit for bit.
#include "fight.h"
#include "monsters_fixture.h"

namespace monsters_test {
namespace {

class FightTest : public MonsterTest {};

TEST_F(FightTest, ASeededFightKeepsItsTraceBitForBit) {
  start_fixture_game(77);
  const FightTrace trace = run_seeded_fight(3000);
  EXPECT_EQ(trace.hash, 0x97f5d4bed402446aULL) << std::hex << trace.hash;
  EXPECT_EQ(trace.units_made, 35);  // 14 placed, then the spawner's and the reinforcements
  EXPECT_EQ(trace.units_alive, 8);
}

}  // namespace
}  // namespace monsters_test
