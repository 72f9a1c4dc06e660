// obj_skeleton: the melee undead. Every 11 to 20 steps it picks the nearest
// unit of another side, walks to it around everything that blocks, and
// within 50 pixels starts a slash that hits for 30 twelve steps later if the
// target is still in reach; one slash every 41 steps at most.
#include "appearance/character/character_drawing.h"
#include "appearance/character/character_sprites.h"
#include "appearance/overlays/status_bars.h"
#include "appearance/overlays/team_mark.h"
#include "appearance/tables/character_scripts.h"
#include "engine/math/numbers.h"
#include "engine/motion/motion.h"
#include "engine/random/random.h"
#include "runtime/objects.h"
#include "runtime/objects/obj_obstacle_low.h"
#include "runtime/objects/obj_skeleton.h"
#include "units/model/unit_scripts.h"

namespace engine {

namespace {

double distance_to(const object_locals& self, const variant& target) {
  const object_locals& other = glaccess(target.to_int());
  return point_distance(self.x, self.y, other.x, other.y);
}

}  // namespace

// Team and master come from the creator after this returns.
variant OBJ_obj_skeleton::myevent_create() {
  scr_initialize_unit(*this, 300, 3);
  alarm[0] = 10 + random(10);
  target = variant(-1);
  scr_initialize_state(*this);
  scr_initialize_character_sprites(*this, "bodyskeleton");
  slash_ready = variant(1);
  slash_cooldown = variant(40);
  slash_delay = variant(12);
  slash_range = variant(50);
  slash_duration = variant(26);
  slash_damage = variant(30);
  slash_ani = variant(0);
  return 0;
}

// No range limit and no memory: whoever is nearest now.
variant OBJ_obj_skeleton::myevent_alarm_0() {
  retarget_nearest_enemy(*this);
  return 0;
}

// The blow lands on whatever target holds now: a retarget in this same alarm
// phase (alarm 0 runs first) redirects it.
variant OBJ_obj_skeleton::myevent_alarm_4() {
  if (is_alive(target) && variant(distance_to(*this, target)) <= slash_range)
    scr_deal_damage(target, slash_damage);
  return 0;
}

variant OBJ_obj_skeleton::myevent_alarm_5() {
  slash_ani = variant(0);
  image_index = 0;
  return 0;
}

variant OBJ_obj_skeleton::myevent_alarm_6() {
  slash_ready = variant(1);
  return 0;
}

// It keeps walking during a slash; the slash only changes the animation.
variant OBJ_obj_skeleton::myevent_step() {
  scr_step_speed(*this);
  if (is_alive(target)) {
    walking = variant(1);
    const object_locals& enemy = glaccess(target.to_int());
    mp_potential_step_object(*this, enemy.x, enemy.y, sp.real(), OBJ_obj_obstacle_low::object,
                             false);
    if (variant(distance_to(*this, target)) <= slash_range && slash_ready) {
      slash_ani = variant(1);
      slash_ready = variant(0);
      alarm[4] = slash_delay.real();
      alarm[5] = slash_duration.real();
      alarm[6] = slash_cooldown.real();
    }
  } else {
    walking = variant(0);  // target keeps the dead id until the next retarget
  }
  if (slash_ani)
    new_state = state_slash.value();
  else if (walking)
    new_state = state_walk.value();
  else
    new_state = state_stand.value();
  scr_change_state(*this, new_state, ENGINE_global_instance().general_image_speed);
  set_depth(-y);
  return 0;
}

// At its exact position, not at whole pixels; off the view nothing at all,
// and the facing waits until it is drawn again.
variant OBJ_obj_skeleton::myevent_draw_body() {
  if (!scr_drawing_is_inside_view(*this, 128)) return 0;
  scr_set_drawing_state(*this);
  facing = scr_get_direction_name(direction());
  scr_draw_team(*this, 1);
  scr_draw_character(*this, x.get(), y - 25, ani_state, facing, image_index.get());
  scr_draw_health(*this, 32, 20, 1);
  return 0;
}

variant OBJ_obj_skeleton::myevent_destroy() {
  give_back_summon_slot(*this);
  return 0;
}

}  // namespace engine
