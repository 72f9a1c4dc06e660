// Tests' looks at a window from a connection of their own, as other clients
// (a window manager, a screen grabber) see it.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include "engine/platform/x11/x11_synthetic.h"

namespace engine::x11 {

namespace {
Display* as_display(void* d) { return static_cast<Display*>(d); }
}  // namespace

WindowWatch::WindowWatch(unsigned long window) : window_(window) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return;
  display_ = display;
  // Event masks are kept per client, so this selection leaves the game's own untouched. The sync
  // after it ensures that changes made once the constructor has returned are counted.
  XSelectInput(display, window, PropertyChangeMask | KeyPressMask);
  XSync(display, False);
}

WindowWatch::~WindowWatch() {
  if (display_) XCloseDisplay(as_display(display_));
}

// The sync brings in every event the server has produced so far, and XPending keeps XNextEvent
// from blocking. Deleting a property counts as a change too.
void WindowWatch::collect() {
  Display* display = as_display(display_);
  if (!display) return;
  XSync(display, False);
  while (XPending(display) > 0) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == KeyPress) ++key_presses_;
    if (event.type != PropertyNotify) continue;
    char* name = XGetAtomName(display, event.xproperty.atom);
    if (!name) continue;
    ++changes_[name];
    XFree(name);
  }
}

// Counts run from construction and are not reset by reading. A name not seen yet, or a watch
// without a display, gives 0.
int WindowWatch::property_changes(const std::string& property) {
  collect();
  return changes_[property];
}

int WindowWatch::key_presses() {
  collect();
  return key_presses_;
}

bool wait_for_next_frame(unsigned long window, int timeout_ms) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return false;
  XWindowAttributes a{};
  bool covered = false;
  if (XGetWindowAttributes(display, window, &a) && a.width > 0 && a.height > 0) {
    // A colour the game never shows across its whole window.
    constexpr unsigned long mark = 0x01fe03;
    GC gc = XCreateGC(display, window, 0, nullptr);
    XSetForeground(display, gc, mark);
    XFillRectangle(display, window, gc, 0, 0, static_cast<unsigned>(a.width),
                   static_cast<unsigned>(a.height));
    XFreeGC(display, gc);
    XSync(display, False);
    // The centre and two opposite corners, one pixel in: for 640 by 480 these are (320, 240), (1,
    // 1) and (638, 478). All three must have lost the mark, so a partly covered window does not
    // pass.
    const int probes[][2] = {{a.width / 2, a.height / 2}, {1, 1}, {a.width - 2, a.height - 2}};
    // Looks at least once, even with a timeout of 0; 12 ms gives looks at 0, 5 and 10. Only the
    // sleeps are counted, so slow image requests lengthen the real wait.
    for (int waited = 0; waited <= timeout_ms && !covered; waited += 5) {
      covered = true;
      for (const auto& p : probes) {
        XImage* image = XGetImage(display, window, p[0], p[1], 1, 1, AllPlanes, ZPixmap);
        // A failed grab counts as not covered. The mask ignores bits above the low 24, which may
        // hold padding or alpha.
        covered = covered && image && (XGetPixel(image, 0, 0) & 0xffffff) != mark;
        if (image) XDestroyImage(image);
      }
      if (!covered) usleep(5000);
    }
  }
  XCloseDisplay(display);
  return covered;
}

}  // namespace engine::x11
