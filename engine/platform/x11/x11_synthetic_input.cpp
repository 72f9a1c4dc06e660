#include <X11/extensions/XTest.h>

#include <cstdio>

#include "engine/platform/x11/x11_keys.h"
#include "engine/platform/x11/x11_platform_state.h"
#include "engine/platform/x11/x11_synthetic.h"

namespace engine {

void X11Platform::synthesize_key(int game_code, bool down) {
  unsigned long keysym = x11::keysym_for_game_key(game_code);
  if (!s_->display || keysym == 0) return;
  // Keys go to the focused window; tests run without a window manager.
  XSetInputFocus(s_->display, s_->window, RevertToParent, CurrentTime);
  KeyCode key = XKeysymToKeycode(s_->display, keysym);
  XTestFakeKeyEvent(s_->display, key, down ? True : False, CurrentTime);
  XSync(s_->display, False);
}

void X11Platform::synthesize_button(int game_button, bool down) {
  static constexpr unsigned x11_buttons[] = {0, 1, 3, 2};
  if (!s_->display || game_button < 1 || game_button > 3) return;
  XTestFakeButtonEvent(s_->display, x11_buttons[game_button], down ? True : False, CurrentTime);
  XSync(s_->display, False);
}

void X11Platform::warp_pointer(int x, int y) {
  if (!s_->display) return;
  XWarpPointer(s_->display, None, s_->window, 0, 0, 0, 0, x, y);
  XSync(s_->display, False);
}

}  // namespace engine

namespace engine {

void X11Platform::synthesize_focus_loss() {
  if (!s_->display) return;
  XSetInputFocus(s_->display, None, RevertToNone, CurrentTime);
  XSync(s_->display, False);
}

void X11Platform::synthesize_close_request() {
  if (!s_->display) return;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = s_->window;
  event.xclient.message_type = XInternAtom(s_->display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(s_->wm_delete);
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(s_->display, s_->window, False, NoEventMask, &event);
  XSync(s_->display, False);
}

}  // namespace engine

namespace engine::x11 {

namespace {

// Calls visit(display, window) for each mapped top-level window of the
// display that DISPLAY names; returns their count, or -1 without a display.
int ignore_vanished_window(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow || error->error_code == BadDrawable) return 0;
  char text[256] = {};
  XGetErrorText(display, error->error_code, text, sizeof text);
  std::fprintf(stderr, "X error: %s (request %d)\n", text, error->request_code);
  return 0;
}

template <class Visit>
int for_each_top_window(Visit&& visit) {
  tolerate_vanished_windows();
  Display* display = XOpenDisplay(nullptr);
  if (!display) return -1;
  Window root = DefaultRootWindow(display), parent = 0, *children = nullptr;
  unsigned count = 0;
  int mapped = 0;
  if (XQueryTree(display, root, &root, &parent, &children, &count)) {
    for (unsigned i = 0; i < count; ++i) {
      XWindowAttributes a{};
      if (!XGetWindowAttributes(display, children[i], &a) || a.map_state != IsViewable) continue;
      visit(display, children[i]);
      ++mapped;
    }
    if (children) XFree(children);
  }
  XSync(display, False);
  XCloseDisplay(display);
  return mapped;
}

}  // namespace

void tolerate_vanished_windows() { XSetErrorHandler(ignore_vanished_window); }

int request_close_of_top_windows() {
  return for_each_top_window([](Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
  });
}

int count_top_windows() {
  return for_each_top_window([](Display*, Window) {});
}

}  // namespace engine::x11
