/*
 * Builds the global character tables at game start, using the maker's own variables as counters.
 */
#include "appearance/tables/character_tables.h"
#include "runtime/objects/obj_character_maker.h"

namespace engine {

variant OBJ_obj_character_maker::myevent_gamestart() {
  build_character_tables(*this, ENGINE_global_instance());
  return 0;
}

}  // namespace engine
