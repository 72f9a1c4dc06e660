// A platform without a window for the loop's tests: a virtual clock that only
// moves when slept on (or when a test moves it), and a queue of events.
#pragma once

#include <deque>
#include <vector>

#include "engine/platform/platform.h"
#include "engine/render/renderer.h"

namespace tamberlow_test {

// Accepts every drawing call and drops it, so a loop can run its drawing without a display.
// Nothing is recorded, and create_texture answers -1 for any picture.
class IdleRenderer final : public engine::Renderer {
 public:
  int create_texture(int, int, const std::uint8_t*) override { return -1; }
  void begin_view(int, int, int, int, double, double, double, double) override {}
  void clear(engine::Colour) override {}
  void set_blend_mode(int) override {}
  void draw_quad(int, const engine::TexturedQuad&, engine::Colour, double) override {}
  void draw_rectangle(double, double, double, double, engine::Colour, double) override {}
  void draw_line(double, double, double, double, engine::Colour, double) override {}
  void draw_point(double, double, engine::Colour, double) override {}
  void draw_circle(double, double, double, engine::Colour, engine::Colour, double) override {}
  void end_frame() override {}
};

// Tests fill `events` and `now` beforehand, or from inside a step, and read `sleeps` and `polled`
// afterwards.
class ScriptedPlatform final : public engine::Platform {
 public:
  bool open_window(int, int) override { return true; }
  void resize_window(int, int) override {}
  void set_caption(const std::string&) override {}
  // With an empty queue `event` is left as it was. `polled` counts events handed out, not calls.
  bool poll_event(engine::WindowEvent& event) override {
    if (events.empty()) return false;
    event = events.front();
    events.pop_front();
    ++polled;
    return true;
  }
  void pointer_position(int& x, int& y) override { x = y = 0; }
  void present() override {}
  std::int64_t now_microseconds() override { return now; }
  // Returns at once and moves the clock by exactly `d`: from 1'000'000, a sleep of 20'000 gives
  // 1'020'000. A loop that waited by reading the clock without sleeping would never end here.
  void sleep_microseconds(std::int64_t d) override {
    sleeps.push_back(d);
    now += d;
  }
  std::string executable_path() override { return {}; }
  engine::Renderer& renderer() override { return idle; }
  void close_window() override {}

  std::deque<engine::WindowEvent> events;
  std::int64_t now = 1'000'000;
  // Each requested wait in microseconds, in order.
  std::vector<std::int64_t> sleeps;
  int polled = 0;
  IdleRenderer idle;
};

}  // namespace tamberlow_test
