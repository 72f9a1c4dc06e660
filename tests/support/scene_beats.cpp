/*
 * Plays scripted scenes in a real X11 window and saves screenshots. run_scene_program() sets up
 * the display, starts the game and calls the scene's play function, which can hand its beats to
 * play_beats(). The exit status is 2 for wrong arguments, 1 for a failed start or play, and 0
 * otherwise.
 */
#include "tests/support/scene_beats.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <thread>

#include "program/game_start.h"
#include "tests/support/scene_shot.h"
#include "tests/support/xvfb_display.h"

namespace test_support {

bool play_beats(engine::X11Platform& window, const std::vector<SceneBeat>& beats,
                const std::string& folder, const char* program, int pause_seconds) {
  for (const SceneBeat& beat : beats) {
    if (beat.input) beat.input(window);
    // Sent before the passes, so that the beat's input has reached the X server when the main loop
    // looks for events.
    window.sync();
    for (int k = 0; k < beat.passes; ++k)
      if (!engine::run_game_pass()) return false;
    if (!beat.shot) continue;
    const std::string path = folder + "/" + beat.shot + ".png";
    tamberlow_test::write_window_png(window, path);
    std::printf("%s: wrote %s\n", program, path.c_str());
    std::fflush(stdout);
    if (pause_seconds > 0) std::this_thread::sleep_for(std::chrono::seconds(pause_seconds));
  }
  return true;
}

int run_scene_program(const char* program, int argc, char** argv, const ScenePlay& play) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", program);
    return 2;
  }
  const char* pause = std::getenv("TAMBERLOW_SCENE_DISPLAY");
  // Stays empty when the variable is set. Declared outside the branch so that the virtual display
  // lasts until the function returns, after end_game().
  std::optional<tamberlow_test::XvfbDisplay> display;
  if (!pause) {
    display.emplace();
    if (!display->ok()) {
      std::printf("%s: %s\n", program, display->failure().c_str());
      return 1;
    }
  }
  auto owned = std::make_unique<engine::X11Platform>();
  engine::X11Platform& window = *owned;
  engine::StartOptions options;
  options.seed = 1;
  if (!engine::start_game(std::move(owned), options)) return 1;
  // atoi gives 0 for text that is not a number, which means no pause.
  if (!play(window, argv[1], pause ? std::atoi(pause) : 0)) return 1;
  engine::end_game();
  return 0;
}

}  // namespace test_support
