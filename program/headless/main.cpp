// The game without a window: the game's start-up and main loop on the
// headless platform, a number of steps through a renderer that draws
// nothing. Prints nothing unless asked (--trace, --dump, --hash), apart from
// error lines; `--help` lists the options. The game's code is the same as in
// the windowed game: these options only drive it and look at it.
//
// The pictures come from the resource block of --resources FILE (a built
// game program), else from this program's own block when one is appended;
// without either the game runs without pictures.
#include <memory>

#include "engine/headless/headless_platform.h"
#include "program/headless/options.h"
#include "program/headless/scripted_run.h"

int main(int argc, char** argv) {
  return engine::run_scripted_game(argc, argv, "tamberlow-headless", engine::headless_usage,
                                   [] { return std::make_unique<engine::HeadlessPlatform>(); });
}
