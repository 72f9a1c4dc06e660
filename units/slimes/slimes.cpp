// The two slimes share a body and a way of moving: they walk toward a point
// of their own around everything that blocks. obj_slime_green hovers near
// its nearest enemy and shoots at it within 400 pixels, healing slowly;
// obj_slime_red runs at its nearest enemy within 500 pixels and blows itself
// up within 50. Every red slime that goes, however it goes, leaves an
// explosion behind.
#include <cmath>

#include "appearance/character/character_drawing.h"
#include "appearance/overlays/status_bars.h"
#include "appearance/overlays/team_mark.h"
#include "appearance/tables/character_scripts.h"
#include "engine/draw/draw.h"
#include "engine/math/numbers.h"
#include "engine/motion/motion.h"
#include "engine/random/random.h"
#include "engine/room/room.h"
#include "runtime/objects.h"
#include "runtime/objects/obj_explosion.h"
#include "runtime/objects/obj_obstacle_low.h"
#include "runtime/objects/obj_shot_slime.h"
#include "runtime/objects/obj_slime_green.h"
#include "runtime/objects/obj_slime_red.h"
#include "units/facing_sprite.h"
#include "units/model/unit_scripts.h"

namespace engine {

namespace {

constexpr FacingSprites slime_sprites{sprite_id::spr_slime_up, sprite_id::spr_slime_left,
                                      sprite_id::spr_slime_down, sprite_id::spr_slime_right};
constexpr Colour green_tint = 0xFFFFFF;  // the picture as drawn
constexpr Colour red_tint = 0x0000FF;    // pure red

double distance_to(const object_locals& self, const variant& target) {
  const object_locals& other = glaccess(target.to_int());
  return point_distance(self.x, self.y, other.x, other.y);
}

// What both create events do after the unit set-up. Until its first
// retarget a slime stays where it is.
template <class Slime>
void slime_create(Slime& self) {
  self.alarm[0] = 10 + random(10);
  self.target = variant(-1);
  self.image_speed = ENGINE_global_instance().general_image_speed.real() / 4;
  self.target_x = variant(self.x.get());
  self.target_y = variant(self.y.get());
  self.size = variant(128);
}

template <class Slime>
void walk_to_point(Slime& self) {
  mp_potential_step_object(self, self.target_x.real(), self.target_y.real(), self.sp.real(),
                           OBJ_obj_obstacle_low::object, false);
  self.set_depth(-self.y);
}

// Off the view nothing is drawn and the facing waits. The frame survives the
// change of sprite.
template <class Slime>
variant slime_draw(Slime& self, Colour tint) {
  if (!scr_drawing_is_inside_view(self, self.size)) return 0;
  self.facing = scr_get_direction_name(self.direction());
  self.image_saved = variant(self.image_index.get());
  choose_facing_sprite(self, slime_sprites);
  self.image_index = self.image_saved.real();
  scr_draw_team(self, 1);
  draw_sprite_ext(self.sprite_index, std::trunc(self.image_index.get()), self.x, self.y, 1, 1, 0,
                  tint, 1);
  scr_draw_health(self, 32, 20, 1);
  return 0;
}

}  // namespace

variant OBJ_obj_slime_green::myevent_create() {
  scr_initialize_unit(*this, 150, 2.5);
  scr_initialize_regen(*this, 0.1);
  slime_create(*this);
  shooting_ready = variant(1);
  shooting_cooldown = variant(40);
  shooting_range = variant(400);
  return 0;
}

// A hover point anywhere in the square of twice the shooting range around
// the enemy (the room does not bound it); without one, anywhere in the room.
variant OBJ_obj_slime_green::myevent_alarm_0() {
  retarget_nearest_enemy(*this);
  if (target != variant(-1)) {
    const object_locals& enemy = glaccess(target.to_int());
    const double span = (shooting_range * variant(2)).real();
    target_x = variant(enemy.x + random(span) - shooting_range.real());
    target_y = variant(enemy.y + random(span) - shooting_range.real());
  } else {
    target_x = variant(random(room_width()));
    target_y = variant(random(room_height()));
  }
  return 0;
}

variant OBJ_obj_slime_green::myevent_alarm_1() {
  shooting_ready = variant(1);
  return 0;
}

// It shoots while it walks, at the enemy of its last retarget where that
// enemy stands now, and faces the way it walks.
variant OBJ_obj_slime_green::myevent_step() {
  scr_step_regen(*this);
  scr_step_speed(*this);
  if (target != variant(-1) && shooting_ready && instance_exists(target.to_int()) &&
      variant(distance_to(*this, target)) <= shooting_range) {
    const object_locals& enemy = glaccess(target.to_int());
    a = variant(instance_create(to_int(x), to_int(y), OBJ_obj_shot_slime::object));
    varaccess_team(a.to_int()) = team.value();
    glaccess(a.to_int()).set_direction(point_direction(x, y, enemy.x, enemy.y));
    shooting_ready = variant(0);
    alarm[1] = shooting_cooldown.real();
  }
  walk_to_point(*this);
  return 0;
}

variant OBJ_obj_slime_green::myevent_draw_body() { return slime_draw(*this, green_tint); }

variant OBJ_obj_slime_green::myevent_destroy() {
  give_back_summon_slot(*this);
  return 0;
}

variant OBJ_obj_slime_red::myevent_create() {
  scr_initialize_unit(*this, 100, 4.5);
  slime_create(*this);
  chase_range = variant(500);
  blast_range = variant(50);
  return 0;
}

// A near enemy is run at where it stands now; a far one (or none) leaves
// the old point, or one time in ten a new one anywhere in the room. target
// holds the far enemy all the same.
variant OBJ_obj_slime_red::myevent_alarm_0() {
  retarget_nearest_enemy(*this);
  if (target != variant(-1) && variant(distance_to(*this, target)) <= chase_range) {
    const object_locals& enemy = glaccess(target.to_int());
    target_x = variant(enemy.x.get());
    target_y = variant(enemy.y.get());
    return 0;
  }
  if (random(10) < 1) {
    target_x = variant(random(room_width()));
    target_y = variant(random(room_height()));
  }
  return 0;
}

// The blast test reads the target of the last retarget where it stands now,
// even when the slime was only wandering.
variant OBJ_obj_slime_red::myevent_step() {
  scr_step_speed(*this);
  walk_to_point(*this);
  if (is_alive(target) && variant(distance_to(*this, target)) <= blast_range) instance_destroy();
  return 0;
}

variant OBJ_obj_slime_red::myevent_draw_body() { return slime_draw(*this, red_tint); }

// Also when the room is left: that explosion is swept with the room.
variant OBJ_obj_slime_red::myevent_destroy() {
  give_back_summon_slot(*this);
  instance_create(to_int(x), to_int(y), OBJ_obj_explosion::object);
  return 0;
}

}  // namespace engine
