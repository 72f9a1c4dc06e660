/*
 * Turns X key codes, key names, key symbols and mouse buttons into the game's own codes.
 * read_key_table builds a whole table at once, from XKB key names first and from first-level key
 * symbols when those give no known key. Both builders start with -1 everywhere and fill in what
 * game_key_at or game_key_code recognises, so an entry of -1 means the game has no use for that
 * key.
 */
#include "engine/platform/x11/x11_keys.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <cstring>

namespace engine::x11 {

namespace {

struct Place {
  std::string_view name;
  int code;
};
constexpr Place single_keys[] = {
    {"SPCE", 32}, {"ESC", 27}, {"LEFT", 37}, {"UP", 38}, {"RGHT", 39}, {"DOWN", 40},
};

// The rows of the main block, left to right, as a US keyboard labels them.
struct Row {
  std::string_view prefix;
  std::string_view keys;
};
// Names number the keys of a row from 1, so "AE10" is the tenth character, 0.
constexpr Row rows[] = {
    {"AE", "1234567890"},
    {"AD", "QWERTYUIOP"},
    {"AC", "ASDFGHJKL"},
    {"AB", "ZXCVBNM"},
};

struct Named {
  unsigned long keysym;
  int code;
};
constexpr Named named_keys[] = {
    {XK_space, 32}, {XK_Escape, 27}, {XK_Left, 37}, {XK_Up, 38}, {XK_Right, 39}, {XK_Down, 40},
};

// All entries stay -1 when the map or its names cannot be fetched, which read_key_table takes as
// the sign to fall back.
KeyTable table_from_key_names(Display* display) {
  KeyTable table;
  table.fill(-1);
  XkbDescPtr xkb = XkbGetMap(display, 0, XkbUseCoreKbd);
  if (!xkb) return table;
  if (XkbGetNames(display, XkbKeyNamesMask, xkb) == Success && xkb->names && xkb->names->keys) {
    for (int key = xkb->min_key_code; key <= xkb->max_key_code && key < 256; ++key) {
      const char* name = xkb->names->keys[key].name;
      // A four-character name fills its field and has no terminator, so the length must be
      // bounded.
      table[static_cast<std::size_t>(key)] = game_key_at({name, strnlen(name, XkbKeyNameLength)});
    }
  }
  XkbFreeKeyboard(xkb, 0, True);
  return table;
}

KeyTable table_from_first_level(Display* display) {
  KeyTable table;
  table.fill(-1);
  int first = 0, last = 0, per_key = 0;
  XDisplayKeycodes(display, &first, &last);
  KeySym* symbols =
      XGetKeyboardMapping(display, static_cast<KeyCode>(first), last - first + 1, &per_key);
  if (!symbols) return table;
  // Each key owns per_key consecutive symbols, its first level leading: with first 8 and per_key
  // 7, key 10 reads index 14.
  for (int key = first; key <= last && key < 256; ++key)
    table[static_cast<std::size_t>(key)] =
        game_key_code(symbols[static_cast<std::size_t>((key - first) * per_key)]);
  XFree(symbols);
  return table;
}

}  // namespace

int game_key_at(std::string_view key_name) {
  for (const Place& k : single_keys)
    if (k.name == key_name) return k.code;
  for (const Row& row : rows) {
    if (key_name.size() != 4 || key_name.substr(0, 2) != row.prefix) continue;
    const char tens = key_name[2], ones = key_name[3];
    if (tens < '0' || tens > '9' || ones < '0' || ones > '9') return -1;
    // "AC03" gives column 3 and so D, 68; "AC12" lies past the row's nine letters and gives -1.
    const std::size_t column = static_cast<std::size_t>((tens - '0') * 10 + (ones - '0'));
    return column >= 1 && column <= row.keys.size() ? row.keys[column - 1] : -1;
  }
  return -1;
}

int game_key_code(unsigned long keysym) {
  if (keysym >= XK_a && keysym <= XK_z) return static_cast<int>(keysym - XK_a) + 'A';
  if (keysym >= XK_A && keysym <= XK_Z) return static_cast<int>(keysym - XK_A) + 'A';
  if (keysym >= XK_0 && keysym <= XK_9) return static_cast<int>(keysym - XK_0) + '0';
  for (const Named& k : named_keys)
    if (k.keysym == keysym) return k.code;
  return -1;
}

KeyTable read_key_table(Display* display) {
  int opcode = 0, event = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
  if (XkbQueryExtension(display, &opcode, &event, &error, &major, &minor)) {
    KeyTable table = table_from_key_names(display);
    for (int code : table)
      if (code >= 0) return table;
  }
  return table_from_first_level(display);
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
