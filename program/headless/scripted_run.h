// What every scripted program does with its command line (the options of
// scripted_options_usage): the game's start-up on a scripted platform, a
// number of steps each fed its scripted input, then the trace, dump or hash
// asked for. tamberlow-headless runs it without a window; the replay
// programs run it in the real window of their platform, so the same seed and
// script can be compared across them.
#pragma once

#include <functional>
#include <memory>

#include "engine/headless/scripted_platform.h"

namespace engine {

// `usage` is what --help prints before the options; `make_platform` is
// called once the command line and the files it names have been read and
// checked. Returns the exit status: 0; 2 for a bad option, input file or
// --resources file (one line on standard error, nothing run); 1 when the
// window cannot be opened or the output cannot be written.
int run_scripted_game(int argc, const char* const* argv, const char* program, const char* usage,
                      const std::function<std::unique_ptr<ScriptedPlatform>()>& make_platform);

}  // namespace engine
