// Window-manager stand-ins for tests that run the game as its own process on
// the display named by DISPLAY.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine::x11 {

// What a window manager reads of a top-level window.
struct TopWindow {
  unsigned long id = 0;
  std::string name;                  // WM_NAME: the caption
  std::string instance, class_name;  // WM_CLASS
  std::string machine;               // WM_CLIENT_MACHINE
  long pid = -1;                     // _NET_WM_PID; -1 when not set
};
// The mapped top-level windows of the display DISPLAY names.
std::vector<TopWindow> top_windows();

// Another client's view of one window, from a connection of its own: the
// changes of its properties and the key presses it gets (auto-repeats too).
class WindowWatch {
 public:
  explicit WindowWatch(unsigned long window);
  ~WindowWatch();
  WindowWatch(const WindowWatch&) = delete;
  WindowWatch& operator=(const WindowWatch&) = delete;

  bool ok() const { return display_ != nullptr; }
  int property_changes(const std::string& property);
  int key_presses();

 private:
  void collect();
  void* display_ = nullptr;  // Display*
  unsigned long window_;
  std::map<std::string, int> changes_;
  int key_presses_ = 0;
};

// Paints the window a colour no frame of the game shows and waits until a
// presented frame covers it again; false when none does within timeout_ms.
bool wait_for_next_frame(unsigned long window, int timeout_ms);

// Sends `window` through `display` (a Display*) a client message of type
// `type` whose first datum is the atom `datum`, both named.
void send_client_message(void* display, unsigned long window, const char* type, const char* datum);
// Sends WM_DELETE_WINDOW to `window` through `display` (a Display*), as a
// window manager asks a window to close.
void request_close(void* display, unsigned long window);
// Sends WM_DELETE_WINDOW to every mapped top-level window; returns how many
// (-1 when the display cannot be opened).
int request_close_of_top_windows();
// The same for any client message.
int send_client_message_to_top_windows(const char* type, const char* datum);
// Mapped top-level windows on the display (-1 when it cannot be opened).
int count_top_windows();

// Other programs' windows can close between listing them and asking about
// one; Xlib's default handler would end the test for that. Installs a handler
// that lets calls on such windows fail quietly and prints any other error.
void tolerate_vanished_windows();

}  // namespace engine::x11
