#include "engine/main/game_main.h"

#include "engine/loop/error_report.h"
#include "engine/loop/main_loop.h"
#include "engine/main/game_entry.h"
#include "engine/resources/block_reader.h"

namespace engine {

bool start_game(std::unique_ptr<Platform> window) {
  if (!window->open_window(500, 500)) {
    report_error("the game window cannot be opened (is DISPLAY set?)");
    return false;
  }
  set_platform(std::move(window));
  event_system_initialize();
  input_initialize();
  load_resource_block();
  rooms_load();
  game_start();
  return true;
}

int play_until_closed() {
  LoopHooks hooks;
  hooks.on_event = [](const WindowEvent& e) { input_window_event(e); };
  hooks.step = [] { ENGINE_events(); };
  hooks.after_step = [] { input_end_of_step(); };
  run_main_loop(platform(), hooks);
  game_ending();
  platform().close_window();
  return 0;
}

}  // namespace engine
