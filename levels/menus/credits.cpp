// The credits screen, a one-item menu ("Back") with the credits text in a
// 300 x 300 box that the held Up and Down scroll, a scroll bar beside it;
// and the parchment behind every menu of the menu room.
#include <cmath>

#include "appearance/scroll/scroll.h"
#include "levels/menus/credits_text.h"
#include "levels/menus/menu_family.h"
#include "runtime/objects/obj_room_menu.h"
#include "runtime/objects/obj_room_menu_credits.h"
#include "runtime/objects/obj_room_menu_scroll.h"
#include "runtime/sprite_ids.h"

namespace engine {
namespace {

using Credits = OBJ_obj_room_menu_credits;
const MenuItem<Credits> credits_items[] = {
    {&Credits::item_back, "Back", open_menu(OBJ_obj_room_menu::object)}};

// How far the knob has come down the track: 0 at the top of the text, 1 at
// its end. A text no taller than the box (or no font to measure it with)
// leaves nothing to scroll: the knob stays at the top.
double scroll_fraction_of(const Credits& self) {
  const double range = (self.scroll_max - self.scroll_min).real();
  if (!(range > 0)) return 0;
  return (self.scroll_pos - self.scroll_min).real() / range;
}

// The text, moved up by the scroll position; only lines whose moved top lies
// in the box are drawn, and whole.
void draw_credits_text(Credits& self) {
  draw_set_color(menu_black);
  draw_set_font(self.text_font.to_int());
  draw_text_ext_part(std::trunc(self.box_x.real()), std::trunc(self.box_y.real()), self.text,
                     std::trunc(self.line_separation.real()), std::trunc(self.box_width.real()),
                     std::trunc(self.scroll_pos.real()), std::trunc(self.box_height.real()));
  draw_set_font(font_standard);
  draw_set_color(menu_white);
}

// Strips of parchment over the box's top and bottom edges hide the glyphs
// that reach into them.
void draw_edge_bands(const Credits& self) {
  const int centre = static_cast<int>(sprite_id::spr_scroll_2_2);
  const double box_x = self.box_x.real(), box_y = self.box_y.real();
  const double box_width = self.box_width.real(), box_height = self.box_height.real();
  draw_sprite_part(centre, 0, 0, 0, box_width, 10, box_x, box_y - 10);
  draw_sprite_part(centre, 0, 0, 0, box_width, 15, box_x, box_y + box_height - 10);
}

// The track beside the box and the square knob on it.
void draw_scroll_bar(Credits& self) {
  draw_set_color(menu_black);
  const double track_x = (self.box_x + self.box_width + self.bar_offset).real();
  const double top = self.box_y.real(), height = self.box_height.real();
  draw_line(track_x, top, track_x, top + height);
  self.scroll_fraction = variant(scroll_fraction_of(self));
  const double half = self.bar_half_size.real();
  const double knob_y = top + height * self.scroll_fraction.real();
  draw_rectangle(track_x - half, knob_y - half, track_x + half, knob_y + half, false);
  draw_set_color(menu_white);
}

}  // namespace

variant OBJ_obj_room_menu_credits::myevent_create() {
  menu_create(*this, credits_items);
  text = variant(credits_text);
  text_font = variant(font_small);
  line_separation = variant(-1);
  box_x = variant(100);
  box_y = variant(100);
  box_width = variant(300);
  box_height = variant(300);
  scroll_min = variant(0);
  scroll_pos = variant(0);
  scroll_speed = variant(3);
  // The measure uses the current font: the text's font is selected first.
  draw_set_font(text_font.to_int());
  scroll_max = variant(string_height_ext(text, line_separation.real(), box_width.real())) -
               box_height.value();
  draw_set_font(font_standard);
  bar_offset = variant(20);
  bar_half_size = variant(5);
  return 0;
}

variant OBJ_obj_room_menu_credits::myevent_alarm_0() { return menu_become_ready(*this); }

// Held Up then held Down, each stopped at its end of the range.
variant OBJ_obj_room_menu_credits::myevent_keyboard_38() {
  scroll_pos -= scroll_speed.value();
  if (scroll_pos < scroll_min) scroll_pos = scroll_min.value();
  return 0;
}

variant OBJ_obj_room_menu_credits::myevent_keyboard_40() {
  scroll_pos += scroll_speed.value();
  if (scroll_pos > scroll_max) scroll_pos = scroll_max.value();
  return 0;
}

variant OBJ_obj_room_menu_credits::myevent_keypress_32() {
  return menu_confirm(*this, credits_items);
}

variant OBJ_obj_room_menu_credits::myevent_draw_body() {
  menu_draw(*this);
  draw_credits_text(*this);
  draw_edge_bands(*this);
  draw_scroll_bar(*this);
  return 0;
}

// The parchment fills the room but for a 40-pixel margin, which its edges
// take.
variant OBJ_obj_room_menu_scroll::myevent_draw_body() {
  margin = variant(40);
  scr_draw_scroll(*this, margin, margin, variant(room_width()) - margin.value(),
                  variant(room_height()) - margin.value());
  return 0;
}

}  // namespace engine
