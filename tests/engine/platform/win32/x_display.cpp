/*
 * Forks an X server, connects to it as a client, then feeds it synthetic input and reads its
 * screen back as pixels. The constructor sets up the connection that every later call shares. A
 * search for a window yields a snapshot of its id and screen position, and grabbing pixels or
 * asking for a close works from that snapshot without looking the window up again. Input calls
 * send their requests but do not wait for the program to react, so callers must poll or sleep
 * before checking the result.
 */
#include "tests/engine/platform/win32/x_display.h"

#include "engine/platform/x11/x11_synthetic.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace wine_test {
namespace {

Display* as_display(void* d) { return static_cast<Display*>(d); }

// Scales one channel to 0..255 whatever its width: with mask 0xff00, shift is 8 and max 255, so
// pixel 0x126e8c gives 0x6e, 110; with a five-bit mask max is 31, and 31 becomes 255.
int channel(unsigned long pixel, unsigned long mask) {
  // An empty mask has no set bit for the loop below to stop at.
  if (!mask) return 0;
  int shift = 0;
  while (!((mask >> shift) & 1)) ++shift;
  const unsigned long max = mask >> shift;
  return static_cast<int>(((pixel & mask) >> shift) * 255 / max);
}

}  // namespace

void Picture::write_ppm(const std::string& path) const {
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << width << ' ' << height << "\n255\n";
  for (const Rgb& p : pixels)
    out.put(static_cast<char>(p.r)).put(static_cast<char>(p.g)).put(static_cast<char>(p.b));
}

XDisplay::XDisplay() {
  int ready[2];
  if (pipe(ready) != 0) throw std::runtime_error("pipe");
  server_ = fork();
  if (server_ == 0) {
    close(ready[0]);
    // In its own process group the server does not get a Ctrl-C typed at the test's terminal.
    setpgid(0, 0);
    const std::string fd = std::to_string(ready[1]);
    freopen("/dev/null", "w", stderr);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x600x24", "-nolisten",
           "tcp", "-noreset", static_cast<char*>(nullptr));
    // Reached only if exec fails; _exit skips the exit handlers and stdio buffers copied from the
    // parent.
    _exit(127);
  }
  // With the parent's write end closed, a server that dies early ends the read at once instead of
  // using up the 15 s poll.
  close(ready[1]);
  // Xvfb writes its display number when it is ready for clients.
  std::string number;
  pollfd p{ready[0], POLLIN, 0};
  char c = 0;
  while (poll(&p, 1, 15000) > 0 && read(ready[0], &c, 1) == 1 && c != '\n') number += c;
  close(ready[0]);
  if (number.empty()) throw std::runtime_error("Xvfb did not start");
  name_ = ":" + number;
  // Wine makes and drops windows while the test walks them.
  engine::x11::tolerate_vanished_windows();
  display_ = XOpenDisplay(name_.c_str());
  if (!display_) throw std::runtime_error("cannot connect to Xvfb " + name_);
}

XDisplay::~XDisplay() {
  // The connection goes before the server, because Xlib ends the whole process when a server
  // disappears under an open connection.
  if (display_) XCloseDisplay(as_display(display_));
  if (server_ > 0) {
    kill(server_, SIGTERM);
    int status = 0;
    waitpid(server_, &status, 0);
  }
}

std::optional<WindowPlace> XDisplay::wait_for_window(const std::string& program,
                                                     std::chrono::milliseconds timeout) {
  Display* d = as_display(display_);
  const auto end = std::chrono::steady_clock::now() + timeout;
  // The search runs at least once, even with a zero timeout.
  do {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    std::optional<WindowPlace> found;
    if (XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) {
      for (unsigned i = 0; i < count && !found; ++i) {
        bool named = program.empty();
        XClassHint hint{};
        if (!named && XGetClassHint(d, children[i], &hint)) {
          named = hint.res_name && program == hint.res_name;
          XFree(hint.res_name);
          XFree(hint.res_class);
        }
        XWindowAttributes a{};
        if (!named || !XGetWindowAttributes(d, children[i], &a)) continue;
        if (a.map_state != IsViewable || a.width <= 1 || a.height <= 1) continue;
        // Attributes give a position relative to the parent and outside the border; translating
        // the window's own 0,0 gives where its contents start on the screen.
        int x = 0, y = 0;
        Window child = 0;
        if (!XTranslateCoordinates(d, children[i], root, 0, 0, &x, &y, &child)) continue;
        found = WindowPlace{children[i], x, y, a.width, a.height};
      }
      if (children) XFree(children);
    }
    if (found) return found;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  } while (std::chrono::steady_clock::now() < end);
  return std::nullopt;
}

Picture XDisplay::grab(const WindowPlace& place) {
  Display* d = as_display(display_);
  Picture picture;
  // Reading from the root means anything lying over the window is in the picture too. On failure
  // the picture has width 0 and no pixels.
  XImage* image =
      XGetImage(d, DefaultRootWindow(d), place.x, place.y, static_cast<unsigned>(place.width),
                static_cast<unsigned>(place.height), AllPlanes, ZPixmap);
  if (!image) return picture;
  picture.width = place.width;
  picture.height = place.height;
  picture.pixels.reserve(static_cast<size_t>(place.width * place.height));
  for (int y = 0; y < place.height; ++y) {
    for (int x = 0; x < place.width; ++x) {
      const unsigned long px = XGetPixel(image, x, y);
      picture.pixels.push_back({static_cast<std::uint8_t>(channel(px, image->red_mask)),
                                static_cast<std::uint8_t>(channel(px, image->green_mask)),
                                static_cast<std::uint8_t>(channel(px, image->blue_mask))});
    }
  }
  XDestroyImage(image);
  return picture;
}

void XDisplay::key(unsigned long keysym, bool down) {
  Display* d = as_display(display_);
  XTestFakeKeyEvent(d, XKeysymToKeycode(d, keysym), down ? True : False, CurrentTime);
  // Xlib buffers requests; unflushed, the key would wait here while the caller sleeps.
  XFlush(d);
}

void XDisplay::move_pointer(int x, int y) {
  Display* d = as_display(display_);
  XTestFakeMotionEvent(d, DefaultScreen(d), x, y, CurrentTime);
  XFlush(d);
}

void XDisplay::button(unsigned x_button, bool down) {
  Display* d = as_display(display_);
  XTestFakeButtonEvent(d, x_button, down ? True : False, CurrentTime);
  XFlush(d);
}

void XDisplay::request_close(const WindowPlace& place) {
  Display* d = as_display(display_);
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = place.id;
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  // With no event mask, the message goes to the client that created the window, which decides
  // whether to close.
  XSendEvent(d, place.id, False, NoEventMask, &e);
  XFlush(d);
}

}  // namespace wine_test
