// obj_training_skeletons: the first area's invisible spawner. Whenever no
// skeleton of any side exists it makes one of team 1 at its own place, so
// the area always holds exactly one.
#include "engine/instance/instance_store.h"
#include "runtime/objects.h"
#include "runtime/objects/obj_skeleton.h"
#include "runtime/objects/obj_training_skeletons.h"

namespace engine {

// The new skeleton also gets its own step later in this phase, standing:
// its target is still -1.
variant OBJ_obj_training_skeletons::myevent_step() {
  if (instance_exists(OBJ_obj_skeleton::object)) return 0;
  a = variant(instance_create(to_int(x), to_int(y), OBJ_obj_skeleton::object));
  varaccess_team(a.to_int()) = variant(1);
  return 0;
}

}  // namespace engine
