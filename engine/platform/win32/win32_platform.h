// The Windows platform: a Win32 window with a fixed client area, its message
// pump, a WGL context on a double-buffered pixel format without alpha, the
// high-resolution clock and the program's own path.
#pragma once

#include <memory>

#include "engine/platform/platform.h"

namespace engine {

// Draws through the OpenGL renderer once open_window has succeeded.
std::unique_ptr<Platform> make_win32_platform();

}  // namespace engine
