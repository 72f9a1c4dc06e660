// Making the caller a unit, and the behaviour state of the characters.
#pragma once

#include "engine/ds/ds_list.h"
#include "engine/value/var.h"
#include "runtime/sprite_ids.h"
#include "units/model/registry.h"

namespace engine {

// scr_initialize_unit(health, speed): hit points, the unit mark, the
// registry entry, speed unslowed, no summoner, not hidden. The team is not
// touched: it arrives after the create event (the player sets its own first).
template <class Self>
variant scr_initialize_unit(Self& self, const variant& health, const variant& speed) {
  self.health_current = health;
  self.health_maximum = health;
  self.is_unit = variant(1);
  ds_list_add(unit_registry(), self.id);
  self.sp = speed;
  self.sp_origin = self.sp.value();
  self.sp_cold_mod = variant(1);
  self.master = variant(-1);
  self.invisible = variant(0);
  return 0;
}

// scr_initialize_state(): the four state constants (instance variables, not
// globals) and the stand state.
template <class Self>
variant scr_initialize_state(Self& self) {
  self.state_stand = variant(0);
  self.state_walk = variant(1);
  self.state_spellcast = variant(2);
  self.state_slash = variant(3);
  self.state = self.state_stand.value();
  return 0;
}

// scr_change_state(new_state, image_speed): switches to new_state when it is
// one of the four states and not the current one, restarting the animation
// clock on that row's up-facing hood sprite. Otherwise nothing changes, and
// image_index keeps running.
template <class Self>
variant scr_change_state(Self& self, const variant& new_state, const variant& image_speed) {
  const struct {
    const var& constant;
    sprite_id clock;
  } states[] = {
      {self.state_walk, sprite_id::spr_hood_walk_up},
      {self.state_stand, sprite_id::spr_hood_stand_up},
      {self.state_spellcast, sprite_id::spr_hood_spellcast_up},
      {self.state_slash, sprite_id::spr_hood_slash_up},
  };
  for (const auto& s : states) {
    if (new_state != s.constant.value() || self.state.value() == s.constant.value()) continue;
    self.state = s.constant.value();
    self.sprite_index = static_cast<int>(s.clock);
    self.image_speed = image_speed.real();
    self.image_index = 0;
    break;
  }
  return 0;
}

}  // namespace engine
