// Starting and releasing a cast: the two scripts the caster's button and
// alarm events run in its own scope (the caster is the player; its
// variables are the plain names here).
#pragma once

#include "engine/instance/instance_store.h"
#include "engine/math/numbers.h"
#include "engine/value/var.h"
#include "runtime/names/resource_ids.h"
#include "runtime/objects.h"
#include "runtime/objects/obj_energy_orb.h"
#include "runtime/objects/obj_energy_orb_fire.h"
#include "runtime/objects/obj_spells.h"
#include "runtime/objects/obj_spikes_ball.h"
#include "runtime/objects/obj_spikes_ice_ball.h"
#include "runtime/objects/obj_summoning_spell.h"

namespace engine {

// The spell bar a cast reads: the oldest obj_spells of the room, or nullptr.
inline const OBJ_obj_spells* first_spell_bar() {
  return instance_as<OBJ_obj_spells>(OBJ_obj_spells::object);
}

// scr_spell_initial_casting(is_left): starts a cast of the selected spell's
// left (is_left > 0) or right form when the caster is ready, a spell is
// chosen, the mana suffices (the last point may be spent) and the summon
// slots it needs are free. The mana is paid now; the slots only at the
// release. The prices are written before they are tested, so a refused cast
// leaves them behind; everything else stays as it was. A room without a
// spell bar casts nothing.
template <class Self>
variant scr_spell_initial_casting(Self& self, const variant& is_left) {
  if (!(self.spellcasting_ready > variant(0))) return 0;
  const OBJ_obj_spells* bar = first_spell_bar();
  if (bar == nullptr) return 0;
  const variant spell = bar->spell_selected_index.value();
  if (!(spell >= variant(0))) return 0;

  const ENGINE_global_structure& global = ENGINE_global_instance();
  const int s = spell.to_int();
  self.var_manaprice = variant(0);
  self.var_summonprice = variant(0);
  if (is_left > variant(0)) {
    self.var_manaprice = global.spell_left_manaprice.get(s);
    self.var_summonprice = global.spell_left_summonprice.get(s);
  } else {
    self.var_manaprice = global.spell_right_manaprice.get(s);
    self.var_summonprice = global.spell_right_summonprice.get(s);
  }
  if (!(self.var_manaprice <= self.mana_current)) return 0;
  if (!(self.var_summonprice + self.monsters_current <= self.monsters_maximum)) return 0;

  self.mana_current -= self.var_manaprice;
  self.spellcasting_ani = variant(1);
  self.spellcasting_ready = variant(0);
  self.casting_spell = spell;
  self.alarm[0] = self.spellcasting_cooldown.real();
  self.alarm[1] = self.spellcasting_delay.real();
  self.is_left = is_left;
  return 0;
}

namespace casting_detail {

// The monsters the slime spell's circle calls up. Their classes belong to
// the fighters, a layer above the spells, so the spell names them by index.
constexpr int green_slime = object_id("obj_slime_green");
constexpr int red_slime = object_id("obj_slime_red");

// A spell object at the point with its fractions dropped; its create event
// has run when this returns. The caster's a keeps the id.
template <class Self>
int create_spell_object(Self& self, double x, double y, int object) {
  const int made = instance_create(to_int(x), to_int(y), object);
  self.a = variant(made);
  return made;
}

// An aimed object: its speed first, then the caster's direction.
template <class Self>
void aim(const Self& self, int made, double speed) {
  object_locals& it = glaccess(made);
  it.set_speed(speed);
  it.set_direction(self.direction());
}

}  // namespace casting_detail

// scr_spell_casting(spell, is_left): the release. Creates the spell's
// objects at the caster's present position and direction: two energy orbs
// ten pixels to either side across the facing (left) or one fire orb
// (right); a spike ball or an ice spike ball owned by the caster; a
// summoning circle of the caster's team calling a green or a red slime,
// which takes one summon slot now. Another spell number creates nothing.
template <class Self>
variant scr_spell_casting(Self& self, const variant& spell, const variant& is_left) {
  using casting_detail::aim;
  using casting_detail::create_spell_object;
  const ENGINE_global_structure& global = ENGINE_global_instance();
  const bool left = is_left > variant(0);
  if (spell == global.spell_energy_orb.value()) {
    if (left) {
      for (const double side : {90.0, -90.0}) {
        const double d = self.direction() + side;
        aim(self,
            create_spell_object(self, self.x + 10 * dcos(d), self.y - 10 * dsin(d),
                                OBJ_obj_energy_orb::object),
            5);
      }
    } else {
      aim(self, create_spell_object(self, self.x, self.y, OBJ_obj_energy_orb_fire::object), 2);
    }
  } else if (spell == global.spell_spikes.value()) {
    const int ball = create_spell_object(
        self, self.x, self.y, left ? OBJ_obj_spikes_ball::object : OBJ_obj_spikes_ice_ball::object);
    aim(self, ball, 4);
    varaccess_owner(ball) = variant(self.id);
  } else if (spell == global.spell_slimes.value()) {
    const int circle = create_spell_object(self, self.x, self.y, OBJ_obj_summoning_spell::object);
    varaccess_monster(circle) =
        variant(left ? casting_detail::green_slime : casting_detail::red_slime);
    if (!left) varaccess_summoning_color(circle) = variant(255);
    varaccess_team(circle) = self.team.value();
    varaccess_master(circle) = variant(self.id);
    self.monsters_current += 1;
  }
  return 0;
}

}  // namespace engine
