// The figures of the Linux game in one process under the display DISPLAY
// names, printed one a line as "figure <key> <value>" for bench_linux to
// gather: start-up to the first frame (from the parent's fork), an empty
// frame, the frames of the game's largest rooms, CPU at 30 steps a second,
// memory. The process carries the game's resource block.
#pragma once

#include <cstdint>

namespace bench_linux {

// Runs the game's own start-up and rooms; `forked_at_ns` is the parent's
// steady clock just before it forked this process.
int run_window_figures(std::int64_t forked_at_ns);

}  // namespace bench_linux
