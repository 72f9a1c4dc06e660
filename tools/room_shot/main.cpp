// Draws rooms of the game into PNGs the way a player sees them: the game's
// own start-up and steps on a window-less platform whose renderer is the
// game's OpenGL renderer on an offscreen context.
//   room_shot --resources <packed game> --out <folder> [--steps N] <room> ...
// writes <folder>/<room>.png for each room, the view after N steps (default
// 3) of entering it, in the game's 500 x 500 window.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/headless/headless_platform.h"
#include "engine/loop/error_report.h"
#include "engine/render/gl/offscreen_gl.h"
#include "engine/resources/block_reader.h"
#include "engine/resources/resource_store.h"
#include "engine/room/room.h"
#include "levels/rooms/room_settings.h"
#include "program/game_start.h"
#include "tools/pack/png_file.h"

namespace {

int room_named(const std::string& name) {
  for (const engine::RoomSettings& room : engine::room_settings_table)
    if (room.name == name) return room.id;
  return -1;
}

int usage() {
  std::fputs("usage: room_shot --resources <packed game> --out <folder> [--steps N] <room> ...\n",
             stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string resources, out;
  int steps = 3;
  std::vector<std::string> rooms;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--resources" && i + 1 < argc)
      resources = argv[++i];
    else if (a == "--out" && i + 1 < argc)
      out = argv[++i];
    else if (a == "--steps" && i + 1 < argc)
      steps = std::atoi(argv[++i]);
    else if (a.rfind("--", 0) == 0)
      return usage();
    else
      rooms.push_back(a);
  }
  if (resources.empty() || out.empty() || rooms.empty() || steps < 1) return usage();
  std::string failure;
  auto gl = engine::OffscreenGl::open(500, 500, failure);
  if (!gl) {
    std::fprintf(stderr, "room_shot: %s\n", failure.c_str());
    return 1;
  }
  for (const std::string& name : rooms) {
    int id = room_named(name);
    if (id < 0) {
      std::fprintf(stderr, "room_shot: no room is named %s\n", name.c_str());
      return 1;
    }
    engine::StartOptions start;
    start.seed = 1;
    start.load_pictures = [&resources] {
      engine::block::read_file(resources, engine::resources(),
                               [](const std::string& message) { engine::report_error(message); });
    };
    if (!engine::start_game(std::make_unique<engine::HeadlessPlatform>(gl->make_renderer()), start))
      return 1;
    engine::room_goto(id);
    for (int s = 0; s < steps; ++s) engine::run_game_pass();
    engine::Picture picture;
    picture.width = gl->width();
    picture.height = gl->height();
    picture.rgba = gl->read_pixels();
    for (std::size_t i = 3; i < picture.rgba.size(); i += 4)
      picture.rgba[i] = 255;  // a screen is opaque
    engine::end_game();
    try {
      tamberlow_pack::write_png(out + "/" + name + ".png", picture);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "room_shot: %s\n", e.what());
      return 1;
    }
  }
  return 0;
}
