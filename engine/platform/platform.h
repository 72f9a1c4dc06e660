// The window, input source and clock the engine runs on. One implementation
// per platform (X11, Win32) plus a headless one for tests; the game code never
// sees which one is in use.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Renderer;

enum class WindowEventKind {
  key_down,  // code: the game's key code (0..254); unmapped keys are never reported
  key_up,
  button_down,  // code: 1 left, 2 right, 3 middle
  button_up,
  wheel,  // code: +1 up, -1 down
  close,  // the user asked to close the window
};

struct WindowEvent {
  WindowEventKind kind = WindowEventKind::close;
  int code = 0;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Opens the window (client area width x height, empty caption) and its
  // drawing context. False when no window can be had; the caller reports it.
  virtual bool open_window(int width, int height) = 0;
  virtual void resize_window(int width, int height) = 0;
  virtual void set_caption(const std::string& caption) = 0;

  // Takes one waiting window event, if any; never blocks.
  virtual bool poll_event(WindowEvent& event) = 0;
  // Pointer position in window pixels (top-left origin).
  virtual void pointer_position(int& x, int& y) = 0;

  // Shows the frame drawn since the last call.
  virtual void present() = 0;

  // Monotonic clock and sleep, in microseconds.
  virtual std::int64_t now_microseconds() = 0;
  virtual void sleep_microseconds(std::int64_t duration) = 0;

  // Path of the running program's own file (where the resource block sits).
  virtual std::string executable_path() = 0;

  // The renderer that draws into this platform's window.
  virtual Renderer& renderer() = 0;

  // Releases the context and the window.
  virtual void close_window() = 0;
};

// The platform the engine currently runs on (set once at start-up).
Platform& platform();
void set_platform(std::unique_ptr<Platform> platform);

}  // namespace engine
