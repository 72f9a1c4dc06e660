/*
 * Runs the main loop on a scripted platform and compares the order of its hook calls as a string.
 * The helper queues a close from inside the last wanted step, which is how a run without a close
 * of its own comes to an end.
 */
#include "engine/loop/main_loop.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/loop/scripted_platform.h"

namespace {

using engine::WindowEvent;
using engine::WindowEventKind;

// What the loop did, as letters: e(code) for an event, S for a step, A for
// the copy after it.
std::string run(tamberlow_test::ScriptedPlatform& p, int steps_before_close) {
  std::string trace;
  int steps = 0;
  engine::LoopHooks hooks;
  hooks.on_event = [&](const WindowEvent& e) { trace += "e" + std::to_string(e.code); };
  hooks.step = [&] {
    trace += "S";
    // The close waits for the next pass, so the last step still gets its A.
    if (++steps == steps_before_close) p.events.push_back({WindowEventKind::close, 0});
  };
  hooks.after_step = [&] { trace += "A"; };
  engine::run_main_loop(p, hooks);
  return trace;
}

TEST(MainLoop, HandlesWaitingEventsBeforeEachStepAndEndsOnClose) {
  tamberlow_test::ScriptedPlatform p;
  p.events = {{WindowEventKind::key_down, 65}, {WindowEventKind::button_down, 1}};
  EXPECT_EQ(run(p, 2), "e65e1SASA");
}

TEST(MainLoop, CloseEndsTheLoopBeforeLaterEventsAndSteps) {
  tamberlow_test::ScriptedPlatform p;
  p.events = {{WindowEventKind::key_down, 32},
              {WindowEventKind::close, 0},
              {WindowEventKind::key_down, 27}};
  // The close itself leaves no letter, and neither a step nor key 27 follows it.
  EXPECT_EQ(run(p, 100), "e32");
}

TEST(MainLoop, AnEventStormCannotStarveTheSteps) {
  tamberlow_test::ScriptedPlatform p;
  const int storm = engine::max_events_per_pass * 3 + 10;
  for (int i = 0; i < storm; ++i) p.events.push_back({WindowEventKind::key_down, 37 + i % 4});
  std::string trace = run(p, 5);
  // Each pass takes at most 256 events, then steps.
  std::size_t first_step = trace.find('S');
  int events_before = 0;
  for (std::size_t i = 0; i < first_step; ++i) events_before += trace[i] == 'e';
  EXPECT_EQ(events_before, engine::max_events_per_pass);
  int steps = 0;
  for (char c : trace) steps += c == 'S';
  EXPECT_EQ(steps, 5);
  // With 256 a pass the storm is 778 events, taken as 256, 256, 256 and 10; the close queued by
  // the fifth step is the one more.
  EXPECT_EQ(p.polled, storm + 1);
}

}  // namespace
