#include "fight.h"

#include <bit>
#include <random>

#include "engine/ds/ds_list.h"
#include "engine/instance/instance_store.h"
#include "fixture_game.h"

namespace monsters_test {

namespace {

constexpr int obj_unit = 10;

// 64-bit FNV-1a over the bits of the numbers it is given.
class TraceHash {
 public:
  void add(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (int k = 0; k < 8; ++k) {
      value_ ^= static_cast<unsigned char>(bits >> (8 * k));
      value_ *= 0x100000001b3ULL;
    }
  }
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

// A 40 x 30 grid of 32-pixel cells: a border of high blocks, then blocks
// by a fixed generator (one in five, high and low alike), with open squares
// around the places the fighters start.
MonsterRoom fight_room() {
  constexpr int columns = 40, rows = 30;
  MonsterRoom room(columns * 32, rows * 32);
  std::mt19937 maze(2024);
  for (int cy = 0; cy < rows; ++cy)
    for (int cx = 0; cx < columns; ++cx) {
      const bool border = cx == 0 || cy == 0 || cx == columns - 1 || cy == rows - 1;
      const bool start_area = (cx < 8 || cx >= columns - 8) && cy % 10 >= 3 && cy % 10 <= 6;
      const unsigned roll = maze();
      if (border || (!start_area && roll % 5 == 0))
        room.wall(cx * 32, cy * 32, border || roll % 2 == 0);
    }
  // Team 0 on the left, team 1 on the right; the spawner in the middle.
  for (int k = 0; k < 3; ++k) {
    const int y = 160 + k * 320;
    room.place<Skeleton>(96, y).place<GreenSlime>(192, y);
    room.place<Skeleton>(columns * 32 - 96, y).place<RedSlime>(columns * 32 - 192, y);
  }
  room.place<GreenSlime>(columns * 32 - 160, 480).place<Ghost>(columns * 32 - 224, 800);
  room.place<Spawner>(columns * 16, rows * 16);
  return room;
}

// The placed units' sides, as a room's creation code gives them.
void give_teams(int world_width) {
  engine::with_instances(obj_unit, [&](engine::object_basic& unit) {
    const auto& o = static_cast<engine::object_locals&>(unit);
    engine::varaccess_team(o.id) = engine::variant(o.x < world_width / 2 ? 0 : 1);
  });
}

// Between steps, as a summoner would: a side down to fewer than four units
// gets one more at its home corner, the kinds taken in turn, so the fight
// goes on for thousands of steps.
constexpr int reinforcement_period = 60;

void reinforce(int round) {
  const int kinds[] = {Skeleton::object, GreenSlime::object, RedSlime::object, Skeleton::object,
                       Ghost::object};
  for (int team = 0; team < 2; ++team) {
    int count = 0;
    engine::with_instances(obj_unit, [&](engine::object_basic& unit) {
      if (engine::varaccess_team(unit.id) == engine::variant(team)) ++count;
    });
    if (count >= 4) continue;
    const int x = team == 0 ? 128 : 40 * 32 - 128, y = round % 2 == 0 ? 480 : 800;
    const int made = engine::instance_create(x, y, kinds[(round + team) % 5]);
    engine::varaccess_team(made) = engine::variant(team);
  }
}

}  // namespace

FightTrace run_seeded_fight(int steps) {
  MonsterRoom room = fight_room();
  room.enter();
  give_teams(40 * 32);
  FightTrace trace;
  TraceHash hash;
  for (int step = 1; step <= steps; ++step) {
    test_support::run_steps(1);
    if (step % reinforcement_period == 0) reinforce(step / reinforcement_period);
    hash.add(step);
    engine::with_instances(obj_unit, [&](engine::object_basic& unit) {
      const auto& o = static_cast<engine::object_locals&>(unit);
      hash.add(o.id);
      hash.add(o.x);
      hash.add(o.y);
      hash.add(engine::varaccess_health_current(o.id).real());
    });
  }
  trace.hash = hash.value();
  trace.steps = steps;
  engine::with_instances(obj_unit, [&](engine::object_basic&) { ++trace.units_alive; });
  trace.units_made = engine::ds_list_size(0);
  return trace;
}

}  // namespace monsters_test
