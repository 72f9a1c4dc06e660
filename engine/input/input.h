// Key and mouse-button state. A key counts as held from the window's key-down
// to its key-up; room entry clears every state, so a key still held through a
// room change counts as up until the window reports a new key-down for it.
//
// The window's events are handled in a batch before each step. A key-down in
// a batch is a press in the step that follows, and the key counts as held in
// that step even when its key-up came in the same batch (a tap shorter than a
// step): it is let go after the step. Buttons are held the same way.
#pragma once

namespace engine {

struct WindowEvent;

constexpr int key_code_count = 255;    // codes 0..254
constexpr int mouse_button_count = 3;  // 1 left, 2 right, 3 middle

// Keys or buttons, each held or up; what a step sees of them.
template <int Count>
struct Switches {
  bool held[Count] = {};
  bool previous[Count] = {};      // held at the end of the previous step
  bool went_down[Count] = {};     // a key-down since the last step
  bool release_owed[Count] = {};  // its key-up came before a step saw it held
};

struct InputState {
  Switches<key_code_count> keys;
  Switches<mouse_button_count + 1> buttons;  // index 0 unused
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
// After every step: the previous states take the current ones, then the
// keys and buttons let go during the batch before the step go up.
void input_end_step();
// Room entry: every current and previous state up.
void input_clear();
// Everything back to the start (tests).
void input_reset();

// The pointer in room coordinates, renewed after every event phase.
inline double mouse_x() { return input().mouse_x; }
inline double mouse_y() { return input().mouse_y; }

bool keyboard_check(int code);
// Held now and either up at the end of the previous step or pressed again
// since (a release and a new press between two steps is a press too).
bool keyboard_check_pressed(int code);
bool mouse_check_button(int button);

}  // namespace engine
