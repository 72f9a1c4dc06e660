// The spell table: each spell's number (a global, which a room's spell bar
// names in levels/maps/rooms.txt), the icons of its two forms and their mana
// and summon prices. obj_initializer fills it at game start; the casting
// scripts read the prices, the spell bar the icons.
#pragma once

#include "engine/value/var.h"
#include "runtime/names/resource_ids.h"
#include "runtime/objects.h"

namespace engine {

template <class Global>
void fill_spell_table(Global& global) {
  // Each row is addressed by the spell number just assigned.
  const auto spell_row = [&global](auto& spell, int number, const char* left_icon,
                                   const char* right_icon, int left_mana, int right_mana,
                                   int left_summon, int right_summon) {
    spell = variant(number);
    global.spell_left_icon[spell] = variant(sprite_index_of(left_icon));
    global.spell_right_icon[spell] = variant(sprite_index_of(right_icon));
    global.spell_left_manaprice[spell] = left_mana;
    global.spell_right_manaprice[spell] = right_mana;
    global.spell_left_summonprice[spell] = left_summon;
    global.spell_right_summonprice[spell] = right_summon;
  };
  spell_row(global.spell_energy_orb, 0, "spr_icon_energy_orb", "spr_icon_energy_orb_fire", 45, 35,
            0, 0);
  spell_row(global.spell_spikes, 1, "spr_icon_spikes", "spr_icon_spikes_ice", 160, 80, 0, 0);
  spell_row(global.spell_slimes, 2, "spr_icon_slime_green", "spr_icon_slime_red", 200, 200, 1, 1);
  global.spell_count = variant(3);
}

// The names a room's spell bar gives its slots in levels/maps/rooms.txt:
// the globals that hold the spells' numbers.
namespace spell_numbers {
constexpr auto spell_energy_orb = &ENGINE_global_structure::spell_energy_orb;
constexpr auto spell_spikes = &ENGINE_global_structure::spell_spikes;
constexpr auto spell_slimes = &ENGINE_global_structure::spell_slimes;
}  // namespace spell_numbers

}  // namespace engine
