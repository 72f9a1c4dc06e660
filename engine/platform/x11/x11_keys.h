// The game's key codes for X11 key symbols: letters by their upper-case
// ASCII code (either case), digits 48..57, space 32, escape 27, arrows
// 37..40. Every other key has no code.
#pragma once

namespace engine::x11 {

// -1 for a key the game does not know.
int game_key_code(unsigned long keysym);
// A key symbol that produces the code (for synthetic input); 0 for none.
unsigned long keysym_for_game_key(int code);

// X11 buttons to the game's: 1 left, 3 right, 2 middle (3); 0 for the wheel
// and others.
int game_button(unsigned int x11_button);

}  // namespace engine::x11
