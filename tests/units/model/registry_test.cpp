// The unit registry: who joins it and in what order, and the two walks over
// it with the scratch values they leave in the caller.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/ds/ds_list.h"
#include "probe_unit.h"
#include "tests/support/runtime_harness.h"
#include "units/model/nearest_enemy.h"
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
      {"nearer by a hair replaces", {{1, 100, 0}, {1, 0, 100 - 1e-13}}, 0, 1, 2},
      {"farther by a hair does not", {{1, 100, 0}, {1, 0, 100 + 1e-13}}, 0, 0, 2},
      {"distances whose squares vanish", {{1, 1e-160, 0}, {1, 0, 5e-161}}, 0, 1, 2},
      {"distances whose squares overflow", {{1, 1e200, 0}, {1, 0, 5e199}}, 0, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    probe_unit::reset();
    std::vector<int> ids;
    for (const Placed& p : c.units) {
      Unit& u = spawn(p.x, p.y, p.team);
      u.x = p.x;  // created at whole pixels
      u.y = p.y;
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

// Equal as the hash sees them: bit for bit (NaN included).
bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Random crowds on a coarse lattice, so that equal distances are common,
// with units gone, friends, teams of every kind, places outside the room and
// places that are not finite; between searches units move, die and join.
TEST_F(Registry, TheGridSearchFindsWhatTheWalkFinds) {
  std::mt19937 random(11);
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  const variant teams[] = {variant(0), variant(1), variant(), variant("0"), variant(2)};
  const double odd_places[] = {std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity(), -1e7, 5000};
  auto place = [&] {
    if (pick(40) == 0) return odd_places[pick(4)];
    return pick(30) * 40.0 - 200;
  };
  auto team = [&] { return teams[pick(2) == 0 ? pick(2) : pick(5)]; };
  int searches = 0, found_someone = 0, limited_answers = 0;
  for (int scene = 0; scene < 150; ++scene) {
    probe_unit::reset();
    std::vector<Unit*> units;
    auto join = [&] { units.push_back(&spawn(place(), place(), team())); };
    const int count = 1 + pick(pick(2) == 0 ? 12 : 150);
    for (int k = 0; k < count; ++k) join();
    for (Unit* u : units)
      if (pick(10) == 0) engine::instance_destroy(u);
    for (int search = 0; search < 25; ++search) {
      SCOPED_TRACE("scene " + std::to_string(scene) + ", search " + std::to_string(search));
      const double x = pick(60) * 20.0 - 200, y = pick(60) * 20.0 - 200;
      const variant side = team();
      const engine::NearestEnemy walked = engine::nearest_enemy_by_walk(x, y, side);
      engine::NearestEnemy gridded;
      ASSERT_TRUE(engine::nearest_enemy_by_grid(x, y, side, gridded, {0, false}));
      EXPECT_EQ(gridded.best, walked.best);
      EXPECT_EQ(gridded.examined, walked.examined);
      EXPECT_TRUE(same_bits(gridded.last_distance, walked.last_distance));
      // Where it may give up on a far enemy, it answers the same or not at all.
      engine::NearestEnemy limited;
      if (engine::nearest_enemy_by_grid(x, y, side, limited, {0, true})) {
        EXPECT_EQ(limited.best, walked.best);
        EXPECT_TRUE(same_bits(limited.last_distance, walked.last_distance));
        ++limited_answers;
      }
      ++searches;
      found_someone += walked.best != -1;
      // The script leaves the same counters either way.
      Searcher by_walk, by_grid;
      engine::instances().plain_step = true;
      const variant a = engine::scr_find_nearest_enemy(by_walk, x, y, side);
      engine::instances().plain_step = false;
      const variant b = engine::scr_find_nearest_enemy(by_grid, x, y, side);
      EXPECT_EQ(a.real(), b.real());
      EXPECT_EQ(by_walk.i.real(), by_grid.i.real());
      EXPECT_EQ(by_walk.inst.real(), by_grid.inst.real());
      EXPECT_TRUE(same_bits(by_walk.dist.real(), by_grid.dist.real()));
      // The crowd moves on.
      for (Unit* u : units) {
        if (!engine::instance_exists(u->id) || pick(4) != 0) continue;
        if (pick(30) == 0) {
          engine::instance_destroy(u);
        } else {
          u->x = place();
          u->y = place();
        }
      }
      if (pick(3) == 0) join();
    }
  }
  EXPECT_GT(found_someone, searches / 2);
  EXPECT_GT(limited_answers, searches / 10);
}

// Where the grid cannot stand for the registry, the search is the walk's.
TEST_F(Registry, TheGridSearchStandsAsideWhereItCannotBeExact) {
  spawn(10, 10, 1);
  engine::NearestEnemy found;
  const engine::GridSearchLimits always{0, false};
  EXPECT_TRUE(engine::nearest_enemy_by_grid(0, 0, 0, found, always));
  EXPECT_FALSE(engine::nearest_enemy_by_grid(0, 0, 0, found, {2, false}));  // a small registry
  EXPECT_FALSE(engine::nearest_enemy_by_grid(std::nan(""), 0, 0, found, always));
  Unit& boxless = spawn(20, 20, 1);
  boxless.mask_index = -1;
  boxless.sprite_index = -1;
  EXPECT_FALSE(engine::nearest_enemy_by_grid(0, 0, 0, found, always));  // not in the grid
  engine::instance_destroy(&boxless);
  EXPECT_TRUE(engine::nearest_enemy_by_grid(0, 0, 0, found, always));
  engine::ds_list_add(0, 15);  // an object index, not an id
  EXPECT_FALSE(engine::nearest_enemy_by_grid(0, 0, 0, found, always));
  engine::ds_list_destroy(0);  // a registry anew
  engine::ds_list_add(0, variant(double(spawn(30, 30, 1).id)));
  EXPECT_TRUE(engine::nearest_enemy_by_grid(0, 0, 0, found, always));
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
