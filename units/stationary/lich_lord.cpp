// obj_lichlord, the boss of chapter 2's last area: a skeleton in a green
// hooded robe that never moves, turns to its nearest enemy, and about every
// two minutes, while it commands fewer than three units, takes the casting
// pose and sends out a grey circle that calls up a ghost of its side. When
// it dies, every other unit of its side dies with it.
#include "appearance/character/character_drawing.h"
#include "appearance/character/character_sprites.h"
#include "appearance/overlays/status_bars.h"
#include "appearance/overlays/team_mark.h"
#include "appearance/overlays/unit_count.h"
#include "appearance/tables/character_scripts.h"
#include "engine/ds/ds_list.h"
#include "engine/instance/instance_store.h"
#include "engine/math/numbers.h"
#include "engine/random/random.h"
#include "runtime/objects.h"
#include "runtime/objects/obj_ghost.h"
#include "runtime/objects/obj_lichlord.h"
#include "runtime/objects/obj_summoning_spell.h"
#include "units/model/unit_scripts.h"

namespace engine {

namespace {

constexpr int ghost_circle_colour = 8421504;  // grey, 128 on each channel

}  // namespace

// Its sprite is none until the first change of state, so its frame clock
// stands at 0 until the first summoning.
variant OBJ_obj_lichlord::myevent_create() {
  scr_initialize_unit(*this, 6000, 0);
  alarm[0] = random(10) + 10;
  target = variant(-1);
  scr_initialize_state(*this);
  // No eyes layer: the glowing eyes ride on the hands layer, drawn last,
  // and exist only in the casting pose.
  scr_initialize_character_sprites(*this, "bodyskeleton", "shoes", "robe", "robepants", "hood",
                                   "beltrope", "", "redgloweyes");
  scr_initialize_character_sprites_color(*this, 16777215, 32768, 32768, 32768, 32768,
                                         make_color_rgb(255, 32, 32), 16777215, 16777215);
  casting_duration = variant(25);
  casting_delay = variant(12);
  casting_ani = variant(0);
  casting_cooldown = variant(3600);
  casting_ready = variant(1);
  monsters_maximum = variant(3);
  monsters_current = variant(0);
  alarm[1] = random(10) + 10;
  return 0;
}

// Speed stays 0: direction only turns it to face its target.
variant OBJ_obj_lichlord::myevent_step() {
  scr_step_speed(*this);
  if (is_alive(target)) {
    const object_locals& aim = glaccess(target.to_int());
    set_direction(point_direction(x, y, aim.x, aim.y));
  }
  new_state = casting_ani ? state_spellcast.value() : state_stand.value();
  scr_change_state(*this, new_state, ENGINE_global_instance().general_image_speed);
  set_depth(-y);
  return 0;
}

// Retarget every 11 to 20 steps.
variant OBJ_obj_lichlord::myevent_alarm_0() {
  retarget_nearest_enemy(*this);
  return 0;
}

// The summon check, every 31 to 40 steps. The slot is taken only when the
// circle appears, 12 steps into the pose.
variant OBJ_obj_lichlord::myevent_alarm_1() {
  alarm[1] = random(10) + 30;
  if (monsters_current < monsters_maximum && !casting_ani.value().truth() && casting_ready) {
    alarm[2] = casting_delay.real();
    alarm[3] = casting_duration.real();
    casting_ani = variant(1);
    casting_ready = variant(0);
    alarm[4] = casting_cooldown.real();
  }
  return 0;
}

// The grey circle that calls up a ghost of its side.
variant OBJ_obj_lichlord::myevent_alarm_2() {
  a = variant(instance_create(to_int(x), to_int(y), OBJ_obj_summoning_spell::object));
  const int circle = a.to_int();
  varaccess_monster(circle) = variant(OBJ_obj_ghost::object);
  varaccess_team(circle) = team.value();
  varaccess_master(circle) = variant(id);
  varaccess_summoning_color(circle) = variant(ghost_circle_colour);
  monsters_current += 1;
  return 0;
}

// The end of the pose.
variant OBJ_obj_lichlord::myevent_alarm_3() {
  casting_ani = variant(0);
  image_index = 0;
  return 0;
}

variant OBJ_obj_lichlord::myevent_alarm_4() {
  casting_ready = variant(1);
  return 0;
}

// Nothing at all is drawn while the 128-pixel square around it is off view 0.
variant OBJ_obj_lichlord::myevent_draw_body() {
  if (!scr_drawing_is_inside_view(*this, 128)) return 0;
  scr_set_drawing_state(*this);
  facing = scr_get_direction_name(direction());
  scr_draw_team(*this, 1);
  scr_draw_character_color(*this, x.get(), y - 25, ani_state, facing, image_index.get());
  scr_draw_health(*this, 32, 20, 1);
  scr_draw_unit_control_count(*this, 18, 14, monsters_current.value(), monsters_maximum.value());
  return 0;
}

// Its own slot first, then every other unit of its side still registered,
// each destroy event running in full before the walk goes on (ghosts give
// their slots back to it meanwhile). Circles on their way are not units:
// they still call up their ghosts afterwards.
variant OBJ_obj_lichlord::myevent_destroy() {
  give_back_summon_slot(*this);
  const int registry = unit_registry();
  i = variant(0);
  while (i < variant(ds_list_size(registry))) {
    inst = ds_list_find_value(registry, i.to_int());
    const int unit = inst.to_int();
    if (instance_exists(unit) && varaccess_team(unit) == team.value() && unit != id)
      with(unit, [] { instance_destroy(); });
    i += 1;
  }
  return 0;
}

}  // namespace engine
