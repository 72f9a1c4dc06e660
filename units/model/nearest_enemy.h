// The two ways to the nearest enemy: the registry walk, entry by entry, and
// the same answer through the collision grid, ring by ring round the
// searcher, which is what a crowd needs (a skeleton searches every 11 to 20
// steps, and a walk over a thousand units is most of a step).
#pragma once

#include "engine/value/variant.h"

namespace engine {

// What a search over the registry leaves: the nearest enemy's entry (-1:
// none), and whether any enemy was examined, with the distance of the last
// one in registry order.
struct NearestEnemy {
  double best = -1;
  bool examined = false;
  double last_distance = 0;
};

// Every registry entry in order: the first enemy met is taken whatever its
// distance, and only a strictly nearer one replaces it.
NearestEnemy nearest_enemy_by_walk(double x, double y, const variant& team);

// When the grid leaves the search to the walk, which is cheaper in a small
// registry, or where the nearest enemy is far: past as many cells as the
// registry has entries.
struct GridSearchLimits {
  int from_size = 160;
  bool give_up_when_far = true;
};

// The same through the grid. False, with nothing found, where the grid
// cannot give the walk's answer exactly (a registry of anything but ids, a
// unit without a box, a searcher at no finite place) or the limits leave
// the search to the walk.
bool nearest_enemy_by_grid(double x, double y, const variant& team, NearestEnemy& found,
                           GridSearchLimits limits = {});

}  // namespace engine
