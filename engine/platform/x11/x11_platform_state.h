// The X11 platform's private state, shared by its implementation files.
#pragma once

#include <GL/glew.h>
#include <GL/glx.h>
#include <X11/Xlib.h>

#include <array>
#include <deque>
#include <memory>
#include <string>

#include "engine/platform/x11/x11_platform.h"
#include "engine/render/gl/gl_renderer.h"

namespace engine {

struct X11Platform::State {
  Display* display = nullptr;
  Window window = 0;
  Colormap colormap = 0;
  GLXContext context = nullptr;
  Atom wm_delete = 0;
  int width = 0, height = 0;
  int alpha_bits = 0;
  std::string caption;
  int caption_changes = 0;
  std::array<bool, 256> key_down{};  // repeats of a held key are dropped
  std::deque<WindowEvent> pending;   // key releases owed after a focus loss
  std::unique_ptr<GlRenderer> renderer;
};

}  // namespace engine
