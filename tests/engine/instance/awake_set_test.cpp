// What wakes a resting instance, what lets it rest, and that the walks keep
// serving the awake ones in the plain walk's order; the draw order's
// flagged entries for invisible instances.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/instance/awake_set.h"
#include "probe.h"
#include "tests/support/recording_renderer.h"
#include "tests/support/runtime_harness.h"

namespace {

using engine::object_locals;

constexpr int four_frames = 30, one_frame = 31;

void fixture() {
  test_support::add_sprite(four_frames, 4, 4, 0, 0, 0, 0, 3, 3, 4);
  test_support::add_sprite(one_frame, 4, 4, 0, 0, 0, 0, 3, 3, 1);
  test_support::FixtureRoom().enter();
}

object_locals& make(int object, int x = 20, int y = 30) {
  return static_cast<object_locals&>(
      *test_support::instance_by_id(engine::instance_create(x, y, object)));
}

struct WakeCase {
  const char* name;
  std::function<void(object_locals&)> change;
  std::function<void(const object_locals&)> after_a_step;  // what the plain step gives
  bool rests_again;                                        // after one more step
};

TEST(AwakeSet, EveryWatchedWriteWakesARestingInstance) {
  const WakeCase cases[] = {
      {"its sprite animates", [](object_locals& o) { o.sprite_index = four_frames; },
       [](const object_locals& o) { EXPECT_EQ(o.image_index, 1); }, false},
      {"its frame clock runs", [](object_locals& o) { o.image_speed = 0.5; },
       [](const object_locals& o) { EXPECT_EQ(o.image_index, 0.5); }, false},
      {"its frame is set", [](object_locals& o) { o.image_index = 0.25; },
       [](const object_locals& o) { EXPECT_EQ(o.image_index, 0.25); }, true},
      {"it is given a speed", [](object_locals& o) { o.set_speed(2); },
       [](const object_locals& o) { EXPECT_EQ(o.x, 22); }, false},
      {"it is given a vertical speed", [](object_locals& o) { o.set_vspeed(-1); },
       [](const object_locals& o) { EXPECT_EQ(o.y, 29); }, false},
      {"it gets gravity", [](object_locals& o) { o.gravity = 0.5; },
       [](const object_locals& o) { EXPECT_EQ(o.y, 30.5); }, false},
      {"it gets friction (standing: nothing moves)", [](object_locals& o) { o.friction = 0.1; },
       [](const object_locals& o) { EXPECT_EQ(o.x, 20); }, false},
      {"x is assigned", [](object_locals& o) { o.x = 50; },
       [](const object_locals& o) { EXPECT_EQ(o.xprevious, 50); }, true},
      {"y is assigned", [](object_locals& o) { o.y = 7; },
       [](const object_locals& o) { EXPECT_EQ(o.yprevious, 7); }, true},
      {"xprevious is assigned", [](object_locals& o) { o.xprevious = 3; },
       [](const object_locals& o) { EXPECT_EQ(o.xprevious, 20); }, true},
      {"its speed is set to zero again", [](object_locals& o) { o.set_hspeed(0); },
       [](const object_locals& o) { EXPECT_EQ(o.x, 20); }, true},
  };
  for (const WakeCase& c : cases) {
    probe::reset();
    fixture();
    object_locals& still = make(probe::obj_probe_quiet);
    still.sprite_index = one_frame;  // image_speed 1 on one frame: the clock stands
    test_support::run_steps(2);
    ASSERT_FALSE(still.awake()) << c.name;
    c.change(still);
    EXPECT_TRUE(still.awake()) << c.name;
    test_support::run_steps(1);
    c.after_a_step(still);
    test_support::run_steps(1);
    EXPECT_EQ(still.awake(), !c.rests_again) << c.name;
  }
}

TEST(AwakeSet, AnInstanceWithItsOwnBeginStepNeverRests) {
  probe::reset();
  fixture();
  object_locals& busy = make(probe::obj_probe);
  test_support::run_steps(3);
  EXPECT_TRUE(busy.awake());
  EXPECT_EQ(probe::log_of("beginstep").size(), 3u);
}

TEST(AwakeSet, NewPicturesWakeEveryone) {
  probe::reset();
  fixture();
  object_locals& still = make(probe::obj_probe_quiet);
  still.sprite_index = one_frame;
  test_support::run_steps(2);
  ASSERT_FALSE(still.awake());
  test_support::add_sprite(one_frame, 4, 4, 0, 0, 0, 0, 3, 3, 3);  // now three frames
  EXPECT_TRUE(still.awake());
  test_support::run_steps(1);
  EXPECT_EQ(still.image_index, 1);
}

// A resting instance woken in the begin-step phase gets its begin step in
// that phase only if it comes later in the list than the one that woke it.
TEST(AwakeSet, WokenDuringTheBeginStepWalkIsServedOnlyWhenItsTurnIsStillAhead) {
  for (const bool still_first : {true, false}) {
    probe::reset();
    fixture();
    object_locals* waker = nullptr;
    object_locals* still = nullptr;
    if (still_first) still = &make(probe::obj_probe_quiet);
    waker = &make(probe::obj_probe);
    if (!still_first) still = &make(probe::obj_probe_quiet);
    test_support::run_steps(2);
    ASSERT_FALSE(still->awake());
    probe::on(probe::obj_probe, "beginstep", [still](object_locals&) { still->x = 90; });
    test_support::run_steps(1);
    // Served after the move: xprevious is the new place; passed before it:
    // the old one until the next step.
    EXPECT_EQ(still->xprevious, still_first ? 20 : 90) << still_first;
    (void)waker;
  }
}

// Walks served by the awake set end, or go on, exactly where the walk of the
// whole list would: after an instance that destroyed itself (and then the
// instance after it, or made a new one) in its own begin step.
TEST(AwakeSet, SelfDestroyingInstanceInTheBeginStepWalk) {
  struct Case {
    const char* name;
    int doomed;  // by creation rank; 2 rests between 1 and 3
    bool destroy_next, create, wake_resting;
    std::vector<int> served;  // begin steps in the step it happens, by creation rank
  };
  const Case cases[] = {
      {"the walk goes on with the next", 1, false, false, false, {0, 1, 3}},
      {"the next destroyed too: skipped", 1, true, false, false, {0, 1}},
      {"a new one made after it is reached", 1, false, true, false, {0, 1, 3, 4}},
      {"made by the last one after it left: not reached", 3, false, true, false, {0, 1, 3}},
      {"woken after it left: served", 1, false, false, true, {0, 1, 3}},
  };
  for (const Case& c : cases) {
    for (const bool plain : {true, false}) {
      probe::reset();
      fixture();
      engine::instances().plain_step = plain;
      std::vector<object_locals*> made;
      for (int k = 0; k < 4; ++k)
        made.push_back(&make(k == 2 ? probe::obj_probe_quiet : probe::obj_probe));
      made[2]->sprite_index = one_frame;  // resting, between the two
      std::vector<int> ids;  // by creation rank (the destroyed are freed after the step)
      test_support::run_steps(2);
      const int step = test_support::steps_run();
      object_locals* doomed = made[static_cast<std::size_t>(c.doomed)];
      object_locals* next_one = made[3];
      probe::on(probe::obj_probe, "beginstep", [&, doomed, next_one](object_locals& self) {
        if (&self != doomed) return;
        engine::instance_destroy(&self);
        if (c.destroy_next) engine::instance_destroy(next_one);
        if (c.create) made.push_back(&make(probe::obj_probe));
        if (c.wake_resting) made[2]->x = 90;
      });
      for (const object_locals* o : made) ids.push_back(o->id);
      ids.push_back(engine::instances().maxid);  // the one a hook may make
      test_support::run_steps(1);
      std::vector<int> served;
      for (const probe::Entry& e : probe::log_of("beginstep")) {
        if (e.step != step) continue;
        for (std::size_t k = 0; k < ids.size(); ++k)
          if (ids[k] == e.id) served.push_back(static_cast<int>(k));
      }
      EXPECT_EQ(served, c.served) << c.name << (plain ? " (plain)" : "");
      // The resting one gets its (bodiless) begin step after the move.
      EXPECT_EQ(made[2]->xprevious, c.wake_resting ? 90 : 20)
          << c.name << (plain ? " (plain)" : "");
      engine::instances().plain_step = false;
    }
  }
}

// Invisible instances keep their place in the draw order: one made visible
// by an earlier instance's draw event is drawn in that same frame, also one
// that is invisible by design (an obstacle given a sprite here).
TEST(DrawOrder, MadeVisibleDuringTheDrawIsDrawnAtItsPlace) {
  constexpr int obj_obstacle_standard = 14;
  for (const bool plain : {true, false}) {
    auto owned = std::make_unique<test_support::RecordingRenderer>();
    test_support::RecordingRenderer& rec = *owned;
    probe::reset(1, std::move(owned));
    fixture();
    engine::instances().plain_step = plain;
    object_locals& first = make(probe::obj_probe, 1, 0);
    object_locals& hidden = make(obj_obstacle_standard, 2, 0);
    object_locals& last = make(probe::obj_probe, 3, 0);
    first.set_depth(10);
    hidden.set_depth(5);
    hidden.sprite_index = one_frame;
    last.set_depth(0);
    ASSERT_FALSE(hidden.visible);
    probe::on(probe::obj_probe, "draw", [&](object_locals& self) {
      rec.draw_point(self.x, 0, 0, 1);
      hidden.visible = &self == &first;  // shown only between the two
    });
    test_support::run_steps(1);
    rec.clear_calls();
    test_support::run_steps(1);
    std::vector<int> drawn;
    for (const test_support::RenderCall& call : rec.calls) {
      if (call.kind == test_support::CallKind::point) drawn.push_back(static_cast<int>(call.x1));
      if (call.kind == test_support::CallKind::quad)
        drawn.push_back(static_cast<int>(call.quad.corner[0].x));
    }
    EXPECT_EQ(drawn, (std::vector<int>{1, 2, 3})) << plain;
    engine::instances().plain_step = false;
  }
}

}  // namespace
