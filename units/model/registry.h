// The unit registry and the two scripts that walk it. The registry is the
// list named by the global unit_list; nothing assigns that, so it is list 0,
// made empty by its first use in a room and ended by obj_settings_room's
// room end. Entries are never removed: every walk skips ids that are gone.
#pragma once

#include "engine/ds/ds_list.h"
#include "engine/instance/instance_store.h"
#include "engine/math/numbers.h"
#include "engine/value/var.h"
#include "runtime/objects.h"

namespace engine {

inline int unit_registry() { return ENGINE_global_instance().unit_list.to_int(); }

// scr_find_nearest_enemy(x, y, team): the nearest registered unit alive whose
// team differs from `team` (a team of another kind, or none yet, always
// differs), or -1. The first enemy met is taken whatever its distance and
// only a strictly nearer one replaces it. The walk runs on the caller's i,
// inst and dist, which keep their last values: i the registry size, inst its
// last entry, dist the distance of the last enemy examined.
template <class Self>
variant scr_find_nearest_enemy(Self& self, const variant& x, const variant& y,
                               const variant& team) {
  const int registry = unit_registry();
  double best_distance = 1000000;
  double best = -1;
  self.i = variant(0);
  while (self.i < variant(ds_list_size(registry))) {
    self.inst = ds_list_find_value(registry, self.i.to_int());
    const int unit = self.inst.to_int();
    if (instance_exists(unit) && varaccess_team(unit) != team) {
      const object_locals& found = glaccess(unit);
      const double distance = point_distance(x.real(), y.real(), found.x, found.y);
      self.dist = variant(distance);
      if (best == -1 || distance < best_distance) {
        best_distance = distance;
        best = self.inst.real();
      }
    }
    self.i += 1;
  }
  return best;
}

// scr_get_unit_count_notteam(team): how many registered units alive have a
// team other than `team`, counted in the caller's count, i and inst.
template <class Self>
variant scr_get_unit_count_notteam(Self& self, const variant& team) {
  const int registry = unit_registry();
  self.count = variant(0);
  self.i = variant(0);
  while (self.i < variant(ds_list_size(registry))) {
    self.inst = ds_list_find_value(registry, self.i.to_int());
    const int unit = self.inst.to_int();
    if (instance_exists(unit) && varaccess_team(unit) != team) self.count += 1;
    self.i += 1;
  }
  return self.count.value();
}

}  // namespace engine
