// What the engine's start-up and main loop call of the game, in the order of
// start-up: the event system, input, (the resource block), the room table and
// the first room; then one step per pass and the shutdown after close.
#pragma once

#include "engine/platform/platform.h"

namespace engine {

int event_system_initialize();
void input_initialize();
void input_window_event(const WindowEvent& event);
void input_end_of_step();  // current key and button states become the previous
void rooms_load();
void game_start();
int ENGINE_events();
int game_ending();

}  // namespace engine
