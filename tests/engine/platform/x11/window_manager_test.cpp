// The packed game under a window manager (twm, on its own Xvfb): its window
// is taken into the manager's frame, covered by another window and shown
// again, asked to take another size and given its own back, and the game
// keeps presenting frames over all of it and ends with status 0 when the
// manager asks it to close. A flood of 10,000 key and button events sent to
// its window never stops its frames either, nor every key of the keyboard
// held at once with the pointer far outside the window.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/platform/x11/x11_synthetic.h"
#include "tests/support/xvfb_display.h"

namespace {

using namespace std::chrono_literals;

pid_t start(const std::vector<std::string>& words) {
  const pid_t pid = fork();
  if (pid == 0) {
    std::vector<char*> argv;
    for (const std::string& w : words) argv.push_back(const_cast<char*>(w.c_str()));
    argv.push_back(nullptr);
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

// The window whose WM_CLASS names `instance`, at any depth below the root
// (a manager puts it inside its frame); 0 when there is none.
Window find_window(Display* d, Window under, const std::string& instance) {
  XClassHint hint{};
  if (XGetClassHint(d, under, &hint)) {
    const bool found = hint.res_name && instance == hint.res_name;
    if (hint.res_name) XFree(hint.res_name);
    if (hint.res_class) XFree(hint.res_class);
    if (found) return under;
  }
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  Window result = 0;
  if (XQueryTree(d, under, &root, &parent, &children, &count)) {
    for (unsigned i = 0; i < count && !result; ++i) result = find_window(d, children[i], instance);
    if (children) XFree(children);
  }
  return result;
}

Window parent_of(Display* d, Window w) {
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(d, w, &root, &parent, &children, &count)) return 0;
  if (children) XFree(children);
  return parent;
}

bool alive(pid_t pid) { return waitpid(pid, nullptr, WNOHANG) == 0; }

class WindowManager : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(display_.ok()) << display_.failure();
    engine::x11::tolerate_vanished_windows();
    // Windows placed where they ask, or anywhere: never by hand.
    const auto rc = std::filesystem::current_path() / "twmrc";
    std::ofstream(rc) << "RandomPlacement\nUsePPosition \"on\"\nNoGrabServer\n";
    manager_ = start({"twm", "-f", rc.string()});
    std::this_thread::sleep_for(500ms);
    ASSERT_TRUE(alive(manager_)) << "twm did not start";
    game_ = start({TAMBERLOW_PACKED_GAME});
    d_ = XOpenDisplay(nullptr);
    ASSERT_NE(d_, nullptr);
    for (int tries = 0; tries < 200 && !window_; ++tries) {
      std::this_thread::sleep_for(50ms);
      window_ = find_window(d_, DefaultRootWindow(d_), "tamberlow");
      XWindowAttributes a{};
      if (window_ && (!XGetWindowAttributes(d_, window_, &a) || a.map_state != IsViewable))
        window_ = 0;
    }
    ASSERT_NE(window_, 0u) << "the game's window never showed";
  }
  void TearDown() override {
    if (d_) XCloseDisplay(d_);
    for (pid_t pid : {game_, manager_})
      if (pid > 0 && alive(pid)) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
      }
  }

  // The game's exit status after the manager's close request; -1 when it
  // does not end within ten seconds.
  int close_and_wait() {
    engine::x11::request_close(d_, window_);
    XSync(d_, False);
    for (int tries = 0; tries < 200; ++tries) {
      int status = 0;
      if (waitpid(game_, &status, WNOHANG) == game_) {
        game_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      std::this_thread::sleep_for(50ms);
    }
    return -1;
  }

  bool presents_frames() { return engine::x11::wait_for_next_frame(window_, 5000); }

  tamberlow_test::XvfbDisplay display_{1024, 768};
  pid_t manager_ = -1, game_ = -1;
  Display* d_ = nullptr;
  Window window_ = 0;
};

TEST_F(WindowManager, CoveredResizedAndShownAgainTheGameGoesOnAndClosesWithStatusZero) {
  EXPECT_NE(parent_of(d_, window_), DefaultRootWindow(d_)) << "twm did not take the window";
  EXPECT_TRUE(presents_frames());

  // Another window over the whole game, raised by the manager, then gone.
  XWindowAttributes a{};
  ASSERT_TRUE(XGetWindowAttributes(d_, window_, &a));
  Window cover = XCreateSimpleWindow(d_, DefaultRootWindow(d_), 0, 0, 1024, 768, 0, 0, 0x202020);
  XSizeHints place{};
  place.flags = USPosition | USSize;
  place.x = place.y = 0;
  place.width = 1024;
  place.height = 768;
  XSetWMNormalHints(d_, cover, &place);
  XMapRaised(d_, cover);
  XSync(d_, False);
  std::this_thread::sleep_for(1s);
  EXPECT_TRUE(alive(game_)) << "the game ended while covered";
  XDestroyWindow(d_, cover);
  XSync(d_, False);
  EXPECT_TRUE(presents_frames()) << "no frame after being shown again";

  // Another size asked of the window (the manager passes it on), then its own.
  XResizeWindow(d_, window_, 300, 200);
  XSync(d_, False);
  std::this_thread::sleep_for(500ms);
  EXPECT_TRUE(alive(game_)) << "the game ended when resized";
  EXPECT_TRUE(presents_frames()) << "no frame at another size";
  XResizeWindow(d_, window_, 500, 500);
  XSync(d_, False);
  std::this_thread::sleep_for(500ms);
  EXPECT_TRUE(presents_frames()) << "no frame at its own size again";

  EXPECT_EQ(close_and_wait(), 0);
}

TEST_F(WindowManager, TenThousandKeyAndButtonEventsAtOnceNeverStopTheFrames) {
  ASSERT_TRUE(presents_frames());
  XWindowAttributes a{};
  ASSERT_TRUE(XGetWindowAttributes(d_, window_, &a));
  int x = 0, y = 0;
  Window child = 0;
  XTranslateCoordinates(d_, window_, DefaultRootWindow(d_), 250, 250, &x, &y, &child);
  XTestFakeMotionEvent(d_, -1, x, y, CurrentTime);
  XSetInputFocus(d_, window_, RevertToParent, CurrentTime);
  // Letters and digits, and the left button: no Escape, no Space, so the
  // game stays on its title screen while the flood lasts.
  const KeyCode keys[] = {XKeysymToKeycode(d_, XK_a), XKeysymToKeycode(d_, XK_5),
                          XKeysymToKeycode(d_, XK_Left), XKeysymToKeycode(d_, XK_w)};
  for (int k = 0; k < 2500; ++k) {
    XTestFakeKeyEvent(d_, keys[k % 4], True, CurrentTime);
    XTestFakeKeyEvent(d_, keys[k % 4], False, CurrentTime);
    XTestFakeButtonEvent(d_, 1, True, CurrentTime);
    XTestFakeButtonEvent(d_, 1, False, CurrentTime);
  }
  XSync(d_, False);
  EXPECT_TRUE(presents_frames()) << "the frames stopped under the flood";
  EXPECT_TRUE(alive(game_));
  EXPECT_EQ(close_and_wait(), 0);
}

TEST_F(WindowManager, EveryKeyAtOnceWithThePointerFarOutsideNeverStopsTheFrames) {
  ASSERT_TRUE(presents_frames());
  XSetInputFocus(d_, window_, RevertToParent, CurrentTime);
  // The far corner of the screen, well outside the 500 x 500 window.
  XTestFakeMotionEvent(d_, -1, 1023, 767, CurrentTime);
  int low = 0, high = 0;
  XDisplayKeycodes(d_, &low, &high);
  for (int code = low; code <= high; ++code)
    XTestFakeKeyEvent(d_, static_cast<unsigned>(code), True, CurrentTime);
  for (int button : {1, 2, 3})
    XTestFakeButtonEvent(d_, static_cast<unsigned>(button), True, CurrentTime);
  XSync(d_, False);
  std::this_thread::sleep_for(500ms);
  EXPECT_TRUE(presents_frames()) << "no frame with every key held";
  for (int code = low; code <= high; ++code)
    XTestFakeKeyEvent(d_, static_cast<unsigned>(code), False, CurrentTime);
  for (int button : {1, 2, 3})
    XTestFakeButtonEvent(d_, static_cast<unsigned>(button), False, CurrentTime);
  XSync(d_, False);
  EXPECT_TRUE(presents_frames()) << "no frame after every key let go";
  EXPECT_TRUE(alive(game_));
  EXPECT_EQ(close_and_wait(), 0);
}

}  // namespace
