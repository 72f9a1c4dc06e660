// Starts the game headless as the program does: the runtime, the room table,
// the first room with its game-start events. Every named sprite is loaded
// (without pictures), as the resource block would load it.
#pragma once

namespace rooms_test {

void unload_sprites();
// A fresh headless runtime (seeded random numbers), the named sprites, then
// the room table and the first room (the game's own start-up).
void start_game();
// Runs that many steps as the main loop does.
void run_steps(int count);

}  // namespace rooms_test
