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
}  // namespace

void input_key_down(int code) {
  if (valid_key(code)) input().key[code] = true;
}
void input_key_up(int code) {
  if (valid_key(code)) input().key[code] = false;
}
void input_button_down(int button) {
  if (valid_button(button)) input().button[button] = true;
}
void input_button_up(int button) {
  if (valid_button(button)) input().button[button] = false;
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
  for (int k = 0; k < key_code_count; ++k) s.key_previous[k] = s.key[k];
  for (int b = 0; b <= mouse_button_count; ++b) s.button_previous[b] = s.button[b];
  s.wheel_up = s.wheel_down = 0;
}

void input_clear() {
  InputState& s = input();
  for (int k = 0; k < key_code_count; ++k) s.key[k] = s.key_previous[k] = false;
  for (int b = 0; b <= mouse_button_count; ++b) s.button[b] = s.button_previous[b] = false;
}

void input_reset() { input() = InputState{}; }

bool keyboard_check(int code) { return valid_key(code) && input().key[code]; }
bool keyboard_check_pressed(int code) {
  return valid_key(code) && input().key[code] && !input().key_previous[code];
}
bool mouse_check_button(int button) { return valid_button(button) && input().button[button]; }

}  // namespace engine
