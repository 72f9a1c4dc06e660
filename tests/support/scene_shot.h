// The frame of a fixture-scene program: its own Xvfb, the 500 x 500 window,
// the resource block the program carries, the scene drawn, and what the
// window shows written to the PNG named on the command line.
#pragma once

#include <string>

namespace engine {
class X11Platform;
}

namespace tamberlow_test {

// What the 500 x 500 window shows now, opaque, to a PNG.
void write_window_png(engine::X11Platform& window, const std::string& path);

// Returns the program's exit status; `name` prefixes its messages.
int shoot_scene(const char* name, int argc, char** argv, void (*draw)());

}  // namespace tamberlow_test
