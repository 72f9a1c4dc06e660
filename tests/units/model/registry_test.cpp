// The unit registry: who joins it and in what order, and the two walks over
// it with the scratch values they leave in the caller.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ds/ds_list.h"
#include "probe_unit.h"
#include "tests/support/runtime_harness.h"
#include "units/model/registry.h"

namespace {

using engine::var;
using engine::variant;
using probe_unit::spawn;
using probe_unit::Unit;

class Registry : public testing::Test {
 protected:
  void SetUp() override { probe_unit::reset(); }
};

std::vector<double> registry_entries() {
  std::vector<double> out;
  for (int k = 0; k < engine::ds_list_size(0); ++k)
    out.push_back(engine::ds_list_find_value(0, k).real());
  return out;
}

TEST_F(Registry, AUnitJoinsAtItsCreateEventWithItsStartingValues) {
  Unit& first = spawn(10, 20, variant(), 300, 3);
  Unit& second = spawn(30, 40, variant(1), 1200, 0);
  EXPECT_EQ(registry_entries(), (std::vector<double>{double(first.id), double(second.id)}));
  // unit_list is never assigned: the registry is list 0.
  EXPECT_TRUE(engine::ENGINE_global_instance().unit_list.is_unassigned());
  EXPECT_EQ(first.health_current.real(), 300);
  EXPECT_EQ(first.health_maximum.real(), 300);
  EXPECT_EQ(first.is_unit.real(), 1);
  EXPECT_EQ(first.sp.real(), 3);
  EXPECT_EQ(first.sp_origin.real(), 3);
  EXPECT_EQ(first.sp_cold_mod.real(), 1);
  EXPECT_EQ(first.master.real(), -1);
  EXPECT_EQ(first.invisible.real(), 0);
  // Left for others: the team (set after the create event), the slowing.
  EXPECT_TRUE(first.team.is_unassigned());
  EXPECT_TRUE(first.sp_cold_count.is_unassigned());
  EXPECT_EQ(second.team.real(), 1);
}

struct Searcher {
  var i, inst, dist, count;
};

struct Placed {
  variant team;
  double x, y;
  bool dead = false;
};

TEST_F(Registry, NearestEnemyTakesTheFirstAndOnlyAStrictlyNearerOne) {
  const struct Case {
    const char* what;
    std::vector<Placed> units;
    variant team;  // the searcher's, at (0, 0)
    int found;     // index into units, -1 none
    int enemies;   // scr_get_unit_count_notteam
  } cases[] = {
      {"a tie goes to the entry registered first", {{1, 100, 0}, {1, 0, 100}}, 0, 0, 2},
      {"a strictly nearer later entry replaces", {{1, 200, 0}, {1, 0, 150}}, 0, 1, 2},
      {"the searcher's own team is skipped", {{0, 10, 0}, {1, 500, 0}}, 0, 1, 1},
      {"a team never set is an enemy of team 0", {{variant(), 300, 0}}, 0, 0, 1},
      {"and of team 1", {{variant(), 300, 0}}, 1, 0, 1},
      {"a team of another kind is another team", {{"0", 300, 0}}, 0, 0, 1},
      {"dead units are skipped", {{1, 5, 0, true}, {1, 50, 0}}, 0, 1, 1},
      {"only the dead and friends: none", {{1, 5, 0, true}, {0, 50, 0}}, 0, -1, 0},
      {"no range limit", {{1, 2000000, 0}}, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    probe_unit::reset();
    std::vector<int> ids;
    for (const Placed& p : c.units) {
      Unit& u = spawn(p.x, p.y, p.team);
      ids.push_back(u.id);
      if (p.dead) engine::instance_destroy(&u);
    }
    Searcher s;
    const variant found = engine::scr_find_nearest_enemy(s, 0, 0, c.team);
    EXPECT_EQ(found.real(), c.found < 0 ? -1 : ids[c.found]);
    EXPECT_EQ(engine::scr_get_unit_count_notteam(s, c.team).real(), c.enemies);
    EXPECT_EQ(s.count.real(), c.enemies);
  }
}

TEST_F(Registry, TheWalkLeavesItsCountersInTheCaller) {
  // B registered first, the searcher A, then C: B and C both 100 away.
  Unit& b = spawn(200, 100, 1);
  Unit& a = spawn(100, 100, 0);
  Unit& c = spawn(100, 200, 1);
  Unit& far = spawn(900, 100, 1);
  engine::instance_destroy(&far);  // still the last entry
  EXPECT_EQ(engine::scr_find_nearest_enemy(a, a.x.get(), a.y.get(), a.team).real(), b.id);
  EXPECT_EQ(a.i.real(), 4);          // the registry size
  EXPECT_EQ(a.inst.real(), far.id);  // its last entry, dead or not
  EXPECT_EQ(a.dist.real(), 100);     // the last enemy examined: C
  (void)c;

  engine::scr_get_unit_count_notteam(a, a.team);
  EXPECT_EQ(a.count.real(), 2);
  EXPECT_EQ(a.i.real(), 4);
  EXPECT_EQ(a.inst.real(), far.id);
}

TEST_F(Registry, AnEmptyRegistryFindsNoneAndKeepsInstAndDist) {
  Searcher s;
  s.i = variant(9);
  s.inst = variant(7);
  s.dist = variant(8);
  EXPECT_EQ(engine::scr_find_nearest_enemy(s, 0, 0, 0).real(), -1);
  EXPECT_EQ(s.i.real(), 0);
  EXPECT_EQ(s.inst.real(), 7);
  EXPECT_EQ(s.dist.real(), 8);
  EXPECT_EQ(engine::scr_get_unit_count_notteam(s, 0).real(), 0);
  // The first reader made the list.
  EXPECT_TRUE(engine::ds_list_exists(0));
}

constexpr int obj_settings_room = 31;

// The creation code of the second room: placed units get their team last.
void second_room_creation_code() {
  engine::with(probe_unit::obj_probe_unit, [] { engine::varaccess_team(-1) = variant(1); });
}

TEST_F(Registry, EveryRoomStartsWithARegistryOfItsOwnUnits) {
  // Leaving the first room sweeps in id order: obj_settings_room's room end
  // ends the registry before the unit with the higher id is destroyed.
  double seen_in_sweep = -1;
  probe_unit::on_destroy([&seen_in_sweep](Unit& self) {
    if (self.id == 100009) seen_in_sweep = engine::ds_list_size(0);
  });
  test_support::FixtureRoom first(1);
  first.place(100001, obj_settings_room, 0, 0)
      .place(100002, probe_unit::obj_probe_unit, 100, 100)
      .place(100009, probe_unit::obj_probe_unit, 200, 100);
  first.enter();
  EXPECT_EQ(registry_entries(), (std::vector<double>{100002, 100009}));

  std::vector<bool> team_at_create;
  probe_unit::on_create(
      [&team_at_create](Unit& self) { team_at_create.push_back(self.team.is_unassigned()); });
  test_support::FixtureRoom second(2);
  second.place(100003, obj_settings_room, 0, 0)
      .place(100005, probe_unit::obj_probe_unit, 300, 100)
      .place(100004, probe_unit::obj_probe_unit, 100, 300);  // record order decides
  second.record().creation_code = &second_room_creation_code;
  second.enter();
  EXPECT_EQ(seen_in_sweep, 0);
  const Unit& made = spawn(50, 50, 0);
  EXPECT_EQ(registry_entries(), (std::vector<double>{100005, 100004, double(made.id)}));
  EXPECT_EQ(team_at_create, (std::vector<bool>{true, true, true}));
  EXPECT_EQ(engine::varaccess_team(100004).real(), 1);
}

}  // namespace
