// The title screen and the seven menus behind it: each one's items in
// display order and what confirming each does. "Back" leads to the menu one
// level up; nothing leads back to the title screen.
#include <cmath>

#include "levels/menus/menu_family.h"
#include "levels/rooms/room_ids.h"
#include "runtime/objects/obj_room_chp1.h"
#include "runtime/objects/obj_room_chp1_challenge.h"
#include "runtime/objects/obj_room_chp2.h"
#include "runtime/objects/obj_room_chp2_challenge.h"
#include "runtime/objects/obj_room_menu.h"
#include "runtime/objects/obj_room_menu_credits.h"
#include "runtime/objects/obj_room_menu_play.h"
#include "runtime/objects/obj_room_menu_play_challenge.h"
#include "runtime/objects/obj_room_menu_start.h"
#include "runtime/sprite_ids.h"

namespace engine {
namespace {

// The menus that more than one table below opens get a name here; the value is the object index
// that menu_confirm hands to instance_create.
constexpr int main_menu = OBJ_obj_room_menu::object;
constexpr int play_menu = OBJ_obj_room_menu_play::object;
constexpr int play_challenge_menu = OBJ_obj_room_menu_play_challenge::object;

using Start = OBJ_obj_room_menu_start;
// With a single item, Up and Down change nothing: Down gives (0 + 1) % 1 = 0, and Up gives -1,
// which wraps to 1 - 1 = 0.
const MenuItem<Start> start_items[] = {{&Start::item_start, "Start", open_menu(main_menu)}};

using Main = OBJ_obj_room_menu;
// A row's place is its number: menu_create gives item_play 0, item_play_challenge 1, item_credits
// 2 and item_quit 3, and menu_confirm compares those with menu_selected. Moving a row therefore
// moves its text, number and action together.
const MenuItem<Main> main_items[] = {
    {&Main::item_play, "Play", open_menu(play_menu)},
    {&Main::item_play_challenge, "Play challenge mode", open_menu(play_challenge_menu)},
    {&Main::item_credits, "Credits", open_menu(OBJ_obj_room_menu_credits::object)},
    {&Main::item_quit, "Quit", quit_game()},
};

using Play = OBJ_obj_room_menu_play;
// "Back" is item 2 here, so one press of Up from "Chapter 1" reaches it: 0 - 1 is below 0 and
// wraps to 3 - 1 = 2.
const MenuItem<Play> play_items[] = {
    {&Play::item_chapter_1, "Chapter 1", open_menu(OBJ_obj_room_chp1::object)},
    {&Play::item_chapter_2, "Chapter 2", open_menu(OBJ_obj_room_chp2::object)},
    {&Play::item_back, "Back", open_menu(main_menu)},
};

using PlayChallenge = OBJ_obj_room_menu_play_challenge;
// The member pointers tie a table to its class: menu_create and menu_confirm deduce Self from both
// the object and the table, so passing another menu's table doesn't compile.
const MenuItem<PlayChallenge> play_challenge_items[] = {
    {&PlayChallenge::item_chapter_1, "Chapter 1 challenge",
     open_menu(OBJ_obj_room_chp1_challenge::object)},
    {&PlayChallenge::item_chapter_2, "Chapter 2 challenge",
     open_menu(OBJ_obj_room_chp2_challenge::object)},
    {&PlayChallenge::item_back, "Back", open_menu(main_menu)},
};

// The area menus: five areas of one chapter in one mode, then "Back".
using Chp1 = OBJ_obj_room_chp1;
// These rows carry room ids where the others carry object indices. Both are plain ints, so only
// the choice of enter_room or open_menu tells menu_confirm how to read the target.
const MenuItem<Chp1> chp1_items[] = {
    {&Chp1::item_area_1, "Chapter 1.1", enter_room(rm_chp1_1)},
    {&Chp1::item_area_2, "Chapter 1.2", enter_room(rm_chp1_2)},
    {&Chp1::item_area_3, "Chapter 1.3", enter_room(rm_chp1_3)},
    {&Chp1::item_area_4, "Chapter 1.4", enter_room(rm_chp1_4)},
    {&Chp1::item_area_5, "Chapter 1.5", enter_room(rm_chp1_5)},
    {&Chp1::item_back, "Back", open_menu(play_menu)},
};

using Chp1Challenge = OBJ_obj_room_chp1_challenge;
// "Back" opens the challenge chapter list, not play_menu, so going up a level keeps the player in
// challenge mode.
const MenuItem<Chp1Challenge> chp1challenge_items[] = {
    {&Chp1Challenge::item_area_1, "Chapter 1.1 challenge", enter_room(rm_chp1_1_challenge)},
    {&Chp1Challenge::item_area_2, "Chapter 1.2 challenge", enter_room(rm_chp1_2_challenge)},
    {&Chp1Challenge::item_area_3, "Chapter 1.3 challenge", enter_room(rm_chp1_3_challenge)},
    {&Chp1Challenge::item_area_4, "Chapter 1.4 challenge", enter_room(rm_chp1_4_challenge)},
    {&Chp1Challenge::item_area_5, "Chapter 1.5 challenge", enter_room(rm_chp1_5_challenge)},
    {&Chp1Challenge::item_back, "Back", open_menu(play_challenge_menu)},
};

using Chp2 = OBJ_obj_room_chp2;
// Six rows make menu_count 6: Down on "Back" gives (5 + 1) % 6 = 0, the first area. With menu_y 30
// and spacing 50, "Back" is drawn at 30 + 50 * 5 = 280.
const MenuItem<Chp2> chp2_items[] = {
    {&Chp2::item_area_1, "Chapter 2.1", enter_room(rm_chp2_1)},
    {&Chp2::item_area_2, "Chapter 2.2", enter_room(rm_chp2_2)},
    {&Chp2::item_area_3, "Chapter 2.3", enter_room(rm_chp2_3)},
    {&Chp2::item_area_4, "Chapter 2.4", enter_room(rm_chp2_4)},
    {&Chp2::item_area_5, "Chapter 2.5", enter_room(rm_chp2_5)},
    {&Chp2::item_back, "Back", open_menu(play_menu)},
};

using Chp2Challenge = OBJ_obj_room_chp2_challenge;
// The item variables belong to this class, although they share their names with those of the other
// area menus; each object numbers its own set on creation.
const MenuItem<Chp2Challenge> chp2challenge_items[] = {
    {&Chp2Challenge::item_area_1, "Chapter 2.1 challenge", enter_room(rm_chp2_1_challenge)},
    {&Chp2Challenge::item_area_2, "Chapter 2.2 challenge", enter_room(rm_chp2_2_challenge)},
    {&Chp2Challenge::item_area_3, "Chapter 2.3 challenge", enter_room(rm_chp2_3_challenge)},
    {&Chp2Challenge::item_area_4, "Chapter 2.4 challenge", enter_room(rm_chp2_4_challenge)},
    {&Chp2Challenge::item_area_5, "Chapter 2.5 challenge", enter_room(rm_chp2_5_challenge)},
    {&Chp2Challenge::item_back, "Back", open_menu(play_challenge_menu)},
};

// The title screen: its one item, the title in two lines centred on the
// room's middle, then the picture of the menu keys below it.
variant draw_title_screen(Start& self) {
  // Called instead of menu_draw because it leaves font_big selected, and the title below is drawn
  // in that font; menu_draw would already have gone back to font_standard.
  menu_draw_items(self);
  // The item column ends in the colour of its last item, here white since the only item is the
  // selected one, so black has to be set for the title.
  draw_set_color(menu_black);
  // Alignment 1 is centre and middle, which makes the point passed to draw_text the centre of the
  // two-line block.
  draw_set_halign(1);
  draw_set_valign(1);
  // Halving an odd room size leaves a half pixel, which the truncation drops: a width of 641 would
  // give 320, not 320.5.
  draw_text(std::trunc(room_width() * 0.5), std::trunc(room_height() * 0.5),
            "Tamberlow's Quest:\nthe Staff of Orrimond");
  // Alignment is drawing state that outlives this event, and menu_draw_items sets only font and
  // colour. Left centred, the item column would be misplaced at the next draw, as would other text
  // that expects left and top.
  draw_set_halign(0);
  draw_set_valign(0);
  draw_set_color(menu_white);
  draw_set_font(font_standard);
  // The height is measured up from the room's bottom edge, so the picture keeps its distance from
  // that edge whatever the room's height.
  draw_sprite(static_cast<int>(sprite_id::spr_keys_menu), 0, room_width() * 0.5,
              room_height() - 100);
  return 0;
}

}  // namespace

// Each menu's events: the family's bodies with its own items. Every menu but
// the title screen has the plain item column as its draw event.
variant OBJ_obj_room_menu_start::myevent_create() { return menu_create(*this, start_items); }
// Up and Down don't look at `ready`, so the selection can already move before this alarm; only
// Space waits for it.
variant OBJ_obj_room_menu_start::myevent_alarm_0() { return menu_become_ready(*this); }
// Confirm must get the same table as create, since it finds the row through the numbers create
// assigned from it. It may also destroy this object, so nothing after the call touches a member.
variant OBJ_obj_room_menu_start::myevent_keypress_32() { return menu_confirm(*this, start_items); }
variant OBJ_obj_room_menu_start::myevent_keypress_38() { return menu_up(*this); }
variant OBJ_obj_room_menu_start::myevent_keypress_40() { return menu_down(*this); }
variant OBJ_obj_room_menu_start::myevent_draw_body() { return draw_title_screen(*this); }

// The row count is deduced from the array, so a row added to main_items is numbered, drawn and
// included in the wrap with no change here.
variant OBJ_obj_room_menu::myevent_create() { return menu_create(*this, main_items); }
variant OBJ_obj_room_menu::myevent_alarm_0() { return menu_become_ready(*this); }
variant OBJ_obj_room_menu::myevent_keypress_32() { return menu_confirm(*this, main_items); }
variant OBJ_obj_room_menu::myevent_keypress_38() { return menu_up(*this); }
variant OBJ_obj_room_menu::myevent_keypress_40() { return menu_down(*this); }
variant OBJ_obj_room_menu::myevent_draw_body() { return menu_draw(*this); }

// Opening a menu makes a new instance, and create selects item 0: coming back from a chapter
// starts on "Chapter 1" again, not on the chapter just left.
variant OBJ_obj_room_menu_play::myevent_create() { return menu_create(*this, play_items); }
variant OBJ_obj_room_menu_play::myevent_alarm_0() { return menu_become_ready(*this); }
variant OBJ_obj_room_menu_play::myevent_keypress_32() { return menu_confirm(*this, play_items); }
variant OBJ_obj_room_menu_play::myevent_keypress_38() { return menu_up(*this); }
variant OBJ_obj_room_menu_play::myevent_keypress_40() { return menu_down(*this); }
variant OBJ_obj_room_menu_play::myevent_draw_body() { return menu_draw(*this); }

variant OBJ_obj_room_menu_play_challenge::myevent_create() {
  return menu_create(*this, play_challenge_items);
}
variant OBJ_obj_room_menu_play_challenge::myevent_alarm_0() { return menu_become_ready(*this); }
variant OBJ_obj_room_menu_play_challenge::myevent_keypress_32() {
  return menu_confirm(*this, play_challenge_items);
}
variant OBJ_obj_room_menu_play_challenge::myevent_keypress_38() { return menu_up(*this); }
variant OBJ_obj_room_menu_play_challenge::myevent_keypress_40() { return menu_down(*this); }
variant OBJ_obj_room_menu_play_challenge::myevent_draw_body() { return menu_draw(*this); }

variant OBJ_obj_room_chp1::myevent_create() { return menu_create(*this, chp1_items); }
variant OBJ_obj_room_chp1::myevent_alarm_0() { return menu_become_ready(*this); }
// With "Chapter 1.3" selected, menu_selected is 2, which equals item_area_3, so the room changes
// to rm_chp1_3; selecting 5, "Back", replaces this menu with play_menu instead.
variant OBJ_obj_room_chp1::myevent_keypress_32() { return menu_confirm(*this, chp1_items); }
variant OBJ_obj_room_chp1::myevent_keypress_38() { return menu_up(*this); }
variant OBJ_obj_room_chp1::myevent_keypress_40() { return menu_down(*this); }
variant OBJ_obj_room_chp1::myevent_draw_body() { return menu_draw(*this); }

variant OBJ_obj_room_chp1_challenge::myevent_create() {
  return menu_create(*this, chp1challenge_items);
}
variant OBJ_obj_room_chp1_challenge::myevent_alarm_0() { return menu_become_ready(*this); }
variant OBJ_obj_room_chp1_challenge::myevent_keypress_32() {
  return menu_confirm(*this, chp1challenge_items);
}
variant OBJ_obj_room_chp1_challenge::myevent_keypress_38() { return menu_up(*this); }
variant OBJ_obj_room_chp1_challenge::myevent_keypress_40() { return menu_down(*this); }
variant OBJ_obj_room_chp1_challenge::myevent_draw_body() { return menu_draw(*this); }

variant OBJ_obj_room_chp2::myevent_create() { return menu_create(*this, chp2_items); }
variant OBJ_obj_room_chp2::myevent_alarm_0() { return menu_become_ready(*this); }
variant OBJ_obj_room_chp2::myevent_keypress_32() { return menu_confirm(*this, chp2_items); }
variant OBJ_obj_room_chp2::myevent_keypress_38() { return menu_up(*this); }
variant OBJ_obj_room_chp2::myevent_keypress_40() { return menu_down(*this); }
variant OBJ_obj_room_chp2::myevent_draw_body() { return menu_draw(*this); }

variant OBJ_obj_room_chp2_challenge::myevent_create() {
  return menu_create(*this, chp2challenge_items);
}
variant OBJ_obj_room_chp2_challenge::myevent_alarm_0() { return menu_become_ready(*this); }
variant OBJ_obj_room_chp2_challenge::myevent_keypress_32() {
  return menu_confirm(*this, chp2challenge_items);
}
variant OBJ_obj_room_chp2_challenge::myevent_keypress_38() { return menu_up(*this); }
variant OBJ_obj_room_chp2_challenge::myevent_keypress_40() { return menu_down(*this); }
// menu_draw puts white and font_standard back after the items, so drawing that follows doesn't
// inherit font_big or the black of an unselected item.
variant OBJ_obj_room_chp2_challenge::myevent_draw_body() { return menu_draw(*this); }

}  // namespace engine
