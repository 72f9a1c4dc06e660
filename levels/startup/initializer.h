// The game's constants, filled once by obj_initializer's game-start event:
// three glow colours, the characters' animation speed, then the spells'
// table (spells/casting/spell_table.h).
#pragma once

#include "engine/draw/draw.h"
#include "engine/value/var.h"
#include "spells/casting/spell_table.h"

namespace engine {

template <class Global>
void fill_game_constants(Global& global) {
  global.c_teal_little_red = variant(make_color_rgb(32, 128, 128));
  global.c_red_little_greenblue = variant(make_color_rgb(210, 32, 32));
  global.c_brown = variant(make_color_rgb(139, 69, 19));
  global.general_image_speed = variant(0.27);
  fill_spell_table(global);
}

}  // namespace engine
