// The step with its shortcuts (awake set, partial re-sort of the draw order,
// the planner's gathered neighbours) leaves every step exactly as the plain
// step does: the bench room's units walking among 340 obstacles, and a room
// of probes whose hooks keep changing what the shortcuts depend on.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "bench_generated.h"
#include "bench_scene.h"
#include "engine/instance/awake_set.h"
#include "probe.h"
#include "tests/support/recording_renderer.h"
#include "tests/support/runtime_harness.h"
#include "tests/support/step_record.h"

namespace {

using engine::object_locals;
using step_record::Hash;

// Switches the plain step on for a scope.
class PlainStep {
 public:
  // The destructor sets the flag to false instead of putting back what it was, so these scopes do
  // not nest: an inner one ending would switch the outer one's plain step off.
  explicit PlainStep(bool on) { engine::instances().plain_step = on; }
  ~PlainStep() { engine::instances().plain_step = false; }
  // A copy's destructor would clear the shared flag while the first object is still in scope.
  PlainStep(const PlainStep&) = delete;
  PlainStep& operator=(const PlainStep&) = delete;
};

std::vector<std::uint64_t> bench_run(bool plain, int steps) {
  bench_scene::enter_room(30, 777);
  // Lives until record_steps has returned its records, so the recorded steps all run in the chosen
  // mode and the flag is false again for the caller.
  PlainStep mode(plain);
  return step_record::record_steps(
      steps, {{"a", "count", "health_current", "i", "target_x", "target_y", "team"},
              &engine::bench_variable});
}

TEST(StepShortcuts, BenchRoomStepsAsThePlainStep) {
  // The plain run comes first because the awake count checked at the end is read from the
  // instances the second run leaves behind.
  const auto plain = bench_run(true, 2500);
  const auto shortcuts = bench_run(false, 2500);
  EXPECT_EQ(step_record::first_difference(plain, shortcuts), -1);
  // The shortcuts were at work: the obstacles rest, the 30 units do not.
  EXPECT_EQ(engine::instances().awake.count(), 30);
}

// The probes' hooks: every step they change, at random, fields the
// shortcuts rely on, of any instance, in begin step, step, alarms and draw.
class Chaos {
 public:
  // Both runs must use the same seed. Decisions come from one sequence of draws, so a single hook
  // running in another order shifts the later draws too, and a small difference grows instead of
  // fading.
  explicit Chaos(unsigned seed) : rng_(seed) {}

  void install() {
    // The hooks hold a pointer to this Chaos, so it has to outlive the steps that call them.
    probe::on(probe::obj_probe, "beginstep", [this](object_locals& self) {
      if (chance(0.1)) act(self);
      if (chance(0.02)) {
        engine::instance_destroy(&self);  // the walk goes on after it
        if (chance(0.5)) engine::instance_destroy(&pick());
        if (chance(0.5)) create(self);
        // self is already destroyed here, but act may still read its position to place a new
        // instance, which works because destroyed instances are freed only after the step.
        if (chance(0.5)) act(self);
      }
    });
    probe::on(probe::obj_probe, "step", [this](object_locals& self) {
      for (int k = 0; k < 2; ++k)
        if (chance(0.5)) act(self);
      // Several probes run this hook within step 700; the flag lets only the first of them enter
      // the second room.
      if (test_support::steps_run() == 700 && !room_changed_) {
        room_changed_ = true;
        second_room().enter();
      }
    });
    probe::on(probe::obj_probe, "alarm_0", [this](object_locals& self) {
      act(self);
      self.alarm[0] = static_cast<double>(rng_() % 20);
    });
    probe::on(probe::obj_probe, "draw", [this](object_locals&) {
      // Drawing goes on in the order sorted before it began.
      if (chance(0.05)) {
        object_locals& other = pick();
        other.visible = !other.visible;
      }
      if (chance(0.05)) pick().set_depth(range(-40, 40));
    });
    probe::on(probe::obj_probe, "create", [this](object_locals& self) {
      self.alarm[0] = static_cast<double>(rng_() % 20);
      self.sprite_index = 30;
    });
  }

  static test_support::FixtureRoom& second_room() {
    // Built on the first call and kept until the program ends, so both runs enter the same room
    // object.
    static test_support::FixtureRoom room = [] {
      test_support::FixtureRoom r(1, 800, 800);
      // k % 3 is zero for 0, 3, up to 18, which gives 7 probes and 13 quiet ones, the last at
      // (760, 570).
      for (int k = 0; k < 20; ++k)
        r.place(100100 + k, k % 3 ? probe::obj_probe_quiet : probe::obj_probe, 40 * k, 30 * k);
      return r;
    }();
    return room;
  }

 private:
  bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
  double range(double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(rng_);
  }
  // Walks a random number of live links from the first: a draw of 7 among 3 instances gives 7 % 3
  // = 1, the second one. The list must not be empty, since the remainder is taken by its count.
  object_locals& pick() {
    engine::InstanceList& all = engine::instances().all;
    int n = static_cast<int>(rng_() % static_cast<unsigned>(all.count()));
    engine::Link* e = engine::first_live(all);
    while (n-- > 0) e = engine::next_live(e);
    return static_cast<object_locals&>(*e->instance);
  }
  void create(const object_locals& near) {
    // Keeps the population bounded: at 150 one more is still made, at 151 none.
    if (engine::instances().all.count() > 150) return;
    const int object = chance(0.3) ? probe::obj_probe : probe::obj_probe_quiet;
    engine::instance_create(static_cast<int>(near.x) + 8, static_cast<int>(near.y), object);
  }
  // One change to a field the shortcuts read, on a random instance.
  void act(object_locals& self) {
    object_locals& other = pick();
    static const double frame_speeds[] = {0, 0.5, 1, -1, 0.25};
    static const int sprites[] = {-1, 30, 31, 32};
    // The remainder runs from 0 to 14, so each draw lands on one of the cases below.
    switch (rng_() % 15) {
      case 0: other.set_depth(range(-40, 40)); break;
      case 1: other.visible = !other.visible; break;
      case 2:
        other.set_speed(range(0, 3));
        other.set_direction(range(0, 360));
        break;
      case 3: other.set_speed(0); break;
      case 4:
        other.gravity = chance(0.5) ? 0.0 : 0.2;
        other.gravity_direction = range(0, 360);
        break;
      case 5: other.friction = chance(0.5) ? 0.0 : 0.1; break;
      case 6:
        other.x = range(0, 800);
        other.y = range(0, 800);
        break;
      case 7: other.xprevious = range(0, 800); break;
      case 8: other.image_speed = frame_speeds[rng_() % 5]; break;
      case 9: other.image_index = range(-3, 5); break;
      case 10: other.sprite_index = sprites[rng_() % 4]; break;
      case 11: create(self); break;
      case 12:
        // This floor of 30 holds for this case only; the begin-step hook destroys without looking
        // at the count.
        if (engine::instances().all.count() > 30) engine::instance_destroy(&other);
        break;
      case 13:
        // Negative zero compares equal to zero but differs in its sign bit, so both modes must
        // agree on this kind of standing still too.
        other.set_hspeed(-0.0);
        other.set_vspeed(0);
        break;
      // A write that leaves the position where it was: it may wake the instance but must not
      // change the step's result.
      case 14: other.y += 0.0; break;
    }
  }

  std::mt19937 rng_;
  bool room_changed_ = false;
};

std::vector<std::uint64_t> chaos_run(bool plain, int steps) {
  auto owned = std::make_unique<test_support::RecordingRenderer>();
  // Taken before the move, which hands over the pointer and leaves the renderer itself in place,
  // so the reference stays good for reading its calls.
  test_support::RecordingRenderer& renderer = *owned;
  probe::reset(5, std::move(owned));
  test_support::add_sprite(30, 8, 8, 4, 4, 0, 0, 7, 7, 4);
  test_support::add_sprite(31, 8, 8, 0, 0, 0, 0, 7, 7, 1);
  test_support::add_sprite(32, 6, 6, 0, 0, 0, 0, 5, 5, 3);
  Chaos chaos(99);
  // Installed before the room is entered, so the hooks are in place for the first instances.
  chaos.install();
  test_support::FixtureRoom room(0, 800, 800);
  for (int k = 0; k < 60; ++k) {
    // Of the 60 instances, 15 are probes, 15 walls and 30 quiet ones.
    const int object = k % 4 == 0 ? probe::obj_probe
                                  : (k % 4 == 1 ? probe::obj_probe_wall : probe::obj_probe_quiet);
    room.place(100001 + k, object, 13 * k % 800, 29 * k % 800);
  }
  room.enter();
  // The quiet ones show a still sprite, some an animated one.
  for (engine::object_basic* quiet : test_support::instances_of(probe::obj_probe_quiet)) {
    auto& q = static_cast<object_locals&>(*quiet);
    // Sprite and speed depend on the id alone, so both runs start alike: 100020 divides by 3 and
    // by 5 and gets three frames at speed 0.5.
    q.sprite_index = q.id % 3 == 0 ? 32 : 31;
    q.image_speed = q.id % 5 == 0 ? 0.5 : 0.0;
  }
  PlainStep mode(plain);
  // Kept outside the hook so that each log entry is hashed once; clearing the render calls does
  // the same for drawing.
  std::size_t logged = 0;
  return step_record::record_steps(steps, {{"a", "count", "i"}, &engine::probe_variable},
                                   [&](Hash& hash) {
                                     const auto& log = probe::log();
                                     for (; logged < log.size(); ++logged) {
                                       hash.add(static_cast<std::uint64_t>(log[logged].id));
                                       hash.add(std::string_view(log[logged].event));
                                     }
                                     step_record::add_render_calls(hash, renderer);
                                     renderer.clear_calls();
                                   });
}

TEST(StepShortcuts, ProbesChangingEveryWatchedFieldStepAsThePlainStep) {
  const auto plain = chaos_run(true, 1500);
  const auto shortcuts = chaos_run(false, 1500);
  EXPECT_EQ(step_record::first_difference(plain, shortcuts), -1);
  // Equal hashes alone would also come from a run in which nothing ever rested; this shows that
  // some instances do.
  EXPECT_LT(engine::instances().awake.count(), engine::instances().all.count());
}

}  // namespace
