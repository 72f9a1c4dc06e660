// Damage, death and the summon slot a dying unit gives back.
#pragma once

#include "engine/instance/instance_store.h"
#include "engine/value/var.h"
#include "runtime/objects.h"
#include "units/model/living.h"

namespace engine {

// scr_deal_damage(target, amount): lowers the target's hit points and, at 0
// or below, destroys every instance the target designates (its destroy event
// runs at once, at most once). `target` is an instance id or -2, the other
// instance of a collision; it reads no variable of the caller, so it is one
// plain function, called with the caller's current and other instance.
variant scr_deal_damage(const variant& target, const variant& amount);

// The destroy events of the summoned kinds: the slot goes back to the
// summoner when there is one and it still exists.
template <class Self>
void give_back_summon_slot(Self& self) {
  if (is_alive(self.master)) varaccess_monsters_current(self.master.to_int()) -= 1;
}

}  // namespace engine
