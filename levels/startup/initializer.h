// The game's constants, filled once by obj_initializer's game-start event:
// three glow colours, the characters' animation speed and the spell table
// (icons, mana and summon prices of each spell's left and right form).
#pragma once

#include "engine/draw/draw.h"
#include "engine/value/var.h"
#include "runtime/names/resource_ids.h"

namespace engine {

template <class Global>
void fill_game_constants(Global& global) {
  global.c_teal_little_red = variant(make_color_rgb(32, 128, 128));
  global.c_red_little_greenblue = variant(make_color_rgb(210, 32, 32));
  global.c_brown = variant(make_color_rgb(139, 69, 19));
  global.general_image_speed = variant(0.27);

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

}  // namespace engine
