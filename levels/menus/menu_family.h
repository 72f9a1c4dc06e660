// What every menu of the menu room shares, written once over the calling
// menu object: its items (a number variable, a text and what confirming it
// does), the create event's settings, the item column, Up and Down with
// their wrap, and Space, which acts only once `ready` is set.
//
// `ready` exists because a menu created by another menu's Space joins the
// end of the key-press list and is served later in that same step, while
// the press still counts: without it one press would run through several
// menus at once.
#pragma once

#include <cmath>
#include <cstddef>

#include "engine/draw/draw.h"
#include "engine/instance/instance_store.h"
#include "engine/loop/game_exit.h"
#include "engine/room/room.h"
#include "engine/value/var.h"
#include "runtime/rooms/font_table.h"

namespace engine {

inline constexpr Colour menu_white = 16777215;
inline constexpr Colour menu_black = 0;

// What confirming an item does.
struct MenuAction {
  enum Kind { open_menu, enter_room, quit } kind;
  int target;  // the object to open or the room to enter
};
constexpr MenuAction open_menu(int object) { return {MenuAction::open_menu, object}; }
constexpr MenuAction enter_room(int room_id) { return {MenuAction::enter_room, room_id}; }
constexpr MenuAction quit_game() { return {MenuAction::quit, 0}; }

// One line of a menu, in display order.
template <class Self>
struct MenuItem {
  var Self::*number;  // item_play, item_back, ...
  const char* text;
  MenuAction action;
};

// Create: the item numbers 0, 1, ... in display order, the texts, the layout,
// nothing ready yet; alarm 0 makes it ready in the sixth step from now.
template <class Self, std::size_t N>
variant menu_create(Self& self, const MenuItem<Self> (&items)[N]) {
  for (std::size_t k = 0; k < N; ++k) self.*(items[k].number) = variant(static_cast<int>(k));
  for (std::size_t k = 0; k < N; ++k) self.menu_items[static_cast<int>(k)] = variant(items[k].text);
  self.menu_count = variant(static_cast<int>(N));
  self.menu_selected = variant(0);
  self.menu_x = variant(30);
  self.menu_y = variant(30);
  self.menu_spacing = variant(50);
  self.ready = variant(0);
  self.alarm[0] = 5;
  return 0;
}

template <class Self>
variant menu_become_ready(Self& self) {
  self.ready = variant(1);
  return 0;
}

// The item column in font_big, the selected item white, the others black,
// left and top aligned. Leaves font_big and the last colour set.
template <class Self>
void menu_draw_items(Self& self) {
  draw_set_font(font_big);
  self.i = variant(0);
  while (self.i < self.menu_count) {
    draw_set_color(self.menu_selected == self.i ? menu_white : menu_black);
    draw_text(std::trunc(self.menu_x.real()),
              std::trunc((self.menu_y + self.menu_spacing * self.i).real()),
              self.menu_items.get(self.i.to_int()));
    self.i += variant(1);
  }
}

// The draw event of a plain menu: its items, then the drawing state back.
template <class Self>
variant menu_draw(Self& self) {
  menu_draw_items(self);
  draw_set_color(menu_white);
  draw_set_font(font_standard);
  return 0;
}

// Down: one item on, the last wrapping to the first (a real remainder).
template <class Self>
variant menu_down(Self& self) {
  self.menu_selected = (self.menu_selected + variant(1)) % self.menu_count;
  return 0;
}

// Up: one item back, the first wrapping to the last.
template <class Self>
variant menu_up(Self& self) {
  self.menu_selected = self.menu_selected - variant(1);
  if (self.menu_selected < variant(0)) self.menu_selected = self.menu_count - variant(1);
  return 0;
}

// Space: nothing until ready; then the first item whose number is the
// selected one acts. Opening a menu makes the next one where this one stands
// and destroys this one; entering a room changes the room at once, which
// destroys every menu-room instance.
template <class Self, std::size_t N>
variant menu_confirm(Self& self, const MenuItem<Self> (&items)[N]) {
  if (self.ready == variant(0)) return 0;
  for (const MenuItem<Self>& item : items) {
    if (!(self.menu_selected == self.*(item.number))) continue;
    switch (item.action.kind) {
      case MenuAction::open_menu:
        instance_create(to_int(self.x), to_int(self.y), item.action.target);
        instance_destroy(&self);
        break;
      case MenuAction::enter_room: room_goto(item.action.target); break;
      case MenuAction::quit: ending_the_game_unsafely();
    }
    break;
  }
  return 0;
}

}  // namespace engine
