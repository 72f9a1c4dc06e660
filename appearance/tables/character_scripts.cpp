/*
 * Connects the table-driven direction and drawing-state logic to scripts that take no explicit
 * instance or global. The shared global structure supplies the tables, and references to the
 * current instance's variables supply the state. Registration then puts three forms in the script
 * table.
 */
#include "appearance/tables/character_scripts.h"

#include "appearance/character/global_forms.h"
#include "appearance/tables/character_tables.h"
#include "runtime/objects.h"
#include "runtime/rooms/script_table.h"

namespace engine {

namespace {

// The current instance's character variables, reached by designator -1.
struct CurrentCharacter {
  var& state = varaccess_state(-1);
  var& state_stand = varaccess_state_stand(-1);
  var& state_walk = varaccess_state_walk(-1);
  var& state_spellcast = varaccess_state_spellcast(-1);
  var& state_slash = varaccess_state_slash(-1);
  var& ani_state = varaccess_ani_state(-1);
};

// Adapts the one-argument script to the table's signature; only argument 0 is read.
variant direction_name_form(const script_arguments& arguments) {
  return scr_get_direction_name(arguments[0]);
}

}  // namespace

variant scr_get_direction_name(const variant& angle) {
  return direction_index_of(ENGINE_global_instance(), angle);
}

variant scr_set_drawing_state() {
  CurrentCharacter self;
  // The row is assigned through the ani_state reference, so it outlives this local struct.
  set_drawing_state(self, ENGINE_global_instance());
  return variant(0);
}

void register_character_scripts() {
  register_script(0, &scr_initialize_character_sprites_form);
  register_script(1, &scr_draw_character_form);
  register_script(2, &direction_name_form);
}

}  // namespace engine
