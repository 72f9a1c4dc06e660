// Damage, death and the summon slot a dying unit gives back.
#pragma once

#include "engine/instance/instance_store.h"
#include "engine/value/var.h"
#include "runtime/objects.h"
#include "units/model/living.h"

namespace engine {

// The one rule of every blow: the unit's health_current drops by `amount`
// and, at 0 or below, the unit is destroyed (its destroy event runs at once,
// at most once). `unit` is a designator of the caller's scope: -1, the
// current instance inside a with-block over the unit, is destroyed as the
// current instance; any other (an id, -2 the other instance of a collision)
// through a with-block of its own, which visits every instance it names.
// `meanwhile` runs between the blow and the test: the ice field's frost,
// which its rule puts there.
template <class Amount, class Meanwhile>
void lower_health(int unit, const Amount& amount, Meanwhile&& meanwhile) {
  var& health = varaccess_health_current(unit);
  health -= amount;
  meanwhile();
  if (!(health <= variant(0))) return;
  if (unit == -1)
    instance_destroy();
  else
    with(unit, [] { instance_destroy(); });
}

template <class Amount>
void lower_health(int unit, const Amount& amount) {
  lower_health(unit, amount, [] {});
}

// scr_deal_damage(target, amount): lower_health on the target, an instance
// id or -2, the other instance of a collision. It reads no variable of the
// caller, so it is one plain function, called with the caller's current and
// other instance.
variant scr_deal_damage(const variant& target, const variant& amount);

// The destroy events of the summoned kinds: the slot goes back to the
// summoner when there is one and it still exists.
template <class Self>
void give_back_summon_slot(Self& self) {
  if (is_alive(self.master)) varaccess_monsters_current(self.master.to_int()) -= 1;
}

}  // namespace engine
