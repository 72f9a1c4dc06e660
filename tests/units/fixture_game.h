// The monsters headless: the game started as its programs start it (the
// character tables, general_image_speed), fixture pictures with the art's
// sizes, the probe units installed, then a fixture room filled with
// monsters, walls and probe targets. View 0 shows the whole room. The tests
// and the seeded fight stand on it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/renderer.h"
#include "probe_unit.h"
#include "runtime/objects.h"
#include "runtime/objects/obj_explosion.h"
#include "runtime/objects/obj_explosion_effect.h"
#include "runtime/objects/obj_ghost.h"
#include "runtime/objects/obj_seeking_bolt.h"
#include "runtime/objects/obj_shot_slime.h"
#include "runtime/objects/obj_simple_bolt.h"
#include "runtime/objects/obj_skeleton.h"
#include "runtime/objects/obj_slime_green.h"
#include "runtime/objects/obj_slime_red.h"
#include "runtime/objects/obj_training_skeletons.h"
#include "runtime/sprite_ids.h"
#include "tests/support/runtime_harness.h"

namespace monsters_test {

using Skeleton = engine::OBJ_obj_skeleton;
using Spawner = engine::OBJ_obj_training_skeletons;
using Ghost = engine::OBJ_obj_ghost;
using GreenSlime = engine::OBJ_obj_slime_green;
using RedSlime = engine::OBJ_obj_slime_red;
using Bolt = engine::OBJ_obj_simple_bolt;
using SeekingBolt = engine::OBJ_obj_seeking_bolt;
using Shot = engine::OBJ_obj_shot_slime;
using Explosion = engine::OBJ_obj_explosion;
using ExplosionEffect = engine::OBJ_obj_explosion_effect;

constexpr int obj_obstacle_low = 43;
constexpr int obj_obstacle_standard = 14;      // high scenery, 32 x 32 from its corner
constexpr int obj_obstacle_standard_low = 44;  // low scenery, the same box

// The game's start-up with fixture pictures, the probe units installed;
// with `record` the draw pass goes to a recording renderer.
void start_fixture_game(std::uint64_t seed, bool record = false);

// A sprite picture the recording renderer received since it was last
// cleared: frame, top-left corner and centre in room pixels, colour, alpha.
struct Drawn {
  int frame = -1;
  double left = 0, top = 0, centre_x = 0, centre_y = 0;
  engine::Colour colour = 0;
  double alpha = 1;
};
std::vector<Drawn> drawn(engine::sprite_id sprite);
// The blend modes set since, in order.
std::vector<int> blend_modes();
void clear_drawn();

// A room of the given size, filled then entered; view 0 shows all of it.
class MonsterRoom {
 public:
  explicit MonsterRoom(int width = 1000, int height = 1000);
  // Placed instances get ids from 100001 in the order placed, and their
  // create events at entry; placed units have no team until it is set.
  template <class Object>
  MonsterRoom& place(int x, int y) {
    room_.place(next_id_++, Object::object, x, y);
    return *this;
  }
  // A 32 x 32 block with its top-left corner at (x, y).
  MonsterRoom& wall(int x, int y, bool high = true);
  // The four blocks that hold a 24 x 16 unit standing at (x, y), x and y
  // whole or up to `slack` (below 1) above, where it is: every move of a
  // pixel or more meets one.
  MonsterRoom& pen(int x, int y, bool high = true, int slack = 0);
  void enter() { room_.enter(); }
  int next_id() const { return next_id_; }

 private:
  test_support::FixtureRoom room_;
  int next_id_ = 100001;
};

// A value's number part, which test output prints readably.
inline double num(const engine::variant& value) { return value.real(); }

// Runs one step; returns how many have run since the start, this one
// included (in a room entered right after the start: its number).
inline int run_step() {
  test_support::run_steps(1);
  return test_support::steps_run();
}

using test_support::all_of;

// A stationary probe unit of a side, made after entry as spawners make units.
probe_unit::Unit& probe(double x, double y, int team, double health = 1000);

// A placed unit's team, as a room's creation code gives it.
template <class Unit>
void set_team(Unit& unit, int team) {
  unit.team = engine::variant(team);
}

}  // namespace monsters_test
