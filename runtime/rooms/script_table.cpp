/*
 * Runs functions by number from a fixed table. Entries start without a function, register_script
 * fills them in, and script_execute answers 0 for a number until then.
 */
#include "runtime/rooms/script_table.h"

namespace engine {

namespace {

std::array<ScriptEntry, script_count>& table() {
  // Built on the first call, so a registration made during another file's static initialisation
  // still finds the table ready.
  static std::array<ScriptEntry, script_count> entries = [] {
    std::array<ScriptEntry, script_count> made{};
    // scr_initialize_character_sprites, scr_draw_character, scr_get_direction_name.
    for (int k = 0; k < 3; ++k)
      made[static_cast<std::size_t>(k)].argument_count = script_argument_limit;
    return made;
  }();
  return entries;
}

}  // namespace

const std::array<ScriptEntry, script_count>& callable_scripts() { return table(); }

void register_script(int number, script_function function) {
  if (number < 0 || number >= script_count) return;
  ScriptEntry& entry = table()[static_cast<std::size_t>(number)];
  // Registering again replaces the function; a null one makes the number answer 0.
  if (entry.argument_count >= 0) entry.function = function;
}

variant script_execute(int number, const script_arguments& arguments) {
  if (number < 0 || number >= script_count) return variant(0);
  const ScriptEntry& entry = callable_scripts()[static_cast<std::size_t>(number)];
  return entry.function ? entry.function(arguments) : variant(0);
}

}  // namespace engine
