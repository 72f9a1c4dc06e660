// obj_magic_smoke, a puff of coloured light that rises a pixel a step,
// drifts sideways ever more as it ages and fades out over its life (100
// steps unless its creator says otherwise), and obj_mystic_symbol, scenery
// that blocks like a rock and lets a green puff rise from itself one step
// in 15.
#include "engine/draw/draw.h"
#include "engine/instance/instance_store.h"
#include "engine/math/numbers.h"
#include "engine/random/random.h"
#include "runtime/objects.h"
#include "runtime/objects/obj_magic_smoke.h"
#include "runtime/objects/obj_mystic_symbol.h"
#include "runtime/sprite_ids.h"

namespace engine {

// Creators may change its colour, its depth, and its duration together with
// time_start (the alpha is time_current / time_start).
variant OBJ_obj_magic_smoke::myevent_create() {
  time_current = variant(100);
  time_start = time_current.value();
  smoke_color = variant(16777215);
  gravity = 0.1;
  up_speed = variant(1);
  set_depth(-y);
  return 0;
}

// The rise is set afresh every step and the sideways speed never is: the
// pull in a random direction makes the latter a random walk.
variant OBJ_obj_magic_smoke::myevent_step() {
  time_current -= 1;
  if (time_current < variant(1)) instance_destroy();
  gravity_direction = random(360);
  set_vspeed(-up_speed.real());
  return 0;
}

// Added to what lies below, so overlapping puffs brighten each other.
variant OBJ_obj_magic_smoke::myevent_draw_body() {
  draw_set_blend_mode(1);
  draw_sprite_ext(static_cast<int>(sprite_id::spr_orb_tiny), 0, x, y, 1, 1, 0,
                  static_cast<Colour>(smoke_color.to_int()), (time_current / time_start).real());
  draw_set_blend_mode(0);
  return 0;
}

variant OBJ_obj_mystic_symbol::myevent_create() {
  set_depth(-y);
  return 0;
}

// A puff up to 5 pixels to either side and 15 to 25 above its feet, drawn
// just in front of it; the first draw places it vertically.
variant OBJ_obj_mystic_symbol::myevent_step() {
  if (!(random(15) < 1)) return 0;
  const double r1 = random(10);
  const double r2 = random(10);
  a = variant(
      instance_create(to_int(x + r2 - 5), to_int(y - 20 + r1 - 5), OBJ_obj_magic_smoke::object));
  varaccess_smoke_color(a.to_int()) = variant(32768);
  glaccess(a.to_int()).set_depth(-1 - y);
  return 0;
}

}  // namespace engine
