/*
 * Starts the game on a window it takes ownership of, then drives it through hooks until close.
 * start_game must succeed first, because play_until_closed runs on the platform installed there.
 */
#include "engine/main/game_main.h"

#include "engine/input/input.h"
#include "engine/loop/error_report.h"
#include "engine/loop/main_loop.h"
#include "engine/random/random.h"
#include "engine/resources/block_reader.h"
#include "runtime/objects.h"
#include "runtime/rooms/room_records.h"

namespace engine {

bool start_game(std::unique_ptr<Platform> window) {
  // On failure no platform is installed, and the window object is destroyed on return.
  if (!window->open_window(500, 500)) {
    report_error("the game window cannot be opened");
    return false;
  }
  // `window` is empty after this move; later code reaches it through platform().
  set_platform(std::move(window));
  // Every run plays differently; tests seed the generator themselves.
  random_seed_from_clock();
  event_system_initialize();
  input_reset();
  load_resource_block();
  rooms_load();
  game_start();
  return true;
}

int play_until_closed() {
  LoopHooks hooks;
  hooks.on_event = input_handle_event;
  hooks.step = [] { ENGINE_events(); };
  hooks.after_step = [] { input_end_step(); };
  run_main_loop(platform(), hooks);
  game_ending();
  platform().close_window();
  return 0;
}

}  // namespace engine
