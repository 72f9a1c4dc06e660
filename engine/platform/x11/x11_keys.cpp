#include "engine/platform/x11/x11_keys.h"

#include <X11/keysym.h>

namespace engine::x11 {

namespace {
struct Named {
  unsigned long keysym;
  int code;
};
constexpr Named named_keys[] = {
    {XK_space, 32}, {XK_Escape, 27}, {XK_Left, 37}, {XK_Up, 38}, {XK_Right, 39}, {XK_Down, 40},
};
}  // namespace

int game_key_code(unsigned long keysym) {
  if (keysym >= XK_a && keysym <= XK_z) return static_cast<int>(keysym - XK_a) + 'A';
  if (keysym >= XK_A && keysym <= XK_Z) return static_cast<int>(keysym - XK_A) + 'A';
  if (keysym >= XK_0 && keysym <= XK_9) return static_cast<int>(keysym - XK_0) + '0';
  for (const Named& k : named_keys)
    if (k.keysym == keysym) return k.code;
  return -1;
}

unsigned long keysym_for_game_key(int code) {
  if (code >= 'A' && code <= 'Z') return XK_a + static_cast<unsigned long>(code - 'A');
  if (code >= '0' && code <= '9') return XK_0 + static_cast<unsigned long>(code - '0');
  for (const Named& k : named_keys)
    if (k.code == code) return k.keysym;
  return 0;
}

int game_button(unsigned int x11_button) {
  switch (x11_button) {
    case 1: return 1;
    case 3: return 2;
    case 2: return 3;
    default: return 0;
  }
}

}  // namespace engine::x11
