// Window check for the Windows build: opens the game's window and draws a
// fixed picture through the OpenGL renderer (a clear colour, a filled
// rectangle and a textured quad); the first space key-down changes the clear
// colour. Every key, button and wheel turn is reported on standard output
// (with the pointer's window position at each button press), and closing
// the window exits with status 0. The Wine tests read both the picture and
// the lines.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/platform/win32/win32_platform.h"
#include "engine/render/renderer.h"

namespace {

constexpr engine::Colour rgb(int r, int g, int b) {
  return static_cast<engine::Colour>(r + g * 256 + b * 65536);
}

// The picture the tests look for.
constexpr engine::Colour first_clear = rgb(20, 110, 140);
constexpr engine::Colour second_clear = rgb(230, 140, 20);
constexpr engine::Colour rectangle_colour = rgb(250, 240, 60);  // pixels 100..199 x 50..149
// A 2 x 2 picture, red and white, drawn 64 x 64 at (300, 300): four squares.
const std::uint8_t checker[] = {255, 0,   0,   255, 255, 255, 255, 255,
                                255, 255, 255, 255, 255, 0,   0,   255};

const char* kind_name(engine::WindowEventKind kind) {
  switch (kind) {
    case engine::WindowEventKind::key_down: return "key_down";
    case engine::WindowEventKind::key_up: return "key_up";
    case engine::WindowEventKind::button_down: return "button_down";
    case engine::WindowEventKind::button_up: return "button_up";
    case engine::WindowEventKind::wheel: return "wheel";
    case engine::WindowEventKind::close: return "close";
  }
  return "?";
}

void draw(engine::Renderer& r, int texture, bool second) {
  r.begin_view(0, 0, 500, 500, 0, 0, 500, 500);
  r.clear(second ? second_clear : first_clear);
  r.set_blend_mode(0);
  r.draw_rectangle(100, 50, 199, 149, rectangle_colour, 1.0);
  engine::TexturedQuad quad;
  quad.corner[0] = {300, 300};
  quad.corner[1] = {364, 300};
  quad.corner[2] = {364, 364};
  quad.corner[3] = {300, 364};
  quad.src_width = 2;
  quad.src_height = 2;
  r.draw_quad(texture, quad, rgb(255, 255, 255), 1.0);
  r.end_frame();
}

}  // namespace

int main() {
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  auto platform = engine::make_win32_platform();
  if (!platform->open_window(500, 500)) return 1;
  std::printf("open %s\n", platform->executable_path().c_str());
  const int texture = platform->renderer().create_texture(2, 2, checker);

  bool second = false;
  for (;;) {
    engine::WindowEvent event;
    for (int handled = 0; handled < 256 && platform->poll_event(event); ++handled) {
      std::printf("%s %d\n", kind_name(event.kind), event.code);
      if (event.kind == engine::WindowEventKind::button_down) {
        int x = 0, y = 0;
        platform->pointer_position(x, y);
        std::printf("pointer %d %d\n", x, y);
      }
      if (event.kind == engine::WindowEventKind::close) {
        platform->close_window();
        return 0;
      }
      if (event.kind == engine::WindowEventKind::key_down && event.code == 32) second = true;
    }
    draw(platform->renderer(), texture, second);
    platform->present();
    platform->sleep_microseconds(1000000 / 30);
  }
}
