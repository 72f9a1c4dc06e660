// Key and mouse-button state. A key counts as held from the window's key-down
// to its key-up; room entry clears every state, so a key still held through a
// room change counts as up until the window reports a new key-down for it.
#pragma once

namespace engine {

struct WindowEvent;

constexpr int key_code_count = 255;  // codes 0..254
constexpr int mouse_button_count = 3;  // 1 left, 2 right, 3 middle

struct InputState {
  bool key[key_code_count] = {};
  bool key_previous[key_code_count] = {};
  bool button[mouse_button_count + 1] = {};
  bool button_previous[mouse_button_count + 1] = {};
  int wheel_up = 0, wheel_down = 0;
  // The pointer in window pixels and in room coordinates.
  int window_x = 0, window_y = 0;
  double mouse_x = 0, mouse_y = 0, mouse_xprevious = 0, mouse_yprevious = 0;
};

InputState& input();

// Window events; unknown codes are ignored.
void input_key_down(int code);
void input_key_up(int code);
void input_button_down(int button);
void input_button_up(int button);
void input_wheel(int direction);
// A key, button or wheel event from the window (close is the loop's).
void input_handle_event(const WindowEvent& event);
// After every step: the previous states take the current ones.
void input_end_step();
// Room entry: every current and previous state up.
void input_clear();
// Everything back to the start (tests).
void input_reset();

// The pointer in room coordinates, renewed after every event phase.
inline double mouse_x() { return input().mouse_x; }
inline double mouse_y() { return input().mouse_y; }

bool keyboard_check(int code);
bool keyboard_check_pressed(int code);
bool mouse_check_button(int button);

}  // namespace engine
