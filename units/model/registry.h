// The unit registry and the two scripts that walk it. The registry is the
// list named by the global unit_list; nothing assigns that, so it is list 0,
// made empty by its first use in a room and ended by obj_settings_room's
// room end. Entries are never removed: every walk skips ids that are gone.
#pragma once

#include <vector>

#include "engine/ds/ds_list.h"
#include "engine/instance/instance_store.h"
#include "engine/math/numbers.h"
#include "engine/value/var.h"
#include "runtime/objects.h"
#include "units/model/nearest_enemy.h"

namespace engine {

inline int unit_registry() { return ENGINE_global_instance().unit_list.to_int(); }

// The live instance a registry entry's unit names, or nullptr: the one
// instance_exists, glaccess and variable access agree on. An id is found
// straight away; any other designator as instance_exists takes it.
inline object_basic* registered_unit(int unit) {
  if (unit >= 100000) return fetch_instance_by_int(unit);
  return instance_exists(unit) ? fetch_instance_by_int(unit) : nullptr;
}

// The scripts' loop over the registry, read straight from the list: for
// every entry in order, visit(entry, unit, instance) with its value, its
// whole number and the live instance it names (nullptr when gone). visit
// must not add to the registry. Returns how many entries there were: the
// loop's i ends there, and its inst at the last entry.
template <class Visit>
int walk_registry(Visit&& visit) {
  const std::vector<variant>& entries = ds_list_entries(unit_registry());
  for (const variant& entry : entries) {
    const int unit = entry.to_int();
    visit(entry, unit, registered_unit(unit));
  }
  return static_cast<int>(entries.size());
}

// The loop variables a walk leaves: i the registry size, inst its last
// entry (unchanged when the registry is empty).
template <class Self>
void leave_walk_counters(Self& self, int walked) {
  self.i = variant(walked);
  if (walked > 0) self.inst = ds_list_entries(unit_registry()).back();
}

// scr_find_nearest_enemy(x, y, team): the nearest registered unit alive whose
// team differs from `team` (a team of another kind, or none yet, always
// differs), or -1. The first enemy met is taken whatever its distance and
// only a strictly nearer one replaces it. The walk runs on the caller's i,
// inst and dist, which keep their last values: i the registry size, inst its
// last entry, dist the distance of the last enemy examined. A large registry
// is searched through the grid for the same answer (the plain step always
// walks).
template <class Self>
variant scr_find_nearest_enemy(Self& self, const variant& x, const variant& y,
                               const variant& team) {
  NearestEnemy found;
  if (instances().plain_step || !nearest_enemy_by_grid(x.real(), y.real(), team, found))
    found = nearest_enemy_by_walk(x.real(), y.real(), team);
  leave_walk_counters(self, ds_list_size(unit_registry()));
  if (found.examined) self.dist = variant(found.last_distance);
  return found.best;
}

// scr_get_unit_count_notteam(team): how many registered units alive have a
// team other than `team`, counted in the caller's count, i and inst.
template <class Self>
variant scr_get_unit_count_notteam(Self& self, const variant& team) {
  int count = 0;
  const int walked = walk_registry([&](const variant&, int, object_basic* unit) {
    if (unit && varaccess_team(*unit) != team) ++count;
  });
  self.count = variant(count);
  leave_walk_counters(self, walked);
  return self.count.value();
}

}  // namespace engine
