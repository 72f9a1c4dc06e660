// obj_ghost: the ranged undead. It drifts through walls, turns away from the
// nearest enemy within 200 pixels, and every so often fades in, fires three
// bolts at the nearest enemy, fades out and hides until its next attack.
// Hidden, it is neither drawn nor on the minimap, yet still a unit.
//
// Attack cycle, P being the alarm phase in which alarm 2 starts it: the
// volley at P+15, hidden at P+30, ready again at P+50.
#include <cmath>

#include "appearance/overlays/status_bars.h"
#include "appearance/overlays/team_mark.h"
#include "appearance/tables/character_scripts.h"
#include "engine/draw/draw.h"
#include "engine/math/numbers.h"
#include "engine/random/random.h"
#include "engine/room/room.h"
#include "runtime/objects.h"
#include "runtime/objects/obj_ghost.h"
#include "runtime/objects/obj_simple_bolt.h"
#include "units/facing_sprite.h"
#include "units/model/unit_scripts.h"

namespace engine {

namespace {

constexpr FacingSprites ghost_sprites{sprite_id::spr_ghost_up, sprite_id::spr_ghost_left,
                                      sprite_id::spr_ghost_down, sprite_id::spr_ghost_right};

}  // namespace

// attack_target stays unassigned until alarm 2 first runs (phase 11 to 20),
// always before alarm 1 first reads it (phase 31).
variant OBJ_obj_ghost::myevent_create() {
  scr_initialize_unit(*this, 1800, 4.5);
  set_speed(sp.real());
  alarm[1] = 30;
  image_speed = ENGINE_global_instance().general_image_speed.real() / 4;
  alarm[0] = random(10) + 10;
  target = variant(-1);
  scr_initialize_state(*this);
  invisible = variant(0);
  flee_delay = variant(15);
  flee_count = variant(0);
  flee_range = variant(200);
  wander_range = variant(300);
  attack_cooldown = variant(50);
  fade_duration = variant(15);
  attack_ready = variant(1);
  count = variant(0);
  alarm[2] = random(10) + 10;
  state_appear = variant(0);
  state_vanish = variant(1);
  state_hidden = variant(2);
  state = state_hidden.value();
  return 0;
}

// Flee turns come at most every 15 steps; the motion phase does the moving.
variant OBJ_obj_ghost::myevent_step() {
  scr_step_speed(*this);
  set_speed(sp.real());
  set_depth(-y);
  if (flee_count < variant(1) && is_alive(target)) {
    const object_locals& enemy = glaccess(target.to_int());
    if (variant(point_distance(x, y, enemy.x, enemy.y)) < flee_range) {
      const double away = point_direction(x, y, enemy.x, enemy.y) + 180 + 10;
      set_direction(fmod_signed(away - random(20), 360));
      flee_count = flee_delay.value();
    }
  }
  if (flee_count > variant(0)) flee_count -= 1;
  if (count > variant(0)) count -= 1;
  return 0;
}

variant OBJ_obj_ghost::myevent_alarm_0() {
  retarget_nearest_enemy(*this);
  return 0;
}

// A new wander point, within 300 pixels of the attack target if one of 20
// tries lands there (the last try otherwise); the ghost heads that way and
// does not stop on it.
variant OBJ_obj_ghost::myevent_alarm_1() {
  alarm[1] = random(10) + 30;
  i = variant(0);
  do {
    target_x = variant(random(room_width()));
    target_y = variant(random(room_height()));
    i += 1;
  } while (
      i < variant(20) && is_alive(attack_target) &&
      variant(point_distance(target_x.real(), target_y.real(), glaccess(attack_target.to_int()).x,
                             glaccess(attack_target.to_int()).y)) > wander_range);
  set_direction(point_direction(x, y, target_x.real(), target_y.real()));
  return 0;
}

// Alarms 3 and 4 set here are counted down in this same phase.
variant OBJ_obj_ghost::myevent_alarm_2() {
  attack_target = scr_find_nearest_enemy(*this, x.get(), y.get(), team);
  if (attack_ready && attack_target != variant(-1)) {
    invisible = variant(0);
    state = state_appear.value();
    count = fade_duration.value();
    alarm[4] = fade_duration.real();
    attack_ready = variant(0);
    alarm[3] = attack_cooldown.real();
  }
  alarm[2] = random(10) + 10;
  return 0;
}

variant OBJ_obj_ghost::myevent_alarm_3() {
  attack_ready = variant(1);
  return 0;
}

// The volley: d, d + 30, d - 30, the sums unreduced. A target lost during the
// fade-in leaves the volley on the ghost's own heading.
variant OBJ_obj_ghost::myevent_alarm_4() {
  state = state_vanish.value();
  count = fade_duration.value();
  alarm[5] = fade_duration.real();
  double aim = direction();
  if (is_alive(attack_target)) {
    const object_locals& enemy = glaccess(attack_target.to_int());
    aim = point_direction(x, y, enemy.x, enemy.y);
  }
  for (const double turn : {0.0, 30.0, -30.0}) {
    a = variant(instance_create(to_int(x), to_int(y), OBJ_obj_simple_bolt::object));
    varaccess_team(a.to_int()) = team.value();
    glaccess(a.to_int()).set_direction(aim + turn);
  }
  return 0;
}

variant OBJ_obj_ghost::myevent_alarm_5() {
  state = state_hidden.value();
  invisible = variant(1);
  return 0;
}

// Mark, body and bar fade together; hidden, nothing is drawn whatever
// invisible holds.
variant OBJ_obj_ghost::myevent_draw_body() {
  facing = scr_get_direction_name(direction());
  if (invisible) return 0;
  choose_facing_sprite(*this, ghost_sprites);
  if (state == state_appear.value())
    fade_alpha = variant(1) - count / fade_duration;
  else if (state == state_vanish.value())
    fade_alpha = count / fade_duration;
  else
    return 0;
  scr_draw_team(*this, fade_alpha);
  draw_sprite_ext(sprite_index, std::trunc(image_index.get()), x, y, 1, 1, 0, 0xFFFFFF,
                  fade_alpha.real());
  scr_draw_health(*this, 32, 20, fade_alpha);
  return 0;
}

variant OBJ_obj_ghost::myevent_destroy() {
  give_back_summon_slot(*this);
  return 0;
}

}  // namespace engine
