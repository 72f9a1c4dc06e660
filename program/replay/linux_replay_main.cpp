// The Linux game's real window run by a script: the options of
// tamberlow-headless, the frames drawn by OpenGL into an X11 window, the
// input and clock from the script (engine/headless/scripted_window.h). For
// the determinism checks; not a part of the game players get.
#include <memory>

#include "engine/headless/scripted_window.h"
#include "engine/platform/x11/x11_platform.h"
#include "program/headless/scripted_run.h"

int main(int argc, char** argv) {
  return engine::run_scripted_game(
      argc, argv, "tamberlow-replay",
      "usage: tamberlow-replay [option ...]\n"
      "The game in its real window, its input and clock from a script.\n",
      [] {
        return std::make_unique<engine::ScriptedWindow>(std::make_unique<engine::X11Platform>());
      });
}
