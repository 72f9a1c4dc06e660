// A platform without a window: a virtual clock that sleeping only advances,
// window events queued by the caller, a pointer it places, and a renderer
// that draws nothing by default (every draw event still runs).
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "engine/headless/scripted_platform.h"
#include "engine/render/renderer.h"  // the default argument destroys a Renderer pointer

namespace engine {

class HeadlessPlatform final : public ScriptedPlatform {
 public:
  // Draws through `renderer`, or through a renderer that draws nothing.
  explicit HeadlessPlatform(std::unique_ptr<Renderer> renderer = nullptr);
  ~HeadlessPlatform() override;

  bool open_window(int width, int height) override;
  void resize_window(int width, int height) override;
  void set_caption(const std::string& caption) override;
  bool poll_event(WindowEvent& event) override;
  void pointer_position(int& x, int& y) override;
  void present() override { ++frames_presented; }
  std::int64_t now_microseconds() override { return clock; }
  void sleep_microseconds(std::int64_t duration) override {
    if (duration > 0) clock += duration;
  }
  std::string executable_path() override { return {}; }
  Renderer& renderer() override { return *renderer_; }
  void close_window() override {}

  // Scripting.
  void queue(const WindowEvent& event) override { events_.push_back(event); }
  void place_pointer(int x, int y) override {
    pointer_x = x;
    pointer_y = y;
  }

  std::int64_t clock = 0;
  int window_width = 0, window_height = 0;
  int resize_count = 0;
  std::string caption;
  int caption_changes = 0;
  int frames_presented = 0;
  int pointer_x = 0, pointer_y = 0;

 private:
  std::unique_ptr<Renderer> renderer_;
  std::deque<WindowEvent> events_;
};

}  // namespace engine
