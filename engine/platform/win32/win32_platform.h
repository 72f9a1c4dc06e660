// The Windows platform: a Win32 window with a fixed client area, its message
// pump, a WGL context on a double-buffered pixel format without alpha, the
// high-resolution clock and the program's own path.
#pragma once

#include <functional>
#include <memory>

#include "engine/platform/platform.h"

namespace engine {

// Makes the renderer once the window's GL context is current.
using RendererFactory = std::function<std::unique_ptr<Renderer>()>;

// A platform whose renderer() is made by make_renderer after open_window; a
// null factory leaves it without one (programs that draw with GL directly).
std::unique_ptr<Platform> make_win32_platform(RendererFactory make_renderer);

}  // namespace engine
