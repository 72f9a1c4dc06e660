// Probe objects: every event body records itself in a log and runs the hook
// the test set for that object and event, if any.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "probe_generated.h"

namespace probe {

constexpr int obj_probe = 8;
constexpr int obj_probe_block = 9;
constexpr int obj_probe_wall = 11;
constexpr int obj_probe_quiet = 12;

struct Entry {
  int step;
  int id;
  std::string event;
  bool operator==(const Entry&) const = default;
};

using Hook = std::function<void(engine::object_locals&)>;

// Runs `hook` in the named event ("step", "alarm_0", "collision_11", ...)
// of every instance of `object`.
void on(int object, const std::string& event, Hook hook);
// The events that ran since the last reset, in order.
const std::vector<Entry>& log();
// Only the log entries of one event name.
std::vector<Entry> log_of(const std::string& event);
// Hooks and log emptied; the runtime reset with the probes installed.
void reset(unsigned seed = 1, std::unique_ptr<engine::Renderer> renderer = nullptr);

// Called by the bodies.
void fire(engine::object_locals& self, const char* event);

}  // namespace probe
