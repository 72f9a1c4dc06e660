#include "tests/support/scene_beats.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "program/game_start.h"
#include "tests/linux/scene/scene_shot.h"

namespace test_support {

bool play_beats(engine::X11Platform& window, const std::vector<SceneBeat>& beats,
                const std::string& folder, const char* program, int pause_seconds) {
  for (const SceneBeat& beat : beats) {
    if (beat.input) beat.input(window);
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

}  // namespace test_support
