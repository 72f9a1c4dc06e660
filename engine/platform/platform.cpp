/*
 * Owns the current platform in a function-local static, built on first use. platform() ends the
 * program with status 1 while none is set.
 */
#include "engine/platform/platform.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
std::unique_ptr<Platform>& current_platform() {
  static std::unique_ptr<Platform> instance;
  return instance;
}
}  // namespace

Platform& platform() {
  auto& p = current_platform();
  if (!p) {
    std::fputs("engine: no platform was set up before use\n", stdout);
    std::exit(1);
  }
  return *p;
}

// Assigning destroys the platform held before, which invalidates references obtained from
// platform().
void set_platform(std::unique_ptr<Platform> platform) { current_platform() = std::move(platform); }

}  // namespace engine
