// The two scripts that pick what a character's layers show.
#pragma once

#include "appearance/tables/character_tables.h"
#include "engine/value/variant.h"
#include "runtime/objects.h"

namespace engine {

// The direction index (dir_up, dir_down, dir_left or dir_right) an angle faces.
variant scr_get_direction_name(const variant& angle);
// ani_state of the character from its state; returns 0. Called in the
// character's own event, so its variables are read straight.
template <class Self>
variant scr_set_drawing_state(Self& self) {
  set_drawing_state(self, ENGINE_global_instance());
  return variant(0);
}

// Gives the runtime's script table the numbered forms of appearance (entries
// 0 to 2: scr_initialize_character_sprites, scr_draw_character,
// scr_get_direction_name); called once by the game's start-up.
void register_character_scripts();

}  // namespace engine
