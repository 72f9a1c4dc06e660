/*
 * Connects the character scripts to the numbered script table, with a local adapter that unpacks
 * the angle from the argument array.
 */
#include "appearance/tables/character_scripts.h"

#include "appearance/character/global_forms.h"
#include "appearance/tables/character_tables.h"
#include "runtime/objects.h"
#include "runtime/rooms/script_table.h"

namespace engine {

namespace {

variant direction_name_form(const script_arguments& arguments) {
  return scr_get_direction_name(arguments[0]);
}

}  // namespace

variant scr_get_direction_name(const variant& angle) {
  return direction_index_of(ENGINE_global_instance(), angle);
}

// Scripts are found by these numbers, so each must keep its entry when others are added.
void register_character_scripts() {
  register_script(0, &scr_initialize_character_sprites_form);
  register_script(1, &scr_draw_character_form);
  register_script(2, &direction_name_form);
}

}  // namespace engine
