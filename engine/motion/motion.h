// Built-in motion: the per-step friction, gravity and move of an instance,
// and the two stepping planners the game uses.
#pragma once

namespace engine {

class object_collisions;
class object_planar;

// One motion step: friction, then gravity, then x += hspeed, y += vspeed.
// The speed after friction and gravity is computed in single precision.
void propagate_locals(object_planar& instance);

// One step of at most `step` toward (x, y) that never ends in an overlap
// with an instance the designator names (the mover excluded); turns at most
// 30 degrees a step, trying 10-degree turns with a 3-step look-ahead, and
// may turn on the spot. An instance already on its goal stays put.
// `direction` ends in [0, 360). Returns whether the instance reached the goal.
bool mp_potential_step_object(object_collisions& instance, double x, double y, double step,
                              int designator, bool solid_only);

// Turns toward (x, y) and moves `step` pixels or onto the point, unless the
// new place meets an instance the designator names. Returns whether it is on
// the point.
bool mp_linear_step_object(object_collisions& instance, double x, double y, double step,
                           int designator, bool solid_only);

}  // namespace engine
