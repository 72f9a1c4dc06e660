#include "engine/platform/win32/win32_platform.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
// windows.h first: the other Win32 headers build on its types.
#include <windows.h>

#include <mmsystem.h>
#include <windowsx.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

#include "engine/platform/win32/virtual_keys.h"
#include "engine/platform/win32/wide_text.h"
#include "engine/render/gl/gl_renderer.h"

// The key table writes the virtual-key numbers out; check them here, where
// the Win32 headers are at hand.
static_assert(VK_SPACE == 0x20 && VK_ESCAPE == 0x1B && VK_LEFT == 0x25 && VK_UP == 0x26 &&
              VK_RIGHT == 0x27 && VK_DOWN == 0x28);

namespace engine {
namespace {

constexpr wchar_t window_class_name[] = L"TamberlowWindow";
// No resizing and no maximising: the client area stays as the game sets it.
constexpr DWORD window_style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
// Messages handled per poll at most, so a flood of messages that carry no
// game event still lets the loop step.
constexpr int messages_per_poll = 256;

class Win32Platform final : public Platform {
 public:
  Win32Platform() {
    QueryPerformanceFrequency(&frequency_);
    QueryPerformanceCounter(&start_);
    // Sleep(1) then really sleeps about a millisecond.
    timeBeginPeriod(1);
  }

  ~Win32Platform() override {
    close_window();
    timeEndPeriod(1);
  }

  bool open_window(int width, int height) override {
    if (window_) return true;
    instance_ = GetModuleHandleW(nullptr);
    // The client area is 500 screen pixels, as on Linux, not a picture that
    // Windows stretches on a display scaled above 100 %.
    SetProcessDPIAware();
    if (!register_class()) return false;
    RECT frame = outer_rect(width, height);
    window_ = CreateWindowExW(0, window_class_name, L"", window_style, CW_USEDEFAULT, CW_USEDEFAULT,
                              frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                              instance_, this);
    if (!window_) return report("the window could not be created");
    device_ = GetDC(window_);
    if (!device_ || !choose_pixel_format()) return report("no double-buffered OpenGL pixel format");
    context_ = wglCreateContext(device_);
    if (!context_ || !wglMakeCurrent(device_, context_))
      return report("the OpenGL context could not be made");
    if (!initialise_gl_entry_points()) return report("cannot load the OpenGL entry points");
    width_ = width;
    height_ = height;
    renderer_ = std::make_unique<GlRenderer>(width, height);
    ShowWindow(window_, SW_SHOWNORMAL);
    UpdateWindow(window_);
    SetForegroundWindow(window_);
    SetFocus(window_);
    return true;
  }

  void resize_window(int width, int height) override {
    if (!window_ || (width == width_ && height == height_)) return;
    RECT frame = outer_rect(width, height);
    SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    width_ = width;
    height_ = height;
    renderer_->set_window_size(width, height);
  }

  void set_caption(const std::string& caption) override {
    // Only on a change: the game sets it after every phase.
    if (!window_ || caption == caption_) return;
    caption_ = caption;
    SetWindowTextW(window_, win32::widen(caption).c_str());
  }

  bool poll_event(WindowEvent& event) override {
    for (int handled = 0; queue_.empty() && handled < messages_per_poll; ++handled) {
      MSG message;
      if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) break;
      if (message.message == WM_QUIT) {
        queue_.push_back({WindowEventKind::close, 0});
        break;
      }
      DispatchMessageW(&message);
    }
    if (queue_.empty()) return false;
    event = queue_.front();
    queue_.pop_front();
    return true;
  }

  void pointer_position(int& x, int& y) override {
    POINT p{0, 0};
    if (window_ && GetCursorPos(&p)) ScreenToClient(window_, &p);
    x = p.x;
    y = p.y;
  }

  void present() override {
    if (device_) SwapBuffers(device_);
  }

  std::int64_t now_microseconds() override {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    const std::int64_t ticks = now.QuadPart - start_.QuadPart;
    const std::int64_t f = frequency_.QuadPart;
    return ticks / f * 1000000 + ticks % f * 1000000 / f;
  }

  // Sleeps the bulk in whole milliseconds and waits out the last stretch,
  // which the scheduler's granularity would overshoot.
  void sleep_microseconds(std::int64_t duration) override {
    if (duration <= 0) return;
    const std::int64_t end = now_microseconds() + duration;
    for (;;) {
      const std::int64_t left = end - now_microseconds();
      if (left <= 0) return;
      if (left > 2000) {
        Sleep(static_cast<DWORD>((left - 1500) / 1000));
      } else {
        SwitchToThread();
      }
    }
  }

  std::string executable_path() override {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
      const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
      if (n == 0) return {};
      if (n < path.size()) {
        path.resize(n);
        break;
      }
      path.resize(path.size() * 2);
    }
    return win32::openable_path(path);
  }

  Renderer& renderer() override {
    if (!renderer_) {
      std::fputs("engine: the window is not open\n", stdout);
      std::exit(1);
    }
    return *renderer_;
  }

  void close_window() override {
    renderer_.reset();
    if (context_) {
      wglMakeCurrent(nullptr, nullptr);
      wglDeleteContext(context_);
      context_ = nullptr;
    }
    if (device_) {
      ReleaseDC(window_, device_);
      device_ = nullptr;
    }
    if (window_) {
      DestroyWindow(window_);
      window_ = nullptr;
    }
  }

 private:
  static LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE) {
      auto* create = reinterpret_cast<CREATESTRUCTW*>(l);
      SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<Win32Platform*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self) {
      LRESULT result = 0;
      if (self->handle(window, message, w, l, result)) return result;
    }
    return DefWindowProcW(window, message, w, l);
  }

  // True when the message is dealt with here (result says what to return).
  bool handle(HWND window, UINT message, WPARAM w, LPARAM, LRESULT& result) {
    switch (message) {
      case WM_CLOSE:
        // The main loop ends on this; the window goes with the platform.
        queue_.push_back({WindowEventKind::close, 0});
        return true;
      case WM_KEYDOWN:
      case WM_SYSKEYDOWN:
        if (auto e = keys_.key_down(static_cast<unsigned>(w))) queue_.push_back(*e);
        // Alt+F4 still closes the window through the default handling.
        return message == WM_KEYDOWN;
      case WM_KEYUP:
      case WM_SYSKEYUP:
        if (auto e = keys_.key_up(static_cast<unsigned>(w))) queue_.push_back(*e);
        // A lone Alt or F10 would open the system menu's modal loop.
        return true;
      case WM_SYSCHAR: return true;
      case WM_KILLFOCUS:
        keys_.release_all([this](WindowEvent e) { queue_.push_back(e); });
        release_buttons();
        return false;
      case WM_LBUTTONDOWN: return button(window, 1, true);
      case WM_LBUTTONUP: return button(window, 1, false);
      case WM_RBUTTONDOWN: return button(window, 2, true);
      case WM_RBUTTONUP: return button(window, 2, false);
      case WM_MBUTTONDOWN: return button(window, 3, true);
      case WM_MBUTTONUP: return button(window, 3, false);
      case WM_MOUSEWHEEL:
        queue_.push_back({WindowEventKind::wheel, GET_WHEEL_DELTA_WPARAM(w) > 0 ? 1 : -1});
        return true;
      case WM_ERASEBKGND:
        result = 1;  // the game paints every pixel each step
        return true;
      case WM_PAINT: {
        // Validate, or Windows sends WM_PAINT without end.
        PAINTSTRUCT paint;
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
        return true;
      }
      default: return false;
    }
  }

  bool button(HWND window, int code, bool down) {
    const int bit = 1 << code;
    if (down) {
      if (!(buttons_ & bit)) queue_.push_back({WindowEventKind::button_down, code});
      buttons_ |= bit;
      SetCapture(window);  // hear the release outside the window too
    } else {
      if (buttons_ & bit) queue_.push_back({WindowEventKind::button_up, code});
      buttons_ &= ~bit;
      if (!buttons_) ReleaseCapture();
    }
    return true;
  }

  void release_buttons() {
    for (int code = 1; code <= 3; ++code)
      if (buttons_ & (1 << code)) queue_.push_back({WindowEventKind::button_up, code});
    buttons_ = 0;
  }

  bool register_class() {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_OWNDC;  // the GL context keeps its device context
    wc.lpfnWndProc = window_procedure;
    wc.hInstance = instance_;
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.hIcon = LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION));
    wc.lpszClassName = window_class_name;
    if (RegisterClassExW(&wc) || GetLastError() == ERROR_CLASS_ALREADY_EXISTS) return true;
    return report("the window class could not be registered");
  }

  static RECT outer_rect(int width, int height) {
    RECT r{0, 0, width, height};
    AdjustWindowRect(&r, window_style, FALSE);
    return r;
  }

  bool choose_pixel_format() {
    PIXELFORMATDESCRIPTOR want{};
    want.nSize = sizeof want;
    want.nVersion = 1;
    want.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    want.iPixelType = PFD_TYPE_RGBA;
    want.cColorBits = 24;
    want.cAlphaBits = 0;  // additive blending must not depend on a stored alpha
    want.cDepthBits = 0;  // a 2-D game: drawing order is the depth
    want.iLayerType = PFD_MAIN_PLANE;
    const int format = ChoosePixelFormat(device_, &want);
    return format != 0 && SetPixelFormat(device_, format, &want);
  }

  bool report(const char* what) {
    std::printf("engine: %s (Windows error %lu)\n", what,
                static_cast<unsigned long>(GetLastError()));
    close_window();
    return false;
  }

  std::unique_ptr<GlRenderer> renderer_;
  int width_ = 0, height_ = 0;
  std::string caption_;
  HINSTANCE instance_ = nullptr;
  HWND window_ = nullptr;
  HDC device_ = nullptr;
  HGLRC context_ = nullptr;
  LARGE_INTEGER frequency_{};
  LARGE_INTEGER start_{};
  std::deque<WindowEvent> queue_;
  win32::KeyTracker keys_;
  int buttons_ = 0;
};

}  // namespace

std::unique_ptr<Platform> make_win32_platform() { return std::make_unique<Win32Platform>(); }

}  // namespace engine
