#include "bench/linux/frame_hashes.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/linux/wizard.h"
#include "engine/instance/instance_store.h"
#include "engine/loop/frame_pacing.h"
#include "engine/loop/screen_refresh.h"
#include "engine/platform/x11/x11_platform.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/room/room.h"
#include "levels/rooms/room_settings.h"
#include "program/game_start.h"
#include "runtime/objects.h"
#include "runtime/objects/obj_player.h"

namespace bench_linux {

namespace {

std::uint64_t fnv1a(const std::vector<std::uint8_t>& bytes) {
  std::uint64_t h = 14695981039346656037ull;  // FNV-1a offset basis
  for (const std::uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
  return h;
}

// The frame as the game draws it, read back before it is presented; the
// frame rate it shows is held at 30, so the time the run takes is not in it.
std::uint64_t frame_hash() {
  engine::fps = 30;
  engine::screen_redraw();
  auto& gl = dynamic_cast<engine::GlRenderer&>(engine::platform().renderer());
  const std::uint64_t hash = fnv1a(gl.read_pixels(0, 0, 500, 500));
  engine::screen_refresh();
  return hash;
}

}  // namespace

int print_frame_hashes() {
  engine::StartOptions start;
  start.seed = 1;
  if (!engine::start_game(std::make_unique<engine::X11Platform>(), start)) return 1;
  constexpr WizardGrid grid{6, 6, 100};
  for (const engine::RoomSettings& room : engine::room_settings_table) {
    engine::room_goto(room.id);
    engine::room_state().room_speed = 1'000'000;
    for (int pass = 0; pass < 3; ++pass) engine::run_game_pass();
    if (engine::room() != room.id) continue;  // the room sent the game on
    std::printf("%s", std::string(room.name).c_str());
    for (int k = 0; k < grid.points(); ++k) {
      if (engine::instance_number(engine::OBJ_obj_player::object) > 0) put_the_wizard_on(grid, k);
      for (int pass = 0; pass < 4; ++pass) engine::run_game_pass();
      if (engine::room() != room.id) break;
      std::printf(" %016llx", static_cast<unsigned long long>(frame_hash()));
    }
    std::printf("\n");
    std::fflush(stdout);
  }
  engine::end_game();
  return 0;
}

}  // namespace bench_linux
