// obj_fire1: the spark a fire orb drops where it burns a unit, a small flame
// above everything in the room that shakes and fades out in 6 to 10 steps.
#include <cmath>

#include "engine/draw/draw.h"
#include "engine/random/random.h"
#include "runtime/objects.h"
#include "runtime/objects/obj_fire1.h"
#include "runtime/sprite_ids.h"
#include "spells/spell_objects.h"

namespace engine {

// The alarm keeps the real lifetime until its first pass truncates it, so
// the first frame is drawn fully opaque.
variant OBJ_obj_fire1::myevent_create() {
  lifetime = variant(5 + random(5));
  alarm[0] = lifetime.real();
  set_depth(-10000);
  return 0;
}

variant OBJ_obj_fire1::myevent_alarm_0() { return end_of_life(); }

// A new shake in every frame, within a 5 by 5 square whose corner is 20
// pixels above the spark; the alpha is the life left.
variant OBJ_obj_fire1::myevent_draw_body() {
  offset_x = variant(random(5));
  offset_y = variant(random(5));
  draw_sprite_ext(static_cast<int>(sprite_id::spr_fire1), std::trunc(image_index),
                  x + offset_x.real(), y - 20 + offset_y.real(), 1, 1, 0, 0xFFFFFF,
                  alarm[0] / lifetime.real());
  return 0;
}

}  // namespace engine
