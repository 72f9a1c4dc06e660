// Window check for the Windows build: opens the game's window, fills it with
// one colour through plain OpenGL, switches to a second colour on the first
// space key-down, reports every key and button on standard output and exits
// 0 when the window is closed. The Wine tests read both the picture and the
// lines.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <GL/gl.h>

#include <cstdio>

#include "engine/platform/win32/win32_platform.h"

namespace {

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

}  // namespace

int main() {
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  auto platform = engine::make_win32_platform(nullptr);
  if (!platform->open_window(500, 500)) return 1;
  std::printf("open %s\n", platform->executable_path().c_str());

  bool second_colour = false;
  for (;;) {
    engine::WindowEvent event;
    int handled = 0;
    while (handled < 256 && platform->poll_event(event)) {
      ++handled;
      std::printf("%s %d\n", kind_name(event.kind), event.code);
      if (event.kind == engine::WindowEventKind::close) {
        platform->close_window();
        return 0;
      }
      if (event.kind == engine::WindowEventKind::key_down && event.code == 32) second_colour = true;
    }
    // First colour a dark teal (20, 110, 140), then an orange (230, 140, 20).
    if (second_colour)
      glClearColor(230 / 255.0f, 140 / 255.0f, 20 / 255.0f, 1.0f);
    else
      glClearColor(20 / 255.0f, 110 / 255.0f, 140 / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    platform->present();
    platform->sleep_microseconds(1000000 / 30);
  }
}
