// The step: alarm timing, walks that create and destroy, with-blocks, the
// button phases and the order of the phases.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "probe.h"
#include "tests/support/runtime_harness.h"

using engine::object_locals;
using test_support::run_steps;

namespace {

// A probe made while playing, in a plain fixture room.
object_locals& make_probe(int object = probe::obj_probe, int x = 0, int y = 0) {
  // The create event runs inside this call, so a hook for it must be set beforehand. The returned
  // reference is only good while the instance lives; tests that destroy the probe keep its id
  // instead.
  const int id = engine::instance_create(x, y, object);
  return *static_cast<object_locals*>(test_support::instance_by_id(id));
}

// The steps in which an event ran, in log order, for one instance or, with -1, for all. Two
// instances served in step 0 give {0, 0}, so the size counts runs and not steps.
std::vector<int> steps_of(const std::string& event, int id = -1) {
  std::vector<int> steps;
  for (const auto& e : probe::log_of(event))
    if (id == -1 || e.id == id) steps.push_back(e.step);
  return steps;
}

// One way of setting alarm 0, with the steps in which it must run; an empty list means it never
// does.
struct AlarmCase {
  const char* name;
  // Sets things up in an empty room at step 0; returns the id to watch.
  std::function<int()> setup;
  std::vector<int> fires;  // steps at which alarm 0 of the watched probe runs
};

// Sets alarm[n] of the probe at step 0 in the given event, once.
int set_in(const char* event, int n, double value) {
  // The hook runs in every step, so the check for step 0 keeps it from setting the alarm again and
  // again.
  object_locals& p = make_probe();
  probe::on(probe::obj_probe, event, [n, value](object_locals& self) {
    if (test_support::steps_run() == 0) self.alarm[n] = value;
  });
  return p.id;
}

// The alarm pass comes after the begin step and before the step phase. It runs an alarm it finds
// at 0 and lowers one above 0. A 3 set in the begin step of step 0 is lowered in steps 0, 1 and 2
// and runs in step 3; set in the step phase, it misses the pass of step 0 and runs in step 4.
TEST(Step, AlarmTiming) {
  const AlarmCase cases[] = {
      {"set in the step phase: k + 1 steps later", [] { return set_in("step", 0, 3); }, {4}},
      {"set in the end step phase", [] { return set_in("endstep", 0, 3); }, {4}},
      {"set in the begin step: k steps later", [] { return set_in("beginstep", 0, 3); }, {3}},
      {"0 in the begin step runs in the same step", [] { return set_in("beginstep", 0, 0); }, {0}},
      {"set outside any step (before step 0)",
       [] {
         // Set before step 0, the 2 is lowered in steps 0 and 1 and runs in step 2.
         object_locals& p = make_probe();
         p.alarm[0] = 2;
         return p.id;
       },
       {2}},
      {"fractional 2.9 truncates to 2", [] { return set_in("beginstep", 0, 2.9); }, {2}},
      {"0.5 truncates to 0 and runs in the next pass", [] { return set_in("step", 0, 0.5); }, {1}},
      {"-0.5 truncates to 0 and runs in the next pass",
       [] { return set_in("step", 0, -0.5); },
       {1}},
      {"-1 is off", [] { return set_in("step", 0, -1); }, {}},
      {"-1.5 truncates to -1: off", [] { return set_in("step", 0, -1.5); }, {}},
      {"NaN counts as 0", [] { return set_in("step", 0, std::nan("")); }, {1}},
      {"-5 counts down and never runs", [] { return set_in("step", 0, -5); }, {}},
      {"set by a higher-numbered alarm body: k + 1 steps later",
       [] {
         object_locals& p = make_probe();
         // Alarm 0 gets its 2 when the pass has already gone by it, so lowering starts in step 1
         // and it runs in step 3.
         p.alarm[2] = 0;  // runs at step 0, after alarm 0 was checked
         probe::on(probe::obj_probe, "alarm_2", [](object_locals& self) { self.alarm[0] = 2; });
         return p.id;
       },
       {3}},
  };
  for (const AlarmCase& c : cases) {
    probe::reset();
    test_support::FixtureRoom().enter();
    const int id = c.setup();
    // Far more steps than the alarms need, so that one that repeats, or a negative one that comes
    // back, would show up as an extra entry.
    run_steps(130);
    EXPECT_EQ(steps_of("alarm_0", id), c.fires) << c.name;
  }
}

TEST(Step, AlarmSetByLowerNumberedBodyIsLoweredInTheSamePass) {
  probe::reset();
  test_support::FixtureRoom().enter();
  object_locals& p = make_probe();
  p.alarm[0] = 0;
  // Alarm 1 is still ahead in the pass of step 0: its 2 drops to 1 there, to 0 in step 1, and it
  // runs in step 2.
  probe::on(probe::obj_probe, "alarm_0", [](object_locals& self) { self.alarm[1] = 2; });
  run_steps(10);
  EXPECT_EQ(steps_of("alarm_0"), std::vector<int>{0});
  EXPECT_EQ(steps_of("alarm_1"), std::vector<int>{2});  // k steps later, not k + 1
}

// The same rule for a new instance. Made in the alarm phase, the block is still reached by the
// pass under way, so its 120 is lowered in step 0 and runs in step 120. Made in the step phase, it
// waits for the next pass and runs in step 121.
TEST(Step, AlarmOfInstanceCreatedInAlarmPhaseVersusStepPhase) {
  for (const char* phase : {"alarm_0", "step"}) {
    probe::reset();
    test_support::FixtureRoom().enter();
    object_locals& creator = make_probe(probe::obj_probe);
    creator.alarm[0] = 0;  // alarm phase of step 0
    probe::on(probe::obj_probe, phase, [](object_locals&) {
      if (test_support::steps_run() == 0) engine::instance_create(0, 0, probe::obj_probe_block);
    });
    // Must be set before the steps run, because the block's create event comes during the
    // creator's hook.
    probe::on(probe::obj_probe_block, "create", [](object_locals& self) { self.alarm[0] = 120; });
    run_steps(130);
    const auto fired = steps_of("alarm_0");
    ASSERT_FALSE(fired.empty()) << phase;
    // The block's alarm is the last alarm_0 entry (the creator's ran at 0).
    EXPECT_EQ(fired.back(), std::string(phase) == "step" ? 121 : 120) << phase;
  }
}

TEST(Step, AnAlarmCountsDownOnlyWhereItsObjectHasTheEvent) {
  probe::reset();
  test_support::FixtureRoom().enter();
  object_locals& quiet = make_probe(probe::obj_probe_quiet);
  // The quiet probe has a body for alarm 3 and none for alarm 5. Three steps take the first from 4
  // to 1, while the other keeps its value.
  quiet.alarm[3] = 4;
  quiet.alarm[5] = 4;  // no event: never counts
  run_steps(3);
  EXPECT_EQ(quiet.alarm[3], 1);
  EXPECT_EQ(quiet.alarm[5], 4);
}

TEST(Step, PhasesRunInOrderWithEveryInstance) {
  probe::reset();
  test_support::FixtureRoom().enter();
  make_probe();
  test_support::queue_button_down(0, 1);
  test_support::queue_button_down(0, 2);
  run_steps(1);
  std::vector<std::string> order;
  for (const auto& e : probe::log()) order.push_back(e.event);
  // The whole log is compared, so an extra event fails the test as well. The create entry comes
  // from make_probe, before the step.
  const std::vector<std::string> expected = {
      "create", "beginstep", "globalleftbutton", "globalrightbutton", "step", "endstep", "draw"};
  EXPECT_EQ(order, expected);
}

TEST(Step, ButtonEventsRunEveryStepWhileHeld) {
  probe::reset();
  test_support::FixtureRoom().enter();
  make_probe();
  test_support::queue_button_down(0, 1);
  // The release arrives just before step 20, so the button is held in steps 0 to 19: 20 runs.
  test_support::queue_button_up(20, 1);
  run_steps(30);
  EXPECT_EQ(steps_of("globalleftbutton").size(), 20u);
  EXPECT_TRUE(steps_of("globalrightbutton").empty());
}

// The steps run through the game's main loop, which takes at most 256 window
// events a pass: the 257th waits for the next step.
TEST(Step, AnEventStormIsHandledOverSeveralSteps) {
  probe::reset();
  test_support::FixtureRoom().enter();
  make_probe();
  // These releases fill the 256 places of step 0. The press behind them is taken in step 1, so the
  // left button event runs in steps 1 and 2 only.
  for (int k = 0; k < 256; ++k) test_support::queue_button_up(0, 2);
  test_support::queue_button_down(0, 1);
  run_steps(3);
  EXPECT_EQ(steps_of("globalleftbutton"), (std::vector<int>{1, 2}));
}

// Each case does something to the walk while the first of three probes has its turn in the step
// phase. The walk must skip the destroyed, carry on after the current one goes, and reach an
// instance added behind it. A probe that destroys itself still counts as served, since fire logs
// the event before it runs the hook.
TEST(Step, DestructionAndCreationDuringAWalk) {
  struct Case {
    const char* name;
    std::function<void(object_locals& first, object_locals& second)> in_first_step;
    std::vector<int> step_served;  // which of {first, second, third, made} get step 0
  };
  const Case cases[] = {
      {"an instance destroyed before its turn is not served",
       [](object_locals&, object_locals& second) { engine::instance_destroy(&second); },
       {1, 0, 1, 0}},
      {"the current instance destroys itself: the walk goes on",
       [](object_locals&, object_locals&) { engine::instance_destroy(); },
       {1, 1, 1, 0}},
      {"self, then the next: the next is not served",
       [](object_locals&, object_locals& second) {
         engine::instance_destroy();
         engine::instance_destroy(&second);
       },
       {1, 0, 1, 0}},
      {"an instance made during the walk is served later in it",
       [](object_locals&, object_locals&) { engine::instance_create(0, 0, probe::obj_probe); },
       {1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    probe::reset();
    test_support::FixtureRoom().enter();
    object_locals& first = make_probe();
    object_locals& second = make_probe();
    object_locals& third = make_probe();
    const int ids[3] = {first.id, second.id, third.id};
    bool done = false;
    // Acts only in the first probe's turn, and only once, so the other probes and a newly made one
    // just log their step.
    probe::on(probe::obj_probe, "step", [&, c](object_locals& self) {
      if (!done && self.id == ids[0]) {
        done = true;
        c.in_first_step(first, second);
      }
    });
    run_steps(1);
    std::vector<int> served(4, 0);
    for (const auto& e : probe::log_of("step")) {
      // Adds up runs instead of setting a flag, so a probe served twice would give 2 and fail.
      for (int k = 0; k < 3; ++k) served[k] += e.id == ids[k];
      // Ids rise with each creation, so one above the third probe's belongs to the instance made
      // during the walk.
      served[3] += e.id > ids[2];
    }
    EXPECT_EQ(served, c.step_served) << c.name;
  }
}

// Unlike the case above in which a living probe makes another, here the current instance is the
// last entry and is already destroyed when the new one joins. The step walk ends there, and the
// new instance gets its first event in the end step phase.
TEST(Step, SelfDestroyedLastEntryDoesNotReachWhatItCreatesAfterwards) {
  probe::reset();
  test_support::FixtureRoom().enter();
  const int only = make_probe().id;
  probe::on(probe::obj_probe, "step", [only](object_locals& self) {
    // Should the new instance be served after all, it must not destroy itself and create another
    // in turn.
    if (self.id != only) return;
    engine::instance_destroy();
    engine::instance_create(0, 0, probe::obj_probe);
  });
  run_steps(1);
  EXPECT_EQ(steps_of("step"), std::vector<int>{0});
  EXPECT_EQ(steps_of("endstep").size(), 1u);  // the new one, in the later phase
}

TEST(Step, DestroyedInStepGetsNoLaterEventAndIsNotDrawn) {
  probe::reset();
  test_support::FixtureRoom().enter();
  make_probe();
  const int victim = make_probe().id;
  // The other probe was made first, so it acts before the victim's turn in the same phase. The
  // victim's id serves as the designator, which picks just that instance.
  probe::on(probe::obj_probe, "step", [victim](object_locals& self) {
    if (self.id != victim)
      engine::with_instances(victim,
                             [](engine::object_basic& it) { engine::instance_destroy(&it); });
  });
  run_steps(1);
  for (const char* event : {"step", "endstep", "draw"})
    EXPECT_EQ(steps_of(event, victim).size(), 0u) << event;
  EXPECT_EQ(steps_of("destroy", victim), std::vector<int>{0});
  EXPECT_EQ(test_support::instance_by_id(victim), nullptr);
}

TEST(Step, DestroyEventRunsOnceAndStillSeesItsInstance) {
  probe::reset();
  test_support::FixtureRoom().enter();
  object_locals& p = make_probe();
  int seen_in_list = -1;
  probe::on(probe::obj_probe, "destroy", [&](object_locals& self) {
    // The destroy event runs while the instance is still counted, so this sees 1; after the call
    // has finished, the count is 0.
    seen_in_list = engine::instance_number(probe::obj_probe);
    engine::instance_destroy(&self);  // re-entrant: does nothing
  });
  engine::instance_destroy(&p);
  engine::instance_destroy(&p);
  EXPECT_EQ(seen_in_list, 1);
  EXPECT_EQ(probe::log_of("destroy").size(), 1u);
  EXPECT_EQ(engine::instance_number(probe::obj_probe), 0);
}

// The walk starts with three walls and a block, which counts as a wall by descent. In its first
// visit the body destroys the first two walls and makes a new one, so the visits are the first
// wall, the third, the block and the new wall.
TEST(Step, WithBlocksThatDestroyAndCreate) {
  probe::reset();
  test_support::FixtureRoom().enter();
  std::vector<int> walls;
  for (int k = 0; k < 3; ++k) walls.push_back(make_probe(probe::obj_probe_wall).id);
  const int block = make_probe(probe::obj_probe_block).id;  // a descendant of the wall
  object_locals& starter = make_probe();
  std::vector<int> visited, others;
  bool created = false;
  {
    // With the starter as the current instance, the body sees it as other on each visit, and it is
    // current again after the block.
    engine::CurrentScope scope(&starter);
    engine::with_instances(probe::obj_probe_wall, [&](engine::object_basic& it) {
      visited.push_back(it.id);
      others.push_back(engine::other_instance()->id);
      EXPECT_EQ(engine::current_instance(), &it);
      if (it.id == walls[0]) {
        engine::instance_destroy();                                        // itself
        engine::instance_destroy(test_support::instance_by_id(walls[1]));  // the next
      }
      // A new wall joins the list being walked, so making one on each visit would never end.
      if (!created) {
        created = true;
        engine::instance_create(0, 0, probe::obj_probe_wall);  // joins the walked list
      }
    });
    EXPECT_EQ(engine::current_instance(), &starter);
  }
  ASSERT_EQ(visited.size(), 4u);
  EXPECT_EQ(visited[0], walls[0]);
  EXPECT_EQ(visited[1], walls[2]);
  EXPECT_EQ(visited[2], block);
  EXPECT_GE(visited[3], engine::first_runtime_id);  // the one made inside
  for (int o : others) EXPECT_EQ(o, starter.id);
}

// What each kind of designator visits: -1 the current instance, -2 the other, -3 all, an object
// index its instances, an instance id just that one. An id whose instance is gone, an object
// without instances, and -4 and -6 visit nothing.
TEST(Step, WithBlockTargets) {
  probe::reset();
  test_support::FixtureRoom().enter();
  object_locals& a = make_probe();
  object_locals& b = make_probe(probe::obj_probe_wall);
  const int gone = make_probe(probe::obj_probe_wall).id;
  engine::instance_destroy(test_support::instance_by_id(gone));
  struct Case {
    int designator;
    std::vector<int> visits;
  } cases[] = {
      {-1, {a.id}},   {-2, {b.id}}, {-3, {a.id, b.id}}, {probe::obj_probe_wall, {b.id}},
      {b.id, {b.id}}, {gone, {}},   {150, {}},          {99, {}},
      {-4, {}},       {-6, {}},
  };
  for (const Case& c : cases) {
    engine::CurrentScope scope(&a);
    engine::instances().other = &b;
    std::vector<int> visits;
    engine::with_instances(c.designator,
                           [&](engine::object_basic& it) { visits.push_back(it.id); });
    EXPECT_EQ(visits, c.visits) << c.designator;
    // The walk replaces other while it runs and must put the former one back, even when it visited
    // nothing.
    EXPECT_EQ(engine::other_instance(), &b);
  }
}

TEST(Step, CollisionListIsFixedBeforeTheBodiesRun) {
  probe::reset();
  test_support::add_sprite(20, 10, 10, 0, 0, 0, 0, 9, 9);
  test_support::FixtureRoom().enter();
  object_locals& missile = make_probe(probe::obj_probe, 100, 100);
  missile.mask_index = 20;
  std::vector<int> touched;
  // Index 11 in collision_11 is the wall. The block in the middle descends from it and must be
  // listed too, in its place by order of creation.
  for (int object : {probe::obj_probe_wall, probe::obj_probe_block, probe::obj_probe_wall}) {
    object_locals& w = make_probe(object, 105, 105);
    w.mask_index = 20;
    touched.push_back(w.id);
  }
  // Out of reach of the missile, so its id must not turn up among the partners.
  object_locals& far = make_probe(probe::obj_probe_wall, 300, 300);
  far.mask_index = 20;
  std::vector<int> others;
  // Runs three times, although the first run already destroys the missile and its partner: the
  // pairs were collected before any body ran. The partner's id is noted before it is destroyed.
  probe::on(probe::obj_probe, "collision_11", [&](object_locals&) {
    others.push_back(engine::other_instance()->id);
    // Destroying the partner and then itself does not shorten the list.
    engine::with_instances(-2, [](engine::object_basic& it) { engine::instance_destroy(&it); });
    engine::instance_destroy();
  });
  run_steps(1);
  EXPECT_EQ(others, touched);  // in the order of the partner's list
}

}  // namespace

namespace {

TEST(Step, InstanceMadeInTheKeyPressPhaseSeesTheSameKeys) {
  probe::reset();
  test_support::FixtureRoom().enter();
  const int first = make_probe().id;
  // Only the first probe creates, or each new one would answer the same key press by making
  // another.
  probe::on(probe::obj_probe, "keypress_32", [first](object_locals& self) {
    if (self.id == first) engine::instance_create(0, 0, probe::obj_probe);
  });
  test_support::queue_key_down(0, 32);
  // The key is never let go, so the second step shows that a held key is not pressed again: there
  // are two entries, both from step 0.
  run_steps(2);
  const auto presses = probe::log_of("keypress_32");
  ASSERT_EQ(presses.size(), 2u);
  EXPECT_EQ(presses[1].step, 0);
  EXPECT_GT(presses[1].id, first);
}

// The first half leaves room 1 from inside a with-block: two walls are still to come, but the walk
// ends after one visit. The second half holds a button while the room is entered again.
TEST(Step, RoomChangeEndsAWithBlockAndButtonsCountAsUpAfterwards) {
  probe::reset();
  test_support::FixtureRoom a(1), b(2);
  for (int k = 0; k < 3; ++k) a.place(100001 + k, probe::obj_probe_wall, 0, 0);
  b.place(100010, probe::obj_probe, 0, 0);
  // The table is passed as a pointer and a count, so the records stay in scope for the rest of the
  // test.
  engine::roomstruct records[2] = {a.record(), b.record()};
  engine::set_room_table(records, 2);
  engine::room_goto(1);
  int visits = 0;
  engine::with_instances(probe::obj_probe_wall, [&](engine::object_basic&) {
    ++visits;
    if (engine::room() == 1) engine::room_goto(2);
  });
  EXPECT_EQ(visits, 1);
  // A button held through a room change counts as up until a new press.
  test_support::queue_button_down(0, 1);
  // The button event runs in step 0 and re-enters room 2, after which the button counts as up, so
  // steps 1 to 3 add nothing. The hook belongs to the object and also serves the probe placed
  // again.
  probe::on(probe::obj_probe, "globalleftbutton", [&](object_locals&) {
    if (test_support::steps_run() == 0) engine::room_goto(2);  // re-enters: cleared again
  });
  run_steps(4);
  EXPECT_EQ(steps_of("globalleftbutton").size(), 1u);
  // Four steps have run, so the new press arrives before step 4 and the event runs in steps 4 and
  // 5, which makes three in all.
  test_support::queue_button_down(test_support::steps_run(), 1);
  run_steps(2);
  EXPECT_EQ(steps_of("globalleftbutton").size(), 3u);
}

}  // namespace

namespace {

// What the held-key, key-press and left-button phases see of the window's
// events, which arrive in a batch before each step. A key-down in a batch is
// a press in the next step, and a key or button let go in the same batch
// still counts as held in that one step, so a tap shorter than a step is
// never lost.
struct Batch {
  int step;  // delivered just before this step
  engine::WindowEventKind kind;
  int code;
};

// A window event script and the steps in which the three phases must run; an empty list means the
// phase never ran.
struct TapCase {
  const char* name;
  std::vector<Batch> events;
  std::vector<int> pressed, held, left_button;  // steps in which each event ran
};

TEST(Step, KeysAndButtonsLetGoWithinOneStepStillCountInIt) {
  using K = engine::WindowEventKind;
  // A release normally takes effect in the step it precedes: a key let go before step 3 is held in
  // steps 0 to 2. Only when its press came in the same batch does it still count for that step.
  // Several presses in one batch make one press event, as in the case tapped twice.
  const TapCase cases[] = {
      {"space tapped within one step", {{0, K::key_down, 32}, {0, K::key_up, 32}}, {0}, {0}, {}},
      {"space held over three steps",
       {{0, K::key_down, 32}, {3, K::key_up, 32}},
       {0},
       {0, 1, 2},
       {}},
      {"let go and pressed again between two steps",
       {{0, K::key_down, 32}, {2, K::key_up, 32}, {2, K::key_down, 32}, {4, K::key_up, 32}},
       {0, 2},
       {0, 1, 2, 3},
       {}},
      {"tapped twice within one step",
       {{1, K::key_down, 32}, {1, K::key_up, 32}, {1, K::key_down, 32}, {1, K::key_up, 32}},
       {1},
       {1},
       {}},
      {"pressed, let go and pressed within one step, then held",
       {{0, K::key_down, 32}, {0, K::key_up, 32}, {0, K::key_down, 32}, {2, K::key_up, 32}},
       {0},
       {0, 1},
       {}},
      {"a key-up without a key-down", {{0, K::key_up, 32}}, {}, {}, {}},
      {"left button clicked within one step",
       {{1, K::button_down, 1}, {1, K::button_up, 1}},
       {},
       {},
       {1}},
  };
  for (const TapCase& c : cases) {
    probe::reset();
    test_support::FixtureRoom().enter();
    make_probe();
    // Events for the same step must be queued in the order given, because up then down leaves the
    // key held, while down then up is a tap.
    for (const Batch& e : c.events) {
      switch (e.kind) {
        case K::key_down: test_support::queue_key_down(e.step, e.code); break;
        case K::key_up: test_support::queue_key_up(e.step, e.code); break;
        case K::button_down: test_support::queue_button_down(e.step, e.code); break;
        default: test_support::queue_button_up(e.step, e.code); break;
      }
    }
    // Runs on past the last queued event, at step 4, so that a key or button stuck as held would
    // add entries.
    run_steps(6);
    EXPECT_EQ(steps_of("keypress_32"), c.pressed) << c.name;
    EXPECT_EQ(steps_of("keyboard_32"), c.held) << c.name;
    EXPECT_EQ(steps_of("globalleftbutton"), c.left_button) << c.name;
  }
}

}  // namespace
