// The Linux platform: one fixed-size X11 window with a double-buffered GLX
// context (no alpha), its keyboard (keys by their place, whatever the layout)
// and mouse (the pointer as the window's own events report it, so reading it
// costs no round trip), a monotonic clock and the program's own path. The
// window names its program (WM_CLASS "tamberlow", "Tamberlow") and process
// (_NET_WM_PID, WM_CLIENT_MACHINE). X11 types stay inside the implementation.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/platform.h"

namespace engine {

class GlRenderer;

class X11Platform final : public Platform {
 public:
  X11Platform();
  ~X11Platform() override;

  bool open_window(int width, int height) override;
  void resize_window(int width, int height) override;
  void set_caption(const std::string& caption) override;
  bool poll_event(WindowEvent& event) override;
  void pointer_position(int& x, int& y) override;
  void present() override;
  std::int64_t now_microseconds() override;
  void sleep_microseconds(std::int64_t duration) override;
  std::string executable_path() override;
  Renderer& renderer() override;
  void close_window() override;

  // For tests and tools: the window's back buffer and size.
  std::vector<std::uint8_t> read_pixels(int x, int y, int width, int height);
  void window_size(int& width, int& height);
  // Requests sent to the X server on this connection so far.
  unsigned long requests_sent() const;
  // Whether the visual in use has alpha bits (it is asked for none).
  int framebuffer_alpha_bits() const;
  // Flushes requests and waits until the server has handled them.
  void sync();

  // Synthetic input through XTest (tests only; tamberlow_x11_synthetic).
  void synthesize_key(int game_code, bool down);
  // The key whose unshifted symbol on the current layout is `keysym`, as a
  // player who reads the key's label presses it; false when no key has it.
  bool synthesize_labelled_key(unsigned long keysym, bool down);
  void synthesize_button(int game_button, bool down);
  void warp_pointer(int x, int y);
  void synthesize_close_request();  // as the window manager does
  // A client message of type `type` whose first datum is the atom `datum`,
  // both named, sent to the window as another client would.
  void synthesize_client_message(const char* type, const char* datum);
  void synthesize_focus_loss();  // another window takes the keyboard

 private:
  struct State;
  std::unique_ptr<State> s_;
};

}  // namespace engine
