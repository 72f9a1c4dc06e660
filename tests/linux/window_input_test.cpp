// Keyboard, mouse and close requests through the real X11 path (XTest).
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <string>
#include <vector>

#include "engine/loop/main_loop.h"
#include "engine/platform/x11/x11_keys.h"
#include "tests/linux/window_fixture.h"

namespace {

using engine::WindowEvent;
using engine::WindowEventKind;
using Window = tamberlow_test::WindowTest;

// Every event the window reports within `wait_ms`.
std::vector<WindowEvent> drain(engine::X11Platform& w, int wait_ms = 100) {
  // Always waits the full time instead of stopping at the first event, so surplus events are
  // caught as well. A wait of 0 still makes one pass, and 20 makes three.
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
  for (const auto& e : events) s += std::to_string(static_cast<int>(e.kind)) + ":" + std::to_string(e.code) + " ";
  return s;
}

TEST(KeyCodes, KeySymbolsMapToTheGamesCodes) {
  // X11 key symbol values (keysymdef.h) and the code the game sees.
  struct Case {
    unsigned long keysym;
    int code;
  } cases[] = {
      {0x61, 65},   {0x7a, 90},   {0x41, 65},   {0x5a, 90},   {0x30, 48},   {0x39, 57},
      {0x20, 32},   {0xff1b, 27}, {0xff51, 37}, {0xff52, 38}, {0xff53, 39}, {0xff54, 40},
      {0xffbe, -1}, {0xffe1, -1}, {0xff0d, -1}, {0xffb1, -1}, {0x2e, -1},   {0xe9, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::x11::game_key_code(c.keysym), c.code) << c.keysym;
  // Goes from code to symbol and back, since the other direction is not unique: 0x61 and 0x41 both
  // give 65. A symbol of 0 marks a code without a key and is skipped.
  for (int code = 0; code < 256; ++code) {
    unsigned long keysym = engine::x11::keysym_for_game_key(code);
    if (keysym) {
      EXPECT_EQ(engine::x11::game_key_code(keysym), code);
    }
  }
}

TEST_F(Window, KeysReachTheGameAsTheirCodes) {
  // The window is shared by the suite, so events left from opening it or from an earlier test are
  // thrown away first; they would upset the exact counts below.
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

// While a key is down the X server repeats it, and the platform has to hold those repeats back
// from the game.
TEST_F(Window, AHeldKeyGivesOneKeyDown) {
  drain(window(), 0);
  window().synthesize_key(39, true);
  // Longer than the server's auto-repeat delay.
  auto held = drain(window(), 900);
  window().synthesize_key(39, false);
  auto released = drain(window(), 50);
  ASSERT_EQ(held.size(), 1u) << show(held);
  EXPECT_EQ(held[0].kind, WindowEventKind::key_down);
  ASSERT_EQ(released.size(), 1u) << show(released);
  EXPECT_EQ(released[0].kind, WindowEventKind::key_up);
}

// The platform must report the key-ups itself here, because no key has been released when the
// focus goes.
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
  // Both keys were already reported up, so these real releases must give no second key-up. That is
  // why three synthesized inputs leave one event below.
  window().synthesize_key(38, false);
  window().synthesize_key('A', true);
  auto again = drain(window(), 20);
  ASSERT_EQ(again.size(), 1u) << show(again);
  EXPECT_EQ(again[0].kind, WindowEventKind::key_down);
  EXPECT_EQ(again[0].code, 'A');
  // Lets the key go again, since a key still held on the shared display would carry over into the
  // next test.
  window().synthesize_key('A', false);
  drain(window(), 20);
}

TEST_F(Window, ButtonsOneAndThreeAreLeftAndRight) {
  // Puts the pointer inside the 500 by 500 window so that the clicks land on it.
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

TEST_F(Window, PointerIsReadInWindowPixels) {
  for (auto [x, y] : {std::pair{0, 0}, {123, 45}, {499, 499}, {250, 3}}) {
    window().warp_pointer(x, y);
    // Starting from -1 makes the check at 0, 0 fail if the call leaves its outputs untouched.
    int px = -1, py = -1;
    window().pointer_position(px, py);
    EXPECT_EQ(px, x);
    EXPECT_EQ(py, y);
  }
}

// Each step records what is held and then makes the input for the next one, so the list of steps
// shows when each event arrived.
TEST_F(Window, MainLoopSeesInputBeforeTheStepAndEndsOnClose) {
  drain(window(), 0);
  // Keys and buttons share the array: keys sit at their code, buttons at 200 plus theirs, so the
  // left button is 201. The only key used is 'W', 87, well clear of the buttons.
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
  // Step 1 sees nothing and presses W, step 2 sees W and presses the button, step 3 sees both.
  // Step 5 asks to close, and the list ending there shows that the loop runs no sixth step.
  EXPECT_EQ(steps, (std::vector<std::string>{"--", "W-", "WL", "-L", "--"}));
}

}  // namespace
