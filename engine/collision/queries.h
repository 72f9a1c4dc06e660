// Box queries against the instances a designator names: an object index
// (with its descendants), an instance id, or -3 (every instance). The asking
// instance never meets itself.
#pragma once

#include <vector>

#include "engine/collision/boxes.h"

namespace engine {

class object_basic;
class object_collisions;

// Whether self's box, moved to (x, y), meets an instance the designator names.
bool place_meeting(const object_collisions& self, double x, double y, int designator);
// The first such instance in list order, or nullptr.
object_collisions* place_meeting_inst(const object_collisions& self, double x, double y,
                                      int designator);
// Every such instance, in the order of the designator's list.
void place_meeting_inst_all(const object_collisions& self, double x, double y, int designator,
                            std::vector<object_collisions*>& found);
// The first instance the designator names whose box holds the point, or
// nullptr.
object_collisions* instance_position(double x, double y, int designator);

// Whether any instance the designator names (self excluded) meets the box.
bool box_meeting(const object_collisions& self, const Box& box, int designator);
// Every such instance, in no particular order.
void box_meeting_all(const object_collisions& self, const Box& box, int designator,
                     std::vector<object_collisions*>& found);
// The same with each one's box where it stands now.
struct Neighbour {
  const object_collisions* instance;
  Box box;
};
void neighbours_meeting(const object_collisions& self, const Box& box, int designator,
                        std::vector<Neighbour>& found);

// Whether an instance counts for a designator in these queries.
bool designator_names(int designator, const object_basic& instance);

}  // namespace engine
