/*
 * Turns window events into key, button and wheel state held in one shared InputState. A batch of
 * events is handled first, the step then reads the result through the check functions, and
 * input_end_step closes the step so that presses expire and owed releases take effect.
 */
#include "engine/input/input.h"

#include "engine/platform/platform.h"

namespace engine {

InputState& input() {
  static InputState state;
  return state;
}

namespace {

bool valid_key(int code) { return code >= 0 && code < key_code_count; }
bool valid_button(int button) { return button >= 1 && button <= mouse_button_count; }

template <int Count>
void press(Switches<Count>& s, int i) {
  s.held[i] = s.went_down[i] = true;
  // A new press cancels an owed release: down, up, down in one batch leaves the key held after the
  // step.
  s.release_owed[i] = false;
}

// Let go before any step saw the press: stays held for that one step.
template <int Count>
void release(Switches<Count>& s, int i) {
  if (s.went_down[i])
    s.release_owed[i] = s.held[i];
  else
    s.held[i] = false;
}

template <int Count>
void end_step(Switches<Count>& s) {
  for (int i = 0; i < Count; ++i) {
    // Copied before the owed release is applied, so previous records what the step saw: a tap ends
    // with previous true and held false.
    s.previous[i] = s.held[i];
    if (s.release_owed[i]) s.held[i] = false;
    s.went_down[i] = s.release_owed[i] = false;
  }
}

}  // namespace

void input_key_down(int code) {
  if (valid_key(code)) press(input().keys, code);
}
void input_key_up(int code) {
  if (valid_key(code)) release(input().keys, code);
}
void input_button_down(int button) {
  if (valid_button(button)) press(input().buttons, button);
}
void input_button_up(int button) {
  if (valid_button(button)) release(input().buttons, button);
}
void input_wheel(int direction) {
  if (direction > 0) ++input().wheel_up;
  if (direction < 0) ++input().wheel_down;
}

void input_handle_event(const WindowEvent& event) {
  switch (event.kind) {
    case WindowEventKind::key_down: input_key_down(event.code); break;
    case WindowEventKind::key_up: input_key_up(event.code); break;
    case WindowEventKind::button_down: input_button_down(event.code); break;
    case WindowEventKind::button_up: input_button_up(event.code); break;
    case WindowEventKind::wheel: input_wheel(event.code); break;
    case WindowEventKind::close: break;
  }
}

void input_end_step() {
  InputState& s = input();
  end_step(s.keys);
  end_step(s.buttons);
  s.wheel_up = s.wheel_down = 0;
}

// Wheel counts and pointer fields keep their values here, unlike in input_reset.
void input_clear() {
  InputState& s = input();
  s.keys = {};
  s.buttons = {};
}

void input_reset() { input() = InputState{}; }

bool keyboard_check(int code) { return valid_key(code) && input().keys.held[code]; }
bool keyboard_check_pressed(int code) {
  if (!valid_key(code)) return false;
  const auto& k = input().keys;
  // Up then down between two steps leaves held and previous both true; went_down alone tells that
  // press from a key held throughout.
  return k.held[code] && (!k.previous[code] || k.went_down[code]);
}
bool mouse_check_button(int button) { return valid_button(button) && input().buttons.held[button]; }

}  // namespace engine
