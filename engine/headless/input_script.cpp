/*
 * Hands a scripted platform the pointer places and events filed under one step; delivering erases
 * nothing, so a step can be delivered again until clear.
 */
#include "engine/headless/input_script.h"

namespace engine {

void InputScript::deliver(int step, ScriptedPlatform& platform) const {
  const auto pointers = pointers_.equal_range(step);
  for (auto it = pointers.first; it != pointers.second; ++it)
    platform.place_pointer(it->second[0], it->second[1]);
  const auto events = events_.equal_range(step);
  for (auto it = events.first; it != events.second; ++it) platform.queue(it->second);
}

void InputScript::clear() {
  events_.clear();
  pointers_.clear();
}

}  // namespace engine
