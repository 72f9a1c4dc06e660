#include "tests/support/scene_beats.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "program/game_start.h"
#include "tools/pack/png_file.h"

namespace test_support {

void write_window_png(engine::X11Platform& window, const std::string& path, const char* program) {
  engine::Picture shot;
  shot.width = shot.height = 500;
  shot.rgba = window.read_pixels(0, 0, 500, 500);
  for (std::size_t i = 3; i < shot.rgba.size(); i += 4) shot.rgba[i] = 255;
  tamberlow_pack::write_png(path, shot);
  std::printf("%s: wrote %s\n", program, path.c_str());
  std::fflush(stdout);
}

bool play_beats(engine::X11Platform& window, const std::vector<SceneBeat>& beats,
                const std::string& folder, const char* program, int pause_seconds) {
  for (const SceneBeat& beat : beats) {
    if (beat.input) beat.input(window);
    window.sync();
    for (int k = 0; k < beat.passes; ++k)
      if (!engine::run_game_pass()) return false;
    if (!beat.shot) continue;
    write_window_png(window, folder + "/" + beat.shot + ".png", program);
    if (pause_seconds > 0) std::this_thread::sleep_for(std::chrono::seconds(pause_seconds));
  }
  return true;
}

}  // namespace test_support
