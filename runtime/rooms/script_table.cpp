#include "runtime/rooms/script_table.h"

#include "appearance/tables/character_scripts.h"

namespace engine {

namespace {

variant direction_name_form(const script_arguments& arguments) {
  return scr_get_direction_name(arguments[0]);
}

std::array<ScriptEntry, script_count> build_script_table() {
  std::array<ScriptEntry, script_count> table{};
  // Entries 0 and 1 (scr_initialize_character_sprites, scr_draw_character)
  // get their functions with the layered drawing.
  table[0] = {nullptr, script_argument_limit};
  table[1] = {nullptr, script_argument_limit};
  table[2] = {&direction_name_form, script_argument_limit};
  return table;
}

}  // namespace

const std::array<ScriptEntry, script_count>& callable_scripts() {
  static const std::array<ScriptEntry, script_count> table = build_script_table();
  return table;
}

variant script_execute(int number, const script_arguments& arguments) {
  if (number < 0 || number >= script_count) return variant(0);
  const ScriptEntry& entry = callable_scripts()[static_cast<std::size_t>(number)];
  return entry.function ? entry.function(arguments) : variant(0);
}

}  // namespace engine
