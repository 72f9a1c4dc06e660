// What guides and moves the player through a level: the help marker (a
// parchment with a picture while the wizard touches it), the talk marker (a
// dialogue box where the wizard stands, six steps after the first touch),
// the area exit (the next room, six steps after the first touch), their
// dormant forms that wake once no enemy is left, and Escape back to the
// menu room, six steps after the first press.
//
// Every countdown here is an alarm set to 5 outside the alarm phase, so its
// event runs in the alarm phase six steps later.
#include <cmath>

#include "appearance/scroll/scroll.h"
#include "engine/draw/draw.h"
#include "engine/room/room.h"
#include "levels/markers/dormant_marker.h"
#include "levels/player_object.h"
#include "levels/rooms/room_ids.h"
#include "runtime/objects/obj_exitpause.h"
#include "runtime/objects/obj_floating_text.h"
#include "runtime/objects/obj_help.h"
#include "runtime/objects/obj_help_no_enemies.h"
#include "runtime/objects/obj_next_area.h"
#include "runtime/objects/obj_next_area_no_enemies.h"
#include "runtime/objects/obj_talk.h"
#include "runtime/objects/obj_talk_no_enemies.h"

namespace engine {
namespace {

// Untouched at creation.
template <class Self>
variant untriggered(Self& self) {
  self.is_triggered = variant(0);
  return 0;
}

// A countdown that a first trigger starts and later triggers leave alone.
template <class Self>
variant trigger_once(Self& self) {
  if (!self.is_triggered.value()) {
    self.is_triggered = variant(1);
    self.alarm[0] = 5;
  }
  return 0;
}

}  // namespace

// Help marker: the step clears the flag and the collision with the wizard
// sets it before the draw, so the scroll shows in exactly the steps of
// contact.
variant OBJ_obj_help::myevent_create() {
  is_touching = variant(0);
  return 0;
}

variant OBJ_obj_help::myevent_step() {
  is_touching = variant(0);
  return 0;
}

variant OBJ_obj_help::myevent_collision_0() {
  is_touching = variant(1);
  return 0;
}

// The help picture on a parchment in the middle of the view; the picture's
// origin is its centre, so it lies on the parchment.
variant OBJ_obj_help::myevent_draw_body() {
  draw_sprite(static_cast<int>(sprite_id::spr_question_mark), 0, x, y);
  if (!is_touching.value()) return 0;
  const View& v = view(0);
  view_center_x = variant(v.xview + v.wview / 2);
  view_center_y = variant(v.yview + v.hview / 2);
  help_sprite_width = variant(sprite_get_width(help_sprite.to_int()));
  help_sprite_height = variant(sprite_get_height(help_sprite.to_int()));
  const variant half_width = help_sprite_width / variant(2);
  const variant half_height = help_sprite_height / variant(2);
  scr_draw_scroll(*this, view_center_x - half_width, view_center_y - half_height,
                  view_center_x + half_width, view_center_y + half_height);
  draw_sprite(help_sprite.to_int(), 0, view_center_x.real(), view_center_y.real());
  return 0;
}

// Talk marker: the box opens where the wizard stands when the countdown
// ends, not at the marker; the marker is used up either way.
variant OBJ_obj_talk::myevent_create() { return untriggered(*this); }

variant OBJ_obj_talk::myevent_collision_0() { return trigger_once(*this); }

variant OBJ_obj_talk::myevent_alarm_0() {
  if (instance_exists(player_object)) {
    const object_locals& player = glaccess(player_object);
    a = variant(instance_create(to_int(player.x), to_int(player.y), OBJ_obj_floating_text::object));
    varaccess_text(a.to_int()) = text.value();
    varaccess_text_color(a.to_int()) = text_color.value();
  }
  instance_destroy(this);
  return 0;
}

// Area exit: leaving it after the touch does not cancel the change.
variant OBJ_obj_next_area::myevent_create() { return untriggered(*this); }

variant OBJ_obj_next_area::myevent_collision_0() { return trigger_once(*this); }

variant OBJ_obj_next_area::myevent_alarm_0() {
  room_goto(next_room.to_int());
  return 0;
}

// Escape: back to the menu room; further presses change nothing.
variant OBJ_obj_exitpause::myevent_create() { return untriggered(*this); }

variant OBJ_obj_exitpause::myevent_keypress_27() { return trigger_once(*this); }

variant OBJ_obj_exitpause::myevent_alarm_0() {
  room_goto(rm_menu);
  return 0;
}

// The dormant forms. A dormant talk marker also waits for a live one to be
// used up; a dormant exit stays dormant while a live exit exists.
variant OBJ_obj_help_no_enemies::myevent_step() {
  if (!scr_no_enemy_left(*this)) return 0;
  return wake_marker(*this, OBJ_obj_help::object,
                     [this](int live) { varaccess_help_sprite(live) = help_sprite.value(); });
}

variant OBJ_obj_talk_no_enemies::myevent_step() {
  if (!scr_no_enemy_left(*this) || instance_exists(OBJ_obj_talk::object)) return 0;
  return wake_marker(*this, OBJ_obj_talk::object, [this](int live) {
    varaccess_text(live) = text.value();
    varaccess_text_color(live) = text_color.value();
  });
}

variant OBJ_obj_next_area_no_enemies::myevent_step() {
  if (!scr_no_enemy_left(*this) || instance_exists(OBJ_obj_next_area::object)) return 0;
  return wake_marker(*this, OBJ_obj_next_area::object,
                     [this](int live) { varaccess_next_room(live) = next_room.value(); });
}

}  // namespace engine
