/*
 * Drains window events ahead of each step and turns a close request into the false that ends the
 * loop.
 */
#include "engine/loop/main_loop.h"

namespace engine {

bool run_main_loop_pass(Platform& platform, const LoopHooks& hooks) {
  WindowEvent event;
  // The limit is tested before poll_event, so no event is taken and then dropped.
  for (int handled = 0; handled < max_events_per_pass && platform.poll_event(event); ++handled) {
    if (event.kind == WindowEventKind::close) return false;
    if (hooks.on_event) hooks.on_event(event);
  }
  if (hooks.step) hooks.step();
  if (hooks.after_step) hooks.after_step();
  return true;
}

void run_main_loop(Platform& platform, const LoopHooks& hooks) {
  while (run_main_loop_pass(platform, hooks)) {
  }
}

}  // namespace engine
