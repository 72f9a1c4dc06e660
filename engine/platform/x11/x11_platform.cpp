#include "engine/platform/x11/x11_platform.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string>

#include "engine/platform/x11/x11_keys.h"
#include "engine/platform/x11/x11_platform_state.h"

namespace engine {

namespace {

// Equal minimum and maximum sizes tell the window manager that the user may not resize the window.
void fix_size(Display* display, Window window, int width, int height) {
  XSizeHints* hints = XAllocSizeHints();
  hints->flags = PMinSize | PMaxSize | PBaseSize;
  hints->min_width = hints->max_width = hints->base_width = width;
  hints->min_height = hints->max_height = hints->base_height = height;
  XSetWMNormalHints(display, window, hints);
  XFree(hints);
}

// A double-buffered RGBA window config, preferring one without alpha bits.
GLXFBConfig choose_config(Display* display, int screen, int& alpha_bits) {
  // clang-format off
  const int wanted[] = {GLX_X_RENDERABLE, True, GLX_DRAWABLE_TYPE, GLX_WINDOW_BIT,
                        GLX_RENDER_TYPE, GLX_RGBA_BIT, GLX_DOUBLEBUFFER, True,
                        GLX_RED_SIZE, 8, GLX_GREEN_SIZE, 8, GLX_BLUE_SIZE, 8, None};
  // clang-format on
  int count = 0;
  GLXFBConfig* configs = glXChooseFBConfig(display, screen, wanted, &count);
  if (!configs || count == 0) return nullptr;
  GLXFBConfig chosen = nullptr;
  // Stops at the first config that has both a visual and no alpha bits. If none has, the first in
  // GLX's own sorting order is taken, and alpha_bits then tells the caller what it got.
  for (int i = 0; i < count && !chosen; ++i) {
    int alpha = 0;
    glXGetFBConfigAttrib(display, configs[i], GLX_ALPHA_SIZE, &alpha);
    XVisualInfo* visual = glXGetVisualFromFBConfig(display, configs[i]);
    if (visual && alpha == 0) chosen = configs[i];
    if (visual) XFree(visual);
  }
  if (!chosen) chosen = configs[0];
  glXGetFBConfigAttrib(display, chosen, GLX_ALPHA_SIZE, &alpha_bits);
  // This frees the array alone; the chosen handle stays valid.
  XFree(configs);
  return chosen;
}

// What window managers, task bars and tools read to tell which program and
// which process a window belongs to.
void name_the_program(Display* display, Window window) {
  char instance[] = "tamberlow", program_class[] = "Tamberlow";
  XClassHint class_hint{instance, program_class};
  XSetClassHint(display, window, &class_hint);
  // The last byte is kept out of gethostname's reach, so a host name that is cut short still ends
  // in zero.
  char host[256] = {};
  if (gethostname(host, sizeof host - 1) == 0) {
    char* hosts[] = {host};
    XTextProperty machine{};
    if (XStringListToTextProperty(hosts, 1, &machine)) {
      XSetWMClientMachine(display, window, &machine);
      XFree(machine.value);
    }
  }
  // Xlib takes property data of format 32 as an array of long, even where long has 64 bits, so the
  // process id must be widened first.
  const long pid = static_cast<long>(getpid());
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
}

// XKB's event type when the server has XKB, after asking for the events that
// say the keyboard's description changed; -1 without XKB.
int watch_keyboard_changes(Display* display) {
  // The version numbers go in as well as out: they must hold the library's version before the
  // query.
  int opcode = 0, event = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
  if (!XkbQueryExtension(display, &opcode, &event, &error, &major, &minor)) return -1;
  const unsigned changes = XkbNewKeyboardNotifyMask | XkbMapNotifyMask;
  XkbSelectEvents(display, XkbUseCoreKbd, changes, changes);
  return event;
}

// Raw X events looked at per poll, so a stream of pointer motion cannot keep
// the main loop from its step.
constexpr int x_events_per_poll = 256;

// Mesa's software renderer starts a drawing thread a core by default; for a
// 500 x 500 window one worker draws the busiest frame in under 2 ms while the
// idle threads cost most of the game's CPU. A user's own number wins; an
// empty setting is none (Mesa would take it for its default).
void limit_software_renderer_threads() {
  const char* setting = std::getenv("LP_NUM_THREADS");
  if (!setting || !*setting) setenv("LP_NUM_THREADS", "1", /*overwrite=*/1);
}

// The display XOpenDisplay(nullptr) tries, as the message naming it says it.
std::string display_tried() {
  const char* name = XDisplayName(nullptr);
  if (!name || !*name) return "(DISPLAY is not set)";
  return std::string("\"") + name + "\"";
}

// Mesa's software renderer keeps each texture's texels in one allocation
// from the C heap. Left to itself the allocator soon serves such sizes from
// the heap's middle, where a texture let go (a room's tile sheet, say)
// leaves a hole the next room's do not fit: the process only grows. From
// half a megabyte on, allocations get mappings of their own, returned when
// freed; the heap's top is still kept up to 4 MB (set alone, the threshold
// would hand back and take again the frame's own memory every frame).
void return_large_allocations() {
  mallopt(M_MMAP_THRESHOLD, 512 * 1024);
  mallopt(M_TRIM_THRESHOLD, 4 * 1024 * 1024);
}

}  // namespace

X11Platform::X11Platform() : s_(std::make_unique<State>()) {}

X11Platform::~X11Platform() { close_window(); }

bool X11Platform::open_window(int width, int height) {
  if (s_->display) return true;
  limit_software_renderer_threads();
  return_large_allocations();
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::printf("engine: cannot connect to the X display %s\n", display_tried().c_str());
    return false;
  }
  int screen = DefaultScreen(display);
  GLXFBConfig config = choose_config(display, screen, s_->alpha_bits);
  XVisualInfo* visual = config ? glXGetVisualFromFBConfig(display, config) : nullptr;
  if (!visual) {
    std::fputs("engine: the X display offers no double-buffered OpenGL visual\n", stdout);
    XCloseDisplay(display);
    return false;
  }
  Window root = RootWindow(display, screen);
  XSetWindowAttributes attributes{};
  attributes.colormap = XCreateColormap(display, root, visual->visual, AllocNone);
  attributes.background_pixel = 0;
  attributes.border_pixel = 0;
  attributes.event_mask = KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask |
                          PointerMotionMask | EnterWindowMask | LeaveWindowMask |
                          StructureNotifyMask | FocusChangeMask;
  Window window =
      XCreateWindow(display, root, 0, 0, static_cast<unsigned>(width),
                    static_cast<unsigned>(height), 0, visual->depth, InputOutput, visual->visual,
                    CWColormap | CWBackPixel | CWBorderPixel | CWEventMask, &attributes);
  XFree(visual);
  fix_size(display, window, width, height);
  XStoreName(display, window, "");
  name_the_program(display, window);
  s_->wm_protocols = XInternAtom(display, "WM_PROTOCOLS", False);
  s_->wm_delete = XInternAtom(display, "WM_DELETE_WINDOW", False);
  XSetWMProtocols(display, window, &s_->wm_delete, 1);
  // A held key reports one press and one release, not a stream of pairs.
  Bool supported = False;
  XkbSetDetectableAutoRepeat(display, True, &supported);
  s_->xkb_event = watch_keyboard_changes(display);
  s_->key_codes = x11::read_key_table(display);

  GLXContext context = glXCreateNewContext(display, config, GLX_RGBA_TYPE, nullptr, True);
  if (!context) {
    std::fputs("engine: cannot create the OpenGL context\n", stdout);
    XDestroyWindow(display, window);
    XCloseDisplay(display);
    return false;
  }
  XMapWindow(display, window);
  // Wait for the map so the first frame is shown.
  for (int tries = 0; tries < 400; ++tries) {
    XEvent event;
    if (XCheckTypedWindowEvent(display, window, MapNotify, &event)) break;
    usleep(5000);
  }
  glXMakeCurrent(display, window, context);
  // Where the pointer is before it first moves; its events tell the rest.
  Window root_return = 0, child = 0;
  int root_x = 0, root_y = 0;
  unsigned mask = 0;
  XQueryPointer(display, window, &root_return, &child, &root_x, &root_y, &s_->pointer_x,
                &s_->pointer_y, &mask);

  s_->display = display;
  s_->window = window;
  s_->colormap = attributes.colormap;
  s_->context = context;
  s_->width = width;
  s_->height = height;
  if (!initialise_gl_entry_points()) {
    std::fputs("engine: cannot load the OpenGL entry points\n", stdout);
    close_window();
    return false;
  }
  s_->renderer = std::make_unique<GlRenderer>(width, height);
  return true;
}

void X11Platform::resize_window(int width, int height) {
  if (!s_->display || (width == s_->width && height == s_->height)) return;
  fix_size(s_->display, s_->window, width, height);
  XResizeWindow(s_->display, s_->window, static_cast<unsigned>(width),
                static_cast<unsigned>(height));
  s_->width = width;
  s_->height = height;
  s_->renderer->set_window_size(width, height);
}

void X11Platform::set_caption(const std::string& caption) {
  if (!s_->display || caption == s_->caption) return;
  s_->caption = caption;
  XStoreName(s_->display, s_->window, caption.c_str());
}

// Gives out at most one event per call. Pending releases come before new X events, which keeps
// their order; those queued on the last look wait for the next call. A false result can also mean
// that the limit was reached with X events still waiting.
bool X11Platform::poll_event(WindowEvent& out) {
  if (!s_->display) return false;
  for (int looked = 0; looked < x_events_per_poll; ++looked) {
    if (!s_->pending.empty()) {
      out = s_->pending.front();
      s_->pending.pop_front();
      return true;
    }
    // XNextEvent blocks on an empty queue, so it is called only when something is there.
    if (XPending(s_->display) <= 0) return false;
    XEvent event;
    XNextEvent(s_->display, &event);
    if (s_->translate(event, out)) return true;
  }
  return false;
}

bool X11Platform::State::translate(XEvent& event, WindowEvent& out) {
  switch (event.type) {
    case MotionNotify: follow_pointer(event.xmotion.x, event.xmotion.y); return false;
    case EnterNotify:
    case LeaveNotify: follow_pointer(event.xcrossing.x, event.xcrossing.y); return false;
    case KeyPress:
    case KeyRelease: {
      follow_pointer(event.xkey.x, event.xkey.y);
      int code = event.xkey.keycode < 256 ? key_codes[event.xkey.keycode] : -1;
      if (code < 0) return false;
      bool down = event.type == KeyPress;
      if (key_down[static_cast<std::size_t>(code)] == down)
        return false;  // a repeat, or a release of nothing
      key_down[static_cast<std::size_t>(code)] = down;
      out = {down ? WindowEventKind::key_down : WindowEventKind::key_up, code};
      return true;
    }
    case ButtonPress:
    case ButtonRelease: {
      follow_pointer(event.xbutton.x, event.xbutton.y);
      unsigned button = event.xbutton.button;
      if (button == 4 || button == 5) {
        if (event.type != ButtonPress) return false;
        out = {WindowEventKind::wheel, button == 4 ? 1 : -1};
        return true;
      }
      int code = x11::game_button(button);
      if (code == 0) return false;
      out = {event.type == ButtonPress ? WindowEventKind::button_down : WindowEventKind::button_up,
             code};
      return true;
    }
    case FocusOut:
      // Keys released while another window has the focus never reach us:
      // let go of every held key now, so none sticks and the next press
      // is not taken for a repeat.
      for (int code = 0; code < 256; ++code) {
        if (!key_down[static_cast<std::size_t>(code)]) continue;
        key_down[static_cast<std::size_t>(code)] = false;
        pending.push_back({WindowEventKind::key_up, code});
      }
      return false;
    case MappingNotify:
      // Another keyboard or layout: the keys' places are read again.
      XRefreshKeyboardMapping(&event.xmapping);
      if (event.xmapping.request == MappingKeyboard) key_codes = x11::read_key_table(display);
      return false;
    case ClientMessage:
      // Only the window manager's close request: another client's message
      // may carry the same atom for a purpose of its own.
      if (event.xclient.message_type != wm_protocols || event.xclient.format != 32 ||
          static_cast<Atom>(event.xclient.data.l[0]) != wm_delete)
        return false;
      out = {WindowEventKind::close, 0};
      return true;
    default:
      if (event.type == xkb_event) key_codes = x11::read_key_table(display);
      return false;
  }
}

void X11Platform::State::follow_pointer(int x, int y) {
  pointer_x = x;
  pointer_y = y;
}

void X11Platform::pointer_position(int& x, int& y) {
  x = s_->display ? s_->pointer_x : 0;
  y = s_->display ? s_->pointer_y : 0;
}

void X11Platform::present() {
  if (s_->display) glXSwapBuffers(s_->display, s_->window);
}

std::int64_t X11Platform::now_microseconds() {
  timespec t{};
  // The monotonic clock does not jump when the system time is set, so differences between two
  // readings stay usable. 2 s and 500,000,000 ns give 2,500,000.
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<std::int64_t>(t.tv_sec) * 1'000'000 + t.tv_nsec / 1000;
}

void X11Platform::sleep_microseconds(std::int64_t duration) {
  if (duration <= 0) return;
  timespec t{static_cast<time_t>(duration / 1'000'000),
             static_cast<long>(duration % 1'000'000) * 1000};
  while (nanosleep(&t, &t) != 0) {
  }
}

std::string X11Platform::executable_path() {
  char buffer[4096];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return {};
  // readlink adds no terminator, so the string is built from the returned length.
  return std::string(buffer, static_cast<std::size_t>(n));
}

Renderer& X11Platform::renderer() {
  // The renderer exists only between a successful open_window and close_window.
  if (!s_->renderer) throw std::logic_error("the window is not open");
  return *s_->renderer;
}

void X11Platform::close_window() {
  if (!s_->display) return;
  // The renderer goes first, while its context is still current; the context is then released
  // before it is destroyed, and the connection goes last because the other calls need it.
  s_->renderer.reset();
  glXMakeCurrent(s_->display, None, nullptr);
  glXDestroyContext(s_->display, s_->context);
  XDestroyWindow(s_->display, s_->window);
  XFreeColormap(s_->display, s_->colormap);
  XCloseDisplay(s_->display);
  s_->display = nullptr;
}

std::vector<std::uint8_t> X11Platform::read_pixels(int x, int y, int width, int height) {
  if (!s_->renderer) return {};
  return s_->renderer->read_pixels(x, y, width, height);
}

unsigned long X11Platform::requests_sent() const {
  // XNextRequest gives the number of the request to come, so one less is the last one sent: if the
  // next is 58, 57 have gone out.
  return s_->display ? XNextRequest(s_->display) - 1 : 0;
}
int X11Platform::framebuffer_alpha_bits() const { return s_->alpha_bits; }

void X11Platform::window_size(int& width, int& height) {
  width = height = 0;
  if (!s_->display) return;
  XWindowAttributes a{};
  // Asks the server instead of returning the stored size, so a size imposed by the window manager
  // shows.
  XGetWindowAttributes(s_->display, s_->window, &a);
  width = a.width;
  height = a.height;
}

void X11Platform::sync() {
  // Waits until the server has handled the requests so far; False keeps the queued events for
  // poll_event.
  if (s_->display) XSync(s_->display, False);
}

}  // namespace engine
