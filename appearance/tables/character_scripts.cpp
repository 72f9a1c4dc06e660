#include "appearance/tables/character_scripts.h"

#include "appearance/character/global_forms.h"
#include "appearance/tables/character_tables.h"
#include "runtime/objects.h"
#include "runtime/rooms/script_table.h"

namespace engine {

namespace {

// The current instance's character variables, as designator -1 reaches
// them: the instance is found once.
struct CurrentCharacter {
  explicit CurrentCharacter(object_basic* self)
      : state(self ? varaccess_state(*self) : dummy_0()),
        state_stand(self ? varaccess_state_stand(*self) : dummy_0()),
        state_walk(self ? varaccess_state_walk(*self) : dummy_0()),
        state_spellcast(self ? varaccess_state_spellcast(*self) : dummy_0()),
        state_slash(self ? varaccess_state_slash(*self) : dummy_0()),
        ani_state(self ? varaccess_ani_state(*self) : dummy_0()) {}
  var& state;
  var& state_stand;
  var& state_walk;
  var& state_spellcast;
  var& state_slash;
  var& ani_state;
};

variant direction_name_form(const script_arguments& arguments) {
  return scr_get_direction_name(arguments[0]);
}

}  // namespace

variant scr_get_direction_name(const variant& angle) {
  return direction_index_of(ENGINE_global_instance(), angle);
}

variant scr_set_drawing_state() {
  CurrentCharacter self(fetch_instance_by_int(-1));
  set_drawing_state(self, ENGINE_global_instance());
  return variant(0);
}

void register_character_scripts() {
  register_script(0, &scr_initialize_character_sprites_form);
  register_script(1, &scr_draw_character_form);
  register_script(2, &direction_name_form);
}

}  // namespace engine
