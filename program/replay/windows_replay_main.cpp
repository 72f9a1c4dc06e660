// The Windows game's real window run by a script: the options of
// tamberlow-headless, the frames drawn by OpenGL into a Win32 window, the
// input and clock from the script (engine/headless/scripted_window.h). For
// the determinism checks under Wine; not a part of the game players get.
#include <cstdio>
#include <memory>

#include "engine/headless/scripted_window.h"
#include "engine/platform/win32/win32_platform.h"
#include "program/headless/scripted_run.h"

int main(int argc, char** argv) {
  // Lines reach a pipe as they are printed.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  return engine::run_scripted_game(
      argc, argv, "tamberlow-win-replay",
      "usage: tamberlow-win-replay [option ...]\n"
      "The game in its real window, its input and clock from a script.\n",
      [] { return std::make_unique<engine::ScriptedWindow>(engine::make_win32_platform()); });
}
