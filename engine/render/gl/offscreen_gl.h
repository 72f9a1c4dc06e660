// An OpenGL context without a window (Mesa through EGL, no display server):
// the game's own renderer draws into a framebuffer object that the caller
// reads back, so build-time tools show exactly what the game draws.
// Limits: one context per process at a time; RGBA8 colour only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/gl/gl_renderer.h"

namespace engine {

class OffscreenGl {
 public:
  // Opens the context and a width x height framebuffer and makes them
  // current; `failure` says why when it cannot.
  static std::unique_ptr<OffscreenGl> open(int width, int height, std::string& failure);
  ~OffscreenGl();
  OffscreenGl(const OffscreenGl&) = delete;
  OffscreenGl& operator=(const OffscreenGl&) = delete;

  // A renderer drawing into this framebuffer (valid while this lives).
  std::unique_ptr<GlRenderer> make_renderer() const;
  // The framebuffer's pixels, RGBA rows from the top.
  std::vector<std::uint8_t> read_pixels() const;

  int width() const { return width_; }
  int height() const { return height_; }

 private:
  struct State;
  OffscreenGl(int width, int height, std::unique_ptr<State> state);
  int width_, height_;
  std::unique_ptr<State> state_;
};

}  // namespace engine
