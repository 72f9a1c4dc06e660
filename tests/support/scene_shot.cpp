/*
 * Draws one fixture scene in a real window and saves it as a PNG. shoot_scene() opens the window
 * before giving it to the engine, then loads the resources that draw() may need;
 * write_window_png() can also be used alone on an open window.
 */
#include "tests/support/scene_shot.h"

#include <cstdio>
#include <memory>

#include "engine/loop/screen_refresh.h"
#include "engine/platform/x11/x11_platform.h"
#include "engine/resources/block_reader.h"
#include "tests/support/xvfb_display.h"
#include "tools/pack/png_file.h"

namespace tamberlow_test {

void write_window_png(engine::X11Platform& window, const std::string& path) {
  engine::Picture shot;
  shot.width = shot.height = 500;
  shot.rgba = window.read_pixels(0, 0, 500, 500);
  // Every fourth byte, at 3, 7, 11 and so on, is a pixel's alpha; setting it to 255 makes the PNG
  // opaque whatever the window returned.
  for (std::size_t i = 3; i < shot.rgba.size(); i += 4) shot.rgba[i] = 255;
  tamberlow_pack::write_png(path, shot);
}

int shoot_scene(const char* name, int argc, char** argv, void (*draw)()) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output.png>\n", name);
    return 2;
  }
  XvfbDisplay display;
  if (!display.ok()) {
    std::printf("%s: %s\n", name, display.failure().c_str());
    return 1;
  }
  auto owned = std::make_unique<engine::X11Platform>();
  engine::X11Platform& window = *owned;
  if (!window.open_window(500, 500)) return 1;
  engine::set_platform(std::move(owned));
  engine::load_resource_block();
  draw();
  // Read back before screen_refresh(), so the file holds what draw() itself left in the window.
  write_window_png(window, argv[1]);
  engine::screen_refresh();
  window.close_window();
  std::printf("%s: wrote %s\n", name, argv[1]);
  return 0;
}

}  // namespace tamberlow_test
