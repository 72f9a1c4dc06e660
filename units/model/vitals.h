// Speed under frost, mana and health regeneration: what the moving units,
// the player and the green slime run every step.
#pragma once

#include "engine/instance/instance_store.h"
#include "engine/math/numbers.h"
#include "engine/value/var.h"
#include "runtime/objects.h"

namespace engine {

// scr_step_speed(): counts a frost slowing down and sets sp. A count never
// assigned compares greater than 0, so it is "lowered" too, which moves only
// its number part: it stays unassigned, never compares below 1, and the
// speed factor is left alone, as with a count of 0.
template <class Self>
variant scr_step_speed(Self& self) {
  if (self.sp_cold_count > variant(0)) {
    self.sp_cold_count -= 1;
    if (self.sp_cold_count < variant(1)) self.sp_cold_mod = variant(1);
  }
  self.sp = self.sp_origin * self.sp_cold_mod;
  return 0;
}

// A frost hit on the designated unit: half speed for at least `steps` more
// steps. The larger count is taken by number: a count never assigned reads
// as its number part, so it cannot stay unassigned (it would compare above
// every number and keep the unit slow for good).
inline void slow_by_frost(int unit, double steps) {
  varaccess_sp_cold_mod(unit) = variant(0.5);
  var& count = varaccess_sp_cold_count(unit);
  count = variant(max(count, variant(steps)));
}

// scr_initialize_mana(mana, regeneration) and scr_step_mana().
template <class Self>
variant scr_initialize_mana(Self& self, const variant& mana, const variant& regeneration) {
  self.mana_current = mana;
  self.mana_maximum = mana;
  self.mana_regeneration = regeneration;
  return 0;
}

template <class Self>
variant scr_step_mana(Self& self) {
  self.mana_current += self.mana_regeneration;
  if (self.mana_current > self.mana_maximum) self.mana_current = self.mana_maximum.value();
  return 0;
}

// scr_initialize_regen(regeneration) and scr_step_regen(): health regained
// up to the maximum; a unit at 0 or below is destroyed, and the caller's
// event goes on after the call.
template <class Self>
variant scr_initialize_regen(Self& self, const variant& regeneration) {
  self.health_regeneration = regeneration;
  return 0;
}

template <class Self>
variant scr_step_regen(Self& self) {
  self.health_current += self.health_regeneration;
  if (self.health_current > self.health_maximum) self.health_current = self.health_maximum.value();
  if (self.health_current <= variant(0)) instance_destroy(&self);
  return 0;
}

}  // namespace engine
