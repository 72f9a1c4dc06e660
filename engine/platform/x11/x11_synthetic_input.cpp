/*
 * Feeds made-up input to the game's window and looks at or messages top-level windows as another
 * client would. The platform's methods work on its own open connection and do nothing without one;
 * they end in a sync, so the server has handled the request by the time they return and the
 * resulting events wait for poll_event. The free functions that go through all top-level windows
 * share one walk, which opens and closes a connection of its own on every call.
 */
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <cstdio>

#include "engine/platform/x11/x11_platform_state.h"
#include "engine/platform/x11/x11_synthetic.h"

namespace engine {

namespace {

void fake_key(Display* display, Window window, unsigned key, bool down) {
  // Keys go to the focused window; tests run without a window manager.
  XSetInputFocus(display, window, RevertToParent, CurrentTime);
  XTestFakeKeyEvent(display, key, down ? True : False, CurrentTime);
  // False keeps the events already queued, so poll_event still finds the key just faked.
  XSync(display, False);
}

}  // namespace

// Looks the table up backwards and uses the lowest X key code that gives game_code; when no key
// gives it, nothing is sent.
void X11Platform::synthesize_key(int game_code, bool down) {
  if (!s_->display || game_code < 0) return;
  for (unsigned key = 0; key < s_->key_codes.size(); ++key) {
    if (s_->key_codes[key] != game_code) continue;
    fake_key(s_->display, s_->window, key, down);
    return;
  }
}

bool X11Platform::synthesize_labelled_key(unsigned long keysym, bool down) {
  if (!s_->display) return false;
  // Asked afresh: the layout may have changed since the connection cached it.
  XkbDescPtr xkb = XkbGetMap(s_->display, XkbKeyTypesMask | XkbKeySymsMask, XkbUseCoreKbd);
  if (!xkb) return false;
  // X key codes start at 8, so 0 can stand for not found and also ends the search loop.
  unsigned found = 0;
  // Group 0, level 0 is the unshifted symbol of the first layout group. A key without groups has
  // no symbol to read and is passed over.
  for (unsigned key = xkb->min_key_code; key <= xkb->max_key_code && !found; ++key)
    if (XkbKeyNumGroups(xkb, key) > 0 && XkbKeySymEntry(xkb, key, 0, 0) == keysym) found = key;
  XkbFreeKeyboard(xkb, 0, True);
  if (found) fake_key(s_->display, s_->window, found, down);
  return found != 0;
}

void X11Platform::synthesize_button(int game_button, bool down) {
  // The inverse of x11::game_button: game button 2 is X button 3 and game button 3 is X button 2.
  // Entry 0 only fills the place that the range check keeps out.
  static constexpr unsigned x11_buttons[] = {0, 1, 3, 2};
  if (!s_->display || game_button < 1 || game_button > 3) return;
  XTestFakeButtonEvent(s_->display, x11_buttons[game_button], down ? True : False, CurrentTime);
  XSync(s_->display, False);
}

void X11Platform::warp_pointer(int x, int y) {
  if (!s_->display) return;
  // With no source window the move is unconditional, and x and y count from the game window's top
  // left corner.
  XWarpPointer(s_->display, None, s_->window, 0, 0, 0, 0, x, y);
  XSync(s_->display, False);
}

}  // namespace engine

namespace engine {

void X11Platform::synthesize_focus_loss() {
  if (!s_->display) return;
  // With the focus on no window, key events are discarded until it is set again, which fake_key
  // does before each key. The FocusOut this causes makes translate release the held keys.
  XSetInputFocus(s_->display, None, RevertToNone, CurrentTime);
  XSync(s_->display, False);
}

void X11Platform::synthesize_close_request() {
  synthesize_client_message("WM_PROTOCOLS", "WM_DELETE_WINDOW");
}

void X11Platform::synthesize_client_message(const char* type, const char* datum) {
  if (!s_->display) return;
  x11::send_client_message(s_->display, s_->window, type, datum);
  XSync(s_->display, False);
}

}  // namespace engine

namespace engine::x11 {

namespace {

// Calls visit(display, window) for each mapped top-level window of the
// display that DISPLAY names; returns their count, or -1 without a display.
int ignore_vanished_window(Display* display, XErrorEvent* error) {
  // Returning lets the program go on after the failed request, whose caller sees only a failure
  // result or nothing.
  if (error->error_code == BadWindow || error->error_code == BadDrawable) return 0;
  char text[256] = {};
  XGetErrorText(display, error->error_code, text, sizeof text);
  std::fprintf(stderr, "X error: %s (request %d)\n", text, error->request_code);
  return 0;
}

// The display passed to visit is closed before this returns, so a visitor must copy what it wants
// to keep.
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
      // A window may be gone since the tree was read; the call then returns 0 and the window is
      // neither visited nor counted.
      if (!XGetWindowAttributes(display, children[i], &a) || a.map_state != IsViewable) continue;
      visit(display, children[i]);
      ++mapped;
    }
    if (children) XFree(children);
  }
  // Visitors may only queue requests; this sends them and waits until they are handled before the
  // connection goes.
  XSync(display, False);
  XCloseDisplay(display);
  return mapped;
}

std::string text_of(const XTextProperty& property) {
  if (!property.value) return {};
  return std::string(reinterpret_cast<const char*>(property.value), property.nitems);
}

// A property the window lacks leaves its field at the default: an empty string, or -1 for the pid.
TopWindow read_top_window(Display* display, Window window) {
  TopWindow w;
  w.id = window;
  XTextProperty text{};
  if (XGetWMName(display, window, &text)) w.name = text_of(text);
  if (text.value) XFree(text.value);
  // Forgets the pointer just freed, so a failing next call cannot lead to freeing it twice.
  text = {};
  if (XGetWMClientMachine(display, window, &text)) w.machine = text_of(text);
  if (text.value) XFree(text.value);
  XClassHint hint{};
  if (XGetClassHint(display, window, &hint)) {
    w.instance = hint.res_name ? hint.res_name : "";
    w.class_name = hint.res_class ? hint.res_class : "";
    if (hint.res_name) XFree(hint.res_name);
    if (hint.res_class) XFree(hint.res_class);
  }
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  // Xlib hands out 32-bit property items as longs, even where a long has 64 bits, hence the cast
  // below.
  if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), 0, 1, False,
                         XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
      type == XA_CARDINAL && format == 32 && count == 1)
    w.pid = *reinterpret_cast<long*>(data);
  if (data) XFree(data);
  return w;
}

}  // namespace

std::vector<TopWindow> top_windows() {
  std::vector<TopWindow> found;
  for_each_top_window(
      [&](Display* display, Window window) { found.push_back(read_top_window(display, window)); });
  return found;
}

// The handler is one for the whole process, so it also covers the platform's own connection.
void tolerate_vanished_windows() { XSetErrorHandler(ignore_vanished_window); }

// Only queues the event; the callers here sync afterwards. With an empty event mask the server
// delivers it to the client that created the window.
void send_client_message(void* connection, unsigned long window, const char* type,
                         const char* datum) {
  Display* display = static_cast<Display*>(connection);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, type, False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, datum, False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
}

void request_close(void* connection, unsigned long window) {
  send_client_message(connection, window, "WM_PROTOCOLS", "WM_DELETE_WINDOW");
}

// The count is of windows asked to close, whether or not they do.
int request_close_of_top_windows() {
  return for_each_top_window(
      [](Display* display, Window window) { request_close(display, window); });
}

int send_client_message_to_top_windows(const char* type, const char* datum) {
  return for_each_top_window([type, datum](Display* display, Window window) {
    send_client_message(display, window, type, datum);
  });
}

int count_top_windows() {
  return for_each_top_window([](Display*, Window) {});
}

}  // namespace engine::x11
