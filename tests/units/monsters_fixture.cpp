/*
 * Starts the fixture game before each monster test and ends it afterwards.
 */
#include "monsters_fixture.h"

namespace monsters_test {

void MonsterTest::SetUp() { start_fixture_game(1); }

void MonsterTest::TearDown() { engine::game_ending(); }

}  // namespace monsters_test
