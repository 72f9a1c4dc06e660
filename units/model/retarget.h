// The retarget alarm of the skeleton, the ghost, the two slimes and the lich
// lord: alarm 0 comes back every 11 to 20 steps and points the unit at the
// nearest enemy of that moment, with no range limit and no memory.
#pragma once

#include <cmath>

#include "engine/random/random.h"
#include "units/model/registry.h"

namespace engine {

// Alarm 0 again in 10 more steps and a whole 0 to 9 (one draw of the
// random stream), then the target: whoever is nearest now, or -1.
template <class Self>
void retarget_nearest_enemy(Self& self) {
  self.alarm[0] = 10 + std::floor(random(10));
  self.target = scr_find_nearest_enemy(self, self.x.get(), self.y.get(), self.team);
}

}  // namespace engine
