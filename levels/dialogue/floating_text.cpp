// The dialogue box: a line or a paragraph of story text in a half-dark box
// 340 pixels wide, centred on where it was made. It lasts three steps per
// byte of its text plus 100; a small square sliding along the box's lower
// edge shows the time gone, and each Space press takes 120 steps off.
//
// The creator sets `text` and `text_color` right after making the box, so
// the lifetime is fixed two alarm phases later (alarm 1), once the text is
// known; alarm 0 then ends the box.
#include <algorithm>
#include <cmath>

#include "engine/draw/draw.h"
#include "engine/math/numbers.h"
#include "runtime/objects/obj_floating_text.h"
#include "runtime/rooms/font_table.h"

namespace engine {
namespace {

constexpr Colour black = 0, white = 16777215;

// string_length: the text's bytes (a number counts as its written form).
int length_in_bytes(const variant& text) { return static_cast<int>(text_of(text).size()); }

}  // namespace

variant OBJ_obj_floating_text::myevent_create() {
  text = variant("");
  alarm[1] = 2;
  time_start = variant(-1);
  return 0;
}

variant OBJ_obj_floating_text::myevent_alarm_1() {
  time_start = variant(3 * length_in_bytes(text) + 100);
  alarm[0] = time_start.real();
  return 0;
}

variant OBJ_obj_floating_text::myevent_alarm_0() {
  instance_destroy(this);
  return 0;
}

// Before the lifetime is fixed alarm 0 is off (-1), and a press sets it to 1;
// alarm 1 may then overwrite it with the whole lifetime.
variant OBJ_obj_floating_text::myevent_keypress_32() {
  alarm[0] = std::max(1.0, alarm[0] - 120);
  return 0;
}

variant OBJ_obj_floating_text::myevent_draw_body() {
  draw_set_font(font_small);
  draw_set_halign(1);
  draw_set_valign(1);
  line_sep = variant(-1);
  text_width = variant(300);
  text_height = variant(string_height_ext(text, line_sep.real(), text_width.real()));
  margin = variant(20);

  const double half_width = text_width.real() / 2 + margin.real();
  const double half_height = text_height.real() / 2 + margin.real();
  const double left = x - half_width, bottom = y + half_height;
  draw_set_color(black);
  draw_set_alpha(0.5);
  draw_rectangle(left, y - half_height, x + half_width, bottom, false);
  draw_set_alpha(1);
  draw_set_color(black);

  if (time_start != variant(-1)) {
    progress = variant(1 - alarm[0] / max(variant(1), time_start));
    const double marker_x = left + progress.real() * 2 * half_width;
    draw_rectangle(marker_x - 5, bottom - 5, marker_x + 5, bottom + 5, false);
  }

  // Nine black copies one pixel around, then the text in its colour.
  draw_set_color(black);
  i = variant(-1);
  while (i < variant(2)) {
    o = variant(-1);
    while (o < variant(2)) {
      draw_text_ext(std::trunc(x + i.real()), std::trunc(y + o.real()), text, line_sep.real(),
                    text_width.real());
      o += variant(1);
    }
    i += variant(1);
  }
  draw_set_color(static_cast<Colour>(text_color.to_int()));
  draw_text_ext(std::trunc(x), std::trunc(y), text, line_sep.real(), text_width.real());

  draw_set_color(white);
  draw_set_halign(0);
  draw_set_valign(0);
  draw_set_font(font_standard);
  return 0;
}

}  // namespace engine
