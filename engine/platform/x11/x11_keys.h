// The game's key codes for the keys of the keyboard, by where a key sits, so
// that a code means the same key on every layout: the number row gives the
// digits 48..57 and the letter rows the letters 65..90 where a US keyboard
// has them (on a French keyboard the key marked Z is W and the key marked
// & is 1), the space bar 32, escape 27, the arrows 37..40. The places are
// the XKB key names ("AE01" is the number row's first key, "AD01" the top
// letter row's). A server without XKB falls back to the key symbol of each
// key's first level. Every other key has no code.
#pragma once

#include <array>
#include <string_view>

typedef struct _XDisplay Display;

namespace engine::x11 {

// -1 for a place the game has no key at.
int game_key_at(std::string_view key_name);
// -1 for a key symbol the game does not know (the fallback without XKB).
int game_key_code(unsigned long keysym);

// The game's code of every X key code (-1 for none), read from the server's
// current keyboard description.
using KeyTable = std::array<int, 256>;
KeyTable read_key_table(Display* display);

// X11 buttons to the game's: 1 left, 3 right, 2 middle (3); 0 for the wheel
// and others.
int game_button(unsigned int x11_button);

}  // namespace engine::x11
