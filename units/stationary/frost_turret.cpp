// obj_symbol_1, the frost turret: an unmoving enemy that looks for the
// nearest unit of another side every 31 steps, anywhere in the room, and
// launches a homing frost missile at it when ready; ready again 101 steps
// after a launch, so one missile every 124 steps under steady attack.
#include "appearance/overlays/status_bars.h"
#include "appearance/overlays/team_mark.h"
#include "engine/draw/draw.h"
#include "engine/instance/instance_store.h"
#include "engine/math/numbers.h"
#include "runtime/objects.h"
#include "runtime/objects/obj_seeking_frost_spell.h"
#include "runtime/objects/obj_symbol_1.h"
#include "runtime/sprite_ids.h"
#include "units/model/unit_scripts.h"

namespace engine {

variant OBJ_obj_symbol_1::myevent_create() {
  scr_initialize_unit(*this, 2400, 0);
  shooting_cooldown = variant(100);
  shooting_delay = variant(30);
  alarm[1] = shooting_delay.real();
  shooting_ready = variant(1);
  return 0;
}

variant OBJ_obj_symbol_1::myevent_step() {
  set_depth(-y);
  return 0;
}

// Set by alarm 1, which runs after it in the phase: 101 steps to go.
variant OBJ_obj_symbol_1::myevent_alarm_0() {
  shooting_ready = variant(1);
  return 0;
}

// The scan, and the launch along the line to the target: the pull starts
// the same way and the speed is the missile's own cap.
variant OBJ_obj_symbol_1::myevent_alarm_1() {
  target = scr_find_nearest_enemy(*this, x.get(), y.get(), team);
  if (shooting_ready && target != variant(-1)) {
    a = variant(instance_create(to_int(x), to_int(y), OBJ_obj_seeking_frost_spell::object));
    const int missile = a.to_int();
    const object_locals& aim = glaccess(target.to_int());
    object_locals& flying = glaccess(missile);
    varaccess_team(missile) = team.value();
    flying.set_direction(point_direction(x, y, aim.x, aim.y));
    flying.gravity_direction = point_direction(x, y, aim.x, aim.y);
    flying.set_speed(varaccess_max_speed(missile).real());
    shooting_ready = variant(0);
    alarm[0] = shooting_cooldown.real();
  }
  alarm[1] = shooting_delay.real();
  return 0;
}

// An unanimated picture 30 pixels above its feet, drawn wherever it stands.
variant OBJ_obj_symbol_1::myevent_draw_body() {
  scr_draw_team(*this, 1);
  draw_sprite(static_cast<int>(sprite_id::spr_symbol_1), 0, x, y - 30);
  scr_draw_health(*this, 32, 20, 1);
  return 0;
}

}  // namespace engine
