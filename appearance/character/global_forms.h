// The numbered forms of the two layer scripts in the script table: 16
// arguments, run on the current instance's variables.
#pragma once

#include "runtime/rooms/script_table.h"

namespace engine {

// Arguments 0 to 7 are the parts of the eight slots.
variant scr_initialize_character_sprites_form(const script_arguments& arguments);
// Arguments 0 to 4 are x, y, row, direction and frame.
variant scr_draw_character_form(const script_arguments& arguments);

}  // namespace engine
