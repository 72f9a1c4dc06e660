/*
 * Strings the runtime's separate parts into one start, one repeated pass and one shutdown.
 * start_game hands its platform to set_platform, and the later functions get it back through
 * platform(), so they need a start that returned true. play_until_closed repeats run_game_pass
 * until it yields false and then calls end_game.
 */
#include "program/game_start.h"

#include "appearance/tables/character_scripts.h"
#include "engine/draw/draw.h"
#include "engine/ds/ds_list.h"
#include "engine/ds/ds_map.h"
#include "engine/input/input.h"
#include "engine/loop/error_report.h"
#include "engine/loop/main_loop.h"
#include "engine/random/random.h"
#include "engine/resources/resource_store.h"
#include "engine/room/room.h"
#include "levels/rooms/level_rooms.h"
#include "runtime/objects.h"
#include "runtime/rooms/room_records.h"

namespace engine {

namespace {

// A second start in one process (the tests) begins where the first did.
void forget_earlier_start() {
  room_reset();
  resources() = ResourceStore{};
  draw_forget_textures();
  draw_reset_state();
  ds_lists_reset();
  ds_maps_reset();
  reset_global_objects();
}

}  // namespace

bool start_game(std::unique_ptr<Platform> window, const StartOptions& options) {
  // Opened before set_platform, so on failure nothing global has been replaced yet and the
  // platform is destroyed with `window`.
  if (!window->open_window(500, 500)) {
    report_error("the game window cannot be opened");
    return false;
  }
  set_platform(std::move(window));
  register_level_rooms();
  register_character_scripts();
  event_system_initialize();
  forget_earlier_start();
  input_reset();
  if (options.seed)
    random_seed(*options.seed);
  else
    random_seed_from_clock();
  if (options.load_pictures) options.load_pictures();
  // Tested after the pictures are loaded, so a start that stops here still has them.
  if (!options.enter_game) return true;
  rooms_load();
  game_start();
  return true;
}

bool run_game_pass() {
  static const LoopHooks hooks{input_handle_event, [] { ENGINE_events(); }, input_end_step};
  return run_main_loop_pass(platform(), hooks);
}

int play_until_closed() {
  while (run_game_pass()) {
  }
  end_game();
  return 0;
}

void end_game() {
  game_ending();
  platform().close_window();
}

}  // namespace engine
