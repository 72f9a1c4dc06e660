// A real window whose input comes from a script: it opens, draws and
// presents through the platform it wraps (the X11 or Win32 window and its
// OpenGL renderer), while its events, pointer and clock are the headless
// platform's: the events the window system reports are taken and dropped,
// and sleeping only advances a virtual clock. A scripted run in it therefore
// sees exactly the steps and input a headless run sees, which is what the
// determinism checks compare; players never run it.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/headless/headless_platform.h"

namespace engine {

class ScriptedWindow final : public ScriptedPlatform {
 public:
  explicit ScriptedWindow(std::unique_ptr<Platform> window);
  ~ScriptedWindow() override;

  bool open_window(int width, int height) override { return window_->open_window(width, height); }
  void resize_window(int width, int height) override { window_->resize_window(width, height); }
  void set_caption(const std::string& caption) override { window_->set_caption(caption); }
  bool poll_event(WindowEvent& event) override;
  void pointer_position(int& x, int& y) override { script_.pointer_position(x, y); }
  void present() override { window_->present(); }
  std::int64_t now_microseconds() override { return script_.now_microseconds(); }
  void sleep_microseconds(std::int64_t duration) override { script_.sleep_microseconds(duration); }
  std::string executable_path() override { return window_->executable_path(); }
  Renderer& renderer() override { return window_->renderer(); }
  void close_window() override { window_->close_window(); }

  void queue(const WindowEvent& event) override { script_.queue(event); }
  void place_pointer(int x, int y) override { script_.place_pointer(x, y); }

 private:
  std::unique_ptr<Platform> window_;
  HeadlessPlatform script_;  // the events, pointer and clock
};

}  // namespace engine
