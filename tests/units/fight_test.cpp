// The seeded fight, step by step, against the trace it gave when the walkers
// planned with the plain search the engine started with: the step with its
// shortcuts (the awake set, the draw order kept, the planner's gathered
// neighbours) and the plain step that visits everything must both keep it
// bit for bit.
#include "fight.h"
#include "engine/instance/instance_store.h"
#include "monsters_fixture.h"

namespace monsters_test {
namespace {

class FightTest : public MonsterTest {};

TEST_F(FightTest, ASeededFightKeepsItsTraceBitForBit) {
  for (const bool plain : {true, false}) {
    SCOPED_TRACE(plain ? "plain step" : "step with its shortcuts");
    start_fixture_game(77);
    engine::instances().plain_step = plain;
    const FightTrace trace = run_seeded_fight(3000);
    engine::instances().plain_step = false;
    EXPECT_EQ(trace.hash, 0x97f5d4bed402446aULL) << std::hex << trace.hash;
    EXPECT_EQ(trace.units_made, 35);  // 14 placed, then the spawner's and the reinforcements
    EXPECT_EQ(trace.units_alive, 8);
  }
}

}  // namespace
}  // namespace monsters_test
