// Window input written down by step number: what reaches a scripted platform
// (headless, or a real window fed by a script) just before a given step
// runs. The tests' harness and tamberlow-headless --input both drive the
// game this way.
#pragma once

#include <array>
#include <map>

#include "engine/headless/scripted_platform.h"

namespace engine {

class InputScript {
 public:
  void key_down(int step, int code) { add(step, WindowEventKind::key_down, code); }
  void key_up(int step, int code) { add(step, WindowEventKind::key_up, code); }
  // Buttons: 1 left, 2 right, 3 middle.
  void button_down(int step, int button) { add(step, WindowEventKind::button_down, button); }
  void button_up(int step, int button) { add(step, WindowEventKind::button_up, button); }
  // The pointer at window pixel (x, y) from that step on.
  void pointer(int step, int x, int y) { pointers_.emplace(step, std::array<int, 2>{x, y}); }

  // Places the pointer and queues the events written for `step`, each in the
  // order it was added; the main loop's next pass handles the events.
  void deliver(int step, ScriptedPlatform& platform) const;
  bool empty() const { return events_.empty() && pointers_.empty(); }
  void clear();

 private:
  void add(int step, WindowEventKind kind, int code) {
    events_.emplace(step, WindowEvent{kind, code});
  }

  std::multimap<int, WindowEvent> events_;
  std::multimap<int, std::array<int, 2>> pointers_;
};

}  // namespace engine
