// Keyboard, mouse and close requests through the real X11 path (XTest).
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/loop/main_loop.h"
#include "engine/platform/x11/x11_keys.h"
#include "engine/platform/x11/x11_synthetic.h"
#include "tests/support/window_fixture.h"

namespace {

using engine::WindowEvent;
using engine::WindowEventKind;
using Window = tamberlow_test::WindowTest;

// Every event the window reports within `wait_ms`.
std::vector<WindowEvent> drain(engine::X11Platform& w, int wait_ms = 100) {
  std::vector<WindowEvent> events;
  for (int waited = 0; waited <= wait_ms; waited += 10) {
    w.sync();
    WindowEvent e;
    while (w.poll_event(e)) events.push_back(e);
    usleep(10'000);
  }
  return events;
}

std::string show(const std::vector<WindowEvent>& events) {
  std::string s;
  for (const auto& e : events)
    s += std::to_string(static_cast<int>(e.kind)) + ":" + std::to_string(e.code) + " ";
  return s;
}

TEST(KeyCodes, PlacesAndFallbackKeySymbolsMapToTheGamesCodes) {
  // XKB key names: the number row, the letter rows as a US keyboard labels
  // them, the single keys; the keys around them have no code.
  const std::pair<const char*, int> places[] = {
      {"AE01", '1'}, {"AE09", '9'}, {"AE10", '0'}, {"AE11", -1}, {"AD01", 'Q'}, {"AD10", 'P'},
      {"AD11", -1},  {"AC01", 'A'}, {"AC09", 'L'}, {"AC10", -1}, {"AB01", 'Z'}, {"AB07", 'M'},
      {"AB08", -1},  {"AE00", -1},  {"AEx1", -1},  {"SPCE", 32}, {"ESC", 27},   {"LEFT", 37},
      {"UP", 38},    {"RGHT", 39},  {"DOWN", 40},  {"TAB", -1},  {"KP8", -1},   {"", -1},
  };
  for (auto [name, code] : places) EXPECT_EQ(engine::x11::game_key_at(name), code) << name;
  // Without XKB: X11 key symbol values (keysymdef.h) of the first level.
  const std::pair<unsigned long, int> keysyms[] = {
      {0x61, 65},   {0x7a, 90},   {0x41, 65},   {0x5a, 90},   {0x30, 48},   {0x39, 57},
      {0x20, 32},   {0xff1b, 27}, {0xff51, 37}, {0xff52, 38}, {0xff53, 39}, {0xff54, 40},
      {0xffbe, -1}, {0xffe1, -1}, {0xff0d, -1}, {0xffb1, -1}, {0x2e, -1},   {0xe9, -1},
  };
  for (auto [keysym, code] : keysyms) EXPECT_EQ(engine::x11::game_key_code(keysym), code) << keysym;
}

// The server's keyboard layout for the rest of a test (setxkbmap on the
// test's own display), back to US afterwards.
class Layout {
 public:
  explicit Layout(const std::string& name) { ok_ = set(name); }
  ~Layout() { set("us"); }
  bool ok() const { return ok_; }

 private:
  static bool set(const std::string& name) {
    return std::system(("setxkbmap -layout " + name + " 2>&1").c_str()) == 0;
  }
  bool ok_ = false;
};

struct LabelledKey {
  const char* layout;
  const char* label;
  unsigned long keysym;  // the key's unshifted symbol on that layout
  int code;              // the game's code, by where the key sits; -1 none
};

void PrintTo(const LabelledKey& k, std::ostream* os) { *os << k.layout << " " << k.label; }

TEST_F(Window, KeysMeanTheSamePlaceOnEveryLayout) {
  // The French layout's number row shows & é " ' ( - è _ ç à unshifted, its
  // letter rows begin A Z E R T Y, Q S D F and W X C V B N ",".
  const LabelledKey keys[] = {
      {"us", "1", 0x31, '1'},     {"us", "0", 0x30, '0'},     {"us", "w", 0x77, 'W'},
      {"us", "a", 0x61, 'A'},     {"us", "m", 0x6d, 'M'},     {"us", "left", 0xff51, 37},
      {"fr", "&", 0x26, '1'},     {"fr", "é", 0xe9, '2'},     {"fr", "à", 0xe0, '0'},
      {"fr", "z", 0x7a, 'W'},     {"fr", "q", 0x71, 'A'},     {"fr", "s", 0x73, 'S'},
      {"fr", "d", 0x64, 'D'},     {"fr", "a", 0x61, 'Q'},     {"fr", ",", 0x2c, 'M'},
      {"fr", "m", 0x6d, -1},      {"fr", "space", 0x20, 32},  {"fr", "escape", 0xff1b, 27},
      {"fr", "left", 0xff51, 37}, {"fr", "down", 0xff54, 40},
  };
  drain(window(), 0);
  for (const char* layout : {"us", "fr"}) {
    Layout set(layout);
    ASSERT_TRUE(set.ok()) << "setxkbmap cannot set the " << layout << " layout";
    drain(window(), 20);  // the server's notes on the new layout
    for (const LabelledKey& k : keys) {
      if (std::string(k.layout) != layout) continue;
      ASSERT_TRUE(window().synthesize_labelled_key(k.keysym, true)) << testing::PrintToString(k);
      window().synthesize_labelled_key(k.keysym, false);
      auto events = drain(window(), 20);
      if (k.code < 0) {
        EXPECT_TRUE(events.empty()) << testing::PrintToString(k) << ": " << show(events);
        continue;
      }
      ASSERT_EQ(events.size(), 2u) << testing::PrintToString(k) << ": " << show(events);
      EXPECT_EQ(events[0].kind, WindowEventKind::key_down);
      EXPECT_EQ(events[0].code, k.code) << testing::PrintToString(k);
      EXPECT_EQ(events[1].kind, WindowEventKind::key_up);
    }
  }
}

TEST_F(Window, KeysReachTheGameAsTheirCodes) {
  drain(window(), 0);
  for (int code : {65, 68, 83, 87, 90, 48, 53, 57, 32, 27, 37, 38, 39, 40}) {
    window().synthesize_key(code, true);
    window().synthesize_key(code, false);
    auto events = drain(window(), 20);
    ASSERT_EQ(events.size(), 2u) << code << ": " << show(events);
    EXPECT_EQ(events[0].kind, WindowEventKind::key_down);
    EXPECT_EQ(events[0].code, code);
    EXPECT_EQ(events[1].kind, WindowEventKind::key_up);
    EXPECT_EQ(events[1].code, code);
  }
}

TEST_F(Window, AHeldKeyGivesOneKeyDown) {
  auto windows = engine::x11::top_windows();
  ASSERT_EQ(windows.size(), 1u);
  engine::x11::WindowWatch watch(windows[0].id);
  ASSERT_TRUE(watch.ok());
  drain(window(), 0);
  window().synthesize_key(39, true);
  // Held until another client has seen the server repeat it twice.
  std::vector<WindowEvent> held;
  for (int waited = 0; waited < 5000 && watch.key_presses() < 3; waited += 10) {
    auto more = drain(window(), 0);
    held.insert(held.end(), more.begin(), more.end());
    usleep(10'000);
  }
  ASSERT_GE(watch.key_presses(), 3) << "the server never repeated the held key within 5 s";
  auto more = drain(window(), 0);
  held.insert(held.end(), more.begin(), more.end());
  window().synthesize_key(39, false);
  auto released = drain(window(), 50);
  ASSERT_EQ(held.size(), 1u) << show(held);
  EXPECT_EQ(held[0].kind, WindowEventKind::key_down);
  ASSERT_EQ(released.size(), 1u) << show(released);
  EXPECT_EQ(released[0].kind, WindowEventKind::key_up);
}

TEST_F(Window, LosingTheFocusReleasesHeldKeys) {
  drain(window(), 0);
  window().synthesize_key('A', true);
  window().synthesize_key(38, true);
  auto pressed = drain(window(), 20);
  ASSERT_EQ(pressed.size(), 2u) << show(pressed);
  window().synthesize_focus_loss();
  auto released = drain(window(), 20);
  ASSERT_EQ(released.size(), 2u) << show(released);
  for (const auto& e : released) EXPECT_EQ(e.kind, WindowEventKind::key_up);
  // The keys went up elsewhere; pressing one again is a new key-down.
  window().synthesize_key('A', false);
  window().synthesize_key(38, false);
  window().synthesize_key('A', true);
  auto again = drain(window(), 20);
  ASSERT_EQ(again.size(), 1u) << show(again);
  EXPECT_EQ(again[0].kind, WindowEventKind::key_down);
  EXPECT_EQ(again[0].code, 'A');
  window().synthesize_key('A', false);
  drain(window(), 20);
}

TEST_F(Window, ButtonsOneAndThreeAreLeftAndRight) {
  window().warp_pointer(100, 100);
  drain(window(), 0);
  struct Case {
    int button;  // as the game numbers it
  } cases[] = {{1}, {2}, {3}};
  for (const Case& c : cases) {
    window().synthesize_button(c.button, true);
    window().synthesize_button(c.button, false);
    auto events = drain(window(), 20);
    ASSERT_EQ(events.size(), 2u) << c.button << ": " << show(events);
    EXPECT_EQ(events[0].kind, WindowEventKind::button_down);
    EXPECT_EQ(events[0].code, c.button);
    EXPECT_EQ(events[1].kind, WindowEventKind::button_up);
  }
}

TEST_F(Window, PointerComesFromTheWindowsEventsWithoutAskingTheServer) {
  for (auto [x, y] : {std::pair{0, 0}, {123, 45}, {499, 499}, {250, 3}}) {
    window().warp_pointer(x, y);
    drain(window(), 0);
    const unsigned long requests = window().requests_sent();
    int px = -1, py = -1;
    window().pointer_position(px, py);
    EXPECT_EQ(px, x);
    EXPECT_EQ(py, y);
    EXPECT_EQ(window().requests_sent(), requests) << "reading the pointer made a request";
  }
}

// Only the window manager's close request closes the window: a message of
// another type that carries the close atom, or another protocol, does not.
TEST_F(Window, OnlyTheCloseProtocolClosesTheWindow) {
  drain(window(), 0);
  const struct {
    const char* type;
    const char* datum;
    bool closes;
  } messages[] = {
      {"_TAMBERLOW_NOTE", "WM_DELETE_WINDOW", false},
      {"WM_CHANGE_STATE", "WM_DELETE_WINDOW", false},
      {"WM_PROTOCOLS", "WM_TAKE_FOCUS", false},
      {"WM_PROTOCOLS", "WM_DELETE_WINDOW", true},
  };
  for (const auto& m : messages) {
    window().synthesize_client_message(m.type, m.datum);
    const auto events = drain(window());
    const bool closed = !events.empty() && events.back().kind == WindowEventKind::close;
    EXPECT_EQ(closed, m.closes) << m.type << " " << m.datum << ": " << show(events);
  }
}

TEST_F(Window, MainLoopSeesInputBeforeTheStepAndEndsOnClose) {
  drain(window(), 0);
  std::array<bool, 256> held{};
  std::vector<std::string> steps;
  int step = 0;
  engine::LoopHooks hooks;
  hooks.on_event = [&](const WindowEvent& e) {
    if (e.kind == WindowEventKind::key_down) held[e.code] = true;
    if (e.kind == WindowEventKind::key_up) held[e.code] = false;
    if (e.kind == WindowEventKind::button_down) held[200 + e.code] = true;
    if (e.kind == WindowEventKind::button_up) held[200 + e.code] = false;
  };
  hooks.step = [&] {
    std::string s = std::string(held['W'] ? "W" : "-") + (held[201] ? "L" : "-");
    steps.push_back(s);
    // Input made during a step is seen by the next one.
    switch (++step) {
      case 1: window().synthesize_key('W', true); break;
      case 2: window().synthesize_button(1, true); break;
      case 3: window().synthesize_key('W', false); break;
      case 4: window().synthesize_button(1, false); break;
      case 5: window().synthesize_close_request(); break;
      default: break;
    }
  };
  engine::run_main_loop(window(), hooks);
  EXPECT_EQ(steps, (std::vector<std::string>{"--", "W-", "WL", "-L", "--"}));
}

}  // namespace
