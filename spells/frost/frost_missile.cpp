// obj_seeking_frost_spell, the frost turret's missile. Gravity pulls it
// toward the nearest enemy, re-chosen every 6 to 10 steps, and its speed is
// capped before the pull is added, so it bends its course gradually. It
// hurts every enemy unit it touches in a step, halves their speed for at
// least 50 steps, and is gone; after 180 steps it is gone anyway.
#include <cmath>

#include "engine/draw/draw.h"
#include "engine/instance/instance_store.h"
#include "engine/math/numbers.h"
#include "engine/random/random.h"
#include "runtime/objects.h"
#include "runtime/objects/obj_seeking_frost_spell.h"
#include "spells/spell_objects.h"
#include "units/model/unit_scripts.h"

namespace engine {

// Its speed is 0 until the shooter gives it max_speed along its aim; the
// first re-targeting comes in the second alarm phase, so until then the
// pull is the shooter's aim.
variant OBJ_obj_seeking_frost_spell::myevent_create() {
  lifetime = variant(180);
  alarm[0] = lifetime.real();
  gravity = 0.2;
  target = variant(-1);
  alarm[1] = 1;
  damage = variant(30);
  max_speed = variant(6);
  return 0;
}

// A target gone since the last search leaves the pull where it was.
variant OBJ_obj_seeking_frost_spell::myevent_step() {
  set_depth(-y);
  if (is_alive(target)) {
    const object_locals& aim = glaccess(target.to_int());
    gravity_direction = point_direction(x, y, aim.x, aim.y);
  }
  if (speed() > max_speed.real()) set_speed(max_speed.real());
  return 0;
}

variant OBJ_obj_seeking_frost_spell::myevent_alarm_0() { return end_of_life(); }

variant OBJ_obj_seeking_frost_spell::myevent_alarm_1() {
  target = scr_find_nearest_enemy(*this, x.get(), y.get(), team);
  alarm[1] = 5 + random(5);
  return 0;
}

// Once for every unit touched, `other` being that unit; allies are passed
// through. The slowing is written after the damage, also on a unit the
// damage has just destroyed; a unit without a frost count keeps only the
// halved factor (the count goes to the shared dummy).
variant OBJ_obj_seeking_frost_spell::myevent_collision_10() {
  if (varaccess_team(-2) == team.value()) return 0;
  scr_deal_damage(-2, damage);
  slow_by_frost(-2, 50);
  instance_destroy();
  return 0;
}

// Its frames run at one a step; drawn 20 pixels above the point that flies.
variant OBJ_obj_seeking_frost_spell::myevent_draw_body() {
  draw_sprite_ext(sprite_index, std::trunc(image_index), x, y - 20, 1, 1, direction(), 0xFFFFFF, 1);
  return 0;
}

}  // namespace engine
