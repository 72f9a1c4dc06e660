// A platform whose window input comes from a script rather than from a
// window system: the headless platform, and a real window fed the same way
// (scripted_window.h), so one script drives both alike.
#pragma once

#include "engine/platform/platform.h"

namespace engine {

class ScriptedPlatform : public Platform {
 public:
  // An event the next poll_event calls hand out, after those queued before.
  virtual void queue(const WindowEvent& event) = 0;
  // The pointer at window pixel (x, y) until placed again.
  virtual void place_pointer(int x, int y) = 0;
};

}  // namespace engine
