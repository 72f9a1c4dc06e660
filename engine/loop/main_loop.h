// The engine's main loop: window events first, then one step, until the
// window is closed.
#pragma once

#include <functional>

#include "engine/platform/platform.h"

namespace engine {

struct LoopHooks {
  std::function<void(const WindowEvent&)> on_event;  // key, button, wheel
  std::function<void()> step;                        // one game step
  std::function<void()> after_step;                  // current input -> previous
};

// Every waiting event is handled before a step, but at most this many per
// pass, so an event storm cannot starve the steps.
inline constexpr int max_events_per_pass = 256;

// One pass: the waiting events (at most max_events_per_pass), then one step
// and the copy after it. False, without a step, when the platform reported a
// close request (the events after it stay waiting).
bool run_main_loop_pass(Platform& platform, const LoopHooks& hooks);

// Passes until the platform reports a close request (no step runs after it).
void run_main_loop(Platform& platform, const LoopHooks& hooks);

}  // namespace engine
