/*
 * Flushes by hand because std::_Exit runs no destructors or atexit handlers and need not flush
 * streams.
 */
#include "engine/loop/game_exit.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void ending_the_game_unsafely() {
  std::fflush(stdout);
  std::_Exit(0);
}

}  // namespace engine
