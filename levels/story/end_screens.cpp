// The end of both chains: the victory room's two lines, outlined in black
// and filled with a colour that runs through every hue. Also a win and loss
// checker and its two result screens, which no room places: kept as they are
// for a level that would want them (whoever places the checker sets its
// won_room and lost_room).
#include <cmath>

#include "appearance/overlays/unit_count.h"
#include "engine/draw/draw.h"
#include "engine/instance/instance_store.h"
#include "engine/room/room.h"
#include "levels/player_object.h"
#include "levels/rooms/room_ids.h"
#include "runtime/objects.h"
#include "runtime/objects/obj_room_lost.h"
#include "runtime/objects/obj_room_won.h"
#include "runtime/objects/obj_victory.h"
#include "runtime/objects/obj_win_lose.h"
#include "runtime/rooms/font_table.h"
#include "units/model/registry.h"

namespace engine {
namespace {

constexpr Colour black = 0, white = 16777215;

// A result in two centred lines in the middle of the room.
void draw_result(Colour colour, const char* text) {
  draw_set_color(colour);
  draw_set_font(font_big);
  draw_set_halign(1);
  draw_set_valign(1);
  draw_text(std::trunc(room_width() / 2.0), std::trunc(room_height() / 2.0), text);
  draw_set_halign(0);
  draw_set_valign(0);
  draw_set_color(white);
  draw_set_font(font_standard);
}

}  // namespace

// The hue climbs one a step and wraps after 255. It starts never assigned,
// and += keeps it so; never assigned counts as above 255, so the first step
// makes it 0 and the first frame is red.
variant OBJ_obj_victory::myevent_step() {
  count += variant(1);
  if (count > variant(255)) count = variant(0);
  return 0;
}

variant OBJ_obj_victory::myevent_draw_body() {
  text_top = variant("Congratulations on winning!");
  text_bottom = variant("Thanks for playing");
  draw_set_font(font_big);
  draw_set_halign(1);
  draw_set_valign(1);
  draw_set_color(black);
  scr_draw_text_outline(*this, x.get(), y - 100, text_top.value());
  scr_draw_text_outline(*this, x.get(), y + 100, text_bottom.value());
  draw_set_color(make_color_hsv(std::trunc(count.real()), 255, 200));
  draw_text(std::trunc(x), std::trunc(y - 100), text_top.value());
  draw_text(std::trunc(x), std::trunc(y + 100), text_bottom.value());
  draw_set_color(white);
  draw_set_halign(0);
  draw_set_valign(0);
  draw_set_font(font_standard);
  return 0;
}

variant OBJ_obj_win_lose::myevent_create() {
  game_over = variant(0);
  has_lost = variant(0);
  has_won = variant(0);
  return 0;
}

// Decides once: a win while the wizard lives and no one of another side is
// left, a loss as soon as there is no wizard (placed without one, it loses
// in its first step). The room changes six steps after the decision.
variant OBJ_obj_win_lose::myevent_step() {
  if (game_over != variant(0)) return 0;
  if (instance_exists(player_object)) {
    if (scr_get_unit_count_notteam(*this, varaccess_team(player_object).value()) < variant(1)) {
      alarm[0] = 5;
      game_over = variant(1);
      has_won = variant(1);
    }
  } else {
    alarm[0] = 5;
    game_over = variant(1);
    has_lost = variant(1);
  }
  return 0;
}

variant OBJ_obj_win_lose::myevent_alarm_0() {
  if (has_lost == variant(1)) {
    room_goto(lost_room.to_int());
  } else if (has_won == variant(1)) {
    room_goto(won_room.to_int());
  }
  return 0;
}

variant OBJ_obj_room_won::myevent_create() { return 0; }

variant OBJ_obj_room_won::myevent_draw_body() {
  draw_result(make_color_rgb(0, 128, 0), "You won.\nPress space to return to menu.");
  return 0;
}

variant OBJ_obj_room_won::myevent_keypress_32() {
  room_goto(rm_menu);
  return 0;
}

variant OBJ_obj_room_lost::myevent_create() { return 0; }

variant OBJ_obj_room_lost::myevent_draw_body() {
  draw_result(make_color_rgb(255, 0, 0), "You lost.\nPress space to return to menu.");
  return 0;
}

variant OBJ_obj_room_lost::myevent_keypress_32() {
  room_goto(rm_menu);
  return 0;
}

}  // namespace engine
