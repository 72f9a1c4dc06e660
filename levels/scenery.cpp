// Rocks and bushes sort with the characters by their feet: a character lower
// on the screen is drawn over them, one higher up behind them. They have no
// draw event: the default draw shows each as its picture, untinted and
// unscaled, so their variety lives in the pictures and the ground around
// them.
#include "runtime/objects/obj_bush_1.h"
#include "runtime/objects/obj_rocks_1.h"
#include "runtime/objects/obj_rocks_2.h"
#include "runtime/objects/obj_rocks_3.h"

namespace engine {
namespace {

variant stand_by_feet(object_locals& scenery) {
  scenery.set_depth(-scenery.y);
  return 0;
}

}  // namespace

variant OBJ_obj_rocks_1::myevent_create() { return stand_by_feet(*this); }
variant OBJ_obj_rocks_2::myevent_create() { return stand_by_feet(*this); }
variant OBJ_obj_rocks_3::myevent_create() { return stand_by_feet(*this); }
variant OBJ_obj_bush_1::myevent_create() { return stand_by_feet(*this); }

}  // namespace engine
