// The dormant markers' shared steps, over the calling marker: the registry
// walk that looks for an enemy, and waking (the live marker made in its
// place, its settings copied, the dormant one gone).
#pragma once

#include "engine/instance/instance_store.h"
#include "engine/value/var.h"
#include "runtime/objects.h"
#include "units/model/registry.h"

namespace engine {

// True when no registered unit alive has a team other than 0. The whole
// registry is walked on the caller's enemy_found, i and inst; a unit whose
// team was never set counts as an enemy.
template <class Self>
bool scr_no_enemy_left(Self& self) {
  bool found = false;
  const int walked = walk_registry([&](const variant&, int, object_basic* unit) {
    if (unit && varaccess_team(*unit) != variant(0)) found = true;
  });
  self.enemy_found = variant(found ? 1 : 0);
  leave_walk_counters(self, walked);
  return !self.enemy_found.value();
}

// The live marker at the dormant one's place (whole pixels), given its
// settings by copy_settings(id); then the dormant marker destroys itself.
// The live one takes part in the rest of this step.
template <class Self, class CopySettings>
variant wake_marker(Self& self, int live_object, CopySettings&& copy_settings) {
  self.a = variant(instance_create(to_int(self.x), to_int(self.y), live_object));
  copy_settings(self.a.to_int());
  instance_destroy(&self);
  return 0;
}

}  // namespace engine
