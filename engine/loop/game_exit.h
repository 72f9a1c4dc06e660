// Ending the program from inside a step, as the menu's Quit does: at once,
// with status 0, without the shutdown (nothing is saved, the system frees
// the window). Standard output is flushed first so no line is lost.
#pragma once

namespace engine {

[[noreturn]] void ending_the_game_unsafely();

}  // namespace engine
