// A private Xvfb display for one test, and what the Windows tests do on it:
// find a program's window, read its pixels, type keys and press buttons
// through XTest, and ask the window to close as a window manager would.
#pragma once

#include <sys/types.h>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wine_test {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// A rectangle of the screen, top-left first, row by row.
struct Picture {
  int width = 0, height = 0;
  std::vector<Rgb> pixels;
  Rgb at(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
  void write_ppm(const std::string& path) const;
};

struct WindowPlace {
  unsigned long id = 0;  // the X window
  int x = 0, y = 0;      // top-left on the screen
  int width = 0, height = 0;
};

class XDisplay {
 public:
  // Starts Xvfb on a free display number and connects to it.
  XDisplay();
  ~XDisplay();
  XDisplay(const XDisplay&) = delete;
  XDisplay& operator=(const XDisplay&) = delete;

  const std::string& name() const { return name_; }

  // The viewable top-level window whose class is `program` (Wine names
  // windows after the .exe), once it is there; with an empty name, any
  // viewable top-level window bigger than a pixel.
  std::optional<WindowPlace> wait_for_window(const std::string& program,
                                             std::chrono::milliseconds timeout);
  Picture grab(const WindowPlace& place);

  // keysym as in X11/keysymdef.h, e.g. 0x20 for space.
  void key(unsigned long keysym, bool down);
  void move_pointer(int x, int y);
  void button(unsigned x_button, bool down);
  // The WM_DELETE_WINDOW message a window manager sends on a close click.
  void request_close(const WindowPlace& place);

 private:
  void* display_ = nullptr;  // Display*
  pid_t server_ = -1;
  std::string name_;
};

}  // namespace wine_test
