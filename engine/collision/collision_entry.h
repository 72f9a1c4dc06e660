// What the collision layer keeps in each instance (object_collisions holds
// one of each): the box offsets cached from its mask or sprite, and its place
// in the collision grid. Only engine/collision reads or writes them.
#pragma once

#include "engine/collision/boxes.h"

namespace engine {

// The box offsets from the instance's position, kept until the mask or the
// sprite changes (boxes.cpp).
struct BoxCache {
  bool valid = false;
  bool has_box = false;
  Box offsets;
};

// The cells the instance is filed in (spatial_index.h).
struct GridEntry {
  bool dirty = false;  // waits to be filed again
  bool filed = false;  // in the cells x0..x1, y0..y1
  int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
};

}  // namespace engine
