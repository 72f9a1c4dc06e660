// obj_explosion: the invisible blast a red slime leaves, 200 off every unit
// it touches in each collision phase it lives through, whatever the side;
// obj_explosion_effect: its picture, gone after 16 alarm passes.
//
// The blast ends in its second step event, so the phase the slime died in
// sets the passes: in the alarm or step phase one (200), in the collision
// phase two (it joins the running phase at once), in a room change none.
#include "engine/instance/instance_store.h"
#include "runtime/objects.h"
#include "runtime/objects/obj_explosion.h"
#include "runtime/objects/obj_explosion_effect.h"
#include "spells/spell_objects.h"
#include "units/model/damage.h"

namespace engine {

variant OBJ_obj_explosion::myevent_create() {
  damage = variant(200);
  count = variant(1);
  instance_create(to_int(x), to_int(y), OBJ_obj_explosion_effect::object);
  return 0;
}

variant OBJ_obj_explosion::myevent_step() {
  if (count < variant(1))
    instance_destroy();
  else
    count -= 1;
  return 0;
}

// No team test: the blast hurts friend and foe, other red slimes included.
variant OBJ_obj_explosion::myevent_collision_10() {
  scr_deal_damage(-2, damage);
  return 0;
}

variant OBJ_obj_explosion_effect::myevent_create() {
  alarm[0] = 16;
  return 0;
}

variant OBJ_obj_explosion_effect::myevent_alarm_0() { return end_of_life(); }

}  // namespace engine
