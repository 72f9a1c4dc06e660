// The X11 platform's private state, shared by its implementation files.
#pragma once

#include <GL/glew.h>
#include <GL/glx.h>
#include <X11/Xlib.h>

#include <array>
#include <deque>
#include <memory>
#include <string>

#include "engine/platform/x11/x11_keys.h"
#include "engine/platform/x11/x11_platform.h"
#include "engine/render/gl/gl_renderer.h"

namespace engine {

struct X11Platform::State {
  Display* display = nullptr;
  Window window = 0;
  Colormap colormap = 0;
  GLXContext context = nullptr;
  Atom wm_protocols = 0, wm_delete = 0;  // the close request: WM_PROTOCOLS, WM_DELETE_WINDOW
  int width = 0, height = 0;
  int alpha_bits = 0;
  std::string caption;
  x11::KeyTable key_codes{};         // X key code -> game code, by the key's place
  int xkb_event = -1;                // XKB's event type; -1 without XKB
  int pointer_x = 0, pointer_y = 0;  // as the window's own events last told it
  std::array<bool, 256> key_down{};  // repeats of a held key are dropped
  std::deque<WindowEvent> pending;   // key releases owed after a focus loss
  std::unique_ptr<GlRenderer> renderer;

  // One X event: true when it gives the game an event (in `out`).
  bool translate(XEvent& event, WindowEvent& out);
  void follow_pointer(int x, int y);
};

}  // namespace engine
