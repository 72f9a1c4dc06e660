// A platform without a window for the loop's tests: a virtual clock that only
// moves when slept on (or when a test moves it), and a queue of events.
#pragma once

#include <deque>
#include <vector>

#include "engine/platform/platform.h"
#include "engine/render/null_renderer.h"

namespace tamberlow_test {

class ScriptedPlatform final : public engine::Platform {
 public:
  bool open_window(int, int) override { return true; }
  void resize_window(int, int) override {}
  void set_caption(const std::string&) override {}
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
  void sleep_microseconds(std::int64_t d) override {
    sleeps.push_back(d);
    now += d;
  }
  std::string executable_path() override { return {}; }
  engine::Renderer& renderer() override { return idle; }
  void close_window() override {}

  std::deque<engine::WindowEvent> events;
  std::int64_t now = 1'000'000;
  std::vector<std::int64_t> sleeps;
  int polled = 0;
  engine::NullRenderer idle;
};

}  // namespace tamberlow_test
