#include "engine/loop/main_loop.h"

namespace engine {

void run_main_loop(Platform& platform, const LoopHooks& hooks) {
  for (;;) {
    WindowEvent event;
    for (int handled = 0; handled < max_events_per_pass && platform.poll_event(event); ++handled) {
      if (event.kind == WindowEventKind::close) return;
      if (hooks.on_event) hooks.on_event(event);
    }
    if (hooks.step) hooks.step();
    if (hooks.after_step) hooks.after_step();
  }
}

}  // namespace engine
