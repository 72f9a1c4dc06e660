// A scene played in the real window for screenshots: beats of input sent
// through X11, passes of the main loop, and a PNG of the window after them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/x11/x11_platform.h"

namespace test_support {

struct SceneBeat {
  std::function<void(engine::X11Platform&)> input;  // before the passes; may be empty
  int passes;
  const char* shot;  // the PNG's name without ".png", written after them; nullptr for none
};

// Plays the beats in order, writing each shot into `folder` (`program` says
// so on standard output) and waiting `pause_seconds` after it, for a look
// from outside. False as soon as the window has asked to close.
bool play_beats(engine::X11Platform& window, const std::vector<SceneBeat>& beats,
                const std::string& folder, const char* program, int pause_seconds = 0);

// The frame of a scene program `program <output folder>`: its own Xvfb, the
// game started in a window as the program starts it (seed 1), play(window,
// folder, pause_seconds), the game ended. Returns the program's exit status.
// With TAMBERLOW_SCENE_DISPLAY set the window opens on DISPLAY instead, and
// the pause (for play_beats) is that many seconds.
using ScenePlay = std::function<bool(engine::X11Platform&, const std::string&, int)>;
int run_scene_program(const char* program, int argc, char** argv, const ScenePlay& play);

}  // namespace test_support
